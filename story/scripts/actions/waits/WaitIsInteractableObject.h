#pragma once
// Waits until the interactable (GameObject) can be interacted with.

#include "platform/fsm/FsmAction.h"

namespace story {

class WaitIsInteractableObject : public platform::fsm::FsmAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnUpdate(float deltaTime) override;

private:
    platform::fsm::FsmObject _gameObject;
};

}  // namespace story
