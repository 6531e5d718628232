/*
 * Turns the tap-bar signals into changes of a set of pooled bars keyed by state. A start adds a
 * bar, an update finds it and passes on the new count, and a stop gives it back. Each of these
 * handlers first drops bars whose state is gone, which is the only cleanup besides the stop
 * signal, as there is no tick here.
 */
#include "ui/hud/bars/workers/TapableBarManager.h"

#include "level/interactables/states/base/BaseState.h"
#include "platform/signals/SignalBus.h"

namespace ui {

void TapableBarManager::Initialize() {
    _signalBus.Subscribe<TapableBarStartedSignal>(this, &TapableBarManager::OnTapableBarStarted);
    _signalBus.Subscribe<TapableBarStopedSignal>(this, &TapableBarManager::OnTapableBarStoped);
    _signalBus.Subscribe<TapableBarUpdatedSignal>(this, &TapableBarManager::OnTapableBarUpdated);
}

void TapableBarManager::Dispose() {
    // Has to match the subscriptions in Initialize, so that the bus holds no handler of a disposed
    // manager.
    _signalBus.TryUnsubscribe<TapableBarStartedSignal>(this, &TapableBarManager::OnTapableBarStarted);
    _signalBus.TryUnsubscribe<TapableBarStopedSignal>(this, &TapableBarManager::OnTapableBarStoped);
    _signalBus.TryUnsubscribe<TapableBarUpdatedSignal>(this, &TapableBarManager::OnTapableBarUpdated);
}

void TapableBarManager::OnTapableBarStarted(const TapableBarStartedSignal& signal) {
    _currentBars.DropDead();
    level::BaseState* state = signal.ManyInteractState;
    // A repeated start is ignored together with its Value and MaxValue; changing the row's length
    // takes a stop and then a new start.
    if (state == nullptr || _currentBars.Find(state) != nullptr) return;
    _currentBars.Spawn(platform::engine::ObjectRef<level::BaseState>(state), state, BarTiming{}, state, signal.Value,
                       signal.MaxValue);
}

void TapableBarManager::OnTapableBarUpdated(const TapableBarUpdatedSignal& signal) {
    _currentBars.DropDead();
    // An update for a state without a bar is ignored. Its MaxValue is not read, since the number
    // of shown items is fixed at the start.
    if (auto* entry = _currentBars.Find(signal.ManyInteractState)) entry->Bar->SetProgress(signal.Value);
}

void TapableBarManager::OnTapableBarStoped(const TapableBarStopedSignal& signal) {
    _currentBars.DropDead();
    _currentBars.Remove(signal.ManyInteractState);
}

TapableBar* TapableBarManager::BarOf(const level::BaseState* state) {
    auto* entry = _currentBars.Find(state);
    return entry != nullptr ? entry->Bar : nullptr;
}

}  // namespace ui
