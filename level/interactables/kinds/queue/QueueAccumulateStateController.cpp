/*
 * Plays customer moves as tween sequences and tells the listener lists when each one starts and
 * ends. Entering the move state sends the current customer away, makes the next one current and
 * walks it to the target. The callback at the end of that walk calls NextState on this controller,
 * while the interact state advances the customer instead.
 */
#include "level/interactables/kinds/queue/QueueAccumulateStateController.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

namespace level {

using platform::engine::ObjectRef;
using platform::engine::Vector3;

namespace {

void Notify(const std::vector<QueueAccumulateStateController::MoveListener>& listeners, StateController& controller,
            bool toTarget) {
    // The loop runs over a copy, so a callback may add or remove listeners without invalidating
    // the iteration. Such a change counts from the next notification on.
    const auto snapshot = listeners;
    for (const auto& listener : snapshot) {
        if (listener.Callback) listener.Callback(controller, toTarget);
    }
}

}  // namespace

void QueueAccumulateStateController::AfterChangeState() {
    ServeAccumulator();
    if (_currentState == NumberMoveState) {
        // The leaving customer has to be read before _currentController is overwritten below.
        if (StateController* leaving = GetCurrentController()) Go(false, *leaving, MoveSpeedMultiplier);
        if (StateController* next = TakeNextCustomer()) {
            _currentController = next;
            Go(true, *next, MoveSpeedMultiplier);
        }
    }
    if (_currentState == NumberInteractState) {
        if (StateController* customer = GetCurrentController()) customer->NextState();
    }
}

void QueueAccumulateStateController::Go(bool toTarget, StateController& controller, float speed) {
    std::vector<Vector3> path = toTarget ? GetPath(_targetPoint.Index, GetNearestIndex(controller.transform().position()))
                                         : LeavingPath();
    if (path.empty()) return;
    // The distance is the straight line between the first and last point: 6 units at speed 2 give
    // a duration of 3. A zero speed gives a zero duration instead of a division by zero.
    const float duration = speed != 0 ? Vector3::Distance(path.front(), path.back()) / speed : 0.0f;
    // The callbacks run after Go has returned, when either object may be gone, so they hold
    // references and test them before use.
    ObjectRef<QueueAccumulateStateController> self(this);
    ObjectRef<StateController> ref(controller);
    auto sequence = platform::tween::Tween::Sequence().AppendCallback([self, ref, toTarget] {
        StateController* c = ref.Get();
        if (!self || c == nullptr) return;
        Notify(self->OnControllerStartMove, *c, toTarget);
        self->BlockedPoints(toTarget, true);
    });
    // Without acceleration the customer glides straight to the last point at an even pace;
    // otherwise it passes through every point of the path.
    if (WithoutAcceleration) {
        sequence.Append(platform::tween::DOMove(controller.transform(), path.back(), duration)
                            .SetEase(platform::tween::Ease::Linear));
    } else {
        sequence.Append(platform::tween::DOPath(controller.transform(), path, duration));
    }
    sequence.AppendCallback([self, ref, toTarget] {
        if (!self) return;
        // On arrival the points are released before NextState, which can make another customer
        // current. The controller advances even if the customer no longer exists; only the
        // notification needs it.
        self->BlockedPoints(toTarget, false);
        if (toTarget) self->NextState();
        if (StateController* c = ref.Get()) Notify(self->OnControllerEndMove, *c, toTarget);
    });
    _sequences.push_back(sequence);
}

void QueueAccumulateStateController::BlockedPoints(bool isBefore, bool trigger) {
    if (StateController* customer = GetCurrentController()) {
        ToggleAttachment(*customer, isBefore ? _blockedPointBeforeController : _blockedPointAfterController, trigger);
    }
}

void QueueAccumulateStateController::OnDestroyed() {
    QueueAccumulateController::OnDestroyed();
    OnControllerStartMove.clear();
    OnControllerEndMove.clear();
}

}  // namespace level
