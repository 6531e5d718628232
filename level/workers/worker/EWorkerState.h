#pragma once
// What a worker is doing. The worker core never sets Waiting; queries that
// ask whether a worker is busy count Waiting as busy.

#include <cstdint>

namespace level {

enum class EWorkerState : std::int32_t {
    InBuilding = 0,  // entered its home and idle there
    Free = 1,        // idle outside its home, or walking home after its work
    Busy = 2,        // a task, a drag, a teleport home or the exit sequence
    Waiting = 3,
};

}  // namespace level
