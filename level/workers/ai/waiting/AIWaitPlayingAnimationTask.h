#pragma once
// Plays clips on an animation provider with the worker's skin ("default"
// without one) and holds the queue until they have played, or until the
// provider is gone (it may be destroyed while the step waits its turn).

#include "level/tasks/tasks/WeakTarget.h"
#include "level/workers/ai/AITask.h"
#include "platform/di/PlaceholderFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace level {

class IAnimationProvider;
class IWorker;

class AIWaitPlayingAnimationTask : public AITask {
public:
    class Factory : public platform::di::PlaceholderFactory<AIWaitPlayingAnimationTask, IAnimationProvider*,
                                                            std::vector<std::string>, IWorker*> {};

    AIWaitPlayingAnimationTask(IAnimationProvider* provider, std::vector<std::string> clips, IWorker* worker);

    void Start(IAIFacade& aiFacade) override;
    bool Tick(IAIFacade&) override { return *_isEnd || _provider.Get() == nullptr; }

private:
    WeakTarget<IAnimationProvider> _provider;
    std::vector<std::string> _clips;
    WeakTarget<IWorker> _worker;
    // Shared with the provider's callback, which may come after the step is gone.
    std::shared_ptr<bool> _isEnd = std::make_shared<bool>(false);
};

}  // namespace level
