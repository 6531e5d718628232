#pragma once
// Enables (Activate) or disables the 2D collider of GameObject; finishes at once.

#include "platform/fsm/FsmAction.h"

namespace story {

class ActivateCollider : public platform::fsm::FsmAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;

private:
    platform::fsm::FsmObject _gameObject;
    platform::fsm::FsmBool _activate{true};
};

}  // namespace story
