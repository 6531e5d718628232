#pragma once
// The level's waypoint graph, as the empty-ground handler asks it.

#include "platform/engine/Vector3.h"

#include <optional>

namespace level {

struct WayPoint {
    platform::engine::Vector3 Position;
};

enum class EPathStatus : int { Ok = 0, NotFound = 1, Blocked = 2 };

struct Path {
    EPathStatus PathStatus = EPathStatus::NotFound;
};

class IPathGraph {
public:
    virtual ~IPathGraph() = default;
    // Average distance between neighbouring waypoints.
    virtual float AverageDistanceBetweenPoints() const = 0;
    // The non-excluded waypoint nearest by 2D distance; none for an empty graph.
    virtual std::optional<WayPoint> GetMainWayPoint(const platform::engine::Vector3& position) const = 0;
    virtual Path SearchPathFull(const platform::engine::Vector3& start, const platform::engine::Vector3& end,
                                bool debug = false) const = 0;
};

}  // namespace level
