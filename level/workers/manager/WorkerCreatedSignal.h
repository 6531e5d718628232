#pragma once
// Level-wide: a worker entered the worker registry.

namespace level {

class IWorker;

struct WorkerCreatedSignal {
    IWorker* Worker = nullptr;
};

}  // namespace level
