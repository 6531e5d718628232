/*
 * Counts taps towards a balance target and mirrors the count to the tap bar through started,
 * updated and stopped signals. A tap runs through Interact in a fixed order: hop, count,
 * completion check; derived states wrap the whole or reuse single steps. Enter starts the shake,
 * the effect and the signal subscriptions, and Exit ends them. _state and _processInteract are the
 * shared record that the steps, the bar signals and the sub-level handler work from.
 */
#include "level/interactables/states/manytap/ManyTapState.h"

#include "app/flow/GameSignals.h"
#include "fx/effects/player/FXPlayer.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "meta/economy/BonusSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "ui/hud/bars/workers/TapableBarSignals.h"

namespace level {
namespace {

using platform::engine::Vector3;

// The coroutine keeps references, so the state and the bus must outlive the wait; Exit stops a
// pending routine. Count and target are read after the wait, so the bar also shows taps made
// during the frame.
platform::routines::Routine ShowBarAtEndOfFrame(ManyTapState& state, platform::signals::SignalBus& bus) {
    co_await platform::routines::WaitForEndOfFrame();
    bus.TryFire(ui::TapableBarStartedSignal{&state, state.GetProcessInteractCount(), state.TapTargetMarks()});
}

}  // namespace

void ManyTapState::Construct(SubLevelManager* subLevelManager) { _subLevelManager = subLevelManager; }

// The class has a data member with the same name as this nested type, which hides it; the "struct"
// keyword makes the name mean the type.
void DescribeFields(platform::engine::FieldVisitor& fields, struct ManyTapState::ShakingSettings& record) {
    fields.Field("Power", record.Power);
}

void ManyTapState::DescribeFields(platform::engine::FieldVisitor& fields) {
    TapableState::DescribeFields(fields);
    fields.Field("ShakingSettings", ShakingSettings);
    fields.Field("IsCooldown", IsCooldown);
}

// Without a balance record the target is 0, and the first tap completes the state.
float ManyTapState::TapTarget() {
    auto balance = GetBalanceSettings();
    return balance != nullptr ? balance->FloatParam0 : 0.0f;
}

void ManyTapState::FireBarStarted() {
    if (_signalBus != nullptr) _signalBus->TryFire(ui::TapableBarStartedSignal{this, _processInteract, TapTargetMarks()});
}
void ManyTapState::FireBarUpdated() {
    if (_signalBus != nullptr) _signalBus->TryFire(ui::TapableBarUpdatedSignal{this, _processInteract, TapTargetMarks()});
}
void ManyTapState::FireBarStopped() {
    if (_signalBus != nullptr) _signalBus->TryFire(ui::TapableBarStopedSignal{this});
}

platform::tween::Sequence ManyTapState::BuildShake(platform::engine::Transform& own, float power) {
    // Written as a negation so that NaN is turned away along with 0 and negative values.
    if (!(power > 0)) return {};
    auto sequence = platform::tween::Tween::Sequence().AppendInterval(1.5f);
    sequence.Append(platform::tween::DOLocalRotate(own, Vector3(0, 0, power), 0.05f));
    float sign = -1;
    // The angles are targets, not steps. With a power of 7 the object goes to 7, then -7, 7, -7,
    // 7, -7, 7 and back to 0. The first and last moves cover half the arc and take half the time,
    // and one round lasts 1.5 + 0.05 + 0.6 + 0.05 = 2.2 s.
    for (int i = 0; i < 6; ++i, sign = -sign) {
        sequence.Append(platform::tween::DOLocalRotate(own, Vector3(0, 0, sign * power), 0.1f));
    }
    sequence.Append(platform::tween::DOLocalRotate(own, Vector3(0, 0, 0), 0.05f));
    return sequence.SetLoops(-1);
}

void ManyTapState::Enter() {
    auto& own = transform();
    _sequence = BuildShake(own, ShakingSettings.Power);
    // Must be stored before ResetState, which puts the object back at this position; otherwise it
    // would jump to an older or default one.
    _initPosition = own.localPosition();
    ResetState();
    _isInteractaion = true;
    Interactable = true;
    if (_signalBus != nullptr) _signalBus->TryFire(meta::UpdateBonusSignal{core::BonusType::MultifunctionalHammer});
    auto balance = GetBalanceSettings();
    if (_fxPlayer != nullptr && !FXSettings.OnStarted.empty()) {
        _fxPlayable = _fxPlayer->Play(FXSettings.OnStarted, own.position() - Vector3(0, 0, 2),
                                      balance != nullptr ? balance->InteractionTime : -1.0f);
    }
    if (_signalBus == nullptr) return;
    FireBarStarted();
    // The flag keeps a second Enter without an Exit between from subscribing twice.
    if (!_subscribed) {
        // A signal the bus does not declare is passed over, and the state then runs without
        // following it.
        if (_signalBus->IsDeclared<app::GamePauseChangedSignal>()) {
            _signalBus->Subscribe<app::GamePauseChangedSignal>(this, &ManyTapState::OnGamePauseChanged);
        }
        if (_signalBus->IsDeclared<SubLevelChangedSignal>()) {
            _signalBus->Subscribe<SubLevelChangedSignal>(this, &ManyTapState::OnSubLevelChanged);
        }
        _subscribed = true;
    }
}

void ManyTapState::Exit() {
    TapableState::Exit();
    _sequence.Kill();
    _fxPlayable.Stop();
    _fxPlayable.Reset();
    // A bar start still waiting for the end of the frame would otherwise show the bar after the
    // state was left.
    platform::routines::StopRoutine(_barRoutine);
    Unsubscribe();
}

void ManyTapState::Unsubscribe() {
    if (_subscribed && _signalBus != nullptr) {
        _signalBus->TryUnsubscribe<app::GamePauseChangedSignal>(this, &ManyTapState::OnGamePauseChanged);
        _signalBus->TryUnsubscribe<SubLevelChangedSignal>(this, &ManyTapState::OnSubLevelChanged);
    }
    _subscribed = false;
}

void ManyTapState::OnDestroy() {
    Unsubscribe();
    TapableState::OnDestroy();
}

void ManyTapState::Tick() {
    // Without a cooldown the bar is updated by taps alone; with it, also on each tick while taps
    // are being counted.
    if (IsCooldown && _state == EState::Process) FireBarUpdated();
}

void ManyTapState::OnInteractionFinished(int multiplier) {
    (void)multiplier;
    Interact();
}

void ManyTapState::Jump() {
    PlayOnce(AudioSettings.Interaction);
    auto& own = transform();
    platform::tween::DOJump(own, own.position(), 0.05f, 1, 0.1f);
}

void ManyTapState::CountTap() {
    // Taps after completion leave count and phase alone, so the bar is not updated again once it
    // has stopped. The first counted tap takes the phase from Fail to Process.
    if (_state == EState::Complete) return;
    ++_processInteract;
    _state = EState::Process;
    FireBarUpdated();
}

void ManyTapState::CompleteIfReached() {
    // Compares with the untruncated target. For 2.5, two taps are not enough and the third
    // completes, although the bar was told 2 marks.
    if (TapTarget() > static_cast<float>(_processInteract)) return;
    PlayOnce(AudioSettings.Finish);
    _isInteractaion = false;
    _state = EState::Complete;
    FireBarStopped();
}

void ManyTapState::Interact() {
    // Raised before the completion check, which lowers it again on the tap that reaches the
    // target.
    _isInteractaion = true;
    Jump();
    CountTap();
    CompleteIfReached();
}

// Completes the state in one step whatever the count was, without the hop or a bar update. The
// count is set to the truncated target, so later readers see a full one.
bool ManyTapState::TryChangeStateAfterFireworkRocketHit() {
    PlayOnce(AudioSettings.Finish);
    _state = EState::Complete;
    _isInteractaion = false;
    _processInteract = TapTargetMarks();
    FireBarStopped();
    return true;
}

void ManyTapState::ResetState() {
    _processInteract = 0;
    _state = EState::Fail;
    FireBarStopped();
    auto& own = transform();
    // Running tweens are finished first; a hop still under way could otherwise move the object
    // again after the position is restored.
    platform::tween::Complete(own);
    own.SetLocalPosition(_initPosition);
}

void ManyTapState::OnGamePauseChanged(const app::GamePauseChangedSignal& signal) {
    if (signal.Flag) {
        _sequence.Pause();
    } else {
        _sequence.Play();
    }
}

void ManyTapState::OnSubLevelChanged(const SubLevelChangedSignal& signal) {
    // Without a manager the sub-level is worked out from the object's height alone.
    const ESubLevelType own = _subLevelManager != nullptr ? _subLevelManager->GetSubLevelTypeForObject(transform().position())
                                                          : SubLevelManager::SubLevelTypeForHeight(transform().position().y);
    if (signal.SubLevelType == own) {
        // Drops a start still pending from an earlier change, so quick switches in one frame leave
        // a single routine.
        platform::routines::StopRoutine(_barRoutine);
        _barRoutine = platform::routines::StartRoutine(*this, ShowBarAtEndOfFrame(*this, *_signalBus));
    } else {
        FireBarStopped();
    }
}

}  // namespace level
