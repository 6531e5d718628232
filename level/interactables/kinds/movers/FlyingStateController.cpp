/*
 * Flies an object to a given point along a tweened arc and applies the effects of landing when the
 * tween completes. SetTargetPoint picks one of two routes, which both go through Fly and end in
 * Landed; the attached flag tells Landed which one was taken. Fly saves the current state's
 * Interactable flag and Landed puts it back.
 */
#include "level/interactables/kinds/movers/FlyingStateController.h"

#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/kinds/LayerSteps.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"

#include <cmath>

namespace level {

using platform::engine::Vector3;

void FlyingStateController::DescribeFields(platform::engine::FieldVisitor& fields) {
    ForwardStateController::DescribeFields(fields);
    fields.Field("AttachToGraphAfter", AttachToGraphAfter);
    fields.Field("IsTutorial", _isTutorial);
    fields.Field("RemoveAllInPath", RemoveAllInPath);
    fields.Field("NextStateAfterFlying", NextStateAfterFlying);
}

// _isOutline is set by an attached landing alone, so an object that flies without attaching keeps
// its outline and its path reports off.
bool FlyingStateController::IsShowingOutline() { return ForwardStateController::IsShowingOutline() && _isOutline; }

void FlyingStateController::NotifyPathBlocked() {
    if (_isOutline) ForwardStateController::NotifyPathBlocked();
}

Vector3 FlyingStateController::ControlPoint(const Vector3& start, const Vector3& target) {
    const Vector3 middle = (start + target) * 0.5f;
    // The rise is half the middle point's distance from the origin, whatever the length of the
    // throw. From (0, 0) to (8, 6) the middle is (4, 3), its distance 5 and the rise 2.5, so the
    // control point is (4, 5.5).
    const float rise = 0.5f * std::sqrt(middle.x * middle.x + middle.y * middle.y);
    return middle + Vector3{0, rise, 0};
}

void FlyingStateController::SetTargetPoint(const Vector3& point) {
    if (AttachToGraphAfter) {
        MoveAndAttach(point);
    } else {
        MoveWithoutAttach(point);
    }
}

void FlyingStateController::MoveAndAttach(const Vector3& target) {
    WayPoint* landing = _pathGraph->GetWayPoint(target);
    // With no waypoint at the target there is no flight, and the object keeps the waypoint it has.
    if (landing == nullptr) return;
    // The old waypoint is released before _wayPoint is overwritten, and AttachToPath below then
    // takes the landing one.
    DetachFromPath();
    _wayPoint = landing;
    Fly(target, true);
    AttachToPath();
}

void FlyingStateController::MoveWithoutAttach(const Vector3& target) {
    DetachFromPath();
    Fly(target, false);
}

void FlyingStateController::Fly(const Vector3& target, bool attached) {
    if (auto* state = StateAs<BaseState>()) {
        _savedInteractable = state->Interactable;
        state->Interactable = false;
    }
    const Vector3 control = ControlPoint(transform().position(), target);
    _flight.Kill();
    // A Catmull-Rom path runs through its points, so the object really passes the control point on
    // its way.
    _flight = platform::tween::DOPath(transform(), {control, target}, 1.0f, platform::tween::PathType::CatmullRom, 10)
                  .OnComplete([this, attached] { Landed(attached); });
}

void FlyingStateController::Landed(bool attached) {
    // A free landing restores and initialises the current state alone, then announces itself; the
    // clearing, layer and outline steps below belong to attached landings.
    if (!attached) {
        if (auto* state = StateAs<BaseState>()) {
            state->Interactable = _savedInteractable;
            state->Init();
        }
        _signalBus->Fire(FlyingStateControllerMoveCompleteSignal{this});
        return;
    }
    if (RemoveAllInPath && _wayPoint != nullptr) {
        // Collected first and destroyed afterwards, because destroying an object may change the
        // list being walked. This object is left out, as it has been attached there since the
        // start of the flight.
        std::vector<StateController*> standing;
        for (const auto& handle : _wayPoint->ConnectedGameObjects) {
            auto* object = handle.Get();
            auto* other = object != nullptr ? object->GetComponent<StateController>() : nullptr;
            if (other != nullptr && other != this) standing.push_back(other);
        }
        for (StateController* other : standing) {
            // The task is cancelled while its target still exists.
            if (_taskManager != nullptr) _taskManager->TryCancelTask(*other, false);
            other->SafeDestroy();
        }
    }
    if (auto* state = StateAs<BaseState>()) state->Interactable = _savedInteractable;
    LowerLayer(*this, 1);
    _isOutline = true;
    // The flag is restored before the states are initialised, and the optional step to the next
    // state comes last, after the signal.
    for (IState* state : States) {
        if (state != nullptr) state->Init();
    }
    _signalBus->Fire(LateCreatedSignal{});
    if (NextStateAfterFlying) NextState();
}

}  // namespace level
