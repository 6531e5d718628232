#pragma once
// Calls Target's interactable OnInteractionFinished(1), as if a worker had
// just finished there; finishes at once. Its option step takes an argument
// list and does nothing.

#include "platform/fsm/FsmAction.h"

#include <any>
#include <vector>

namespace story {

class UpdateWorkerBuilding : public platform::fsm::FsmAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
    void SetOption(const std::vector<std::any>& args) { (void)args; }

private:
    platform::fsm::FsmObject _target;
};

}  // namespace story
