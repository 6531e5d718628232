#pragma once
// A button that steps through its states and, once at its last state,
// notifies its listeners on every further press.

#include "level/interactables/controller/StateController.h"
#include "level/interactables/kinds/buttons/ButtonBase.h"

namespace level {

class InfinityButtonController : public ButtonBase<StateController> {
public:
    void OnInteractionFinished(int multiplier) override;
};

}  // namespace level
