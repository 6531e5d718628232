#pragma once
// A state whose worker takes its yield to another interactable that needs
// it (a consumer) instead of carrying it home.
//
// Protocol: the worker core asks the primary worker's post pipeline
// (IsProvideCustomPostPipeline) once it has finished its work here.
// ProvisionCustomPostPipeline picks the consumer (FindConsumer: the nearest
// by path among the interactables whose cost takes all this state gives,
// or the production buildings of ProductionBuildingType), queues the
// delivery of InteractType (drop, hand-over or full timed work at the
// consumer) and moves this interactable on at once; a delivery kind outside
// the three throws core::NotImplementedException before any of it. Without
// a reachable consumer the goods go to the workers' home (or the staircase
// of the sub-level shown) and into the level stock, and the state drops only
// from then on. What a delivery's first step takes from the consumer (its
// Interactable flag, a cooldown's clock, a spawner's timer, an
// accumulator's announced load) is held by a ConsumerClaim and given back
// when the delivery is cut short.

#include "core/text/EnumInfo.h"
#include "level/interactables/kinds/production/EProductionBuildingType.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/tasks/settings/EMoveType.h"
#include "level/tasks/settings/SettingsEnums.h"
#include "level/workers/ai/callbacks/AIFunctionTask.h"
#include "level/workers/ai/moving/AIMoveToPositionTask.h"
#include "level/workers/ai/working/AIInteractTask.h"
#include "platform/routines/Routine.h"

#include <memory>
#include <vector>

namespace level {

class BuildingManager;
class IPathGraph;
class InteractableManager;
class StateController;
class SubLevelManager;
class TaskManager;

class CustomReturnState : public BaseState {
public:
    enum class CustomReturnInteractType : int { OnlyDropResources = 0, FullInteraction = 1, ShortInteraction = 2 };

    // Designer fields.
    EProductionBuildingType ProductionBuildingType = EProductionBuildingType::None;
    EMoveType WorkerMoveType = EMoveType::Empty;
    // Read, not used: the walk is made before any consumer state is known.
    bool MoveTypeFromBalanceSettings = false;
    // Becomes OnlyDropResources for good after a fallback delivery.
    CustomReturnInteractType InteractType = CustomReturnInteractType::OnlyDropResources;
    // None: taken once from the balance record at the first full delivery.
    EInteractionType InteractionTypeWithTarget = EInteractionType::None;
    // Below 0: the next state.
    int CustomNextState = -1;
    float DelayForCustomNextState = 0;

    using InjectBase = BaseState;
    // The step factories come from the custom-pipeline sub-container; absent,
    // the steps are made directly.
    void Construct(AIFunctionTask::Factory* aiFunctionTaskFactory, AIInteractTask::Factory* aiInteractTaskFactory,
                   AIMoveToPositionTask::Factory* aiMoveToPositionTaskFactory, BuildingManager* buildingManager,
                   InteractableManager* interactableManager, IPathGraph* pathGraph, TaskManager* taskManager,
                   SubLevelManager* subLevelManager);

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    bool IsProvideCustomPostPipeline() override { return true; }
    void ProvisionCustomPostPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                     bool isPrimaryMode) override;

    // The consumer a delivery made now would go to, before the path test of
    // the destination; nullptr when no interactable qualifies.
    StateController* FindConsumer();
    // Waits `delay` seconds on the state's object, then switches to CustomNextState.
    platform::routines::Routine DelayedCustomNextState(float delay);

protected:
    std::vector<StateController*> GetCandidates(const ResourceStacks& give);
    bool IsDefaultConsumer(StateController& candidate, const ResourceStacks& give);
    StateController* ChooseNearest(const std::vector<StateController*>& candidates);
    void SwitchAfterPlanning();

    AIFunctionTask::Factory* _aiFunctionTaskFactory = nullptr;
    AIInteractTask::Factory* _aiInteractTaskFactory = nullptr;
    AIMoveToPositionTask::Factory* _aiMoveToPositionTaskFactory = nullptr;
    BuildingManager* _buildingManager = nullptr;
    InteractableManager* _interactableManager = nullptr;
    IPathGraph* _pathGraph = nullptr;
    TaskManager* _taskManager = nullptr;
    SubLevelManager* _subLevelManager = nullptr;

private:
    struct Destination;
    Destination PlanDestination(StateController* consumer, IAIFacade& aiFacade);
    std::unique_ptr<AITask> MakeWork(float time, float interactionType, IInteractableTarget* target,
                                     IAIFacade* aiFacade, Task* task);
};

}  // namespace level

CORE_ENUM_MEMBERS(level::CustomReturnState::CustomReturnInteractType, OnlyDropResources, FullInteraction,
                  ShortInteraction)
