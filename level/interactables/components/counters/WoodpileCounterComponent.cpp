/*
 * Keeps a running count from the woodpile signals and uses it to decide when the stump must go to
 * its last state. Counting begins with the first Gameplay entry, so signals sent before that do
 * not reach the tally. The check handler reads the tally but never changes it.
 */
#include "level/interactables/components/counters/WoodpileCounterComponent.h"

#include "level/interactables/controller/StateController.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "platform/signals/SignalBus.h"

namespace level {

void WoodpileCounterComponent::Construct(TaskManager* taskManager, platform::signals::SignalBus& signalBus,
                                         StateController& stateController) {
    _taskManager = taskManager;
    _signalBus = &signalBus;
    _stateController = &stateController;
    _gameStateChanged = signalBus.Subscribe<app::GameStateChangedSignalPtr>(
        [this](const app::GameStateChangedSignalPtr& s) { OnGameStateChanged(s); });
    _checkFreeWoodpile = signalBus.Subscribe<CheckFreeWoodpileSignal>([this] { ChangeStumpAvailable(); });
}

// Also runs from OnDestroy, so it has to stay repeatable. The callbacks capture this, which is why
// the tokens must be reset before the object goes.
void WoodpileCounterComponent::Dispose() {
    _gameStateChanged.Reset();
    _woodpileStateChanged.Reset();
    _checkFreeWoodpile.Reset();
    _guard.Reset();
}

void WoodpileCounterComponent::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal == nullptr || signal->NewGameState != save::GameState::Gameplay) return;
    if (!_guard.OnGameplayEntered(*_signalBus)) return;
    _woodpileStateChanged = _signalBus->Subscribe<WoodpileStateChangedSignal>(
        [this](const WoodpileStateChangedSignal& s) { OnWoodpileStateChanged(s); });
}

void WoodpileCounterComponent::OnWoodpileStateChanged(const WoodpileStateChangedSignal& signal) {
    if (_guard.IsIgnoring()) return;
    // Signals free, free, full take the tally through 1, 2, 1, so a check still finds a woodpile;
    // one more full gives 0 and the next check acts.
    _woodpileCounter += signal.IsWoodpileFull ? -1 : 1;
}

void WoodpileCounterComponent::ChangeStumpAvailable() {
    if (_woodpileCounter >= 1) return;
    _stateController->SetState(_stateController->GetStatesCount() - 1);
    if (_taskManager != nullptr) _taskManager->TryCancelTask(*_stateController, true);
}

}  // namespace level
