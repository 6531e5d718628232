#pragma once
// A tunnel on the map: workers walk in at an entrance, walk the waypoints
// inside hidden (150 times faster with IsInstantMoving), and come out at an
// entrance with its effects. Its entrances are the waypoints its object is
// attached to in the scene; each is handed to the nearest TeleportState.
//
// Protocol: its container (TeleporterInstaller) injects it (Construct):
// the entrances are built then, the object is detached from its waypoints,
// and their teleport reference is set to it. The workers' movement calls
// Teleported on every arrival at such a waypoint. With no TeleportState, or
// at a waypoint with fewer than two neighbours, it stays inert (logged).
//
// Document fields: those of MapEntity, "IsInstantMoving".

#include "level/interactables/controller/IPathController.h"
#include "level/interactables/providers/IBounds.h"
#include "level/tasks/entities/MapEntity.h"
#include "level/workers/kinds/ITeleport.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/teleports/TeleporterEntrances.h"
#include "level/workers/teleports/TeleporterPart.h"

#include <memory>
#include <vector>

namespace level {

class IPathGraph;
class IState;
class WayPoint;

class TeleporterMapEntity : public MapEntity, public IPathController, public ITeleport, public IBounds {
public:
    using InjectBase = MapEntity;
    enum class EState : int { Outer = 0, Enter = 1, Inner = 2 };

    TeleporterMapEntity() = default;
    // A copy takes the designer values only; its container builds the rest.
    TeleporterMapEntity(const TeleporterMapEntity& other) : MapEntity(other), IsInstantMoving(other.IsInstantMoving) {}

    void Construct(std::vector<IState*> states, IPathGraph& pathGraph);

    void AttachToPath() override;
    void DetachFromPath() override;
    bool CheckWayPoint(WayPoint* point) override;
    std::vector<WayPoint*> GetWayPoints() override { return _wayPoints; }
    void SetWayPoint(WayPoint*) override {}
    void Teleported(IAIFacade& aiFacade) override;
    bool IsAvailability() override { return true; }
    platform::engine::Bounds GetBounds() override;

    bool IsInstantMoving = false;

    // Tracked workers (gone ones not counted).
    int TrackedCount() { return _teleport.Count(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    IPathGraph* _pathGraph = nullptr;
    std::vector<IState*> _states;
    std::vector<WayPoint*> _wayPoints;
    std::vector<std::unique_ptr<TeleporterPart>> _parts;
    teleports::PassageTracker<EState> _teleport;
};

}  // namespace level
