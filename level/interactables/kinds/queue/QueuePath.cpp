/*
 * Turns designer points into an indexed path in world space and answers lookups on it. Build
 * inserts the target, resamples the list, shifts it by the origin and then marks the point types;
 * the lookups work on the Index values that Build assigned. The functions keep no state, and their
 * distances are measured in the plane.
 */
#include "level/interactables/kinds/queue/QueuePath.h"

#include <algorithm>
#include <stdexcept>

namespace level {

using platform::engine::Vector3;

std::vector<Vector3> QueuePath::InsertTarget(std::vector<Vector3> points, const Vector3& targetPoint) {
    // One point is the least that works: with one or two points the target goes to index 1, after
    // the first point. From three points on, the pair with the smallest summed distance to the
    // target decides.
    if (points.empty()) throw std::invalid_argument("a queue path needs at least one point");
    std::size_t insertAt = 1;
    if (points.size() >= 3) {
        float best = 0;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const float sum = Vector3::Distance2D(targetPoint, points[i]) + Vector3::Distance2D(targetPoint, points[i + 1]);
            if (i == 0 || sum < best) {
                best = sum;
                insertAt = i;
            }
        }
    }
    points.insert(points.begin() + static_cast<std::ptrdiff_t>(std::min(insertAt, points.size())), targetPoint);
    return points;
}

std::vector<Vector3> QueuePath::Resample(const std::vector<Vector3>& points) {
    std::vector<Vector3> result;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3& a = points[i];
        const Vector3& b = points[i + 1];
        result.push_back(a);
        // The length is cut to whole units, and the segment is split into that many equal parts. A
        // length of 3.7 gives m = 3 and two inner points, at 1/3 and 2/3; below 2 there are none.
        // The end point b is added by the next round or after the loop.
        const int m = static_cast<int>(Vector3::Distance2D(a, b));
        for (int k = 1; m >= 2 && k < m; ++k) result.push_back(a + (b - a) * (static_cast<float>(k) / m));
    }
    if (!points.empty()) result.push_back(points.back());
    return result;
}

std::vector<QueuePoint> QueuePath::Build(const std::vector<Vector3>& pathPoints, const Vector3& targetPoint,
                                         const Vector3& origin) {
    const std::vector<Vector3> resampled = Resample(InsertTarget(pathPoints, targetPoint));
    std::vector<QueuePoint> path;
    path.reserve(resampled.size());
    for (std::size_t i = 0; i < resampled.size(); ++i) {
        path.push_back(QueuePoint{EQueuePointType::Simple, origin + resampled[i], static_cast<int>(i)});
    }
    // The path has at least two points here, because InsertTarget throws on an empty list and
    // otherwise adds one.
    path.back().Type = EQueuePointType::End;
    const Vector3 target = origin + targetPoint;
    // Resampled positions are floats, hence the tolerance. Only the first match is marked, and
    // since this follows the End mark, a target on the last point turns End into Target.
    for (QueuePoint& point : path) {
        if (Vector3::Distance2D(point.Position, target) <= 0.1f) {
            point.Type = EQueuePointType::Target;
            break;
        }
    }
    return path;
}

int QueuePath::GetNearestIndex(const std::vector<QueuePoint>& path, const Vector3& position) {
    // An empty path also yields 0, so the result alone does not prove that such a point exists.
    int nearest = 0;
    float best = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const float distance = Vector3::Distance2D(path[i].Position, position);
        if (i == 0 || distance < best) {
            best = distance;
            nearest = path[i].Index;
        }
    }
    return nearest;
}

std::vector<Vector3> QueuePath::GetPath(const std::vector<QueuePoint>& path, int startIndex, int endIndex) {
    std::vector<Vector3> positions;
    for (const QueuePoint& point : path) {
        // startIndex is the upper bound: 5 and 2 select the points 2, 3, 4 and 5. If endIndex is
        // the larger one, the result is empty.
        if (point.Index >= endIndex && point.Index <= startIndex) positions.push_back(point.Position);
    }
    return positions;
}

}  // namespace level
