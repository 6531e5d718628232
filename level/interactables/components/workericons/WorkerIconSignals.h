#pragma once
// The per-object worker signals of a worker building, declared on its own
// bus by WorkerIconControllerInstaller. The level has a WorkerCreatedSignal
// of its own (the worker registry's); these live in a namespace of their
// owner so both can be heard.

namespace level {
class IWorker;
}

namespace level::WorkerIcons {

// The building made a worker.
struct WorkerCreatedSignal {
    IWorker* Worker = nullptr;
};
// A worker came into the building.
struct WorkerEnterSignal {
    IWorker* Worker = nullptr;
};
// A worker left the building.
struct WorkerExitSignal {
    IWorker* Worker = nullptr;
};

}  // namespace level::WorkerIcons
