/*
 * After the base finish, walks a copy of the balance's Give and acts on its meta resources only,
 * skipping other stacks. Time goes straight to the booster manager, while an energy drink goes
 * through GiveEnergyDrink, which has to find a worker first. That search uses Controller to look
 * up the task for this state's own interactable.
 */
#include "level/interactables/states/providers/MetaResourcesBaseState.h"

#include "level/interactables/controller/StateController.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/records/ResourceDescription.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/worker/IWorker.h"
#include "level/workers/worker/WorkerSpeedMultiplier.h"
#include "meta/economy/LevelTimeBoosterManager.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/signals/SignalBus.h"

namespace level {

void MetaResourcesBaseState::SubConstruct(meta::LevelTimeBoosterManager* levelTimeBoosterManager,
                                          TaskManager* taskManager, WorkerManager* workerManager,
                                          StateController* stateController) {
    _levelTimeBoosterManager = levelTimeBoosterManager;
    _taskManager = taskManager;
    _workerManager = workerManager;
    _controller = stateController;
}

StateController* MetaResourcesBaseState::Controller() {
    // Looked up on first use, because Construct passes null for it. If the state's controller is
    // of another type the cast gives null, and the lookup is tried again on the next call.
    if (_controller == nullptr && _signalBus != nullptr) _controller = dynamic_cast<StateController*>(&_stateController.Get());
    return _controller;
}

void MetaResourcesBaseState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    auto balance = GetBalanceSettings();
    if (balance == nullptr) return;
    // The multiplier is not applied to the counts here: a Time stack of 30 pushes 30 at multiplier
    // 2 as well.
    for (const ResourceStack& stack : CopyStacks(balance->Give)) {
        if (!ResourceDescription::IsMetaResource(stack.ResourceType)) continue;
        if (stack.ResourceType == EResourceType::Time) {
            if (_levelTimeBoosterManager != nullptr) {
                _levelTimeBoosterManager->PushBoosterTime(GetPosition(), static_cast<float>(stack.ResourceCount));
            }
        } else if (stack.ResourceType == EResourceType::EnergyDrink) {
            GiveEnergyDrink(stack.ResourceCount);
        }
    }
}

void MetaResourcesBaseState::GiveEnergyDrink(int seconds) {
    IWorker* worker = nullptr;
    if (_taskManager != nullptr && Controller() != nullptr) {
        // A task may have nobody assigned, and front() on an empty list is undefined, hence the
        // check.
        if (auto task = _taskManager->GetTaskForTarget(*Controller()); task != nullptr && !task->GetAssignedWorkers().empty()) {
            worker = task->GetAssignedWorkers().front();
        }
    }
    if (worker == nullptr && _workerManager != nullptr) {
        worker = _workerManager->GetNearestWorkerWithoutSpeedBoost(EWorkerType::Worker, GetPosition());
    }
    // Leaves before the achievement signal, so a drink that reaches no worker is not counted as
    // collected.
    if (worker == nullptr) return;
    if (_signalBus != nullptr) {
        _signalBus->TryFire(meta::AchievementEventSignal{meta::EAchievementEventType::EnergyDrinkCollected, 1, {}});
    }
    WorkerSpeedMultiplier boost;
    boost.type = WorkerSpeedMultiplierType::Movement;
    boost.multiplier = 1.5f;
    // The stack's count is the duration and not a number of drinks: a count of 20 gives one boost
    // of 1.5 times the movement speed for 20 seconds.
    boost.timeLimited = true;
    boost.time = static_cast<float>(seconds);
    boost.id = "meta.energy_drink";
    worker->AddSpeedMultiplier(boost);
}

}  // namespace level
