#pragma once
// The tap handler of a hidden drop target, served only by dropping a dragged
// worker of its type on it: taps do nothing; a press while such a worker is
// dragged makes the task (ignoring cancels) and ends the drag, and a press
// whose task failed keeps the worker in the finger until it is lifted.

#include "level/interactables/input/InputHandler.h"

namespace level {

class DroppableCustomInputHandler : public InputHandler {
protected:
    void Initialize() override;
    void OnInputDown(const app::InputDownSignal& signal) override;
    void OnWorkerDraged(const app::WorkerDragedSignal& signal) override;
    void OnDestroy() override;
    void OnInputPreDown(const app::InputPreDownSignal& signal);
    void OnInputUp(const app::InputUpSignal& signal);

    bool _cancelDrag = false;
};

}  // namespace level
