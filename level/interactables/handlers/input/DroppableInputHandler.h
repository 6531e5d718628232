#pragma once
// The tap handler of a drop target that also takes plain taps: in its drop
// state a tap sends it a worker of its type (a re-drop task), as if one had
// been dropped there; outside it, the ordinary tap handling.

#include "level/interactables/input/InputHandler.h"

namespace level {

class DroppableInputHandler : public InputHandler {
protected:
    void OnInputDown(const app::InputDownSignal& signal) override;
    void OnInputOver(const app::InputOverSignal& signal) override;
};

}  // namespace level
