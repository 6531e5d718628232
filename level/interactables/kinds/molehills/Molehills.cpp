/*
 * Moves one object back and forth between two states, keeping _currentState, the shown hole and
 * the blocked waypoint in step. Initialize reduces States to the two holes, so the same index
 * serves States and _wayPoints. A started tap arms a countdown, Tick ends it through
 * OnInteractionFinished, and NextState frees the old hole and schedules the new one.
 */
#include "level/interactables/kinds/molehills/Molehills.h"

#include "level/interactables/states/tap/TapableState.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/tween/Tween.h"

#include <stdexcept>

namespace level {

void Molehills::DescribeFields(platform::engine::FieldVisitor& fields) {
    StateController::DescribeFields(fields);
    fields.Field("DelayMoleUnderground", DelayMoleUnderground);
}

void Molehills::Initialize() {
    StateController::Initialize();
    std::vector<IState*> holes;
    for (IState* state : States) {
        if (dynamic_cast<TapableState*>(state) != nullptr) {
            holes.push_back(state);
        } else if (state != nullptr && state->GetGameObject() != nullptr) {
            // Decoration is switched on here because it drops out of States below and this class
            // does not touch it again.
            state->GetGameObject()->SetActive(true);
        }
    }
    // The rest of the class indexes with 0 and 1, so any other number of holes stops the setup.
    if (holes.size() != 2) throw std::logic_error("Molehills " + gameObject().name() + " needs two hole states");
    States = std::move(holes);
    if (_currentState < 0 || _currentState > 1) _currentState = 0;
    for (int i = 0; i < 2; ++i) States[i]->GetGameObject()->SetActive(i == _currentState);

    std::vector<WayPoint*> points = _pathGraph->GetWayPoints(&gameObject());
    if (points.size() < 2) throw std::logic_error("Molehills " + gameObject().name() + " needs two waypoints");
    const auto first = points[0]->transform().position();
    // Measuring one waypoint is enough to pair both. If points[0] is 1 unit from hole 0 and 5 from
    // hole 1, the order stays; otherwise, also on a tie, it is swapped.
    const bool inOrder = platform::engine::Vector3::Distance(first, States[0]->GetPosition()) <
                         platform::engine::Vector3::Distance(first, States[1]->GetPosition());
    _wayPoints = inOrder ? std::array<WayPoint*, 2>{points[0], points[1]}
                         : std::array<WayPoint*, 2>{points[1], points[0]};
    // Both waypoints are released before one is taken, so that just the occupied hole blocks the
    // path.
    DetachFromPath(_wayPoints[0]);
    DetachFromPath(_wayPoints[1]);
    AttachToPath(_wayPoints[_currentState]);
    for (int i = 0; i < 2; ++i) {
        if (auto* state = dynamic_cast<BaseState*>(States[i])) state->PathSettings.Attached = i == _currentState;
    }
}

void Molehills::Tick() {
    StateController::Tick();
    if (!_isTimerRunning || dynamic_cast<TapableState*>(CurrentState()) == nullptr) return;
    _timerInteraction -= platform::engine::Time::deltaTime();
    if (_timerInteraction < 0) OnInteractionFinished(1);
}

void Molehills::OnInteractionStarted() {
    auto* state = StateAs<TapableState>();
    // A second start during the countdown is ignored, so repeated taps cannot prolong it.
    if (state == nullptr || _isTimerRunning) return;
    StateController::OnInteractionStarted();
    auto balance = state->GetBalanceSettings();
    _timerInteraction = balance != nullptr ? balance->InteractionTime : 0.0f;
    _isTimerRunning = true;
}

void Molehills::OnInteractionFinished(int multiplier) {
    // Cleared first so that Tick does not finish the same tap again when the work ended it early.
    _isTimerRunning = false;
    StateController::OnInteractionFinished(multiplier);
    NextState();
}

void Molehills::NextState() {
    // The waypoint and the state are left before the index moves, since both are looked up by
    // _currentState. The index then wraps: 0, 1, 0.
    DetachFromPath(_wayPoints[_currentState]);
    ExitCurrent();
    _currentState = (_currentState + 1) % static_cast<int>(States.size());
    NextStateWithDelay();
}

void Molehills::NextStateWithDelay() {
    // Dropping a sequence still pending leaves one callback to bring the mole up.
    _underground.Kill();
    _underground = platform::tween::Tween::Sequence()
                       .AppendInterval(DelayMoleUnderground)
                       .AppendCallback([this] {
                           if (IState* state = CurrentState()) {
                               if (auto* object = state->GetGameObject()) object->SetActive(true);
                               state->Enter();
                           }
                           // The index already points at the new hole, whose waypoint stays free
                           // until this moment; with the default delay both are free for 3
                           // seconds.
                           AttachToPath(_wayPoints[_currentState]);
                       })
                       .SetTarget(&gameObject());
}

void Molehills::AttachToPath(WayPoint* wayPoint) {
    if (wayPoint != nullptr) _pathGraph->ToggleGameObjectAttachment(wayPoint, &gameObject(), true);
}

void Molehills::DetachFromPath(WayPoint* wayPoint) {
    if (wayPoint != nullptr) _pathGraph->ToggleGameObjectAttachment(wayPoint, &gameObject(), false);
}

}  // namespace level
