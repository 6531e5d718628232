#pragma once
// A tunnel made of interactables: the interactables on its object and under
// it have TeleportBaseState entrances; the first one (the entry) drives the
// others, which cannot be tapped. Workers walk the inside hidden, as in a
// TeleporterMapEntity, but the entrance effect plays only at an entrance
// reached from outside.
//
// Protocol: the level's container injects it (Construct): its interactables
// and entrances are found then (components of its tree, in hierarchy order),
// its object is detached from its waypoints and their teleport reference is
// set to it; it hears StateChangedGlobalSignal until it is destroyed. With no
// TeleportBaseState, or at a waypoint with fewer than two neighbours, it
// stays inert (logged).
//
// Document fields: "_isInstantMoving".

#include "level/interactables/controller/IPathController.h"
#include "level/workers/kinds/ITeleport.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/teleports/TeleporterEntrances.h"
#include "level/workers/teleports/TeleporterPart.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/signals/SignalBus.h"

#include <memory>
#include <vector>

namespace level {

class StateController;
class TeleportBaseState;
class WayPoint;
struct StateChangedGlobalSignal;

class TeleporterController : public platform::engine::Behaviour, public ITeleport, public IPathController {
public:
    enum class ETeleportState : int { Outer = 0, Enter = 1, Inner = 2 };

    TeleporterController() = default;
    // A copy takes the designer values only; its container builds the rest.
    TeleporterController(const TeleporterController& other)
        : Behaviour(other), _isInstantMoving(other._isInstantMoving) {}

    void Construct(platform::signals::SignalBus& signalBus, IPathGraph& pathGraph);

    void Teleported(IAIFacade& aiFacade) override;
    bool IsAvailability() override { return true; }
    void AttachToPath() override;
    void DetachFromPath() override;
    bool CheckWayPoint(WayPoint* point) override;
    std::vector<WayPoint*> GetWayPoints() override { return _wayPoints; }
    void SetWayPoint(WayPoint*) override {}

    const std::vector<TeleportBaseState*>& TeleportStates() const { return _teleportStates; }
    int TrackedCount() { return _teleports.Count(); }

    bool _isInstantMoving = false;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    void StateChanged(const StateChangedGlobalSignal& signal);

    platform::signals::SignalBus* _signalBus = nullptr;
    StateController* _entryController = nullptr;
    std::vector<StateController*> _controllers;
    std::vector<TeleportBaseState*> _teleportStates;
    IPathGraph* _pathGraph = nullptr;
    std::vector<WayPoint*> _wayPoints;
    std::vector<std::unique_ptr<TeleporterPart>> _parts;
    teleports::PassageTracker<ETeleportState> _teleports;
};

}  // namespace level
