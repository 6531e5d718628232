#pragma once
// The tap handler of a button that toggles: a tap starts its task, the next
// tap cancels it (even one marked to ignore cancels). A tap during a drag
// ends the drag and still toggles; an armed hammer is not applied here.

#include "level/interactables/input/InputHandler.h"

namespace level {

class ClampedButtonInputHandler : public InputHandler {
protected:
    void OnInputDown(const app::InputDownSignal& signal) override;
};

}  // namespace level
