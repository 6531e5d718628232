/*
 * Turns a template into a working member of the level: SpawnWorker creates it, hands it its goal
 * and home, places it, settles registration and sub-level, and fires the path signal last. Enter
 * and OnInteractionFinished are the two triggers, and SpawnOnEnter decides which of them spawns.
 * The protected helpers are separate steps that derived kinds can combine in their own
 * SpawnWorker.
 */
#include "level/interactables/states/spawn/SpawnWorkerState.h"

#include "level/interactables/buildings/WorkerBuilding.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/spawn/SpawnedWorker.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/kinds/citizen/CitizenController.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/worker/WorkerController.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/engine/objects/FieldVisitor.h"

namespace level {

void SpawnWorkerState::Construct(BuildingManager* buildingManager, WorkerManager* workerManager,
                                 SubLevelManager* subLevelManager) {
    _buildingManager = buildingManager;
    _workerManager = workerManager;
    _subLevelManager = subLevelManager;
}

void SpawnWorkerState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("WorkerPrefab", WorkerPrefab);
    fields.Field("SpawnPoint", SpawnPoint);
    fields.Field("SpawnOnEnter", SpawnOnEnter);
    fields.Field("IsRegisterWorker", IsRegisterWorker);
    fields.Field("ToNextStateAfterSpawn", ToNextStateAfterSpawn);
    fields.Field("WorkerIndex", WorkerIndex);
    fields.Field("HomeTarget", HomeTarget);
}

// A null signal bus is taken as the mark of a state that is not composed, and then
// _stateController is not touched. An owner of another type also gives nullptr.
StateController* SpawnWorkerState::Owner() {
    return _signalBus != nullptr ? dynamic_cast<StateController*>(&_stateController.Get()) : nullptr;
}

void SpawnWorkerState::Enter() {
    BaseState::Enter();
    if (!SpawnOnEnter) return;
    SpawnWorker();
    // Read only with SpawnOnEnter; the advance does not depend on SpawnWorker having made a
    // worker.
    if (ToNextStateAfterSpawn) _stateController->NextState();
}

// The multiplier goes to the base only: a finish with multiplier 3 still spawns one worker.
void SpawnWorkerState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    if (!SpawnOnEnter) SpawnWorker();
}

WorkerFacade* SpawnWorkerState::CreateWorker(int workerIndex) {
    return SpawnedWorker::Create(_workerManager, WorkerPrefab, workerIndex, gameObject());
}

void SpawnWorkerState::Place(WorkerFacade& worker) {
    if (_signalBus == nullptr) return;
    SpawnedWorker::Place(worker, SpawnPoint, _pathController.Get());
}

// _workerManager is used unchecked because CreateWorker returns nullptr without it, so a worker in
// hand proves it exists. Without a building manager or a WorkerBuilding the worker stays
// registered but gets no home.
void SpawnWorkerState::JoinWorkerHome(WorkerFacade& worker) {
    if (worker.GetWorkerType() != EWorkerType::Worker) return;
    _workerManager->RegisterWorker(worker);
    if (_buildingManager == nullptr) return;
    auto* home = dynamic_cast<WorkerBuilding*>(
        _buildingManager->GetBuildingForWorkerType(EWorkerType::Worker, ESubLevelType::Main));
    if (home == nullptr) return;
    home->CreatedWorker(worker);
    home->WorkerEnter(worker);
}

void SpawnWorkerState::RegisterWhenAsked(WorkerFacade& worker) {
    // The registry ignores a second registration of the same worker.
    if (IsRegisterWorker) _workerManager->RegisterWorker(worker);
}

void SpawnWorkerState::SetSubLevel(WorkerFacade& worker) {
    if (_subLevelManager != nullptr) {
        worker.SetSubLevelType(_subLevelManager->GetSubLevelTypeForObject(worker.transform().position()));
    }
}

void SpawnWorkerState::FirePathChanged() { SpawnedWorker::FirePathChanged(_signalBus); }

void SpawnWorkerState::SpawnWorker() {
    WorkerFacade* worker = CreateWorker(WorkerIndex);
    if (worker == nullptr) return;
    // Plain workers get their home from JoinWorkerHome below; other types are given this
    // interactable as goal, and a citizen with a HomeTarget also gets that as home.
    if (worker->GetWorkerType() != EWorkerType::Worker) {
        if (WorkerController* controller = worker->GetWorkerController()) {
            controller->SetGoalTarget(Owner());
            auto* citizen = dynamic_cast<CitizenController*>(controller);
            if (worker->GetWorkerType() == EWorkerType::Citizen && HomeTarget != nullptr && citizen != nullptr) {
                citizen->SetHomeTarget(HomeTarget);
            }
        }
    }
    JoinWorkerHome(*worker);
    Place(*worker);
    RegisterWhenAsked(*worker);
    // Must follow Place, because the sub-level is looked up from the worker's current position.
    SetSubLevel(*worker);
    FirePathChanged();
}

}  // namespace level
