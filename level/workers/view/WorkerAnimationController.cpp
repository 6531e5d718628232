/*
 * Writes a worker's state, heading and speeds to its Animators. SetState sets the flags of a state
 * and remembers it; Tick reads that state to turn a moving worker or to replay the welcome on an
 * idle one. The last values stay in fields because OnSkinChanged has to write them again.
 * Initialize connects the event listener and three signals, and Dispose has to run before the
 * object goes, since those connections hold this.
 */
#include "level/workers/view/WorkerAnimationController.h"

#include "app/flow/GameSignals.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/view/IWorkerView.h"
#include "level/workers/view/WorkerAnimatorEventListener.h"
#include "level/workers/worker/WorkerFacade.h"
#include "level/workers/worker/WorkerModel.h"
#include "level/workers/worker/WorkerMovementController.h"
#include "level/workers/worker/WorkerSignals.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/random/Random.h"
#include "platform/signals/SignalBus.h"

namespace level {

using platform::engine::Animator;

namespace {
// The check is made at compile time against the static type passed in, so a target type without
// OnInteractionProcessed makes this an empty call. It needs the template: outside one, the missing
// member would be a compile error.
template <class Target>
void PassEvent(Target& target, const std::string& name) {
    if constexpr (requires { target.OnInteractionProcessed(name); }) target.OnInteractionProcessed(name);
}
}  // namespace

WorkerAnimationController::WorkerAnimationController(WorkerAnimatorEventListener& animatorEventListener,
                                                     const Animators& animators, platform::signals::SignalBus& signalBus,
                                                     WorkerModel& workerModel,
                                                     WorkerMovementController& workerMovementController,
                                                     WorkerFacade& workerFacade)
    : _animatorEventListener(animatorEventListener),
      _animators(animators),
      _dancingHash(Animator::StringToHash("dancing")),
      _dancingIdxHash(Animator::StringToHash("dance_idx")),
      _interactTypeHash(Animator::StringToHash("action_idx")),
      _moveTypeHash(Animator::StringToHash("move_type")),
      _sadHash(Animator::StringToHash("sad")),
      _signalBus(signalBus),
      _speedHash(Animator::StringToHash("speed")),
      _actionSpeedHash(Animator::StringToHash("action_speed")),
      _moveSpeedHash(Animator::StringToHash("move_speed")),
      _welcomeHash(Animator::StringToHash("hello")),
      _welcomeIdxHash(Animator::StringToHash("hello_idx")),
      _workerModel(workerModel),
      _workerMovementController(workerMovementController),
      _workingHash(Animator::StringToHash("action")),
      _workerFacade(workerFacade) {}

void WorkerAnimationController::Initialize() {
    _listenerHandle = _animatorEventListener.AddAnimationEvent(
        [this](WorkerAnimatorEventListener&, const std::string& name) { OnAnimationEvent(name); });
    _signalBus.Subscribe<app::GamePauseChangedSignal>(this, &WorkerAnimationController::OnPauseChanged);
    _signalBus.Subscribe<WorkerSpeedUpdatedSignal>(this, &WorkerAnimationController::OnSpeedUpdated);
    _signalBus.Subscribe<WorkerSkinChangedSignal>(this, &WorkerAnimationController::OnSkinChanged);
    SetState(EAIAnimationState::Welcome, false);
    SetFloatAll(_actionSpeedHash, 1.0f, false);
    SetFloatAll(_moveSpeedHash, 1.0f, false);
}

void WorkerAnimationController::Dispose() {
    _animatorEventListener.RemoveAnimationEvent(_listenerHandle);
    _signalBus.TryUnsubscribe<app::GamePauseChangedSignal>(this, &WorkerAnimationController::OnPauseChanged);
    _signalBus.TryUnsubscribe<WorkerSpeedUpdatedSignal>(this, &WorkerAnimationController::OnSpeedUpdated);
    _signalBus.TryUnsubscribe<WorkerSkinChangedSignal>(this, &WorkerAnimationController::OnSkinChanged);
}

// More than a test: the first time an animator passes, its parameter hashes are cached for Has.
// They are read once per animator and then kept.
bool WorkerAnimationController::IsUsable(Animator& animator) {
    if (!animator.isInitialized() || !animator.isActiveAndEnabled() || !animator.gameObject().activeInHierarchy()) {
        return false;
    }
    auto [it, inserted] = _animatorParameters.try_emplace(&animator);
    if (inserted) {
        for (const auto& parameter : animator.parameters()) it->second.insert(parameter.nameHash());
    }
    return true;
}

// Answers false for an animator that has not passed IsUsable yet, so callers ask IsUsable first.
bool WorkerAnimationController::Has(Animator& animator, int hash) {
    auto it = _animatorParameters.find(&animator);
    return it != _animatorParameters.end() && it->second.count(hash) > 0;
}

// With activeOnly, animators hidden in the scene keep their old value; without it they are written
// too and have the right one when they are shown.
void WorkerAnimationController::SetFloatAll(int hash, float value, bool activeOnly) {
    for (Animator* animator : _animators) {
        if (animator == nullptr) continue;
        if (activeOnly && !animator->gameObject().activeInHierarchy()) continue;
        animator->SetFloat(hash, value);
    }
}

// Kept so that OnSkinChanged can write it again while the worker is Working.
void WorkerAnimationController::SetInteractAnimation(float value) {
    _interactAnimation = value;
    SetFloatAll(_interactTypeHash, value, true);
}

void WorkerAnimationController::SetMoveType(float value) {
    _currentMoveType = value;
    SetFloatAll(_moveTypeHash, value, true);
}

// Turning it on also sets the running speed at once, which releases animators a pause had stopped.
// Turning it off changes no speed by itself.
void WorkerAnimationController::SetIgnorePause(bool flag) {
    _ignorePause = flag;
    if (!flag) return;
    for (Animator* animator : _animators) {
        if (animator != nullptr) animator->SetSpeed(_animationSpeed);
    }
}

void WorkerAnimationController::SetDirection(float x, float y) {
    _direction = platform::engine::Vector2(x, y);
    // The tests run in order, which settles the axes: (0, 1) is TopRight though it fits TopLeft
    // too, (-1, 0) is BottomLeft, and (1, 0) and (0, 0) match no test and keep BottomRight.
    eDirection direction = eDirection::BottomRight;
    if (x >= 0.0f && y > 0.0f) direction = eDirection::TopRight;
    else if (x < 0.0f && y <= 0.0f) direction = eDirection::BottomLeft;
    else if (x <= 0.0f && y > 0.0f) direction = eDirection::TopLeft;
    _workerFacade.GetViewController().SetDirection(direction);
}

// Writes the flags of all states on each change, so entering one clears the one before: going from
// Dancing to Working sets "dancing" false and "action" true. force writes the current state again
// instead of returning early.
void WorkerAnimationController::SetState(EAIAnimationState state, bool force) {
    if (state == _currentState && !force) return;
    IAIViewController& view = _workerFacade.GetViewController();
    float speed = state == EAIAnimationState::Moving ? 1.0f : 0.0f;
    SetFloatAll(_speedHash, speed, true);
    // Speed is 1 or 0 here, so Moving plays the sound and each other state stops it.
    if (speed < 0.05f) _workerFacade.StopMoveAudio();
    else _workerFacade.PlayMoveAudio();
    for (Animator* animator : _animators) {
        if (animator != nullptr && IsUsable(*animator)) animator->SetBool(_workingHash, state == EAIAnimationState::Working);
    }
    bool dancing = state == EAIAnimationState::Dancing;
    if (dancing) view.SetDirection(eDirection::Bottom);
    for (Animator* animator : _animators) {
        if (animator == nullptr || !IsUsable(*animator)) continue;
        if (Has(*animator, _dancingHash) && Has(*animator, _dancingIdxHash)) {
            animator->SetBool(_dancingHash, dancing);
            animator->SetFloat(_dancingIdxHash, static_cast<float>(_workerFacade.GetWorkerIndex()));
        }
    }
    bool sad = state == EAIAnimationState::Sad;
    if (sad) view.SetDirection(eDirection::Bottom);
    for (Animator* animator : _animators) {
        if (animator != nullptr && IsUsable(*animator) && Has(*animator, _sadHash)) animator->SetBool(_sadHash, sad);
    }
    if (state != EAIAnimationState::Welcome) {
        if (state == EAIAnimationState::Staying) view.SetDirection(eDirection::Bottom);
        _currentState = state;
        return;
    }
    view.SetDirection(eDirection::Bottom);
    PlayWelcome();
    // Welcome is passed through, not kept. Storing it makes the call below differ from
    // _currentState; for a worker that was Staying already, that unforced call would otherwise
    // return at the top. The second pass then stores Staying.
    _currentState = EAIAnimationState::Welcome;
    SetState(EAIAnimationState::Staying, false);
}

void WorkerAnimationController::PlayWelcome() {
    for (Animator* animator : _animators) {
        if (animator == nullptr || !IsUsable(*animator)) continue;
        if (Has(*animator, _welcomeHash) && Has(*animator, _welcomeIdxHash)) {
            animator->SetTrigger(_welcomeHash);
            animator->SetFloat(_welcomeIdxHash, static_cast<float>(platform::random::GlobalRandom::Get().Range(0, 2)));
        }
    }
}

void WorkerAnimationController::Tick() { OnTick(); }

// Counts down only while Staying and not paused. Other states refill the timeout, so a full wait
// follows each walk or piece of work. Once it drops below zero the welcome plays and the count
// starts over, with the state left at Staying.
void WorkerAnimationController::OnTick() {
    if (_currentState == EAIAnimationState::Moving) {
        _idleTimeout = _idleTimeoutMax;
        platform::engine::Vector2 move = _workerMovementController.GetMoveVector();
        SetDirection(move.x, move.y);
    } else if (_currentState == EAIAnimationState::Staying) {
        if (_isPaused) return;
        _idleTimeout -= platform::engine::Time::deltaTime();
        if (_idleTimeout < 0.0f) {
            _idleTimeout = _idleTimeoutMax;
            PlayWelcome();
        }
    } else {
        _idleTimeout = _idleTimeoutMax;
    }
}

void WorkerAnimationController::OnPauseChanged(const app::GamePauseChangedSignal& signal) {
    if (_ignorePause || _animators.empty()) return;
    _isPaused = signal.Flag;
    for (Animator* animator : _animators) {
        if (animator != nullptr) animator->SetSpeed(_isPaused ? 0.0f : _animationSpeed);
    }
    // With exactly two animators, the Bottom projection is also searched for a skeleton, which has
    // a time scale of its own. That resumes at 1, not at _animationSpeed.
    if (_animators.size() == 2 && _workerFacade.GetWorkerView() != nullptr) {
        platform::engine::SceneObject* down = _workerFacade.GetWorkerView()->GetViewProjection(eDirection::Bottom);
        auto* skeleton = down != nullptr ? down->GetComponent<platform::anim::SkeletonAnimation>() : nullptr;
        if (skeleton != nullptr) skeleton->SetTimeScale(_isPaused ? 0.0f : 1.0f);
    }
}

void WorkerAnimationController::OnSpeedUpdated(const WorkerSpeedUpdatedSignal&) {
    _moveSpeed = _workerFacade.GetMovementMultiplier();
    _interactSpeed = _workerFacade.GetInteractMultiplier();
    SetFloatAll(_moveSpeedHash, _moveSpeed, false);
    SetFloatAll(_actionSpeedHash, _interactSpeed, false);
}

// Writes the current state's values again, since a new skin can bring controllers that do not hold
// them. The last heading is repeated, then SetState is forced, because the state has not changed
// and would be skipped otherwise.
void WorkerAnimationController::OnSkinChanged() {
    if (_currentState == EAIAnimationState::Moving) {
        SetFloatAll(_moveTypeHash, _currentMoveType, true);
        SetFloatAll(_moveSpeedHash, _moveSpeed, false);
    } else if (_currentState == EAIAnimationState::Working) {
        SetFloatAll(_interactTypeHash, _interactAnimation, true);
        SetFloatAll(_actionSpeedHash, _interactSpeed, false);
    }
    SetDirection(_direction.x, _direction.y);
    SetState(_currentState, true);
}

// Passes clip events on to the task's target while the worker is Working. With two workers on a
// task that is not Async, only the first assigned one reports, so a clip played by both does not
// count twice; on an Async task the events of either one pass.
void WorkerAnimationController::OnAnimationEvent(const std::string& name) {
    const std::shared_ptr<Task>& task = _workerModel.GetCurrentTask();
    if (!task) return;
    if (!task->IsFirstWorkerAssigned(_workerFacade) && task->GetTaskType() != ETaskType::Async) return;
    if (_currentState != EAIAnimationState::Working) return;
    if (auto* target = dynamic_cast<IInteractableTarget*>(task->FindTarget())) PassEvent(*target, name);
}

}  // namespace level
