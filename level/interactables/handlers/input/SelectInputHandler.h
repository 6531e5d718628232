#pragma once
// The tap handler of a selectable object: a tap makes a task when the object
// is interactable and has none, or applies an armed hammer; taps are ignored
// while a worker is dragged. No re-tap cancel, no priority raise.

#include "level/interactables/input/InputHandler.h"

namespace level {

class SelectInputHandler : public InputHandler {
protected:
    void OnInputDown(const app::InputDownSignal& signal) override;
};

}  // namespace level
