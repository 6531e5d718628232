/*
 * Plans a worker's delivery in one call and leaves its execution to queued steps.
 * ProvisionCustomPostPipeline gets a consumer from FindConsumer, has PlanDestination turn it into
 * a fixed position, and pushes the steps in order: a claim on the consumer (not for a plain drop),
 * the walk, then the closing steps. The function steps run later, so they share a ConsumerClaim or
 * DeliveryWork and look the consumer up again through an ObjectRef. If the steps are freed early,
 * the destructors of the shared objects undo the claim and cancel the work.
 */
#include "level/interactables/states/customreturn/CustomReturnState.h"

#include "core/logging/LogSystem.h"
#include "core/runtime/Exceptions.h"
#include "core/scene/GameObjectExtensions.h"
#include "fx/effects/resources/FXFloatingResourcesManager.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/kinds/production/ProductionBuildingController.h"
#include "level/interactables/states/accumulation/AccumulatorState.h"
#include "level/interactables/states/customreturn/ConsumerClaim.h"
#include "level/interactables/states/flow/LadderPlaceBaseState.h"
#include "level/interactables/states/several/PipelineStep.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/ai/AIController.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/teleports/StaircaseBuildingEntity.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/worker/IWorker.h"
#include "level/workers/worker/WorkerController.h"
#include "level/workers/worker/WorkerFacade.h"
#include "level/workers/worker/WorkerModel.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/json/Json.h"
#include "platform/routines/Routines.h"

#include <cmath>
#include <string>

namespace level {
namespace {

using platform::engine::ObjectRef;
using platform::engine::Vector3;

// Empty for a facade that is not a WorkerFacade or has no controller, so callers can pass the
// result on without a null check.
ResourceStacks Carried(IAIFacade& worker) {
    auto* facade = dynamic_cast<WorkerFacade*>(&worker);
    WorkerController* controller = facade != nullptr ? facade->GetWorkerController() : nullptr;
    return controller != nullptr ? controller->GetContainsResources() : ResourceStacks{};
}

void ForgetCarried(IAIFacade& worker) {
    if (auto* facade = dynamic_cast<WorkerFacade*>(&worker)) facade->ResetContainsResources();
}

// One stack has to take the whole amount; stacks of the same type are not added up. A given 5 is
// covered by a cost stack of 5 or 8, but not by two stacks of 3.
bool Covers(const ResourceStacks& cost, const ResourceStack& given) {
    for (const ResourceStack& stack : cost) {
        if (stack.ResourceType == given.ResourceType && stack.ResourceCount >= given.ResourceCount) return true;
    }
    return false;
}

// The full delivery's own task: started by the begin-work step, ended by
// the end-work step; one started and never ended is called off.
struct DeliveryWork {
    std::shared_ptr<Task> task;
    TaskManager* taskManager = nullptr;
    ObjectRef<StateController> consumer;
    bool begun = false;
    bool ended = false;

    void SetStatus(ETaskStatus status) const {
        if (taskManager != nullptr) {
            taskManager->SetTaskStatus(task, status);
        } else {
            task->SetStatus(status);
        }
    }
    ~DeliveryWork() {
        // Runs when the last step holding this object is freed. A task that was not started, has
        // ended or has lost its consumer is left as it is.
        if (!begun || ended || consumer.Get() == nullptr) return;
        try {
            SetStatus(ETaskStatus::Cancelled);
        } catch (const std::exception& e) {
            core::LogSystem::Error(std::string("[CustomReturnState] calling off a delivery's work failed: ") + e.what());
        }
    }
};

template <class TEnum>
TEnum ReadEnum(const nlohmann::json& fields, std::string_view field, TEnum current, int lowest, int highest,
               const platform::engine::SceneObject& where) {
    const int value = platform::json::Optional<int>(fields, field, static_cast<int>(current), "CustomReturnState");
    if (value < lowest || value > highest) {
        core::LogSystem::Error("[CustomReturnState] " + std::string(field) + " " + std::to_string(value) +
                                   " is not known; kept " + std::to_string(static_cast<int>(current)),
                               core::GameObjectExtensions::GetScenePath(where));
        return current;
    }
    return static_cast<TEnum>(value);
}

}  // namespace

struct CustomReturnState::Destination {
    // The consumer the closing steps act on; empty for the fallback.
    ObjectRef<StateController> consumer;
    Vector3 position;
};

// The managers and the path graph may be null: the methods below check before using them and take
// a simpler way without them.
void CustomReturnState::Construct(AIFunctionTask::Factory* aiFunctionTaskFactory,
                                  AIInteractTask::Factory* aiInteractTaskFactory,
                                  AIMoveToPositionTask::Factory* aiMoveToPositionTaskFactory,
                                  BuildingManager* buildingManager, InteractableManager* interactableManager,
                                  IPathGraph* pathGraph, TaskManager* taskManager, SubLevelManager* subLevelManager) {
    _aiFunctionTaskFactory = aiFunctionTaskFactory;
    _aiInteractTaskFactory = aiInteractTaskFactory;
    _aiMoveToPositionTaskFactory = aiMoveToPositionTaskFactory;
    _buildingManager = buildingManager;
    _interactableManager = interactableManager;
    _pathGraph = pathGraph;
    _taskManager = taskManager;
    _subLevelManager = subLevelManager;
}

void CustomReturnState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("ProductionBuildingType", ProductionBuildingType);
    fields.Field("WorkerMoveType", WorkerMoveType);
    fields.Field("MoveTypeFromBalanceSettings", MoveTypeFromBalanceSettings);
    fields.Field("InteractType", InteractType);
    fields.Field("InteractionTypeWithTarget", InteractionTypeWithTarget);
    fields.Field("CustomNextState", CustomNextState);
    fields.Field("DelayForCustomNextState", DelayForCustomNextState);
}

// --- the consumer ---------------------------------------------------------

bool CustomReturnState::IsDefaultConsumer(StateController& candidate, const ResourceStacks& give) {
    if (!candidate.IsPathAvailable()) return false;
    if (!candidate.IsInteractable()) {
        IState* current = candidate.CurrentState();
        // An accumulator or a ladder place is accepted even though its controller reports it as
        // not interactable; in other states that report rules the candidate out.
        const bool waitsAnyway = dynamic_cast<AccumulatorState*>(current) != nullptr ||
                                 dynamic_cast<LadderPlaceBaseState*>(current) != nullptr;
        if (!waitsAnyway) return false;
    }
    // With nothing to give, the cost does not matter. Otherwise each given stack needs its match:
    // goods of two types fail at a cost that covers only one of them.
    if (!give.empty()) {
        const ResourceStacks cost = candidate.GetCostResources();
        for (const ResourceStack& given : give) {
            if (!Covers(cost, given)) return false;
        }
    }
    return _taskManager == nullptr || _taskManager->CheckTaskNotDuplicated(candidate);
}

std::vector<StateController*> CustomReturnState::GetCandidates(const ResourceStacks& give) {
    std::vector<StateController*> candidates;
    if (_interactableManager == nullptr) return candidates;
    for (IInteractableTarget* target : _interactableManager->GetInteractableTargets()) {
        auto* controller = dynamic_cast<StateController*>(target);
        if (controller == nullptr) continue;
        // With a building type set, only the type is compared. IsDefaultConsumer is not asked, so
        // such a candidate may be busy or have no path; PlanDestination tests the path later.
        if (ProductionBuildingType == EProductionBuildingType::None) {
            if (IsDefaultConsumer(*controller, give)) candidates.push_back(controller);
        } else if (auto* building = dynamic_cast<ProductionBuildingController*>(controller)) {
            if (building->ProductionBuildingType == ProductionBuildingType) candidates.push_back(controller);
        }
    }
    return candidates;
}

// A later candidate wins only when it is strictly nearer, so ties go to the earlier one: path
// lengths of 12, 9 and 9 pick the second. An empty list gives null; a single candidate or a null
// path graph gives the first without a search.
StateController* CustomReturnState::ChooseNearest(const std::vector<StateController*>& candidates) {
    if (candidates.empty()) return nullptr;
    if (candidates.size() == 1 || _pathGraph == nullptr) return candidates.front();
    // The nearest waypoint to this state once; a waypoint is its own nearest.
    const WayPoint* from = _pathGraph->GetWayPoint(GetPosition());
    auto lengthTo = [&](StateController& candidate) {
        const std::vector<WayPoint*> points = candidate.GetWayPoints();
        const WayPoint* first = points.empty() ? nullptr : points.front();
        // Only the candidate's first waypoint counts. Without one, the search runs between the two
        // positions instead.
        if (first != nullptr) return _pathGraph->SearchPath(from, first);
        return _pathGraph->SearchPath(GetPosition(), candidate.transform().position());
    };
    StateController* best = candidates.front();
    float bestLength = lengthTo(*best)->Length();
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        const PathPtr path = lengthTo(*candidates[i]);
        if (path->PathStatus == Path::EPathStatus::NotFound) continue;
        const float length = path->Length();
        if (length < bestLength) {
            best = candidates[i];
            bestLength = length;
        }
    }
    return best;
}

// Without a balance record the goods list is empty, which makes IsDefaultConsumer skip its cost
// test.
StateController* CustomReturnState::FindConsumer() {
    auto balance = GetBalanceSettings();
    return ChooseNearest(GetCandidates(balance != nullptr ? balance->Give : ResourceStacks{}));
}

CustomReturnState::Destination CustomReturnState::PlanDestination(StateController* consumer, IAIFacade& aiFacade) {
    if (consumer != nullptr && consumer->IsPathAvailable()) {
        const std::vector<WayPoint*> points = consumer->GetWayPoints();
        const WayPoint* first = points.empty() ? nullptr : points.front();
        // The same choice of point as in ChooseNearest, so the worker walks to where the length
        // was measured.
        return {consumer, first != nullptr ? first->transform().position() : consumer->transform().position()};
    }
    // Both the staircase and the home return an empty consumer, so the kind has to become a drop
    // before either: the other kinds need a consumer to act on.
    InteractType = CustomReturnInteractType::OnlyDropResources;
    // Without a sub-level manager the main sub-level is assumed, which skips the staircase search.
    // For this reason _subLevelManager cannot be null inside the loop.
    const ESubLevelType shown = _subLevelManager != nullptr ? _subLevelManager->GetSubLevelType() : ESubLevelType::Main;
    if (shown != ESubLevelType::Main && _interactableManager != nullptr) {
        for (IInteractableTarget* target : _interactableManager->GetInteractableTargets()) {
            auto* staircase = dynamic_cast<StaircaseBuildingEntity*>(target);
            platform::engine::SceneObject* object = staircase != nullptr ? target->GetGameObject() : nullptr;
            // A staircase is matched by the sub-level its position lies on. The first match is
            // taken, without comparing distances.
            if (object == nullptr || _subLevelManager->GetSubLevelTypeForObject(object->transform().position()) != shown) {
                continue;
            }
            auto* worker = dynamic_cast<IWorker*>(&aiFacade);
            return {nullptr, worker != nullptr ? staircase->GetWorkerPosition(*worker) : object->transform().position()};
        }
    }
    IWorkerProviderBuilding* home =
        _buildingManager != nullptr ? _buildingManager->GetBuildingForWorkerType(EWorkerType::Worker, ESubLevelType::Main)
                                    : nullptr;
    if (home == nullptr) {
        // Level data without a workers' home: the goods go into the stock here.
        core::LogSystem::Error("[CustomReturnState] no home of Worker workers on the main sub-level for the delivery",
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        return {nullptr, GetPosition()};
    }
    return {nullptr, home->GetGameObject().transform().position()};
}

// --- the post pipeline ----------------------------------------------------

std::unique_ptr<AITask> CustomReturnState::MakeWork(float time, float interactionType, IInteractableTarget* target,
                                                    IAIFacade* aiFacade, Task* task) {
    // The factory comes first, then a direct build with the signal bus; without a bus, the
    // constructor that takes none is used.
    if (_aiInteractTaskFactory != nullptr) return _aiInteractTaskFactory->Create(time, interactionType, target, aiFacade, task);
    if (_signalBus != nullptr) {
        return std::make_unique<AIInteractTask>(time, interactionType, target, aiFacade, task, *_signalBus);
    }
    return std::make_unique<AIInteractTask>(time, interactionType, target, aiFacade, task);
}

// Everything is decided now and only queued; the lambdas run later. None of them captures this
// state, because SwitchAfterPlanning may move the interactable on before the worker arrives. Keep
// it so when adding a step, and keep the claim before the walk, so that the consumer is held while
// the worker is on its way.
void CustomReturnState::ProvisionCustomPostPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                                    bool isPrimaryMode) {
    (void)task;
    (void)isPrimaryMode;
    auto balance = GetBalanceSettings();
    // A copy of its own, since the drop step uses the goods after this call has returned.
    const ResourceStacks give = balance != nullptr ? CopyStacks(balance->Give) : ResourceStacks{};
    const Destination destination = PlanDestination(FindConsumer(), aiFacade);
    const ObjectRef<StateController> consumer = destination.consumer;

    // Read after PlanDestination, which may just have changed InteractType. The branches below
    // rely on this one value.
    const CustomReturnInteractType kind = InteractType;
    if (kind != CustomReturnInteractType::OnlyDropResources && kind != CustomReturnInteractType::FullInteraction &&
        kind != CustomReturnInteractType::ShortInteraction) {
        // Refused before any step is queued or the interactable is moved on.
        throw core::NotImplementedException("[CustomReturnState] delivery kind " +
                                            std::to_string(static_cast<int>(kind)) + " is not implemented: " +
                                            core::GameObjectExtensions::GetScenePath(gameObject()));
    }
    // A drop's steps do not capture the claim, so there it is freed at the end of this call with
    // nothing to give back.
    auto claim = std::make_shared<ConsumerClaim>();

    if (kind == CustomReturnInteractType::FullInteraction) {
        aiController.PushTask(MakeStep<AIFunctionTask>(_aiFunctionTaskFactory, [consumer, claim](IAIFacade&) {
            StateController* target = consumer.Get();
            // The state is looked up when the step runs, as the consumer may have switched since
            // planning. If the consumer is gone, the claim stays empty.
            auto* state = target != nullptr ? dynamic_cast<BaseState*>(target->CurrentState()) : nullptr;
            if (state != nullptr) claim->Reserve(*state);
        }));
    } else if (kind == CustomReturnInteractType::ShortInteraction) {
        aiController.PushTask(MakeStep<AIFunctionTask>(_aiFunctionTaskFactory, [consumer, claim](IAIFacade& worker) {
            StateController* target = consumer.Get();
            IState* current = target != nullptr ? target->CurrentState() : nullptr;
            // An accumulator is also a BaseState, so this cast has to come first; the other branch
            // would lock it instead of announcing the load.
            if (auto* accumulator = dynamic_cast<AccumulatorState*>(current)) {
                claim->Announce(*accumulator, Carried(worker));
            } else if (auto* state = dynamic_cast<BaseState*>(current)) {
                claim->Lock(*state);
            }
        }));
    }

    aiController.PushTask(MakeStep<AIMoveToPositionTask>(
        _aiMoveToPositionTaskFactory, destination.position, static_cast<float>(static_cast<int>(WorkerMoveType)), false));

    if (kind == CustomReturnInteractType::OnlyDropResources) {
        ResourceManager* stock = _resourceManager;
        fx::FXFloatingResourcesManager* floating = _fxFloatingResourcesManager;
        const Vector3 at = destination.position;
        aiController.PushTask(MakeStep<AIFunctionTask>(
            _aiFunctionTaskFactory, [consumer, give, stock, floating, at](IAIFacade& worker) {
                // A building gone meanwhile is no building: the goods go into the stock.
                if (auto* building = dynamic_cast<ProductionBuildingController*>(consumer.Get())) {
                    // Only a production building collects the goods itself. A consumer of another
                    // kind leads to the stock branch as well.
                    building->CollectResource(give);
                } else if (stock != nullptr) {
                    stock->Push(give);
                }
                if (floating != nullptr) floating->DropResources(at, give, false);
                ForgetCarried(worker);
            }));
    } else if (kind == CustomReturnInteractType::ShortInteraction) {
        aiController.PushTask(MakeStep<AIFunctionTask>(_aiFunctionTaskFactory, [consumer, claim](IAIFacade& worker) {
            StateController* target = consumer.Get();
            // The claim is left unsettled, so its destructor gives back whatever still exists. The
            // worker's load is not cleared here.
            if (target == nullptr) return;
            IState* current = target->CurrentState();
            auto* state = dynamic_cast<BaseState*>(current);
            // Settled before the hand-over and against the state that is current now. If the
            // consumer switched during the walk, the old state is released and the new one takes
            // the delivery.
            claim->Settle(state);
            if (auto* accumulator = dynamic_cast<AccumulatorState*>(current)) {
                accumulator->Accumulate(Carried(worker));
                ForgetCarried(worker);
            } else if (state != nullptr) {
                ForgetCarried(worker);
                // Settle reopens only the state that was locked; this also opens one the consumer
                // has switched to since.
                state->Interactable = true;
                auto* facade = dynamic_cast<WorkerFacade*>(&worker);
                // Cut to a whole number, so 2.7 counts as 2. A facade that is not a WorkerFacade
                // counts as 1.
                const int multiplier =
                    facade != nullptr ? static_cast<int>(std::trunc(facade->GetInteractMultiplier())) : 1;
                target->OnInteractionFinished(multiplier);
            }
        }));
    } else {
        // Not null here: PlanDestination returns an empty consumer only together with
        // OnlyDropResources, which was handled above.
        StateController* target = consumer.Get();
        auto work = std::make_shared<DeliveryWork>();
        work->task = std::make_shared<Task>(*target, CopyStacks(give), 0.0f, ETaskPriority::Low, false, ETaskType::Sync);
        work->taskManager = _taskManager;
        work->consumer = consumer;
        aiController.PushTask(MakeStep<AIFunctionTask>(_aiFunctionTaskFactory, [work](IAIFacade& worker) {
            // With begun still false, the destructor of DeliveryWork will not cancel a task that
            // did not start.
            if (work->consumer.Get() == nullptr) return;
            if (auto* asWorker = dynamic_cast<IWorker*>(&worker)) work->task->AssignWorker(*asWorker);
            auto* facade = dynamic_cast<WorkerFacade*>(&worker);
            if (WorkerModel* model = facade != nullptr ? facade->GetWorkerModel() : nullptr) {
                model->SetCurrentTask(work->task);
            }
            // Set before the status change, so that a change that throws is still followed by a
            // cancel.
            work->begun = true;
            work->SetStatus(ETaskStatus::Running);
        }));
        if (InteractionTypeWithTarget == EInteractionType::None && balance != nullptr) {
            InteractionTypeWithTarget = balance->InteractionType;
        }
        // Two records are in use: the interaction type above comes from this state's balance, the
        // working time from the consumer's, or 0 if it has none.
        auto consumerBalance = target->GetBalanceSettings();
        const float time = consumerBalance != nullptr ? consumerBalance->InteractionTime : 0.0f;
        // The step gets a plain pointer to the task. The DeliveryWork shared by the begin and end
        // steps owns it, so one of them has to live as long as the work uses the task.
        aiController.PushTask(MakeWork(time, static_cast<float>(static_cast<int>(InteractionTypeWithTarget)), target,
                                       &aiFacade, work->task.get()));
        aiController.PushTask(MakeStep<AIFunctionTask>(_aiFunctionTaskFactory, [work, claim](IAIFacade&) {
            StateController* controller = work->consumer.Get();
            if (controller == nullptr) return;
            // From here on the destructor no longer cancels, even if one of the status changes
            // throws.
            work->ended = true;
            work->SetStatus(ETaskStatus::Finished);
            work->SetStatus(ETaskStatus::Done);
            // The current state is read after both status changes, so a switch they bring about is
            // seen. The claimed state then counts as left behind and gets its flag and timers
            // back.
            claim->Settle(dynamic_cast<BaseState*>(controller->CurrentState()));
        }));
    }
    SwitchAfterPlanning();
}

// --- moving this interactable on ------------------------------------------

void CustomReturnState::SwitchAfterPlanning() {
    IStateController& controller = *_stateController;
    // Only a forward controller that is not yet at its last state is moved on; otherwise the
    // interactable stays where it is.
    if (dynamic_cast<ForwardStateController*>(&controller) == nullptr || controller.IsLastState()) return;
    if (CustomNextState < 0) {
        // DelayForCustomNextState has no effect on this way; it applies to CustomNextState alone.
        controller.NextState();
        return;
    }
    // With 3 states the valid indexes are 0 to 2. A value of 3 is logged and the interactable
    // keeps its present state.
    if (CustomNextState >= static_cast<int>(controller.GetStates().size())) {
        core::LogSystem::Error("[CustomReturnState] CustomNextState " + std::to_string(CustomNextState) +
                                   " is not a state of the object",
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        return;
    }
    if (DelayForCustomNextState > 0) {
        platform::routines::StartRoutine(*this, DelayedCustomNextState(DelayForCustomNextState),
                                         platform::routines::RoutineLifetime::UntilDeactivated);
        return;
    }
    controller.SetState(CustomNextState);
}

platform::routines::Routine CustomReturnState::DelayedCustomNextState(float delay) {
    co_await platform::routines::WaitForSeconds(delay);
    // CustomNextState is read after the wait and not checked again, so it has to remain a valid
    // index until then.
    _stateController->SetState(CustomNextState);
}

}  // namespace level
