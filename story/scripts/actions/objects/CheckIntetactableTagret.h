#pragma once
// A branch: sends SendTrueEvent when IntetactableTagret is an interactable
// target that IsInteractable, else SendFalseEvent. Never finishes itself.

#include "platform/fsm/FsmAction.h"

namespace story {

class CheckIntetactableTagret : public platform::fsm::FsmAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;

private:
    platform::fsm::FsmObject _intetactableTagret;
    platform::fsm::FsmEvent _sendTrueEvent;
    platform::fsm::FsmEvent _sendFalseEvent;
};

}  // namespace story
