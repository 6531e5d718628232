/*
 * Runs several interactables as one tunnel. Construct collects the controllers and their
 * entrances, has one part built per waypoint and hands each part to the nearest entrance.
 * Teleported then asks those parts where an arriving worker stands and moves it through the
 * passage states kept in _teleports, hiding, speeding up and showing it on the way. Separately,
 * StateChanged makes the other controllers follow the first one.
 */
#include "level/workers/teleports/TeleporterController.h"

#include "core/logging/LogSystem.h"
#include "level/interactables/controller/StateController.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/teleports/TeleportBaseState.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"

#include <algorithm>

namespace level {

using platform::engine::Vector3;
using Part = TeleporterPart::State;

void TeleporterController::Construct(platform::signals::SignalBus& signalBus, IPathGraph& pathGraph) {
    _signalBus = &signalBus;
    _pathGraph = &pathGraph;
    // Read before BuildParts detaches the object, because the waypoints are looked up by that
    // object. The list is kept so that AttachToPath and DetachFromPath still know them afterwards.
    _wayPoints = pathGraph.GetWayPoints(&gameObject());
    _controllers = GetComponentsInChildren<StateController>(true);
    for (StateController* controller : _controllers) {
        auto states = controller->GetComponentsInChildren<TeleportBaseState>(true);
        // When controller B lies under controller A, the search from A finds B's states too. The
        // parent test lets them in only on B's turn, so no state is listed twice.
        for (TeleportBaseState* state : states) {
            // A state of a nested controller belongs to that one.
            if (state->GetComponentInParent<StateController>(true) == controller) _teleportStates.push_back(state);
        }
    }
    // Starts at 1 because index 0 is the entry, which stays open to taps. This covers every
    // BaseState of the followers, not just their entrances.
    for (std::size_t i = 1; i < _controllers.size(); ++i) {
        for (BaseState* state : _controllers[i]->GetComponentsInChildren<BaseState>(true)) state->SetInteractable(false);
    }
    _entryController = _controllers.empty() ? nullptr : _controllers.front();
    // Without entrances only the passage is off: the object stays attached to its waypoints, and
    // the subscription below is still made, so the followers go on advancing with the entry.
    if (_teleportStates.empty()) {
        core::LogSystem::Error("[TeleporterController] No teleport state, the tunnel is inert: " +
                               platform::engine::ScenePathOf(gameObject()));
    } else {
        _parts = teleports::BuildParts(pathGraph, gameObject(), _wayPoints, this);
        std::vector<Vector3> positions;
        for (TeleportBaseState* state : _teleportStates) positions.push_back(state->transform().position());
        for (std::size_t i = 0; i < _parts.size(); ++i) {
            if (!_parts[i]) continue;
            // Never -1 here, since this branch has at least one state. _parts and _wayPoints share
            // their indexes, with a null part for a waypoint that forms no entrance.
            const int nearest = teleports::Nearest(_wayPoints[i]->transform().position(), positions);
            _teleportStates[nearest]->SetTeleporterPart(_parts[i].get());
        }
    }
    _signalBus->Subscribe<StateChangedGlobalSignal>(this, &TeleporterController::StateChanged);
}

void TeleporterController::OnDestroy() {
    // The bus is null when the object is destroyed before Construct ran.
    if (_signalBus != nullptr) {
        _signalBus->TryUnsubscribe<StateChangedGlobalSignal>(this, &TeleporterController::StateChanged);
    }
}

void TeleporterController::StateChanged(const StateChangedGlobalSignal& signal) {
    // Only the entry's changes count. Signals from the followers are dropped, so advancing them
    // below cannot start another round. A matching controller also means the list is not empty,
    // which begin() + 1 relies on.
    if (signal.Controller == nullptr || signal.Controller != _entryController) return;
    // A snapshot: advancing may destroy an interactable that leaves its last state.
    const std::vector<platform::engine::ObjectRef<StateController>> others(_controllers.begin() + 1, _controllers.end());
    for (const auto& other : others) {
        if (StateController* controller = other.Get()) controller->NextState();
    }
}

void TeleporterController::AttachToPath() {
    for (WayPoint* point : _wayPoints) _pathGraph->ToggleGameObjectAttachment(point, &gameObject(), true);
}

void TeleporterController::DetachFromPath() {
    for (WayPoint* point : _wayPoints) _pathGraph->ToggleGameObjectAttachment(point, &gameObject(), false);
}

bool TeleporterController::CheckWayPoint(WayPoint* point) {
    return std::find(_wayPoints.begin(), _wayPoints.end(), point) != _wayPoints.end();
}

// The first entrance whose part gives an answer other than None decides, and the call ends there,
// so one arrival makes at most one step. A full crossing reads Outer (tracked), Central (hidden,
// OnEnter), Inner (still hidden), Central at the far side (shown, OnExit, untracked). The next
// Outer tracks the worker again, ready for a way back.
void TeleporterController::Teleported(IAIFacade& worker) {
    for (TeleportBaseState* state : _teleportStates) {
        TeleporterPart* part = state->GetTeleporterPart();
        if (part == nullptr) continue;
        const auto answer = static_cast<Part>(part->CheckState(worker));
        if (answer == Part::None) continue;
        ETeleportState* tracked = _teleports.Find(worker);
        switch (answer) {
            case Part::Outer:
                if (tracked == nullptr) {
                    _teleports.Track(worker, ETeleportState::Outer);
                } else if (*tracked == ETeleportState::Enter) {
                    // The worker turned back at the entrance before getting inside: it is shown at
                    // normal speed again, with no exit effect.
                    teleports::Show(worker);
                    teleports::SpeedOff(worker);
                    _teleports.Untrack(worker);
                }
                break;
            case Part::Central:
                // A second arrival in state Enter must not replay the effect, and a worker not
                // seen outside first is left as it is until it reaches an inner waypoint.
                if (tracked == nullptr || *tracked == ETeleportState::Enter) break;
                if (*tracked == ETeleportState::Outer) {
                    // tracked points into the tracker's own list, so it must not be read once
                    // Untrack has erased the entry.
                    _teleports.Untrack(worker);
                    teleports::Hide(worker);
                    teleports::SpeedOn(worker, _isInstantMoving);
                    state->OnEnter();
                    _teleports.Track(worker, ETeleportState::Enter);
                } else {
                    // Only Inner is left here: the worker comes from inside, so this is its way
                    // out.
                    teleports::Show(worker);
                    teleports::SpeedOff(worker);
                    state->OnExit();
                    _teleports.Untrack(worker);
                }
                break;
            case Part::Inner:
                // Taken from any earlier state, even untracked, so a worker first met inside is
                // hidden as well. No effect plays, unlike in TeleporterMapEntity.
                _teleports.Untrack(worker);
                teleports::Hide(worker);
                teleports::SpeedOn(worker, _isInstantMoving);
                _teleports.Track(worker, ETeleportState::Inner);
                break;
            case Part::None:
                break;
        }
        return;
    }
}

void TeleporterController::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_isInstantMoving", _isInstantMoving);
}

}  // namespace level
