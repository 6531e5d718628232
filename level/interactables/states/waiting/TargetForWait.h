#pragma once
// One entry of a waiting state's list: another interactable and the state
// index it must have reached. The controller is held weakly, so an
// interactable removed from the level reads as not valid.

#include "level/interactables/controller/StateController.h"
#include "platform/engine/objects/ObjectRef.h"

namespace level {

struct TargetForWait {
    platform::engine::ObjectRef<StateController> Controller;
    int TargetState = 0;

    // Also false from the moment its removal began.
    bool IsValid() const {
        StateController* controller = Controller.Get();
        return controller != nullptr && controller->GetGameObject() != nullptr;
    }
    bool CheckTarget() const { return IsValid() && Controller.Get()->GetCurrentStateIndex() >= TargetState; }
};

}  // namespace level
