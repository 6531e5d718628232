#pragma once
// The way out of a flooded worker, down the floors: per floor one "Wait"
// point (where it waits while the way on is shut) and one "Resolve" point
// (where it goes once the way is open). Plan picks, on every floor from the
// worker's own down that has both tags, the point of each tag nearest to the
// worker by path length (a point no path reaches comes last; equal lengths
// keep scene order). A floor with only one of the two tags is left out and
// logged. With more than one floor, the first floor's wait group also holds
// the second floor's "Wait", so the first leg starts once either is reachable.

#include "level/tasks/sublevels/ESubLevelType.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Vector3.h"

#include <string>
#include <vector>

namespace level {

class IPathGraph;
class SubLevelManager;

struct FloodedRoute {
    using Point = platform::engine::ObjectRef<platform::engine::SceneObject>;

    // One group per floor passed, top floor first; a group starts with its floor's "Wait".
    std::vector<std::vector<Point>> Waits;
    // The floors' "Resolve" points, in the same order.
    std::vector<Point> Resolves;

    bool Empty() const { return Waits.empty(); }

    // subLevels may be null (floors by height alone).
    static FloodedRoute Plan(IPathGraph& pathGraph, const SubLevelManager* subLevels,
                             const platform::engine::Vector3& workerPosition, ESubLevelType workerSubLevel,
                             const std::vector<platform::engine::SceneObject*>& waits,
                             const std::vector<platform::engine::SceneObject*>& resolves);
};

// Every object of the active scene carrying the tag, active or not, in scene order.
std::vector<platform::engine::SceneObject*> FindTaggedObjects(const std::string& tag);

}  // namespace level
