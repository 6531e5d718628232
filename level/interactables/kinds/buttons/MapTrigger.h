#pragma once
// A trigger that a bridge listens to: a press steps it on, notifies the
// listeners and leaves it down for good.

#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/kinds/buttons/ButtonBase.h"

namespace level {

class MapTrigger : public ButtonBase<ForwardStateController> {
public:
    void OnInteractionFinished(int multiplier) override {
        ForwardStateController::OnInteractionFinished(multiplier);
        InvokePress();
        _isCompleted = true;
    }
};

}  // namespace level
