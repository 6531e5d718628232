#pragma once
// A worker's work was cancelled; the cancel effect plays over that worker.
// Declared by the level's effects installer.

namespace level {
class IWorker;
}

namespace fx {

struct CancelTaskSignal {
    level::IWorker* Worker = nullptr;
};

}  // namespace fx
