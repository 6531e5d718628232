#pragma once
// A walker's cursor on its current path. SetTarget asks the graph for a path
// from where the last walk was left off (or from the walker) to the target;
// the walker walks to GetCurrentWayPoint and calls CompleteWayPoint on
// arrival until no current waypoint is left. Reset ends the walk and keeps
// the waypoint being approached as the start of the next one.

#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/IPathTarget.h"

#include <memory>

namespace platform::engine {
class SceneObject;
class Transform;
}  // namespace platform::engine

namespace level {

class WayPoint;

class PathSeeker {
public:
    PathSeeker(IPathGraph& pathGraph, platform::engine::Transform& transform)
        : _pathGraph(pathGraph), _transform(transform) {}
    PathSeeker(const PathSeeker&) = delete;  // the target points into the seeker
    PathSeeker& operator=(const PathSeeker&) = delete;

    // To the waypoint the object is attached to, else the one nearest to it.
    void SetTarget(platform::engine::SceneObject& target, bool inclusive);
    void SetTarget(const platform::engine::Vector3& target, bool inclusive);
    // nullptr without a path or once the walk is through; the path's last
    // waypoint is handed out only when inclusive.
    WayPoint* GetCurrentWayPoint() const;
    void CompleteWayPoint() { ++_index; }
    void Reset();
    // The waypoint nearest to the walker now.
    WayPoint* GetWayPoint() const;

    const PathPtr& GetPath() const { return _path; }
    const IPathTarget* GetTarget() const { return _target; }

private:
    platform::engine::Vector3 StartPosition() const;

    IPathGraph& _pathGraph;
    platform::engine::Transform& _transform;
    int _index = 0;
    PathPtr _path;
    // The target is one of the two kept in place (a walk sets one per step).
    PathTargetGameObject _objectTarget{nullptr};
    PathTargetVector3 _pointTarget{platform::engine::Vector3()};
    const IPathTarget* _target = nullptr;
    WayPoint* _lastWayPoint = nullptr;
    bool _inclusive = false;
};

}  // namespace level
