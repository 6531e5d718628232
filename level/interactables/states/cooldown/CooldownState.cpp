/*
 * Runs a countdown as a small state machine and mirrors it to a bar through start and stop
 * signals. Tick alone moves the time, from Process through PreComplete to Completed; tasks and
 * PauseTimer park it in Waiting with the time left kept. The bonus handlers touch only the bar,
 * and the clock runs on beneath it. The bar does not read the state: whenever it must reappear,
 * the current time and duration are sent again. The warning sound's handle doubles as the mark
 * that the warning has already been started.
 */
#include "level/interactables/states/cooldown/CooldownState.h"

#include "app/flow/GameSignals.h"
#include "fx/audio/AudioManager.h"
#include "level/interactables/controller/StateController.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"

namespace level {
namespace {

// Being a template lets the requires test answer false for a manager type without GetSubLevelType;
// in ordinary code the missing member would be a compile error. Such a manager counts as showing
// Main.
template <class Manager>
ESubLevelType ShownIn(const Manager& manager) {
    if constexpr (requires { manager.GetSubLevelType(); }) {
        return manager.GetSubLevelType();
    } else {
        return ESubLevelType::Main;
    }
}

}  // namespace

void CooldownState::Construct(platform::di::Lazy<StateController> parentStateController,
                              save::ISaveManager* saveManager, SubLevelManager* subLevelManager) {
    _parentStateController = parentStateController;
    _saveManager = saveManager;
    _subLevelManager = subLevelManager;
}

float CooldownState::GetMaxTime() {
    auto balance = GetBalanceSettings();
    // Without balance settings the duration is 0, which Tick treats as already in its last fifth.
    return balance != nullptr ? balance->FloatParam0 : 0.0f;
}

void CooldownState::FireStart(float time, float maxTime) {
    if (_signalBus != nullptr) _signalBus->TryFire(ui::CooldownStartSignal{this, time, maxTime});
}

void CooldownState::FireStop() {
    if (_signalBus != nullptr) _signalBus->TryFire(ui::CooldownStopSignal{this});
}

void CooldownState::StopPrecompleteAudio() {
    if (_precompleteAudio != nullptr && _audioManager != nullptr) _audioManager->Stop(_precompleteAudio);
    // Clearing the handle lets a later PreComplete start the sound again.
    _precompleteAudio = nullptr;
}

void CooldownState::Subscribe(bool flag) {
    if (_signalBus == nullptr || flag == _subscribed) return;
    // The flag is set even if some signals turn out to be undeclared; those are not tried again
    // until the next subscription.
    _subscribed = flag;
    auto& bus = *_signalBus;
    if (flag) {
        // Only what the level declares is heard; a missing one is no error here.
        if (bus.IsDeclared<app::GameStateChangedSignalPtr>()) {
            bus.Subscribe<app::GameStateChangedSignalPtr>(this, &CooldownState::OnGameStateChanged);
        }
        if (bus.IsDeclared<TaskCreatedSignal>()) bus.Subscribe<TaskCreatedSignal>(this, &CooldownState::OnTaskCreated);
        if (bus.IsDeclared<TaskRemovedSignal>()) bus.Subscribe<TaskRemovedSignal>(this, &CooldownState::OnTaskRemoved);
        if (bus.IsDeclared<meta::StartBonusSignal>()) {
            bus.Subscribe<meta::StartBonusSignal>(this, &CooldownState::OnStartBonus);
        }
        if (bus.IsDeclared<meta::StopBonusSignal>()) bus.Subscribe<meta::StopBonusSignal>(this, &CooldownState::OnStopBonus);
        if (bus.IsDeclared<meta::CancelBonusSignal>()) {
            bus.Subscribe<meta::CancelBonusSignal>(this, &CooldownState::OnCancelBonus);
        }
        if (bus.IsDeclared<meta::UpdateBonusSignal>()) {
            bus.Subscribe<meta::UpdateBonusSignal>(this, &CooldownState::OnUpdateBonus);
        }
        if (bus.IsDeclared<ui::CooldownUpdatedSignal>()) {
            bus.Subscribe<ui::CooldownUpdatedSignal>(this, &CooldownState::OnCooldownUpdated);
        }
        return;
    }
    // The Try form is needed because handlers of undeclared signals were skipped above and have
    // nothing to remove.
    bus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &CooldownState::OnGameStateChanged);
    bus.TryUnsubscribe<TaskCreatedSignal>(this, &CooldownState::OnTaskCreated);
    bus.TryUnsubscribe<TaskRemovedSignal>(this, &CooldownState::OnTaskRemoved);
    bus.TryUnsubscribe<meta::StartBonusSignal>(this, &CooldownState::OnStartBonus);
    bus.TryUnsubscribe<meta::StopBonusSignal>(this, &CooldownState::OnStopBonus);
    bus.TryUnsubscribe<meta::CancelBonusSignal>(this, &CooldownState::OnCancelBonus);
    bus.TryUnsubscribe<meta::UpdateBonusSignal>(this, &CooldownState::OnUpdateBonus);
    bus.TryUnsubscribe<ui::CooldownUpdatedSignal>(this, &CooldownState::OnCooldownUpdated);
}

void CooldownState::Enter() {
    BaseState::Enter();
    _isInteractionFinished = false;
    _lastTime = _maxTime = GetMaxTime();
    // An inactive object gets no bar, but it still enters Process; Tick holds its time until it
    // becomes active.
    if (gameObject().activeInHierarchy()) FireStart(_maxTime, _maxTime);
    _state = EState::Process;
    Subscribe(true);
}

bool CooldownState::IsOnShownSubLevel() {
    // If the manager or the bus is absent, the sub-level counts as shown and the clock may run.
    if (_subLevelManager != nullptr && _signalBus != nullptr && ShownIn(*_subLevelManager) != GetCurrentSubLevel()) {
        return false;
    }
    return true;
}

void CooldownState::Tick() {
    BaseState::Tick();
    // Time stands still on a hidden sub-level or an inactive object, though the base class has
    // already had its tick.
    if (!IsOnShownSubLevel() || !gameObject().activeInHierarchy()) return;
    if (_state != EState::Process && _state != EState::PreComplete) return;
    _lastTime -= platform::engine::Time::deltaTime();
    if (_state == EState::PreComplete) {
        // The end is reached below zero, not at it, and only from PreComplete, so even a very
        // short cooldown passes through the warning for at least one tick.
        if (_lastTime < 0) {
            _state = EState::Completed;
            StopJolting();
            StopPrecompleteAudio();
        }
    } else if (_maxTime <= 0 || _lastTime / _maxTime < 0.2f) {
        // With a duration of 30 the warning begins below 6 seconds left, as 6 / 30 is exactly the
        // limit. The test for a duration of 0 or less comes first to keep the division from
        // running on zero.
        _state = EState::PreComplete;
        StartJolting();
        if (_precompleteAudio == nullptr && _audioManager != nullptr && !AudioSettings.Special1.empty()) {
            _precompleteAudio = _audioManager->Play(AudioSettings.Special1, fx::AudioManager::EPlayMode::Loop, -1.0f,
                                                    false, fx::AudioManager::EMixer::Sound, true);
        }
    }
}

bool CooldownState::IsOwnTask(const std::shared_ptr<Task>& task) {
    // A task whose target is gone is nobody's.
    if (task == nullptr || _signalBus == nullptr) return false;
    // Tasks are matched against the interactable's controller, not this state, since that is what
    // a task is aimed at.
    return task->IsTarget(*_parentStateController);
}

void CooldownState::OnTaskCreated(const TaskCreatedSignal& signal) {
    if (!IsOwnTask(signal.Task)) return;
    _state = EState::Waiting;
    FireStop();
}

void CooldownState::OnTaskRemoved(const TaskRemovedSignal& signal) {
    if (!IsOwnTask(signal.Task)) return;
    if (_state == EState::PreComplete) StopJolting();
    _state = EState::Process;
    // The countdown goes on from where it stopped: with 12 of 30 seconds left the bar returns at
    // 12 of 30. If less than a fifth is left, the next counted tick goes back to PreComplete and
    // starts the shaking again.
    FireStart(_lastTime, _maxTime);
}

void CooldownState::ResumeTimer() {
    // If a removed task has already set the clock going, or it was never paused, the call changes
    // nothing.
    if (_state != EState::Waiting) return;
    // PauseTimer left the bar as it was, so there is nothing to restart.
    _state = EState::Process;
}

void CooldownState::OnDestroy() {
    // After an Exit both calls find nothing left to do: the flag is false and the handle is null.
    Subscribe(false);
    StopPrecompleteAudio();
    BaseState::OnDestroy();
}

void CooldownState::OnInteractionStarted() {
    BaseState::OnInteractionStarted();
    // Only the bar and the sound end here; the timer's state and time are left alone.
    FireStop();
    StopPrecompleteAudio();
}

void CooldownState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    // Read by OnCancelBonus, which must not bring the bar back once the work is done. Enter clears
    // it for the next round.
    _isInteractionFinished = true;
    StopPrecompleteAudio();
}

void CooldownState::OnStartBonus(const meta::StartBonusSignal& signal) {
    if (signal.BonusType != core::BonusType::MultifunctionalHammer || _state != EState::Process) return;
    if (_parentStateController->IsAvailableBonus()) FireStop();
    // Set even when the object cannot take the bonus yet, so that OnUpdateBonus can hide the bar
    // if it becomes available while the bonus is on.
    _isBonusMode = true;
}

void CooldownState::OnUpdateBonus(const meta::UpdateBonusSignal& signal) {
    if (signal.BonusType != core::BonusType::MultifunctionalHammer || _state != EState::Process) return;
    if (_isBonusMode && _parentStateController->IsAvailableBonus()) FireStop();
}

void CooldownState::OnStopBonus(const meta::StopBonusSignal& signal) {
    if (signal.BonusType != core::BonusType::MultifunctionalHammer || _state != EState::Process) return;
    // The clock kept running behind the hidden bar, so it comes back with the time left now, not
    // the time at which it was hidden.
    FireStart(_lastTime, _maxTime);
    _isBonusMode = false;
}

void CooldownState::OnCancelBonus(const meta::CancelBonusSignal& signal) {
    if (signal.BonusType != core::BonusType::MultifunctionalHammer || _state != EState::Process) return;
    // A cancelled bonus restores the bar only while the interaction is unfinished, unlike a
    // stopped one, which restores it regardless.
    if (!_isInteractionFinished) FireStart(_lastTime, _maxTime);
    _isBonusMode = false;
}

void CooldownState::ApplyHammerBonus(float multiplier) {
    (void)multiplier;
    if (_state == EState::Process) FireStop();
}

void CooldownState::OnCooldownUpdated(const ui::CooldownUpdatedSignal& signal) {
    if (signal.State != this) return;
    // The bar is removed and started afresh, so it takes up the current time and duration; signals
    // about other states were dropped above.
    FireStop();
    FireStart(_lastTime, _maxTime);
}

void CooldownState::OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal) {
    // Acts only when play is being left; a change into gameplay has another old state and is
    // ignored.
    if (signal == nullptr || signal->OldGameState != save::GameState::Gameplay) return;
    // The handle stays, so the warning does not start again when play resumes.
    if (_precompleteAudio != nullptr && _audioManager != nullptr) _audioManager->Stop(_precompleteAudio);
}

void CooldownState::Exit() {
    BaseState::Exit();
    if (_signalBus != nullptr) {
        // The bar is removed after the base class has left the state, and the handlers go with it,
        // so later task or bonus signals cannot bring the bar back.
        FireStop();
        Subscribe(false);
    }
    StopPrecompleteAudio();
}

}  // namespace level
