/*
 * Runs a line of customers by tying their moves to the queue's own state changes. NextState leads
 * to AfterChangeState, which compares the new state with the accumulator type and the two designer
 * numbers, then feeds the accumulator, sends one customer off and brings up another, or advances
 * the one being served. The walk-up ends by calling NextState again, so the queue leaves its move
 * state only when the newcomer has arrived. The list of waiting customers, the current customer
 * and the started sequences are shared by all these steps.
 */
#include "level/interactables/kinds/queue/QueueAccumulateController.h"

#include "app/flow/GameSignals.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/forward/ActorStateController.h"
#include "level/interactables/kinds/BonusRecheck.h"
#include "level/interactables/kinds/queue/QueuePath.h"
#include "level/interactables/states/accumulation/AccumulatorState.h"
#include "level/interactables/states/customreturn/CustomReturnState.h"
#include "level/interactables/states/tap/TapableSwitchState.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <stdexcept>

namespace level {

using platform::engine::ObjectRef;
using platform::engine::Vector3;
using platform::tween::Ease;
using platform::tween::Sequence;
using platform::tween::Tween;

void QueueAccumulateController::DescribeFields(platform::engine::FieldVisitor& fields) {
    StateController::DescribeFields(fields);
    fields.Field("ChildrenControllers", ChildrenControllers);
    fields.Field("PathPoints", PathPoints);
    fields.Field("TargetPoint", TargetPoint);
    fields.Field("NumberMoveState", NumberMoveState);
    fields.Field("NumberInteractState", NumberInteractState);
    fields.Field("_blockedPointBeforeController", _blockedPointBeforeController);
    fields.Field("_blockedPointAfterController", _blockedPointAfterController);
    fields.Field("WithoutAcceleration", WithoutAcceleration);
    fields.Field("MoveSpeedMultiplier", MoveSpeedMultiplier);
}

void QueueAccumulateController::Initialize() {
    StateController::Initialize();
    _internalPath = QueuePath::Build(PathPoints, TargetPoint, transform().position());
    for (const QueuePoint& point : _internalPath) {
        // If several points are marked as the target, the last one wins. Its Index is used below
        // as a position in _internalPath.
        if (point.Type == EQueuePointType::Target) _targetPoint = point;
    }
    for (std::size_t k = 0; k < ChildrenControllers.size(); ++k) {
        StateController* customer = ChildrenControllers[k];
        if (customer == nullptr) continue;
        customer->DetachFromPath();
        // Customers stand 4 path points apart, counted back from the target. With the target at
        // index 10 they get 10, 6 and 2; the fourth would get -2 and goes to 0, as do all after
        // it. A null entry is skipped but still uses up its place.
        int index = _targetPoint.Index - 4 * static_cast<int>(k);
        if (index < 1) index = 0;
        customer->transform().SetPosition(_internalPath[index].Position);
    }
    // The first customer leaves the list here and already stands at the target, so it is advanced
    // without a walk.
    if (StateController* first = TakeNextCustomer()) {
        _currentController = first;
        first->NextState();
    }
    _pauseChanged = _signalBus->Subscribe<app::GamePauseChangedSignal>([this](const app::GamePauseChangedSignal& s) {
        // Every started sequence is kept in _sequences so that this handler can reach it; a move
        // left out of that list would run on during a pause.
        for (Sequence& sequence : _sequences) {
            if (s.Flag) {
                sequence.Pause();
            } else {
                sequence.Play();
            }
        }
    });
}

void QueueAccumulateController::OnStart() {
    StateController::OnStart();
    // Only customers still waiting are covered, since Initialize has already taken the first one
    // out of the list.
    for (StateController* customer : ChildrenControllers) {
        if (customer != nullptr) customer->DetachFromPath();
    }
    NextState();
}

StateController* QueueAccumulateController::TakeNextCustomer() {
    // Null entries are dropped on the way, so a gap in the designer's list does not end the queue
    // early.
    while (!ChildrenControllers.empty()) {
        StateController* customer = ChildrenControllers.front();
        ChildrenControllers.erase(ChildrenControllers.begin());
        if (customer != nullptr) return customer;
    }
    return nullptr;
}

void QueueAccumulateController::NextState() {
    StateController::NextState();
    // Only steps made through NextState get this follow-up. Code that jumps with SetState has to
    // call AfterChangeState itself, as the firework handler does.
    AfterChangeState();
}

void QueueAccumulateController::OnInteractionFinished(int multiplier) {
    // Read before the base call, which may already change the state. The return check below is
    // made after it, because it concerns the state the queue is in by then. A custom-return state
    // holds the queue unless it is the last state.
    const bool switchState = StateAs<TapableSwitchState>() != nullptr;
    StateController::OnInteractionFinished(multiplier);
    const bool waitingReturn = StateAs<CustomReturnState>() != nullptr && _currentState != GetStatesCount() - 1;
    if (!switchState && !waitingReturn) NextState();
    BonusRecheck::HammerAndFireworks(*_signalBus);
}

void QueueAccumulateController::OnFireworkRocketHit() {
    if (auto* provider = StateAs<IFireworksStrikeProvider>()) provider->OnFireworkRocketHit();
    // The state hears of the hit in any case, but the queue changes state only if CancelTask
    // succeeds.
    if (!CancelTask()) return;
    auto* state = StateAs<BaseState>();
    if (state != nullptr && state->ToLastStateAfterFireworkRocketHit()) {
        SetState(GetStatesCount() - 1);
        AfterChangeState();
    } else {
        TryChangeStateAfterFireworkRocketHit();
    }
}

std::vector<Vector3> QueueAccumulateController::GetQueuePath() {
    std::vector<Vector3> positions;
    for (const QueuePoint& point : _internalPath) positions.push_back(point.Position);
    return positions;
}

int QueueAccumulateController::GetNearestIndex(const Vector3& position) const {
    return QueuePath::GetNearestIndex(_internalPath, position);
}

std::vector<Vector3> QueueAccumulateController::GetPath(int startIndex, int endIndex) const {
    return QueuePath::GetPath(_internalPath, startIndex, endIndex);
}

std::vector<Vector3> QueueAccumulateController::LeavingPath() const {
    std::vector<Vector3> positions;
    for (const QueuePoint& point : _internalPath) {
        // Strictly greater: the target itself is left out, so with the target at index 10 the way
        // out starts at 11. A target at the end of the path gives an empty list.
        if (point.Index > _targetPoint.Index) positions.push_back(point.Position);
    }
    return positions;
}

void QueueAccumulateController::ToggleAttachment(StateController& customer, const std::vector<WayPoint*>& points,
                                                 bool flag) {
    for (WayPoint* point : points) {
        if (point != nullptr) _pathGraph->ToggleGameObjectAttachment(point, &customer.gameObject(), flag);
    }
}

void QueueAccumulateController::ServeAccumulator() {
    auto* accumulator = StateAs<AccumulatorState>();
    StateController* customer = _currentController.Get();
    if (accumulator == nullptr || customer == nullptr) return;
    // The customer steps first because the cost is read from the state it enters. Balance and
    // customer are then set before Init, so the accumulator starts with this customer's data and
    // not the previous one's.
    customer->NextState();
    auto* customerState = dynamic_cast<BaseState*>(customer->CurrentState());
    accumulator->BalanceSettings = customerState != nullptr ? customerState->BalanceSettings : nullptr;
    accumulator->CurrentStateController = customer;
    accumulator->Init();
    _signalBus->Fire(AdditionalUpdateSignal{});
}

void QueueAccumulateController::AfterChangeState() {
    // The checks are independent, so one state can meet more than one. An AccumulatorState placed
    // at NumberInteractState, for example, advances the customer twice.
    ServeAccumulator();
    if (_currentState == NumberMoveState) {
        // The served customer must be sent off before _currentController is overwritten. When
        // nobody is waiting, the reference keeps pointing at the one that left and no walk-up is
        // started, so nothing here moves the queue on.
        if (StateController* leaving = _currentController.Get()) MoveOff(*leaving);
        if (StateController* next = TakeNextCustomer()) {
            _currentController = next;
            MoveUp(*next);
        }
    }
    if (_currentState == NumberInteractState) {
        if (StateController* customer = _currentController.Get()) customer->NextState();
    }
}

void QueueAccumulateController::MoveOff(StateController& customer) {
    const std::vector<Vector3> path = LeavingPath();
    // With no points after the target the customer stays where it is and is not advanced.
    if (path.empty()) return;
    // Half the straight distance from the first to the last exit point serves as the move's
    // duration: 6 units give 3. The multipliers below scale that time, so a larger value makes a
    // slower walk.
    const float half = Vector3::Distance2D(path.front(), path.back()) / 2;
    // The callbacks run later, when the customer or the queue may be gone, so they hold ObjectRefs
    // and check them instead of using the references directly.
    ObjectRef<StateController> ref(customer);
    auto& transform = customer.transform();
    Sequence sequence = Tween::Sequence();
    if (auto* actor = dynamic_cast<ActorStateController*>(&customer)) {
        auto* state = dynamic_cast<BaseState*>(actor->CurrentState());
        auto* animator = state != nullptr ? state->GetAnimator() : nullptr;
        auto* animation = animator != nullptr ? animator->animationState() : nullptr;
        if (animation == nullptr) {
            throw std::logic_error("actor " + customer.gameObject().name() + " has no skeletal animation to queue with");
        }
        platform::anim::TrackEntry& track = animation->SetAnimation(0, actor->GetCurrentAnimation(), false);
        track.SetTimeScale(1);
        // The current animation is played once at normal speed, and its length is the time the
        // actor waits before it runs off. The waypoints are blocked from the start of that wait.
        const float arrival = track.animationDuration();
        sequence.AppendCallback([self = ObjectRef<QueueAccumulateController>(this), ref] {
            if (StateController* c = ref.Get(); c != nullptr && self) self->ToggleAttachment(*c, self->_blockedPointAfterController, true);
        });
        // When the arrival animation ends the actor runs off.
        sequence.AppendInterval(arrival).AppendCallback([ref, animation] {
            auto* a = dynamic_cast<ActorStateController*>(ref.Get());
            if (a == nullptr) return;
            animation->SetAnimation(0, a->RunAnimationName, false);
            // An actor advances here and again when the move ends; other customers advance only at
            // the end.
            a->NextState();
        });
        sequence.Append(platform::tween::DOMove(transform, path.back(), half * actor->ActorSpeedMultiplier)
                            .SetEase(Ease::Linear));
    } else {
        sequence.AppendCallback([self = ObjectRef<QueueAccumulateController>(this), ref] {
            if (StateController* c = ref.Get(); c != nullptr && self) self->ToggleAttachment(*c, self->_blockedPointAfterController, true);
        });
        if (WithoutAcceleration) {
            sequence.Append(
                platform::tween::DOMove(transform, path.back(), half * MoveSpeedMultiplier).SetEase(Ease::Linear));
        } else {
            sequence.Append(platform::tween::DOPath(transform, path, half));
        }
    }
    sequence.AppendCallback([self = ObjectRef<QueueAccumulateController>(this), ref] {
        StateController* c = ref.Get();
        if (c == nullptr || !self) return;
        // The waypoints are released before the customer's last step, once it has reached the
        // exit.
        self->ToggleAttachment(*c, self->_blockedPointAfterController, false);
        c->NextState();
    });
    _sequences.push_back(sequence);
}

void QueueAccumulateController::MoveUp(StateController& customer) {
    std::vector<Vector3> path = GetPath(_targetPoint.Index, GetNearestIndex(customer.transform().position()));
    // Without a path the target alone is used. The distance is then 0, but the sequence still runs
    // to its last callback, which the queue needs in order to step on.
    if (path.empty()) path.push_back(_targetPoint.Position);
    const float distance = Vector3::Distance2D(path.front(), path.back());
    ObjectRef<StateController> ref(customer);
    auto& transform = customer.transform();
    Sequence sequence = Tween::Sequence().AppendCallback([self = ObjectRef<QueueAccumulateController>(this), ref] {
        StateController* c = ref.Get();
        if (c == nullptr || !self) return;
        // The customer changes state as it sets off, not when it arrives, so the state it enters
        // here lasts through the walk.
        c->NextState();
        self->ToggleAttachment(*c, self->_blockedPointBeforeController, true);
    });
    if (auto* actor = dynamic_cast<ActorStateController*>(&customer)) {
        // The whole distance is the duration here, not half as in MoveOff: 4 units with a
        // multiplier of 0.5 take 2.
        sequence.Append(platform::tween::DOMove(transform, path.back(), distance * actor->ActorSpeedMultiplier));
    } else if (WithoutAcceleration) {
        sequence.Append(platform::tween::DOMove(transform, path.back(), distance * MoveSpeedMultiplier));
    } else {
        sequence.Append(platform::tween::DOPath(transform, path, distance));
    }
    sequence.AppendCallback([self = ObjectRef<QueueAccumulateController>(this), ref] {
        if (!self) return;
        if (StateController* c = ref.Get()) self->ToggleAttachment(*c, self->_blockedPointBeforeController, false);
        // The queue steps on even if the customer has disappeared during the walk; otherwise it
        // would stay in the move state.
        self->NextState();
    });
    _sequences.push_back(sequence);
}

void QueueAccumulateController::OnDestroyed() {
    // The pause handler captures this and walks _sequences, so it is dropped before the base tears
    // down.
    _pauseChanged.Reset();
    StateController::OnDestroyed();
}

}  // namespace level
