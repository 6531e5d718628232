/*
 * Turns the cloud's AI state into animator parameters and a scale pulse. SetState is the centre:
 * it writes the parameters to the animators, then hands the pulse to SetApply, which goes through
 * StopPulse before starting a new one. SetSpeedMultiplier, SetIgnorePause and the pause handler
 * share _speedMultiplier as the playing speed. Initialize and Dispose bracket the pause
 * subscription.
 */
#include "level/workers/kinds/cloud/CloudAnimationController.h"

#include "app/flow/GameSignals.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

namespace level {

using platform::engine::Animator;
using platform::engine::Vector3;

CloudAnimationController::CloudAnimationController(const Animators& animators, platform::signals::SignalBus& signalBus,
                                                   WorkerFacade& workerFacade)
    : _animators(animators),
      _signalBus(signalBus),
      _welcomeHash(Animator::StringToHash("hello")),
      _workingHash(Animator::StringToHash("action")),
      _workerFacade(workerFacade) {
    // Called in the body because it reads _animators and _speedMultiplier, which must be set by
    // then; the animators start at speed 1.
    SetIgnorePause(true);
}

// A running pulse is ended through the facade's transform, so the facade must outlive a controller
// that still pulses.
CloudAnimationController::~CloudAnimationController() { StopPulse(); }

void CloudAnimationController::Initialize() {
    _signalBus.Subscribe<app::GamePauseChangedSignal>(this, &CloudAnimationController::OnPauseChanged);
}

void CloudAnimationController::Dispose() {
    _signalBus.TryUnsubscribe<app::GamePauseChangedSignal>(this, &CloudAnimationController::OnPauseChanged);
    StopPulse();
}

void CloudAnimationController::SetDirection(float, float) {
    _workerFacade.GetViewController().SetDirection(eDirection::Bottom);
}

void CloudAnimationController::SetState(EAIAnimationState state, bool /*force*/) {
    // A repeated state is dropped even when forced, so the trigger fires once per entry into
    // Appearing and a running pulse is not restarted. Working to Dancing clears the bool and
    // starts the pulse; back to Working does the reverse.
    if (state == _currentState) return;
    for (Animator* animator : _animators) {
        if (animator == nullptr) continue;
        animator->SetBool(_workingHash, state == EAIAnimationState::Working);
        if (state == EAIAnimationState::Appearing) animator->SetTrigger(_welcomeHash);
    }
    SetApply(state == EAIAnimationState::Dancing);
    _currentState = state;
}

void CloudAnimationController::SetIgnorePause(bool flag) {
    _ignorePause = flag;
    if (!flag) return;
    for (Animator* animator : _animators) {
        if (animator != nullptr) animator->SetSpeed(_speedMultiplier);
    }
}

void CloudAnimationController::SetSpeedMultiplier(float value) {
    _speedMultiplier = value;
    for (Animator* animator : _animators) {
        if (animator != nullptr) animator->SetSpeed(value);
    }
}

bool CloudAnimationController::IsPulsing() const { return _sequence.has_value() && _sequence->IsPlaying(); }

void CloudAnimationController::StopPulse() {
    if (!IsPulsing()) return;
    _sequence->Kill(true);
    _sequence.reset();
    // Written outright, so the cloud ends at scale 1 wherever in the punch it was stopped.
    _workerFacade.transform().SetLocalScale(Vector3(1, 1, 1));
}

void CloudAnimationController::SetApply(bool flag) {
    StopPulse();
    if (!flag) return;
    // With -1 the sequence loops without end, so it lasts until StopPulse kills it.
    _sequence = platform::tween::Tween::Sequence()
                    .Append(platform::tween::DOPunchScale(_workerFacade.transform(), Vector3(0.15f, 0.15f, 0.15f), 1.0f, 5, 7.0f))
                    .SetLoops(-1);
}

void CloudAnimationController::OnPauseChanged(const app::GamePauseChangedSignal& signal) {
    if (_ignorePause) return;
    for (Animator* animator : _animators) {
        // Resuming restores the stored multiplier, not 1: at 1.5 the animators go to 0 and back to
        // 1.5.
        if (animator != nullptr) animator->SetSpeed(signal.Flag ? 0.0f : _speedMultiplier);
    }
}

}  // namespace level
