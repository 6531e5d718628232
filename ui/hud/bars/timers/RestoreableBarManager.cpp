/*
 * Turns restore signals into bars keyed by state and advances them every tick. Initialize connects
 * the handlers; a start spawns an entry with its timing, Tick moves the entries on, and a stop or
 * a level-end game state removes them. The entries in _currentBars are shared by the handlers and
 * Tick, and those that reach through an entry's state drop dead entries first.
 */
#include "ui/hud/bars/timers/RestoreableBarManager.h"

#include "app/pause/GamePauseManager.h"
#include "level/interactables/states/restoreable/RestoreableState.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"

namespace ui {

void RestoreableBarManager::Initialize() {
    _signalBus.Subscribe<RestoreableStartRestoreSignal>(this, &RestoreableBarManager::OnRestoreableStart);
    _signalBus.Subscribe<RestoreableStopRestoreSignal>(this, &RestoreableBarManager::OnRestoreableStop);
    _signalBus.Subscribe<RestoreableSpeedChangedSignal>(this, &RestoreableBarManager::OnRestoreableSpeedChanged);
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &RestoreableBarManager::OnGameStateChanged);
    _signalBus.Subscribe<level::SubLevelChangedSignal>(this, &RestoreableBarManager::OnSubLevelChanged);
}

// Mirrors Initialize pair by pair; a subscription added there needs its counterpart here, or the
// bus would keep a handler to this object after disposal.
void RestoreableBarManager::Dispose() {
    _signalBus.TryUnsubscribe<RestoreableStartRestoreSignal>(this, &RestoreableBarManager::OnRestoreableStart);
    _signalBus.TryUnsubscribe<RestoreableStopRestoreSignal>(this, &RestoreableBarManager::OnRestoreableStop);
    _signalBus.TryUnsubscribe<RestoreableSpeedChangedSignal>(this, &RestoreableBarManager::OnRestoreableSpeedChanged);
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &RestoreableBarManager::OnGameStateChanged);
    _signalBus.TryUnsubscribe<level::SubLevelChangedSignal>(this, &RestoreableBarManager::OnSubLevelChanged);
}

void RestoreableBarManager::OnRestoreableStart(const RestoreableStartRestoreSignal& signal) {
    _currentBars.DropDead();
    level::RestoreableState* state = signal.RestoreableState;
    if (state == nullptr) return;
    _currentBars.Remove(state);  // a second start restarts the bar
    // The full time goes first and the seconds left second, the reverse of the signal's field
    // order. MaxValue 10, CurrentValue 4 and Multiplier 2 give {10, 4, 2}: the bar starts at 1 - 4
    // / 10 = 0.6 and is full after 2 unpaused seconds.
    auto& entry = _currentBars.Spawn(platform::engine::ObjectRef<level::RestoreableState>(state), state,
                                     BarTiming{signal.MaxValue, signal.CurrentValue, signal.Multiplier}, state);
    // The state may sit on a sub-level that is not shown, so visibility is set at once instead of
    // waiting for the next sub-level change.
    ToggleBar(*entry.Bar, state->GetCurrentSubLevel() == _subLevelManager.GetSubLevelType());
}

void RestoreableBarManager::OnRestoreableStop(const RestoreableStopRestoreSignal& signal) {
    _currentBars.DropDead();
    _currentBars.Remove(signal.RestoreableState);
}

void RestoreableBarManager::OnRestoreableSpeedChanged(const RestoreableSpeedChangedSignal& signal) {
    _currentBars.DropDead();
    // Only the speed is replaced, so the progress made so far is kept; a state without a bar is
    // ignored.
    if (auto* entry = _currentBars.Find(signal.RestoreableState)) entry->Timing.Speed = signal.Value;
}

void RestoreableBarManager::Tick() {
    // Empty is just a filler argument, because the Unpaused mode does not depend on the game
    // state.
    if (!BarAdvancesNow(kAdvance, _gamePauseManager.IsPaused(), save::GameState::Empty)) return;
    _currentBars.DropDead();
    _currentBars.Advance(platform::engine::Time::deltaTime(), kFill,
                         [](const Bars::Entry& entry) { return entry.Timing.Speed; });
}

void RestoreableBarManager::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal != nullptr && IsLevelEnd(signal->NewGameState)) _currentBars.Clear();
}

void RestoreableBarManager::OnSubLevelChanged(const level::SubLevelChangedSignal& signal) {
    // The loop dereferences each key without a null check, so entries of destroyed states must be
    // gone before it runs.
    _currentBars.DropDead();
    for (auto& entry : _currentBars.Entries()) {
        ToggleBar(*entry.Bar, entry.Key->GetCurrentSubLevel() == signal.SubLevelType);
    }
}

void RestoreableBarManager::ToggleBar(RestoreableBar& bar, bool flag) {
    if (flag) {
        bar.Visible();
    } else {
        bar.Unvisible();
    }
}

// Gives null when the state has no bar. The pointer is borrowed: a stop, a restart or the level's
// end returns the bar to the pool, so callers should not keep it.
RestoreableBar* RestoreableBarManager::BarOf(const level::RestoreableState* state) {
    auto* entry = _currentBars.Find(state);
    return entry != nullptr ? entry->Bar : nullptr;
}

}  // namespace ui
