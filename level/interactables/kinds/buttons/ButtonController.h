#pragma once
// A button that workers press with an ordinary tap task. Each press steps it
// on and notifies its listeners; unless a listener keeps it down (Complete)
// during that notification it springs back to state 0.

#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/kinds/buttons/ButtonBase.h"

namespace level {

class ButtonController : public ButtonBase<ForwardStateController> {
public:
    void OnInteractionFinished(int multiplier) override;
};

}  // namespace level
