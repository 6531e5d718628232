#pragma once
// Sets the Interactable flag of TargetObject's current state to Flag and
// redraws its outline; with IgnoreLastState, an interactable on its last
// state is left as it is. Finishes at once.

#include "platform/fsm/FsmAction.h"

namespace story {

class ActivateInteractableObject : public platform::fsm::FsmAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;

private:
    platform::fsm::FsmObject _targetObject;
    platform::fsm::FsmBool _flag{true};
    platform::fsm::FsmBool _ignoreLastState{false};
};

}  // namespace story
