#pragma once
// The result of a walk-graph search: a status and the waypoints from start to
// end with their positions as they were when the path was made. A cached path
// is shared by every caller that asked for the same pair, so it never changes
// after creation. The waypoints belong to the level scene the path was
// searched in; a path must not outlive that scene's graph.

#include "level/workers/paths/PathStep.h"
#include "platform/engine/transform/Vector3.h"

#include <cstddef>
#include <vector>

namespace level {

class WayPoint;

class Path {
public:
    enum class EPathStatus : int { Ok = 0, NotFound = 1, Blocked = 2 };

    Path(EPathStatus status, std::vector<WayPoint*> wayPoints);

    // For the graph, which recycles a path of its cache once nobody else
    // holds it: takes `status` and works out the positions and the length
    // from WayPoints as they are now, in the storage the path already has.
    void Refill(EPathStatus status);

    EPathStatus PathStatus;
    std::vector<platform::engine::Vector3> Vector3Points;
    std::vector<WayPoint*> WayPoints;

    // Planar length of the polyline; 0 for one point; the largest float when
    // the sum is not above 0 (no points, or all coinciding). Worked out once,
    // at creation (the worker choice asks it for every candidate each frame).
    float Length() const { return _length; }
    // The same sum over positions in path order, for callers that measure a
    // path without making one.
    static float PolylineLength(const platform::engine::Vector3* points, std::size_t count);
    // Waypoints with an attached object that are neither an available
    // teleport nor home to a worker building.
    int CountBlockedPoints() const;
    bool OnPath(const WayPoint* point) const;
    // Marks `step` apart walked from the end toward the start.
    std::vector<PathStep> GetSteppedPathFull(float step) const;

private:
    float _length = 0.0f;
};

}  // namespace level
