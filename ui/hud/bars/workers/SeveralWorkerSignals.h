#pragma once
// The work bar of a several-worker interaction: Start shows it when the
// first worker begins, Changed follows every worker who joins or leaves,
// Stop hides it. WorkerKoef is the state's worker coefficient (a further
// worker works at WorkerKoef - 1 of the first one's speed). The HUD's bar
// manager listens; level-wide.

namespace level {
class BaseState;
}

namespace ui {

struct SeveralWorkerInteractStartSignal {
    level::BaseState* State = nullptr;
    int WorkerCount = 0;
    float Value = 0;
    float Speed = 1;
    float WorkerKoef = 0;
};

struct SeveralWorkerInteractChangedSignal {
    level::BaseState* State = nullptr;
    int WorkerCount = 0;
    float Value = 0;
    float Speed = 1;
    float WorkerKoef = 0;
};

struct SeveralWorkerInteractStopSignal {
    level::BaseState* State = nullptr;
};

}  // namespace ui
