/*
 * Faces the runner's view along its movement and scales the animators' speed. Tick reads the move
 * vector from the movement controller and passes it through SetDirection to the view, but only
 * while the recorded state is Moving. Animation events take a separate route, through the worker's
 * current task to the task's target.
 */
#include "level/workers/kinds/runner/RunnerSimpleAnimationController.h"

#include "app/flow/GameSignals.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "platform/engine/animation/Animator.h"

namespace level {

RunnerSimpleAnimationController::RunnerSimpleAnimationController(
    WorkerAnimatorEventListener& animatorEventListener, const Animators& animators,
    platform::signals::SignalBus& signalBus, WorkerModel& workerModel,
    WorkerMovementController& workerMovementController, WorkerFacade& workerFacade)
    : _animatorEventListener(animatorEventListener),
      _animators(animators),
      _signalBus(signalBus),
      _workerModel(workerModel),
      _workerMovementController(workerMovementController),
      _workerFacade(workerFacade) {}

void RunnerSimpleAnimationController::Initialize() {
    // The listener captures this, so the handle must be kept and given back in Dispose before the
    // controller goes away.
    _listenerHandle = _animatorEventListener.AddAnimationEvent(
        [this](WorkerAnimatorEventListener&, const std::string& name) { OnAnimationEvent(name); });
    _signalBus.Subscribe<app::GamePauseChangedSignal>(this, &RunnerSimpleAnimationController::OnPauseChanged);
    // With Welcome recorded, a first SetState(Staying) counts as a change and turns the view.
    _currentState = EAIAnimationState::Welcome;
}

void RunnerSimpleAnimationController::Dispose() {
    _animatorEventListener.RemoveAnimationEvent(_listenerHandle);
    _signalBus.TryUnsubscribe<app::GamePauseChangedSignal>(this, &RunnerSimpleAnimationController::OnPauseChanged);
}

void RunnerSimpleAnimationController::SetDirection(float x, float y) {
    // BottomRight is the fallback: (1, -1) ends here, and so does any vector with x equal to 0.
    eDirection direction = eDirection::BottomRight;
    if (x > 0.0f && y > 0.0f) direction = eDirection::TopRight;
    else if (x < 0.0f && y <= 0.0f) direction = eDirection::BottomLeft;
    else if (x < 0.0f && y > 0.0f) direction = eDirection::TopLeft;
    _workerFacade.GetViewController().SetDirection(direction);
}

void RunnerSimpleAnimationController::SetState(EAIAnimationState state, bool /*force*/) {
    // Repeating the current state does nothing, so a view already Staying is not turned to Bottom
    // again.
    if (state == _currentState) return;
    if (state == EAIAnimationState::Staying) _workerFacade.GetViewController().SetDirection(eDirection::Bottom);
    _currentState = state;
}

void RunnerSimpleAnimationController::Tick() {
    if (_currentState != EAIAnimationState::Moving) return;
    const platform::engine::Vector2 move = _workerMovementController.GetMoveVector();
    SetDirection(move.x, move.y);
}

void RunnerSimpleAnimationController::SetIgnorePause(bool flag) {
    _ignorePause = flag;
    if (!flag) return;
    for (platform::engine::Animator* animator : _animators) {
        if (animator != nullptr) animator->SetSpeed(_speedMultiplier);
    }
}

void RunnerSimpleAnimationController::SetSpeedMultiplier(float value) {
    _speedMultiplier = value;
    for (platform::engine::Animator* animator : _animators) {
        if (animator != nullptr) animator->SetSpeed(value);
    }
}

void RunnerSimpleAnimationController::OnAnimationEvent(const std::string& name) {
    const std::shared_ptr<Task>& task = _workerModel.GetCurrentTask();
    if (!task) return;
    // When several workers share a task, only the first assigned one passes events on, so the
    // target handles each event once; Async tasks accept them from every worker.
    if (!task->IsFirstWorkerAssigned(_workerFacade) && task->GetTaskType() != ETaskType::Async) return;
    if (_currentState != EAIAnimationState::Working) return;
    if (auto* target = dynamic_cast<IInteractableTarget*>(task->FindTarget())) target->OnInteractionProcessed(name);
}

void RunnerSimpleAnimationController::OnPauseChanged(const app::GamePauseChangedSignal& signal) {
    if (_ignorePause) return;
    for (platform::engine::Animator* animator : _animators) {
        // Unpausing restores the multiplier rather than 1, so a runner sped up to 1.5 goes 1.5, 0,
        // 1.5.
        if (animator != nullptr) animator->SetSpeed(signal.Flag ? 0.0f : _speedMultiplier);
    }
}

}  // namespace level
