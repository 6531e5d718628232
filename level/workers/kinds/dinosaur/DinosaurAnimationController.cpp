/*
 * Turns the worker's state into animator parameters, a facing and the move sound. SetState does
 * the main work: it writes the parameters when the state changes, and Tick then refreshes the
 * facing from the movement vector for as long as the state is Moving. The writes go through
 * SetFloatAll and SetBoolAll, which keeps the animators in the list in step. Events travel the
 * other way, from the animation through OnAnimationEvent to the target of the current task.
 * Initialize has to run before Dispose, which needs the listener handle stored there.
 */
#include "level/workers/kinds/dinosaur/DinosaurAnimationController.h"

#include "app/flow/GameSignals.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/view/WorkerAnimatorEventListener.h"
#include "level/workers/worker/WorkerFacade.h"
#include "level/workers/worker/WorkerModel.h"
#include "level/workers/worker/WorkerMovementController.h"
#include "platform/engine/animation/Animator.h"
#include "platform/signals/SignalBus.h"

namespace level {

using platform::engine::Animator;

namespace {
// Below this "speed" the move sound is off.
constexpr float kMoveSoundThreshold = 0.01f;
}  // namespace

// The parameter names are hashed once here, so later writes pass an int. The animator list is
// copied, so changes to the caller's vector after construction do not reach this object.
DinosaurAnimationController::DinosaurAnimationController(WorkerMovementController& workerMovementController,
                                                         const Animators& animators,
                                                         WorkerAnimatorEventListener& animatorEventListener,
                                                         platform::signals::SignalBus& signalBus,
                                                         WorkerModel& workerModel, WorkerFacade& workerFacade)
    : _animatorEventListener(animatorEventListener),
      _animators(animators),
      _dancingHash(Animator::StringToHash("dancing")),
      _signalBus(signalBus),
      _interactTypeHash(Animator::StringToHash("action_idx")),
      _moveTypeHash(Animator::StringToHash("move_type")),
      _speedHash(Animator::StringToHash("speed")),
      _workerModel(workerModel),
      _workerMovementController(workerMovementController),
      _workingHash(Animator::StringToHash("action")),
      _workerFacade(workerFacade) {}

void DinosaurAnimationController::Initialize() {
    // The lambda captures this, so the listener must be removed before the object dies. A lambda
    // cannot be found again by comparison, hence the stored handle.
    _listenerHandle = _animatorEventListener.AddAnimationEvent(
        [this](WorkerAnimatorEventListener&, const std::string& name) { OnAnimationEvent(name); });
    _signalBus.Subscribe<app::GamePauseChangedSignal>(this, &DinosaurAnimationController::OnPauseChanged);
}

void DinosaurAnimationController::Dispose() {
    _animatorEventListener.RemoveAnimationEvent(_listenerHandle);
    _signalBus.TryUnsubscribe<app::GamePauseChangedSignal>(this, &DinosaurAnimationController::OnPauseChanged);
}

void DinosaurAnimationController::SetFloatAll(int hash, float value) {
    for (Animator* animator : _animators) {
        if (animator != nullptr) animator->SetFloat(hash, value);
    }
}

void DinosaurAnimationController::SetBoolAll(int hash, bool value) {
    for (Animator* animator : _animators) {
        if (animator != nullptr) animator->SetBool(hash, value);
    }
}

void DinosaurAnimationController::SetSpeed(float value) {
    SetFloatAll(_speedHash, value);
    // SetState passes 1 or 0: 1 is above the 0.01 threshold and plays the sound, 0 stops it. The
    // stop is also requested on a change between two still states, such as Staying to Working.
    if (value >= kMoveSoundThreshold) _workerFacade.PlayMoveAudio();
    else _workerFacade.StopMoveAudio();
}

void DinosaurAnimationController::SetInteractAnimation(float value) { SetFloatAll(_interactTypeHash, value); }

void DinosaurAnimationController::SetMoveType(float value) { SetFloatAll(_moveTypeHash, value); }

void DinosaurAnimationController::SetSpeedMultiplier(float value) {
    // Kept so that the end of a pause can restore it: with 1.5 set, the pause writes 0 and its end
    // writes 1.5 again.
    _speedMultiplier = value;
    for (Animator* animator : _animators) {
        if (animator != nullptr) animator->SetSpeed(value);
    }
}

void DinosaurAnimationController::SetDirection(float x, float y) {
    // Straight up faces bottom-right: the art has no pure up pose.
    eDirection direction = eDirection::BottomRight;
    // The comparisons decide the edges: (1, 0) stays BottomRight, (-1, 0) gives BottomLeft and
    // (-1, 1) gives TopLeft. A zero vector matches no branch and ends as BottomRight too.
    if (x > 0.0f && y > 0.0f) direction = eDirection::TopRight;
    else if (x < 0.0f && y <= 0.0f) direction = eDirection::BottomLeft;
    else if (x < 0.0f && y > 0.0f) direction = eDirection::TopLeft;
    _workerFacade.GetViewController().SetDirection(direction);
}

void DinosaurAnimationController::SetState(EAIAnimationState state, bool /*force*/) {
    // A repeated state is dropped, even with force set. A first call with Staying does nothing
    // either, since that is the starting state.
    if (state == _currentState) return;
    const bool dancing = state == EAIAnimationState::Dancing;
    // Tick leaves the facing alone outside Moving, so it does not turn the dancer away from
    // Bottom.
    if (dancing) _workerFacade.GetViewController().SetDirection(eDirection::Bottom);
    SetSpeed(state == EAIAnimationState::Moving ? 1.0f : 0.0f);
    SetBoolAll(_workingHash, state == EAIAnimationState::Working);
    SetBoolAll(_dancingHash, dancing);
    _currentState = state;
}

void DinosaurAnimationController::Tick() {
    if (_currentState != EAIAnimationState::Moving) return;
    platform::engine::Vector2 move = _workerMovementController.GetMoveVector();
    SetDirection(move.x, move.y);
}

void DinosaurAnimationController::OnAnimationEvent(const std::string& name) {
    const std::shared_ptr<Task>& task = _workerModel.GetCurrentTask();
    // When several workers share a task, the first assigned one alone passes events on; otherwise
    // the target would get the same event once per worker.
    if (!task || !task->IsFirstWorkerAssigned(_workerFacade)) return;
    if (_currentState != EAIAnimationState::Working) return;
    if (auto* target = dynamic_cast<IInteractableTarget*>(task->FindTarget())) target->OnInteractionProcessed(name);
}

void DinosaurAnimationController::OnPauseChanged(const app::GamePauseChangedSignal& signal) {
    // With the flag set, both the start and the end of a pause are skipped, so the animators keep
    // the speed they have.
    if (_ignorePause) return;
    for (Animator* animator : _animators) {
        if (animator != nullptr) animator->SetSpeed(signal.Flag ? 0.0f : _speedMultiplier);
    }
}

}  // namespace level
