#pragma once
// Moves Target's interactable on to its next state; finishes at once. Its
// option step takes an argument list and does nothing: it is given no
// services.

#include "platform/fsm/FsmAction.h"

#include <any>
#include <vector>

namespace story {

class NextState : public platform::fsm::FsmAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
    void SetOption(const std::vector<std::any>& args) { (void)args; }

private:
    platform::fsm::FsmObject _target;
};

}  // namespace story
