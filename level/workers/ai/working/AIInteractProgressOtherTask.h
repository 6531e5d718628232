#pragma once
// A further worker on a progress target: reports "other" beats until the
// check passes; on an already complete target it ends at once and touches
// nothing. Stopped before the check passed it calls its callback.

#include "level/workers/ai/AITask.h"
#include "level/tasks/tasks/WeakTarget.h"
#include "platform/di/PlaceholderFactory.h"

#include <functional>

namespace level {

class IInteractableTarget;

class AIInteractProgressOtherTask : public AITask {
public:
    using CheckProgress = std::function<bool()>;
    using Callback = std::function<void(IAIFacade&)>;
    class Factory : public platform::di::PlaceholderFactory<AIInteractProgressOtherTask, float, IInteractableTarget*,
                                                            Callback, CheckProgress> {};

    AIInteractProgressOtherTask(float interactionType, IInteractableTarget* target, Callback callback,
                                CheckProgress checkProgress)
        : _checkProgress(std::move(checkProgress)),
          _interactionType(interactionType),
          _target(target),
          _callback(std::move(callback)) {}

    void Start(IAIFacade& aiFacade) override;
    void Stop(IAIFacade& aiFacade) override;
    bool Tick(IAIFacade& aiFacade) override;

private:
    bool Passed() const { return _checkProgress && _checkProgress(); }
    bool TargetGone() const;

    CheckProgress _checkProgress;
    float _interactionType;
    WeakTarget<IInteractableTarget> _target;
    Callback _callback;
    bool _forceExit = false;
};

}  // namespace level
