/*
 * Reacts to a single game state, listening from construction until Dispose and ignoring every
 * change that doesn't lead to GameOver.
 */
#include "level/workers/handlers/WorkerGameOverHandler.h"

#include "app/flow/GameSignals.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/signals/SignalBus.h"

namespace level {

WorkerGameOverHandler::WorkerGameOverHandler(platform::signals::SignalBus& signalBus, WorkerFacade& workerFacade)
    : _signalBus(signalBus), _workerFacade(workerFacade) {
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &WorkerGameOverHandler::OnGameStateChanged);
}

void WorkerGameOverHandler::Dispose() {
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &WorkerGameOverHandler::OnGameStateChanged);
}

void WorkerGameOverHandler::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal->NewGameState != save::GameState::GameOver) return;
    // Cancelling comes before the sad pose, so that nothing it does to the worker's animation can
    // replace that pose afterwards.
    _workerFacade.CancelTask();
    _workerFacade.Sad();
}

}  // namespace level
