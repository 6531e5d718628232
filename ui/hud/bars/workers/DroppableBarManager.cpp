/*
 * Turns start, change and stop signals into records in two bar sets, one per bar kind, both looked
 * up by state. Start replaces the state's record, Changed edits its timing in place, and Stop
 * removes it; Tick then reads the stored timing, so a new speed counts from the next frame that
 * advances. The signal handlers for bars and Tick drop records of dead states before they touch
 * the rest. The two sets share nothing, so one state can have a bar in each.
 */
#include "ui/hud/bars/workers/DroppableBarManager.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/interactables/states/base/BaseState.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"

namespace ui {

using StateRef = platform::engine::ObjectRef<level::BaseState>;

void DroppableBarManager::Initialize() {
    _signalBus.Subscribe<SeveralWorkerInteractStartSignal>(this, &DroppableBarManager::OnSeveralWorkerInteractStart);
    _signalBus.Subscribe<SeveralWorkerInteractStopSignal>(this, &DroppableBarManager::OnSeveralWorkerInteractStop);
    _signalBus.Subscribe<SeveralWorkerInteractChangedSignal>(this,
                                                             &DroppableBarManager::OnSeveralWorkerInteractChanged);
    _signalBus.Subscribe<DroppableProducingStartSignal>(this, &DroppableBarManager::OnDroppableProducingStart);
    _signalBus.Subscribe<DroppableProducingStopSignal>(this, &DroppableBarManager::OnDroppableProducingStop);
    _signalBus.Subscribe<DroppableProducingChangedSignal>(this, &DroppableBarManager::OnDroppableProducingChanged);
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &DroppableBarManager::OnGameStateChanged);
}

void DroppableBarManager::Dispose() {
    // Mirrors Initialize one for one: a subscription added there needs its line here, or the bus
    // could still call a disposed manager.
    _signalBus.TryUnsubscribe<SeveralWorkerInteractStartSignal>(this,
                                                                &DroppableBarManager::OnSeveralWorkerInteractStart);
    _signalBus.TryUnsubscribe<SeveralWorkerInteractStopSignal>(this, &DroppableBarManager::OnSeveralWorkerInteractStop);
    _signalBus.TryUnsubscribe<SeveralWorkerInteractChangedSignal>(
        this, &DroppableBarManager::OnSeveralWorkerInteractChanged);
    _signalBus.TryUnsubscribe<DroppableProducingStartSignal>(this, &DroppableBarManager::OnDroppableProducingStart);
    _signalBus.TryUnsubscribe<DroppableProducingStopSignal>(this, &DroppableBarManager::OnDroppableProducingStop);
    _signalBus.TryUnsubscribe<DroppableProducingChangedSignal>(this, &DroppableBarManager::OnDroppableProducingChanged);
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &DroppableBarManager::OnGameStateChanged);
}

void DroppableBarManager::OnDroppableProducingStart(const DroppableProducingStartSignal& signal) {
    _bars.DropDead();
    if (signal.State == nullptr) return;
    _bars.Remove(signal.State);  // a second start restarts the bar
    // The state goes in as the reference that tells whether it still lives, as the raw pointer
    // used for lookup, and as the argument for the bar's pool. Value is given twice because the
    // whole period is still ahead at the start.
    auto& entry = _bars.Spawn(StateRef(signal.State), signal.State,
                              BarTiming{signal.Value, signal.Value, signal.Speed, signal.WorkerCount}, signal.State);
    // Set after the spawn, since the pool prepares the bar from the state alone and knows no
    // worker count.
    entry.Bar->SetCount(signal.WorkerCount);
}

void DroppableBarManager::OnDroppableProducingChanged(const DroppableProducingChangedSignal& signal) {
    _bars.DropDead();
    // A change for a state without a bar is ignored, so one that comes before the start or after
    // the stop creates nothing. Value is not applied: the period goes on from where it stands,
    // only at the new speed.
    if (auto* entry = _bars.Find(signal.State)) {
        entry->Bar->SetCount(signal.WorkerCount);
        entry->Timing.Speed = signal.Speed;
        entry->Timing.WorkerCount = signal.WorkerCount;
    }
}

void DroppableBarManager::OnDroppableProducingStop(const DroppableProducingStopSignal& signal) {
    _bars.DropDead();
    _bars.Remove(signal.State);
}

void DroppableBarManager::OnSeveralWorkerInteractStart(const SeveralWorkerInteractStartSignal& signal) {
    _severalWorkerBars.DropDead();
    if (signal.State == nullptr) return;
    _severalWorkerBars.Remove(signal.State);
    // Same steps as for a droppable bar, with WorkerKoef added to the timing because Tick needs it
    // for the rate.
    auto& entry = _severalWorkerBars.Spawn(
        StateRef(signal.State), signal.State,
        BarTiming{signal.Value, signal.Value, signal.Speed, signal.WorkerCount, signal.WorkerKoef}, signal.State);
    entry.Bar->SetCount(signal.WorkerCount);
}

void DroppableBarManager::OnSeveralWorkerInteractChanged(const SeveralWorkerInteractChangedSignal& signal) {
    _severalWorkerBars.DropDead();
    if (auto* entry = _severalWorkerBars.Find(signal.State)) {
        entry->Bar->SetCount(signal.WorkerCount);
        entry->Timing.Speed = signal.Speed;
        entry->Timing.WorkerCount = signal.WorkerCount;
        // The rate in Tick combines speed, count and WorkerKoef, so all three are stored together;
        // leaving one stale would give a rate that belongs to neither situation.
        entry->Timing.WorkerKoef = signal.WorkerKoef;
    }
}

void DroppableBarManager::OnSeveralWorkerInteractStop(const SeveralWorkerInteractStopSignal& signal) {
    _severalWorkerBars.DropDead();
    _severalWorkerBars.Remove(signal.State);
}

void DroppableBarManager::Tick() {
    // Leaving here freezes both sets with their timing intact, so the bars go on from the same
    // point once the game runs again.
    if (!BarAdvancesNow(kAdvance, _gamePauseManager.IsPaused(), _gameManager.GetCurrentState())) return;
    _bars.DropDead();
    _severalWorkerBars.DropDead();
    const float step = platform::engine::Time::deltaTime();
    _bars.Advance(step, kFill, [](const Bars::Entry& entry) { return entry.Timing.Speed; });
    _severalWorkerBars.Advance(step, kFill, [](const SeveralBars::Entry& entry) {
        const BarTiming& t = entry.Timing;
        // The first worker gives Speed alone and each further one adds WorkerKoef - 1. With Speed
        // 1, WorkerKoef 1.5 and 3 workers the rate is 1 + 0.5 x 2 = 2; a WorkerKoef of 1 makes
        // extra workers add nothing.
        return t.Speed + (t.WorkerKoef - 1.0f) * static_cast<float>(t.WorkerCount - 1);
    });
}

void DroppableBarManager::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal != nullptr && IsLevelEnd(signal->NewGameState)) _bars.Clear();
}

// Null when the state has no bar. The bar belongs to the pool and may serve another state after a
// stop, so callers should not keep the pointer.
DroppableBar* DroppableBarManager::BarOf(const level::BaseState* state) {
    auto* entry = _bars.Find(state);
    return entry != nullptr ? entry->Bar : nullptr;
}

SeveralWorkerBar* DroppableBarManager::SeveralWorkerBarOf(const level::BaseState* state) {
    auto* entry = _severalWorkerBars.Find(state);
    return entry != nullptr ? entry->Bar : nullptr;
}

}  // namespace ui
