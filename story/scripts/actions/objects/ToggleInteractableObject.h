#pragma once
// Sets the Interactable flag of GameObject's current state (no outline
// redraw) in its first update, then finishes.

#include "platform/fsm/FsmAction.h"

namespace story {

class ToggleInteractableObject : public platform::fsm::FsmAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnUpdate(float deltaTime) override;

private:
    platform::fsm::FsmObject _gameObject;
    platform::fsm::FsmBool _interactable{true};
};

}  // namespace story
