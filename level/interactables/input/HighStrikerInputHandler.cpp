/*
 * Replaces the tap reaction of the base handler but keeps its shared gate, PrepareTap, feeding it
 * a looser ability check. An accepted tap is then resolved by the state of the target's task: none
 * yet creates one, a waiting one passes the tap to a worker, and one in another status may be
 * cancelled.
 */
#include "level/interactables/input/HighStrikerInputHandler.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/providers/IAdditionalTarget.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/worker/IWorker.h"
#include "level/workers/worker/IWorkerTapProvider.h"
#include "level/workers/worker/WorkerController.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/engine/host/Time.h"

namespace level {
namespace {

// The worker's controller takes taps on the worker.
IWorkerTapProvider* WorkerTapProviderOf(IWorker& worker) {
    auto* facade = dynamic_cast<WorkerFacade*>(&worker);
    return facade != nullptr ? facade->GetWorkerController() : nullptr;
}

}  // namespace

bool HighStrikerInputHandler::CheckHighStrikerAbilityInput() {
    const save::GameState state = _gameState->GetCurrentState();
    // An armed hammer lets taps through a pause, so the bonus can still be applied while the game
    // is paused.
    return (state == save::GameState::PreGameplay || state == save::GameState::Gameplay) &&
           (!_gamePauseManager->IsPaused() || _isStartHammerBonus);
}

void HighStrikerInputHandler::OnInputDown(const app::InputDownSignal& signal) {
    if (!PrepareTap(signal, CheckHighStrikerAbilityInput())) return;
    if (!_stateController->IsInteractable()) {
        if (_additionalTarget != nullptr) _additionalTarget->OnTap();
        return;
    }
    if (_taskManager == nullptr) return;
    auto task = _taskManager->GetTaskForTarget(*_stateController);
    if (task == nullptr) {
        _taskManager->TryPushTask(*_stateController, ETaskPriority::Low, false);
        return;
    }
    const ETaskStatus status = task->GetStatus();
    if (status == ETaskStatus::WaitingOthers || status == ETaskStatus::WaitingAction) {
        // A waiting task may have no worker yet; front() on an empty list would be undefined.
        if (task->GetAssignedWorkers().empty()) return;
        // Only the first assigned worker gets the tap, and a worker that is no WorkerFacade
        // ignores it.
        if (auto* tap = WorkerTapProviderOf(*task->GetAssignedWorkers().front())) tap->Tap();
        return;
    }
    // The constant here is this class's 0.4, which hides the base's 0.9: a tap 0.5 s after
    // creation cancels.
    if (platform::engine::Time::realtimeSinceStartup() - task->GetCreateTime() > kCancelRetapTime) {
        _taskManager->TryCancelTask(*_stateController, true);
    }
}

}  // namespace level
