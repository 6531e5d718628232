/*
 * Routes the worker-producing signals into the start, stop and speed methods inherited from the
 * producing manager, which also supplies the tick and the bar set. Both overrides replace the base
 * versions without calling them, so the producing signals are not subscribed here.
 */
#include "ui/hud/bars/producing/WorkerProducingBarManager.h"

#include "platform/signals/SignalBus.h"

namespace ui {

void WorkerProducingBarManager::Initialize() {
    _signalBus.Subscribe<WorkerProducingStartSignal>(this, &WorkerProducingBarManager::OnWorkerProducingStart);
    _signalBus.Subscribe<WorkerProducingStopSignal>(this, &WorkerProducingBarManager::OnWorkerProducingStop);
    _signalBus.Subscribe<WorkerProducingSpeedChangedSignal>(this,
                                                            &WorkerProducingBarManager::OnWorkerProducingSpeedChanged);
    // The base Initialize does not run, so its game-state handler is subscribed again; without it
    // the bars would not be cleared at the level's end.
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &WorkerProducingBarManager::OnGameStateChanged);
}

void WorkerProducingBarManager::Dispose() {
    _signalBus.TryUnsubscribe<WorkerProducingStartSignal>(this, &WorkerProducingBarManager::OnWorkerProducingStart);
    _signalBus.TryUnsubscribe<WorkerProducingStopSignal>(this, &WorkerProducingBarManager::OnWorkerProducingStop);
    _signalBus.TryUnsubscribe<WorkerProducingSpeedChangedSignal>(
        this, &WorkerProducingBarManager::OnWorkerProducingSpeedChanged);
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &WorkerProducingBarManager::OnGameStateChanged);
}

}  // namespace ui
