/*
 * Finds the tagged points of the scene and picks from them the pairs a flooded worker passes on
 * its way down. FindTaggedObjects gathers the points in scene order, ByFloor sorts them into one
 * list per floor, and Plan takes the nearest of each list. The scene order survives every step,
 * which is what makes ties come out the same each time. Nothing is kept between calls.
 */
#include "level/workers/kinds/flooded/FloodedRoute.h"

#include "core/logging/LogSystem.h"
#include "core/text/EnumInfo.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/Path.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Scenes.h"

#include <array>
#include <limits>

namespace level {

using platform::engine::SceneObject;
using platform::engine::Vector3;

namespace {

// Floor values serve as array indices, so SubDown5 has to stay the highest ESubLevelType; a higher
// one would index past the end in ByFloor.
constexpr int kFloors = static_cast<int>(ESubLevelType::SubDown5) + 1;
using Floors = std::array<std::vector<SceneObject*>, kFloors>;

// Depth first, with a parent before its children. The search goes on below a match, so tagged
// objects nested in one another are all found.
void CollectTagged(SceneObject& object, const std::string& tag, std::vector<SceneObject*>& found) {
    if (object.tag() == tag) found.push_back(&object);
    auto& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) CollectTagged(transform.GetChild(i).gameObject(), tag, found);
}

Floors ByFloor(const SubLevelManager* subLevels, const std::vector<SceneObject*>& points) {
    Floors floors;
    for (SceneObject* point : points) {
        if (point == nullptr) continue;
        const Vector3 at = point->transform().position();
        const ESubLevelType floor = subLevels != nullptr ? subLevels->GetSubLevelTypeForObject(at)
                                                         : SubLevelManager::SubLevelTypeForHeight(at.y);
        floors[static_cast<std::size_t>(floor)].push_back(point);
    }
    return floors;
}

// The nearest by path length between the point and the worker; an
// unreachable point ranks after every reachable one; the first of equals
// wins. Measured from the worker's waypoint, so one cost field of the graph
// serves every point: the graph's links go both ways, so a way has the same
// length in either direction.
SceneObject* Nearest(IPathGraph& pathGraph, const std::vector<SceneObject*>& group, int worker) {
    // A lone point is taken without measuring, even when no path leads to it.
    if (group.size() == 1) return group.front();
    SceneObject* best = nullptr;
    bool bestReached = false;
    float bestLength = std::numeric_limits<float>::max();
    for (SceneObject* point : group) {
        const int index = pathGraph.GetWayPointIndex(pathGraph.GetWayPoint(point->transform().position()));
        IPathGraph::PathMeasure measure;
        if (worker >= 0 && index >= 0) measure = pathGraph.MeasurePath(worker, index);
        // Only NotFound counts as unreachable; a path with any other status competes by its
        // length. If the worker has no waypoint, every point ranks as unreachable and the first
        // one wins.
        const bool reached = worker >= 0 && index >= 0 && measure.status != Path::EPathStatus::NotFound;
        const float length = reached ? measure.length : std::numeric_limits<float>::max();
        // For lengths 7, unreachable, 4 and 4 the choice is the third point: 7 is taken first, the
        // unreachable one cannot replace it, the first 4 is shorter, and the second 4 is not
        // strictly shorter.
        if (best == nullptr || (reached && !bestReached) || (reached == bestReached && length < bestLength)) {
            best = point;
            bestReached = reached;
            bestLength = length;
        }
    }
    return best;
}

}  // namespace

std::vector<SceneObject*> FindTaggedObjects(const std::string& tag) {
    std::vector<SceneObject*> found;
    for (SceneObject* root : platform::engine::Scenes::GetActiveScene().GetRootGameObjects()) {
        CollectTagged(*root, tag, found);
    }
    return found;
}

FloodedRoute FloodedRoute::Plan(IPathGraph& pathGraph, const SubLevelManager* subLevels, const Vector3& workerPosition,
                                ESubLevelType workerSubLevel, const std::vector<SceneObject*>& waits,
                                const std::vector<SceneObject*>& resolves) {
    const Floors waitFloors = ByFloor(subLevels, waits);
    const Floors resolveFloors = ByFloor(subLevels, resolves);
    FloodedRoute route;
    // Taken once, so the points of the lower floors are also ranked from where the worker stands
    // now, not from the "Resolve" before them.
    const int worker = pathGraph.GetWayPointIndex(pathGraph.GetWayPoint(workerPosition));
    for (int floor = static_cast<int>(workerSubLevel); floor < kFloors; ++floor) {
        const auto& wait = waitFloors[static_cast<std::size_t>(floor)];
        const auto& resolve = resolveFloors[static_cast<std::size_t>(floor)];
        if (wait.empty() && resolve.empty()) continue;
        if (wait.empty() || resolve.empty()) {
            core::LogSystem::Warning("[FloodedRoute] Floor ", core::EnumToString(static_cast<ESubLevelType>(floor)),
                                     " has \"", wait.empty() ? "Resolve" : "Wait", "\" points but no \"",
                                     wait.empty() ? "Wait" : "Resolve", "\": its points are not used");
            continue;
        }
        // Both lists grow together, so equal indices mean the same floor. The index is not the
        // floor number, because floors can be skipped.
        route.Waits.push_back({Nearest(pathGraph, wait, worker)});
        route.Resolves.emplace_back(Nearest(pathGraph, resolve, worker));
    }
    // Appended at the end, so that entry 0 stays the floor's own "Wait", to which the controller
    // sends the worker back. With pairs W1/R1 and W3/R3, Waits becomes {W1, W3}, {W3} and Resolves
    // R1, R3.
    if (route.Waits.size() > 1) route.Waits[0].push_back(route.Waits[1][0]);
    return route;
}

}  // namespace level
