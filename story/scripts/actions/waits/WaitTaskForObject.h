#pragma once
// Waits for a task created for the object (its target, the custom one when
// set); listens only between enter and exit. No target: finishes at once.

#include "story/scripts/TutorialProviderAction.h"
#include "platform/signals/SubscriptionToken.h"
#include "story/scripts/actions/waits/KeptComponent.h"
namespace level {
class ITaskTarget;
struct TaskCreatedSignal;
}  // namespace level
namespace platform::signals {
class SignalBus;
}

namespace story {

class WaitTaskForObject : public TutorialProviderAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
    void OnExit() override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    void OnTaskCreated(const level::TaskCreatedSignal& signal);

    platform::fsm::FsmObject _gameObject;
    platform::signals::SignalBus* _signalBus = nullptr;
    KeptComponent<level::ITaskTarget> _target;
    platform::signals::SubscriptionToken _created;
};

}  // namespace story
