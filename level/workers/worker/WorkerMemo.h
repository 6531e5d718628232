#pragma once
// What the level's managers keep about one worker between their questions,
// kept with the worker itself: a choice over many tasks asks the same worker
// again and again, and a look-up by the worker's address would cost more than
// the answer (and could meet a new worker at an old address).
//
// Each entry carries the stamp of the manager that wrote it (MemoOwner): a
// worker asked by another manager (a second level in a test) starts afresh.
// Main thread only.

#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Vector3.h"

#include <cstdint>

namespace level {

class IAIFacade;
class WayPoint;

struct WorkerMemo {
    // A fresh stamp for a manager that keeps entries here.
    static std::uint64_t NewOwner() {
        static std::uint64_t last = 0;
        return ++last;
    }

    // TaskManager: the waypoint the worker starts from.
    struct WayPointEntry {
        std::uint64_t owner = 0;
        platform::engine::ObjectRef<platform::engine::SceneObject> object;
        IAIFacade* facade = nullptr;
        WayPoint* latest = nullptr;
        platform::engine::Vector3 position;
        std::uint64_t positions = 0;
        int index = -1;
        std::uint64_t frame = 0;  // the manager's stamp of the tick that fixed index
    } taskWayPoint;

    // WorkerManager: its time left, held through one choice pass.
    struct HeldTime {
        std::uint64_t owner = 0;
        std::uint64_t generation = 0;
        float value = 0.0f;
    } heldTime;

    // WorkerManager: the nearest waypoint while it stands off the graph.
    struct Nearest {
        std::uint64_t owner = 0;
        int frame = -1;
        platform::engine::Vector3 position;
        int index = -1;
    } nearest;
};

}  // namespace level
