/*
 * Hands the clips to the provider once, in Start, and learns of their end through a shared flag
 * that the callback sets and Tick reads.
 */
#include "level/workers/ai/waiting/AIWaitPlayingAnimationTask.h"

#include "level/workers/kinds/IAnimationProvider.h"
#include "level/workers/worker/IWorker.h"

namespace level {

AIWaitPlayingAnimationTask::AIWaitPlayingAnimationTask(IAnimationProvider* provider, std::vector<std::string> clips,
                                                       IWorker* worker)
    : _provider(provider), _clips(std::move(clips)), _worker(worker) {}

void AIWaitPlayingAnimationTask::Start(IAIFacade& aiFacade) {
    AITask::Start(aiFacade);
    IWorker* worker = _worker.Get();
    std::string skin = worker != nullptr ? worker->GetSkinName() : std::string();
    // Covers both a worker that is gone and one whose skin name is empty.
    if (skin.empty()) skin = "default";
    IAnimationProvider* provider = _provider.Get();
    if (provider == nullptr) {
        *_isEnd = true;
        return;
    }
    // Capturing the shared pointer by value keeps the flag alive without capturing the step
    // itself.
    provider->Play([isEnd = _isEnd] { *isEnd = true; }, _clips, skin);
}

}  // namespace level
