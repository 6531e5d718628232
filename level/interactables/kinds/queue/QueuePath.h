#pragma once
// The path a queue of customers walks: the designer's points with the target
// point inserted before the nearest segment, resampled to about a point per
// unit, in world positions.

#include "level/interactables/kinds/queue/QueuePoint.h"

#include <vector>

namespace level {

class QueuePath {
public:
    // pathPoints and targetPoint are relative to origin; pathPoints needs a point.
    static std::vector<QueuePoint> Build(const std::vector<platform::engine::Vector3>& pathPoints,
                                         const platform::engine::Vector3& targetPoint,
                                         const platform::engine::Vector3& origin);
    // The working list before resampling.
    static std::vector<platform::engine::Vector3> InsertTarget(std::vector<platform::engine::Vector3> points,
                                                               const platform::engine::Vector3& targetPoint);
    static std::vector<platform::engine::Vector3> Resample(const std::vector<platform::engine::Vector3>& points);
    // The point nearest in the plane; the first of equally near ones.
    static int GetNearestIndex(const std::vector<QueuePoint>& path, const platform::engine::Vector3& position);
    // Positions of the points whose Index lies in [endIndex, startIndex], in path order.
    static std::vector<platform::engine::Vector3> GetPath(const std::vector<QueuePoint>& path, int startIndex,
                                                          int endIndex);
};

}  // namespace level
