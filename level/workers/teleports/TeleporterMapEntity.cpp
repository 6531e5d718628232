/*
 * Takes workers through a map tunnel and plays the effects of the entrance they are at. Construct
 * builds the parts and hands them to the nearest states; Teleported reads a worker's place from
 * those parts and its progress from _teleport, then calls Enter or Exit on the state concerned. It
 * follows the same steps as TeleporterController, but plays effects in more cases.
 */
#include "level/workers/teleports/TeleporterMapEntity.h"

#include "core/logging/LogSystem.h"
#include "level/interactables/states/base/IState.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/teleports/TeleportState.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"

namespace level {

using platform::engine::Vector3;
using Part = TeleporterPart::State;

void TeleporterMapEntity::Construct(std::vector<IState*> states, IPathGraph& pathGraph) {
    _states = std::move(states);
    _pathGraph = &pathGraph;
    // Must come before BuildParts, which detaches the object these waypoints are looked up by.
    _wayPoints = pathGraph.GetWayPoints(&gameObject());
    if (_states.empty()) {
        // Nothing could play the passage: the waypoints stay plain.
        core::LogSystem::Error("[TeleporterMapEntity] No teleport state, the tunnel is inert: " +
                               platform::engine::ScenePathOf(gameObject()));
        // The object stays attached to its waypoints, and with no states Teleported has nothing to
        // go through.
        return;
    }
    _parts = teleports::BuildParts(pathGraph, gameObject(), _wayPoints, this);
    std::vector<Vector3> positions;
    // Every state is included, whatever its class, so that the index from Nearest also fits
    // _states.
    for (IState* state : _states) positions.push_back(state->GetPosition());
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        if (!_parts[i]) continue;
        const int nearest = teleports::Nearest(_wayPoints[i]->transform().position(), positions);
        // If the nearest state is of another class, the part is handed to nobody and Teleported
        // never asks it.
        if (auto* teleportState = dynamic_cast<TeleportState*>(_states[nearest])) {
            teleportState->SetTeleportPart(_parts[i].get());
        }
    }
}

void TeleporterMapEntity::AttachToPath() {
    // Construct leaves a working tunnel detached; this puts the object back on the waypoints it
    // was first found on.
    for (WayPoint* point : _wayPoints) _pathGraph->ToggleGameObjectAttachment(point, &gameObject(), true);
}

void TeleporterMapEntity::DetachFromPath() {
    for (WayPoint* point : _wayPoints) _pathGraph->ToggleGameObjectAttachment(point, &gameObject(), false);
}

bool TeleporterMapEntity::CheckWayPoint(WayPoint* point) {
    return std::find(_wayPoints.begin(), _wayPoints.end(), point) != _wayPoints.end();
}

platform::engine::Bounds TeleporterMapEntity::GetBounds() {
    platform::engine::Bounds bounds;
    bool any = false;
    for (IState* state : _states) {
        auto* provider = dynamic_cast<IBounds*>(state);
        if (provider == nullptr) continue;
        // The first box replaces the default one instead of joining it; otherwise the result would
        // also stretch to wherever the default box lies. With no provider among the states the
        // default is returned.
        if (!any) bounds = provider->GetBounds();
        else bounds.Encapsulate(provider->GetBounds());
        any = true;
    }
    return bounds;
}

// One arrival is settled by the first state whose part answers. The walk Outer, Central, Inner,
// Central calls nothing, Enter, Enter, Exit in turn, and the worker is hidden from the first
// Central to the last.
void TeleporterMapEntity::Teleported(IAIFacade& worker) {
    for (IState* candidate : _states) {
        auto* state = dynamic_cast<TeleportState*>(candidate);
        TeleporterPart* part = state != nullptr ? state->GetTeleportPart() : nullptr;
        if (part == nullptr) continue;
        const auto answer = static_cast<Part>(part->CheckState(worker));
        if (answer == Part::None) continue;
        EState* tracked = _teleport.Find(worker);
        switch (answer) {
            case Part::Outer:
                if (tracked == nullptr) {
                    _teleport.Track(worker, EState::Outer);
                } else if (*tracked == EState::Enter) {
                    teleports::Show(worker);
                    teleports::SpeedOff(worker);
                    // Turning back before the inside also plays the exit effect here.
                    state->Exit();
                    _teleport.Untrack(worker);
                }
                break;
            case Part::Central:
                // An untracked worker at the centre was not seen outside, so it passes without
                // effects; one already in Enter has had them.
                if (tracked == nullptr || *tracked == EState::Enter) break;
                if (*tracked == EState::Outer) {
                    // Erases the entry that tracked points to, so the pointer is not used below
                    // this line.
                    _teleport.Untrack(worker);
                    teleports::Hide(worker);
                    teleports::SpeedOn(worker, IsInstantMoving);
                    state->Enter();
                    _teleport.Track(worker, EState::Enter);
                } else {
                    // The worker was in state Inner, so it is leaving through this entrance.
                    teleports::Show(worker);
                    teleports::SpeedOff(worker);
                    state->Exit();
                    _teleport.Untrack(worker);
                }
                break;
            case Part::Inner:
                // Accepts a worker in any state, tracked or not. Enter plays on every inner
                // arrival, so a worker passing two inner waypoints sets it off twice.
                _teleport.Untrack(worker);
                teleports::Hide(worker);
                teleports::SpeedOn(worker, IsInstantMoving);
                state->Enter();
                _teleport.Track(worker, EState::Inner);
                break;
            case Part::None:
                break;
        }
        return;
    }
}

void TeleporterMapEntity::DescribeFields(platform::engine::FieldVisitor& fields) {
    MapEntity::DescribeFields(fields);
    fields.Field("IsInstantMoving", IsInstantMoving);
}

}  // namespace level
