/*
 * Keeps one swinging bar per state, driven by signals and by the frame tick. A start signal takes
 * a bar from the pool into the shared bar set, later signals find it there by its state, and Tick
 * moves the marker of every bar in the set. The signal handlers first drop bars whose state is
 * gone, so the lookups that follow see live entries.
 */
#include "ui/hud/bars/workers/MultiplyBarManager.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/interactables/states/base/BaseState.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"

#include <cmath>

namespace ui {

void MultiplyBarManager::Initialize() {
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &MultiplyBarManager::OnGameStateChanged);
    _signalBus.Subscribe<MultiplyStartSignal>(this, &MultiplyBarManager::OnMultiplyStart);
    _signalBus.Subscribe<MultiplyStopSignal>(this, &MultiplyBarManager::OnMultiplyStop);
    _signalBus.Subscribe<MultiplySpeedChangedSignal>(this, &MultiplyBarManager::OnMultiplySpeedChanged);
}

void MultiplyBarManager::Dispose() {
    // Mirrors Initialize one for one: a subscription added there needs its counterpart here, or
    // the bus would keep calling this object after disposal.
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &MultiplyBarManager::OnGameStateChanged);
    _signalBus.TryUnsubscribe<MultiplyStartSignal>(this, &MultiplyBarManager::OnMultiplyStart);
    _signalBus.TryUnsubscribe<MultiplyStopSignal>(this, &MultiplyBarManager::OnMultiplyStop);
    _signalBus.TryUnsubscribe<MultiplySpeedChangedSignal>(this, &MultiplyBarManager::OnMultiplySpeedChanged);
}

void MultiplyBarManager::OnMultiplyStart(const MultiplyStartSignal& signal) {
    _currentBars.DropDead();
    if (signal.State == nullptr) return;
    _currentBars.Remove(signal.State);  // a second start restarts the bar
    // The angle starts at 0 and the signal's speed goes into the timing; the last argument is what
    // the pool hands to the bar itself.
    auto& entry = _currentBars.Spawn(platform::engine::ObjectRef<level::BaseState>(signal.State), signal.State,
                                     BarTiming{0, 0, signal.Speed}, signal.State);
    entry.Bar->SetMultiplier(signal.Multiplier);
    entry.Bar->SetTap(1.0f);  // cosine of 0: the right end
}

void MultiplyBarManager::OnMultiplySpeedChanged(const MultiplySpeedChangedSignal& signal) {
    _currentBars.DropDead();
    if (auto* entry = _currentBars.Find(signal.State)) {
        // The angle in Timeout is left alone, so the marker carries on from where it stands
        // instead of jumping back to the right end.
        entry->Timing.Speed = signal.Value;
        entry->Bar->SetMultiplier(signal.Multiplier);
    }
}

void MultiplyBarManager::OnMultiplyStop(const MultiplyStopSignal& signal) {
    _currentBars.DropDead();
    _currentBars.Remove(signal.State);
}

void MultiplyBarManager::Tick() {
    // While paused or outside gameplay the angles stand still, and the swing resumes from the same
    // point.
    if (!BarAdvancesNow(kAdvance, _gamePauseManager.IsPaused(), _gameManager.GetCurrentState())) return;
    _currentBars.DropDead();
    const float step = platform::engine::Time::deltaTime();
    for (auto& entry : _currentBars.Entries()) {
        // Speed is in radians per second: at speed 2 a step of 0.5 adds 1 radian, and the cosine
        // moves from 1 to about 0.54. A full swing there and back takes 2 pi / speed, about 3.14
        // seconds here.
        entry.Timing.Timeout += step * entry.Timing.Speed;
        entry.Bar->SetTap(std::cos(entry.Timing.Timeout));
    }
}

void MultiplyBarManager::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal != nullptr && IsLevelEnd(signal->NewGameState)) _currentBars.Clear();
}

MultiplyBar* MultiplyBarManager::BarOf(const level::BaseState* state) {
    auto* entry = _currentBars.Find(state);
    return entry != nullptr ? entry->Bar : nullptr;
}

}  // namespace ui
