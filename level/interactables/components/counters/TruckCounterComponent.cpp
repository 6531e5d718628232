/*
 * Keeps a running count from truck signals and cancels the interactable's task when it falls to
 * zero or below. The truck subscription is made inside the game-state handler, and the guard
 * shared by both handlers decides which signals count.
 */
#include "level/interactables/components/counters/TruckCounterComponent.h"

#include "level/interactables/controller/StateController.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "platform/signals/SignalBus.h"

namespace level {

void TruckCounterComponent::Construct(platform::signals::SignalBus& signalBus, TaskManager* taskManager,
                                      StateController& stateController) {
    _signalBus = &signalBus;
    _taskManager = taskManager;
    _stateController = &stateController;
    _gameStateChanged = signalBus.Subscribe<app::GameStateChangedSignalPtr>(
        [this](const app::GameStateChangedSignalPtr& s) { OnGameStateChanged(s); });
}

// Ends the guard's listener too, as each of the three captures an object that is about to go. The
// tally keeps its value.
void TruckCounterComponent::Dispose() {
    _gameStateChanged.Reset();
    _truckStateChanged.Reset();
    _guard.Reset();
}

void TruckCounterComponent::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal == nullptr || signal->NewGameState != save::GameState::Gameplay) return;
    // Must run on every entry into Gameplay, since the call itself raises the guard on a repeated
    // one.
    if (!_guard.OnGameplayEntered(*_signalBus)) return;
    _truckStateChanged = _signalBus->Subscribe<FarmTruckStateChangedSignal>(
        [this](const FarmTruckStateChangedSignal& s) { OnTruckStateChanged(s); });
}

void TruckCounterComponent::OnTruckStateChanged(const FarmTruckStateChangedSignal& signal) {
    if (_guard.IsIgnoring()) return;
    // Two free trucks bring the tally to 2; when both fill up it goes to 1, then 0, and the task
    // is cancelled. Each further signal that leaves it at or below 0 tries again.
    _truckCounter += signal.IsTruckFull ? -1 : 1;
    if (_truckCounter <= 0 && _taskManager != nullptr) _taskManager->TryCancelTask(*_stateController, true);
}

}  // namespace level
