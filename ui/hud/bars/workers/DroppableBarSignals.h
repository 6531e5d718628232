#pragma once
// The bar over a building that dropped workers produce in: Start begins a
// period of Value seconds running at Speed with WorkerCount workers inside,
// Changed follows a change of the count within a period, Stop ends it. The
// droppable-bar manager listens; level-wide.

namespace level {
class BaseState;
}

namespace ui {

struct DroppableProducingStartSignal {
    level::BaseState* State = nullptr;
    int WorkerCount = 0;
    float Value = 0;
    float Speed = 1;
};

struct DroppableProducingChangedSignal {
    level::BaseState* State = nullptr;
    int WorkerCount = 0;
    float Value = 0;
    float Speed = 1;
};

struct DroppableProducingStopSignal {
    level::BaseState* State = nullptr;
};

}  // namespace ui
