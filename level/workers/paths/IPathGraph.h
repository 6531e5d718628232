#pragma once
// The level's walk graph as the rest of the level asks it. Searches return
// shared, immutable paths; SearchPath by index caches successful results
// until the next attachment change. Index arguments are trusted: callers get
// them from GetWayPointIndex and test them for -1 first. Main thread only;
// searches must not interleave.

#include "level/workers/paths/Path.h"
#include "platform/engine/transform/Vector3.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform::engine {
class SceneObject;
}

namespace level {

class WayPoint;

using PathPtr = std::shared_ptr<const Path>;

class IPathGraph {
public:
    virtual ~IPathGraph() = default;

    virtual PathPtr SearchPath(int from, int to, bool debug = false) = 0;
    // Between the waypoints nearest (in the plane) to the two positions.
    virtual PathPtr SearchPath(const platform::engine::Vector3& from, const platform::engine::Vector3& to,
                               bool debug = false) = 0;
    // NotFound when either is not a waypoint of the graph.
    virtual PathPtr SearchPath(const WayPoint* from, const WayPoint* to, bool debug = false) = 0;
    // Strict: objects on the start and end block too. Never cached.
    virtual PathPtr SearchPathFull(int from, int to, bool debug = false) = 0;
    virtual PathPtr SearchPathFull(const platform::engine::Vector3& from, const platform::engine::Vector3& to,
                                   bool debug = false) = 0;
    // The first waypoint (index order) go is attached to; nullptr when none.
    virtual WayPoint* GetWayPoint(const platform::engine::SceneObject* go) const = 0;
    virtual std::vector<WayPoint*> GetWayPoints(const platform::engine::SceneObject* go) const = 0;
    // Nearest in the plane; the lower index wins ties; nullptr when empty.
    virtual WayPoint* GetWayPoint(const platform::engine::Vector3& position) const = 0;
    virtual WayPoint* GetWayPoint(int index) const = 0;
    // Nearest waypoint that is not Additional.
    virtual WayPoint* GetMainWayPoint(const platform::engine::Vector3& position) const = 0;
    virtual WayPoint* GetWorkerWayPoint(const platform::engine::SceneObject& worker) const = 0;
    // The first waypoint that is go's own component or has go attached; -1.
    virtual int GetWayPointIndex(const platform::engine::SceneObject* go) const = 0;
    virtual int GetWayPointIndex(const WayPoint* wp) const = 0;
    // true attaches, false detaches; a change clears the cache and fires
    // PathChangedSignal, a no-op does neither.
    virtual void ToggleGameObjectAttachment(WayPoint* wp, platform::engine::SceneObject* go, bool flag) = 0;
    // Typical link length; 0 when no link counts.
    virtual float AverageDistanceBetweenPoints() const = 0;
    virtual bool IsPathOk(int wayPoint, int homeWayPoint) = 0;
    // The status SearchPath(from, to) reports, without building the path
    // where the graph can tell it otherwise.
    virtual Path::EPathStatus GetPathStatus(int from, int to) {
        const PathPtr path = SearchPath(from, to, false);
        return path != nullptr ? path->PathStatus : Path::EPathStatus::NotFound;
    }
    // The status and Length() of the path SearchPath(from, to) gives (the
    // largest float as length when NotFound), without building the path
    // where the graph can work it out otherwise.
    struct PathMeasure {
        Path::EPathStatus status = Path::EPathStatus::NotFound;
        float length = 0.0f;
    };
    virtual PathMeasure MeasurePath(int from, int to) {
        const PathPtr path = SearchPath(from, to, false);
        if (path == nullptr) return {Path::EPathStatus::NotFound, std::numeric_limits<float>::max()};
        return {path->PathStatus, path->Length()};
    }
    // Whether GetPathStatus(from, end) is Ok for any of the ends.
    virtual bool IsAnyPathOk(int from, const std::vector<int>& ends) {
        for (int end : ends) {
            if (GetPathStatus(from, end) == Path::EPathStatus::Ok) return true;
        }
        return false;
    }
    // Versions for callers' caches; 0 means unknown (do not cache). The
    // object's version moves whenever go is attached or detached; the
    // positions' version whenever a waypoint's world position changed.
    virtual std::uint64_t GetAttachmentVersion(const platform::engine::SceneObject* /*go*/) const { return 0; }
    virtual std::uint64_t GetPositionsVersion() { return 0; }
    // Objects standing between the workers' home and each waypoint, as found
    // at construction.
    virtual const std::unordered_map<const WayPoint*, int>& GetWaypointsWeightDictionary() const = 0;
};

}  // namespace level
