/*
 * Decides whether a fetch-and-work task may be created, and builds the step queue for each worker
 * of it. Target buildings are collected on a game state signal, then filtered and sorted by path
 * at each use, so a path that opens or closes later is taken into account. The check and the
 * pipeline share that lookup. What a worker has taken is tracked in a Delivery shared by its
 * queued steps and, once it works here, by _workingDelivery; the finish and cancel handlers settle
 * it.
 */
#include "level/interactables/states/gogetit/GoAndGetItState.h"

#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/several/PipelineStep.h"
#include "level/interactables/states/several/PipelineTask.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/ai/AIController.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/buildings/IStorageProviderBuilding.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/Path.h"
#include "level/workers/worker/IAIMovementController.h"
#include "level/workers/worker/IWorker.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace level {
namespace {

// The step constructors take move and interaction types as floats, so both enums are converted in
// one place.
float AsNumber(EInteractionType type) { return static_cast<float>(static_cast<int>(type)); }
float AsNumber(EMoveType type) { return static_cast<float>(static_cast<int>(type)); }

}  // namespace

void GoAndGetItState::Construct(AIFunctionTask::Factory* aiFunctionTaskFactory,
                                AIInteractTask::Factory* aiInteractTaskFactory,
                                AIMoveToPositionWithCancelCallbackTask::Factory* aiAIMoveToPositionWithCancelCallbackTaskFactory,
                                AIMoveToObjectTask::Factory* aiMoveToObjectTaskFactory, BuildingManager* buildingManager,
                                TaskManager* taskManager, IPathGraph* pathGraph, WorkerManager* workerManager) {
    _aiFunctionTaskFactory = aiFunctionTaskFactory;
    _aiInteractTaskFactory = aiInteractTaskFactory;
    _aiAIMoveToPositionWithCancelCallbackTaskFactory = aiAIMoveToPositionWithCancelCallbackTaskFactory;
    _aiMoveToObjectTaskFactory = aiMoveToObjectTaskFactory;
    _buildingManager = buildingManager;
    _taskManager = taskManager;
    _pathGraph = pathGraph;
    _workerManager = workerManager;
    _controller = GetComponentInParent<StateController>(true);
    // Subscribing is skipped when the signal is not declared on this bus; the target list then
    // stays empty and no building is ever offered.
    if (_signalBus != nullptr && _signalBus->IsDeclared<app::GameStateChangedSignalPtr>()) {
        _gameStateChanged = _signalBus->Subscribe<app::GameStateChangedSignalPtr>(
            [this](const app::GameStateChangedSignalPtr& signal) { OnGameStateChanged(signal); });
    }
}

void GoAndGetItState::Exit() {
    BaseState::Exit();
    // Replacing the token drops the subscription, whose callback captures this. The target list
    // itself is kept.
    _gameStateChanged = {};
}

void GoAndGetItState::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal == nullptr || signal->NewGameState != save::GameState::PreGameplay) return;
    // Clearing first makes a repeated PreGameplay signal rebuild the list instead of adding
    // duplicates.
    _targetBuildings.clear();
    if (_buildingManager == nullptr) return;
    const ResourceStacks cost = GetCostResources();
    for (IBuilding* building : _buildingManager->GetAllBuildings()) {
        auto* storage = dynamic_cast<IStorageProviderBuilding*>(building);
        auto* controller = dynamic_cast<StateController*>(building);
        // A target must be both a storage and a StateController: the first answers for the cost,
        // the second supplies the position, the waypoint and the state that GiveBack sets back.
        if (storage == nullptr || controller == nullptr || !storage->CheckResources(cost)) continue;
        _targetBuildings.emplace_back(controller);
    }
}

std::vector<StateController*> GoAndGetItState::GetAviabilityTargetBuildings() {
    std::vector<std::pair<StateController*, float>> reachable;
    if (_pathGraph == nullptr || _controller == nullptr) return {};
    const platform::engine::Vector3 here = _controller->transform().position();
    for (const auto& ref : _targetBuildings) {
        StateController* building = ref.Get();
        if (building == nullptr) continue;
        // The search runs afresh on each call, from the building to this interactable. Buildings
        // destroyed since the list was made, and those without an Ok path, are left out.
        PathPtr path = _pathGraph->SearchPath(building->transform().position(), here);
        if (path == nullptr || path->PathStatus != Path::EPathStatus::Ok) continue;
        reachable.emplace_back(building, path->Length());
    }
    // The stable sort keeps equally distant buildings in their registered order: lengths 7, 3, 3
    // give the second, the third, then the first.
    std::stable_sort(reachable.begin(), reachable.end(),
                     [](const auto& left, const auto& right) { return left.second < right.second; });
    std::vector<StateController*> buildings;
    buildings.reserve(reachable.size());
    for (const auto& entry : reachable) buildings.push_back(entry.first);
    return buildings;
}

int GoAndGetItState::WayPointOf(StateController& controller) {
    if (_pathGraph == nullptr) return -1;
    // The controller's own waypoint is preferred; without one, the graph is asked by game object.
    // A missing graph gives -1.
    if (WayPoint* point = controller.GetWayPoint()) return _pathGraph->GetWayPointIndex(point);
    return _pathGraph->GetWayPointIndex(&controller.gameObject());
}

int GoAndGetItState::HomeWayPoint() {
    // -2 means there is no home to measure to, which callers test for. An index from the graph is
    // passed on as it is, even when negative.
    if (_buildingManager == nullptr || _pathGraph == nullptr || _controller == nullptr) return -2;
    IWorkerProviderBuilding* home = _buildingManager->GetBuildingForWorkerType(_controller->GetWorkerType(),
                                                                               ESubLevelType::Main);
    if (home == nullptr) return -2;
    return _pathGraph->GetWayPointIndex(&home->GetGameObject());
}

void GoAndGetItState::FirePathBlocked(ITaskTarget& target, int from, int to) {
    // A negative index on either end skips the search, but the signal still goes out, with a null
    // path.
    PathPtr path = from >= 0 && to >= 0 ? _pathGraph->SearchPath(from, to, false) : nullptr;
    _signalBus->TryFire(TaskCreationFailedPathBlockedSignal{&target, std::move(path)});
}

// The order of the checks decides which failure is reported, since the first one that fails
// returns. A refusal fires at most one signal; a duplicate task or missing light is refused
// without any.
bool GoAndGetItState::CheckCustomAbilityCreateTask() {
    if (_controller == nullptr || _taskManager == nullptr || _workerManager == nullptr || _signalBus == nullptr) {
        return false;
    }
    StateController& target = *_controller;
    if (!_taskManager->CheckTaskNotDuplicated(target) || !target.IsLightAvailable()) return false;
    auto balance = GetBalanceSettings();
    // A negative WorkerCount is clamped before the cast, because -1 as size_t would become a huge
    // number that no worker list could reach. Without balance settings the need is 0, so the size
    // comparisons below never refuse.
    const std::size_t needed = balance != nullptr ? static_cast<std::size_t>(std::max(0, balance->WorkerCount)) : 0;
    const EWorkerType type = target.GetWorkerType();

    std::vector<IWorker*> candidates =
        _taskManager->CheckFreeWorkerAvailable(target, _workerManager->GetAllWorkers(target.GetSubLevelType()));
    // Too few free workers: the list is replaced by the one for busy workers, not extended by it,
    // and counted again.
    if (candidates.size() < needed) candidates = _taskManager->GetBusyWorkersAvailableWithoutPrediction(target);
    if (candidates.size() < needed) {
        _signalBus->TryFire(TaskCreationFailedNotEnoughFreeWorkersSignal{&target, type});
        return false;
    }

    if (IsCheckPathToTarget()) {
        std::vector<IWorker*> reachable = _taskManager->CheckPathAvailableWithPrediction(target, candidates);
        // Nobody reaches the target. The nearest worker serves only to find a path that can be
        // shown as blocked; the answer is false in any case.
        if (reachable.empty()) {
            IWorker* nearest = _workerManager->GetAnyNearestWorker(type, target.transform().position());
            if (nearest == nullptr) return false;
            int workerPoint = -1;
            if (auto* facade = dynamic_cast<IAIFacade*>(nearest)) {
                if (WayPoint* latest = facade->GetMovementController().GetLatestWayPoint()) {
                    workerPoint = _pathGraph->GetWayPointIndex(latest);
                }
            }
            // The mover's latest waypoint is tried first; the waypoint assigned in the graph fills
            // in when there is none.
            if (workerPoint < 0) {
                WayPoint* assigned = _pathGraph->GetWorkerWayPoint(nearest->GetGameObject());
                workerPoint = assigned != nullptr ? _pathGraph->GetWayPointIndex(assigned) : -1;
            }
            const int targetPoint = WayPointOf(target);
            if (targetPoint >= 0 && workerPoint >= 0) {
                PathPtr path = _pathGraph->SearchPath(targetPoint, workerPoint, false);
                // Only a path that comes back as Blocked is reported. With no path at all, or
                // another status, the refusal is silent.
                if (path != nullptr && path->PathStatus == Path::EPathStatus::Blocked) {
                    _signalBus->TryFire(TaskCreationFailedPathBlockedSignal{&target, std::move(path)});
                }
            }
            return false;
        }
        // Some workers reach the target, but fewer than needed can also get home. If 2 are needed
        // and 1 passes, the way from the target to the home is reported; with no home known, the
        // refusal is silent.
        if (_taskManager->CheckBlockedPathHome(target, reachable).size() < needed) {
            const int home = HomeWayPoint();
            if (home != -2) FirePathBlocked(target, WayPointOf(target), home);
            return false;
        }
    }

    if (!_taskManager->CheckWorkerTypeAvailable(target)) {
        _signalBus->TryFire(TaskCreationFailedNotEnoughWorkersSignal{&target, type});
        return false;
    }

    if (_taskManager->CheckRequireResourcesWithPrediction(target)) {
        // One reachable target building is enough. ProvisionCustomPipeline repeats this lookup
        // later, so it may choose a different building or find none.
        if (!GetAviabilityTargetBuildings().empty()) return true;
        const int home = HomeWayPoint();
        if (home == -2) return false;
        // No building that holds the goods: the way to the first one is what fails; with
        // none at all the interactable itself is named.
        StateController* first = nullptr;
        for (const auto& ref : _targetBuildings) {
            if ((first = ref.Get()) != nullptr) break;
        }
        if (first != nullptr) {
            FirePathBlocked(*first, WayPointOf(*first), home);
        } else {
            FirePathBlocked(target, WayPointOf(target), home);
        }
        return false;
    }
    _signalBus->TryFire(TaskCreationFailedNotEnoughResourcesSignal{&target, target.GetRequireResourceStack()});
    return false;
}

// Queues up to seven steps: walk to the building, retarget the task, work there, restore the
// target, walk here, mark the task running, work here. With no reachable building only the last
// three are queued. Steps run after this method has returned, so they hold what they need by
// reference object, shared pointer or copy; the task and the facade are held by address and must
// outlive the queue.
void GoAndGetItState::ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                              bool isPrimaryMode) {
    (void)isPrimaryMode;
    platform::engine::ObjectRef<GoAndGetItState> self(this);
    PipelineTask pipelineTask(_taskManager, task, aiFacade);
    Task* taskPtr = &task;
    auto* target = dynamic_cast<IInteractableTarget*>(&task.GetTarget());
    const auto makeInteract = [this](float time, float type, IInteractableTarget* on, IAIFacade* facade, Task* work) {
        if (_aiInteractTaskFactory != nullptr) return _aiInteractTaskFactory->Create(time, type, on, facade, work);
        // The constructor takes the bus by reference, so without a bus the shorter form is used.
        return _signalBus != nullptr ? std::make_unique<AIInteractTask>(time, type, on, facade, work, *_signalBus)
                                     : std::make_unique<AIInteractTask>(time, type, on, facade, work);
    };

    const std::vector<StateController*> buildings = GetAviabilityTargetBuildings();
    StateController* source = buildings.empty() ? nullptr : buildings.front();
    _lastBuildingWithResources = source;
    // A new Delivery for each call, so each worker settles only what it took itself.
    auto delivery = std::make_shared<Delivery>();

    if (source != nullptr) {
        delivery->Building = source;
        platform::engine::ObjectRef<StateController> sourceRef(source);
        auto sourceBalance = source->GetBalanceSettings();
        const float sourceTime = sourceBalance != nullptr ? sourceBalance->InteractionTime : 0.0f;
        const float sourceType = sourceBalance != nullptr ? AsNumber(sourceBalance->InteractionType) : 0.0f;
        aiController.PushTask(MakeStep<AIMoveToObjectTask>(_aiMoveToObjectTaskFactory, &source->gameObject(), 0.0f, false));
        // Retargeting is a queued step, not a direct call, so the task changes its target only
        // once the worker has arrived. It must precede the interaction with the building.
        aiController.PushTask(MakeStep<AIFunctionTask>(_aiFunctionTaskFactory, [taskPtr, sourceRef](IAIFacade&) {
            if (StateController* building = sourceRef.Get()) taskPtr->SetCustomTarget(*building);
        }));
        aiController.PushTask(makeInteract(sourceTime, sourceType, source, &aiFacade, taskPtr));
        // Only after the work at the building is the delivery marked as owed. A worker taken off
        // earlier has nothing to give back, as the flag is still false.
        aiController.PushTask(MakeStep<AIFunctionTask>(_aiFunctionTaskFactory, [taskPtr, delivery](IAIFacade&) {
            taskPtr->RemoveCustomTarget();
            delivery->NeedReturnResourceInBuilding = true;
        }));
    }

    auto balance = GetBalanceSettings();
    const float moveTypeBefore = balance != nullptr ? AsNumber(balance->MoveTypeBefore) : AsNumber(EMoveType::None);
    // The position is read now, while the queue is built; the walk does not follow the
    // interactable if it moves later.
    const platform::engine::Vector3 here =
        _controller != nullptr ? _controller->transform().position() : transform().position();
    // Covers a cancel during the walk back. The state is looked up through its reference, so a
    // destroyed state is simply skipped.
    aiController.PushTask(MakeStep<AIMoveToPositionWithCancelCallbackTask>(
        _aiAIMoveToPositionWithCancelCallbackTaskFactory, here, moveTypeBefore,
        AIMoveToPositionWithCancelCallbackTask::Callback([self, delivery](IAIFacade&) {
            if (auto* state = self.Get()) state->GiveBack(*delivery);
        })));
    // On arrival, responsibility for the delivery passes from the walk's callback to
    // _workingDelivery, which OnInteractionCancelled reads. It has to run before the last
    // interaction, or a cancel of that work would find nothing to return.
    aiController.PushTask(MakeStep<AIFunctionTask>(_aiFunctionTaskFactory, [self, pipelineTask, delivery](IAIFacade&) {
        pipelineTask.SetStatus(ETaskStatus::Running);
        if (auto* state = self.Get()) state->_workingDelivery = delivery;
    }));
    const float time = balance != nullptr ? balance->InteractionTime : 0.0f;
    const float type = balance != nullptr ? AsNumber(balance->InteractionType) : 0.0f;
    aiController.PushTask(makeInteract(time, type, target, &aiFacade, taskPtr));
}

void GoAndGetItState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    // Delivered: what the worker took is used, nothing goes back any more.
    if (_workingDelivery != nullptr) _workingDelivery->NeedReturnResourceInBuilding = false;
    // The pointer is dropped as well, so a cancel that comes after the finish returns at its first
    // line.
    _workingDelivery.reset();
}

// Does nothing unless a worker has arrived here and started; a cancel on the way is handled by the
// walk's own callback.
void GoAndGetItState::OnInteractionCancelled() {
    if (_workingDelivery == nullptr) return;
    GiveBack(*_workingDelivery);
    _workingDelivery.reset();
}

void GoAndGetItState::GiveBack(Delivery& delivery) {
    if (!delivery.NeedReturnResourceInBuilding) return;
    // The flag is cleared before the building changes state, so a second call, even one triggered
    // by that change, gives nothing back twice.
    delivery.NeedReturnResourceInBuilding = false;
    // Goes one state back from wherever the building stands now: from index 2 to 1. A building
    // that no longer exists is skipped, and the delivery still counts as settled.
    if (StateController* building = delivery.Building.Get()) building->SetState(building->GetCurrentStateIndex() - 1);
}

}  // namespace level
