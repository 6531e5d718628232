#pragma once
// Who changed a waypoint's walking speed: the waypoint's own value before
// the first change, and the writers in force, newest last. The waypoint
// shows the newest writer's multiplier; when the last writer lets go it
// gets its own value back. So one slowdown ending never clears another
// that still covers the waypoint, and a writer that writes again replaces
// its entry (values are written, never multiplied).
//
// Protocol: a component added to the waypoint's object on the first write.
// Writers are identities only; the ledger never calls them.

#include "platform/engine/objects/Component.h"

#include <utility>
#include <vector>

namespace level {

class WayPoint;

class WayPointSpeedLedger : public platform::engine::Component {
public:
    static void Write(WayPoint& point, const void* writer, float multiplier);
    static void Release(WayPoint& point, const void* writer);

    std::size_t WriterCount() const { return _writers.size(); }

private:
    float _ownMultiplier = 1.0f;
    std::vector<std::pair<const void*, float>> _writers;
};

}  // namespace level
