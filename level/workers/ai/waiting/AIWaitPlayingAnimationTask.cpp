#include "level/workers/ai/waiting/AIWaitPlayingAnimationTask.h"

#include "level/workers/kinds/IAnimationProvider.h"
#include "level/workers/worker/IWorker.h"

namespace level {

void AIWaitPlayingAnimationTask::Start(IAIFacade& aiFacade) {
    AITask::Start(aiFacade);
    std::string skin = _worker != nullptr ? _worker->GetSkinName() : std::string();
    if (skin.empty()) skin = "default";
    if (_provider == nullptr) {
        *_isEnd = true;
        return;
    }
    _provider->Play([isEnd = _isEnd] { *isEnd = true; }, _clips, skin);
}

}  // namespace level
