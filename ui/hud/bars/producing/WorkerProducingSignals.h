#pragma once
// The worker-production bar over a workshop while a worker works inside:
// Start shows it for Value seconds running at Speed, Stop hides it,
// SpeedChanged changes its speed.

namespace level {
class BaseState;
}

namespace ui {

struct WorkerProducingStartSignal {
    level::BaseState* State = nullptr;
    float Value = 0;
    float Speed = 1;
};

struct WorkerProducingStopSignal {
    level::BaseState* State = nullptr;
};

// Value: the speed now in use. Nothing fires it yet; the bar follows it.
struct WorkerProducingSpeedChangedSignal {
    level::BaseState* State = nullptr;
    float Value = 1;
};

}  // namespace ui
