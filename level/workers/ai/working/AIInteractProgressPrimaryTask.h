#pragma once
// The primary worker on a progress target: works and reports a "primary"
// beat each frame until the progress check passes. Stop calls the success
// callback and finishes the interaction when it passed, else the fail
// callback.

#include "level/workers/ai/AITask.h"
#include "level/tasks/tasks/WeakTarget.h"
#include "platform/di/PlaceholderFactory.h"

#include <functional>

namespace level {

class IInteractableTarget;

class AIInteractProgressPrimaryTask : public AITask {
public:
    using CheckProgress = std::function<bool()>;
    using Callback = std::function<void(IAIFacade&)>;
    class Factory : public platform::di::PlaceholderFactory<AIInteractProgressPrimaryTask, float, IInteractableTarget*,
                                                            Callback, Callback, CheckProgress> {};

    AIInteractProgressPrimaryTask(float interactionType, IInteractableTarget* target, Callback callbackSuccess,
                                  Callback callbackFail, CheckProgress checkProgress)
        : _checkProgress(std::move(checkProgress)),
          _interactionType(interactionType),
          _target(target),
          _callbackSuccess(std::move(callbackSuccess)),
          _callbackFail(std::move(callbackFail)) {}

    void Start(IAIFacade& aiFacade) override;
    void Stop(IAIFacade& aiFacade) override;
    bool Tick(IAIFacade& aiFacade) override;

private:
    bool Passed() const { return _checkProgress && _checkProgress(); }

    CheckProgress _checkProgress;
    float _interactionType;
    WeakTarget<IInteractableTarget> _target;
    Callback _callbackSuccess;
    Callback _callbackFail;
};

}  // namespace level
