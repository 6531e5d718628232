#pragma once
// Activates every scene object of Targets; finishes at once.

#include "platform/fsm/FsmAction.h"

namespace story {

class FSMActivateMultipleGameObjects : public platform::fsm::FsmAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;

private:
    platform::fsm::FsmArray _targets;
};

}  // namespace story
