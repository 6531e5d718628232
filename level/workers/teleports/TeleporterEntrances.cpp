/*
 * Serves both tunnel kinds with the work they have in common. BuildParts searches the paths
 * between a tunnel's waypoints to learn what lies inside, and uses that to tell the inner from the
 * outer side of each entrance. The helpers at the end change a worker's visibility and speed;
 * SpeedOff undoes SpeedOn by looking for the same type and id.
 */
#include "level/workers/teleports/TeleporterEntrances.h"

#include "core/logging/LogSystem.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/worker/IAIFacade.h"
#include "level/workers/worker/WorkerFacade.h"
#include "level/workers/worker/WorkerSpeedMultiplier.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"

#include <algorithm>

namespace level::teleports {

using platform::engine::Vector3;

namespace {
// Inside the passage a worker walks this many times faster with instant moving.
constexpr float kInstantMultiplier = 150.0f;
}  // namespace

// Returns one slot per waypoint of own, in the same order, with null where no entrance forms.
// Callers index both lists together, so a slot must never be dropped.
std::vector<std::unique_ptr<TeleporterPart>> BuildParts(IPathGraph& pathGraph, platform::engine::SceneObject& owner,
                                                        const std::vector<WayPoint*>& own, ITeleport* parent) {
    for (WayPoint* point : own) pathGraph.ToggleGameObjectAttachment(point, &owner, false);
    std::vector<WayPoint*> inside;
    for (std::size_t i = 0; i < own.size(); ++i) {
        // Each pair is searched once: three waypoints give 0-1, 0-2 and 1-2. A pair without a path
        // adds nothing, and repeated waypoints do no harm because the list is only searched.
        for (std::size_t j = i + 1; j < own.size(); ++j) {
            PathPtr path = pathGraph.SearchPath(own[i]->transform().position(), own[j]->transform().position(), false);
            if (path) inside.insert(inside.end(), path->WayPoints.begin(), path->WayPoints.end());
        }
    }
    std::vector<std::unique_ptr<TeleporterPart>> parts;
    for (WayPoint* point : own) {
        const auto& neighbours = point->ConnectedWayPoints;
        // Only the first two neighbours matter; a third is ignored. An empty reference counts as a
        // missing neighbour.
        WayPoint* n0 = neighbours.size() > 0 ? neighbours[0].Get() : nullptr;
        WayPoint* n1 = neighbours.size() > 1 ? neighbours[1].Get() : nullptr;
        if (n0 == nullptr || n1 == nullptr) {
            core::LogSystem::Error("[Teleporter] An entrance needs two neighbours; " + point->name() + " of " +
                                   platform::engine::ScenePathOf(owner) + " is left out");
            parts.push_back(nullptr);
            continue;
        }
        // The inner neighbour goes first, the outer one last. In a chain A-B-C-D-E with entrances
        // B and D, the path holds C but not A, so B gets C as inner and A as outer. If n0 is not
        // on a path, n1 is taken as inner without a check.
        const bool n0Inside = std::find(inside.begin(), inside.end(), n0) != inside.end();
        parts.push_back(n0Inside ? std::make_unique<TeleporterPart>(n0, point, n1, parent)
                                 : std::make_unique<TeleporterPart>(n1, point, n0, parent));
    }
    return parts;
}

int Nearest(const Vector3& point, const std::vector<Vector3>& candidates) {
    int best = -1;
    float bestDistance = 0.0f;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const float distance = Vector3::Distance(point, candidates[i]);
        // The first candidate is taken whatever its distance, and later ones must be strictly
        // nearer: distances 5, 2, 2 give index 1.
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

void Hide(IAIFacade& worker) { worker.GetViewController().SetVisibility(false); }
void Show(IAIFacade& worker) { worker.GetViewController().SetVisibility(true); }

void SpeedOn(IAIFacade& worker, bool instantMoving) {
    // A worker of another class is hidden and shown but keeps its speed. Without instant moving
    // the multiplier is still added, as 1, so SpeedOff has the same entry to remove in both cases.
    if (auto* facade = dynamic_cast<WorkerFacade*>(&worker)) {
        facade->AddSpeedMultiplier(
            {WorkerSpeedMultiplierType::Movement, "teleport", instantMoving ? kInstantMultiplier : 1.0f, false, 0.0f});
    }
}

void SpeedOff(IAIFacade& worker) {
    if (auto* facade = dynamic_cast<WorkerFacade*>(&worker)) {
        facade->RemoveSpeedMultiplier([](const WorkerSpeedMultiplier& m) {
            // Both parts must match, so Movement multipliers with other ids stay.
            return m.type == WorkerSpeedMultiplierType::Movement && m.id == "teleport";
        });
    }
}

}  // namespace level::teleports
