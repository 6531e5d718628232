/*
 * Moves an object with switchable states back and forth between two waypoints of the path graph.
 * Setup orders the waypoints so that index 0 belongs to state 0, and from then on the parity of
 * _currentState picks the waypoint. Starting an interaction attaches the next waypoint and
 * schedules the release of the current one; finishing it advances the index. Initialize has to run
 * first, because the other steps index _wayPoints and States.
 */
#include "level/interactables/kinds/storage/SwitchingBuilding.h"

#include "level/interactables/states/switchable/SwitchableState.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "platform/engine/objects/SceneObject.h"

#include <stdexcept>

namespace level {

void SwitchingBuilding::Initialize() {
    StateController::Initialize();
    const std::string name = gameObject().name();
    std::vector<WayPoint*> points = _pathGraph->GetWayPoints(&gameObject());
    if (points.size() != 2) throw std::logic_error("SwitchingBuilding " + name + " must stand on two waypoints");
    std::vector<SwitchableState*> states;
    for (IState* state : States) {
        auto* switchable = dynamic_cast<SwitchableState*>(state);
        if (switchable == nullptr) throw std::logic_error("SwitchingBuilding " + name + " has a state that is not switchable");
        states.push_back(switchable);
    }
    if (states.size() < 2) throw std::logic_error("SwitchingBuilding " + name + " needs two states");
    using platform::engine::Vector3;
    // Only the first waypoint is measured: at distance 1 from state 0 and 5 from state 1 the order
    // stays, while at 5 and 1, or on a tie, the two are swapped.
    const Vector3 w0 = points[0]->transform().position();
    const bool inOrder = Vector3::Distance(w0, states[0]->transform().position()) <
                         Vector3::Distance(w0, states[1]->transform().position());
    _wayPoints = inOrder ? std::array<WayPoint*, 2>{points[0], points[1]}
                         : std::array<WayPoint*, 2>{points[1], points[0]};
    // The modulo closes the ring: with two states, state 0 gets the position of state 1 and state
    // 1 that of state 0.
    for (std::size_t i = 0; i < states.size(); ++i) {
        states[i]->NextStatePosition = states[(i + 1) % states.size()]->transform().position();
    }
    // Both links are cleared before one is set, so an attachment made earlier on the other
    // waypoint does not survive.
    DetachFromPath(_wayPoints[0]);
    DetachFromPath(_wayPoints[1]);
    AttachToPath(_wayPoints[_currentState % 2]);
    for (SwitchableState* state : states) state->PathSettings.Attached = false;
    states[_currentState]->PathSettings.Attached = true;
}

void SwitchingBuilding::OnInteractionStarted() {
    StateController::OnInteractionStarted();
    SwitchAttachPoint();
    if (auto* state = StateAs<SwitchableState>()) state->Moving();
}

void SwitchingBuilding::SwitchAttachPoint() {
    const int next = (_currentState + 1) % static_cast<int>(States.size());
    if (auto* state = dynamic_cast<SwitchableState*>(States[next])) state->Attach();
    AttachToPath(_wayPoints[next % 2]);
    auto* current = StateAs<SwitchableState>();
    auto balance = current != nullptr ? current->GetBalanceSettings() : nullptr;
    // An InteractionTime of 4 gives a delay of 2; without a balance record the delay is 0.
    const float delay = balance != nullptr ? balance->InteractionTime / 2 : 0.0f;
    _detachLater = platform::tween::Tween::DelayedCall(
                       delay,
                       [this] {
                           // The index is read when the call runs, not when it is scheduled, so
                           // this must happen before NextState advances _currentState.
                           DetachFromPath(_wayPoints[_currentState % 2]);
                           if (auto* state = StateAs<SwitchableState>()) state->Detach();
                       },
                       false)
                       .SetTarget(&gameObject());
}

void SwitchingBuilding::OnInteractionFinished(int multiplier) {
    StateController::OnInteractionFinished(multiplier);
    NextState();
}

void SwitchingBuilding::NextState() {
    ExitCurrent();
    _currentState = (_currentState + 1) % static_cast<int>(States.size());
    if (IState* state = CurrentState()) {
        if (auto* object = state->GetGameObject()) object->SetActive(true);
        state->Enter();
    }
}

void SwitchingBuilding::AttachToPath(WayPoint* wayPoint) {
    if (wayPoint != nullptr) _pathGraph->ToggleGameObjectAttachment(wayPoint, &gameObject(), true);
}

void SwitchingBuilding::DetachFromPath(WayPoint* wayPoint) {
    if (wayPoint != nullptr) _pathGraph->ToggleGameObjectAttachment(wayPoint, &gameObject(), false);
}

}  // namespace level
