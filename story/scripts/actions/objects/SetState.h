#pragma once
// Switches Target's interactable to state TargetState when the index is one
// of its states; with CheckAviabilityObject only when its current state's
// path settings are Attached and it IsInteractable. Finishes at once. Its
// option step takes an argument list and does nothing.

#include "platform/fsm/FsmAction.h"

#include <any>
#include <vector>

namespace story {

class SetState : public platform::fsm::FsmAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
    void SetOption(const std::vector<std::any>& args) { (void)args; }

private:
    platform::fsm::FsmObject _target;
    platform::fsm::FsmInt _targetState{0};
    platform::fsm::FsmBool _checkAviabilityObject{false};
};

}  // namespace story
