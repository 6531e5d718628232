/*
 * Turns a target into a path from the graph and steps through it by index. Both SetTarget
 * overloads replace path, target and index together, and GetCurrentWayPoint derives the rest from
 * them. The start is _lastWayPoint, which only Reset changes, or else the walker's position.
 */
#include "level/workers/paths/PathSeeker.h"

#include "level/workers/paths/WayPoint.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"

namespace level {

using platform::engine::SceneObject;
using platform::engine::Vector3;

Vector3 PathSeeker::StartPosition() const {
    return _lastWayPoint != nullptr ? _lastWayPoint->transform().position() : _transform.position();
}

void PathSeeker::SetTarget(SceneObject& target, bool inclusive) {
    _objectTarget = PathTargetGameObject(&target);
    _target = &_objectTarget;
    WayPoint* end = _pathGraph.GetWayPoint(&target);
    if (end == nullptr) end = _pathGraph.GetWayPoint(target.transform().position());
    WayPoint* start = _lastWayPoint != nullptr ? _lastWayPoint : _pathGraph.GetWayPoint(_transform.position());
    const int startIndex = start != nullptr ? _pathGraph.GetWayPointIndex(&start->gameObject()) : -1;
    const int endIndex = end != nullptr ? _pathGraph.GetWayPointIndex(&end->gameObject()) : -1;
    if (startIndex < 0 || endIndex < 0) {
        // An empty path, not a null one, so GetPath can report NotFound while GetCurrentWayPoint
        // gives nullptr.
        _path = std::make_shared<const Path>(Path::EPathStatus::NotFound, std::vector<WayPoint*>{});
    } else {
        _path = _pathGraph.SearchPath(startIndex, endIndex, false);
    }
    _inclusive = inclusive;
    _index = 0;
}

void PathSeeker::SetTarget(const Vector3& target, bool inclusive) {
    _pointTarget = PathTargetVector3(target);
    _target = &_pointTarget;
    _path = _pathGraph.SearchPath(StartPosition(), target, false);
    _index = 0;
    _inclusive = inclusive;
}

WayPoint* PathSeeker::GetCurrentWayPoint() const {
    if (!_path) return nullptr;
    const int count = static_cast<int>(_path->WayPoints.size());
    // With 4 waypoints, indices 0 to 3 are handed out when inclusive, otherwise 0 to 2.
    const int limit = _inclusive ? count : count - 1;
    return _index < limit ? _path->WayPoints[_index] : nullptr;
}

void PathSeeker::Reset() {
    // Must come before the index and path are cleared. After a finished walk this is nullptr, so
    // the next one starts from the walker's position.
    _lastWayPoint = GetCurrentWayPoint();
    _index = 0;
    _path.reset();
    _target = nullptr;
}

WayPoint* PathSeeker::GetWayPoint() const { return _pathGraph.GetWayPoint(_transform.position()); }

}  // namespace level
