#pragma once
// An object that several workers work on together, each from a stand
// position of its own (index = order of assignment to the task).
//
// Protocol: the worker core calls ProvisionCustomPipeline for every worker
// right after assigning it; the steps are BigObjectPipeline's. Stand and
// after-work positions come from the two position records (waypoints, or
// offsets from the state's position); the primary worker drives the
// interaction, the others work along, all starting once the last is ready.

#include "level/interactables/providers/IWorkerFinishPositionProvider.h"
#include "level/interactables/providers/IWorkerPositionProvider.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/bigobject/BigObjectPipeline.h"
#include "level/tasks/settings/ObjectSettings.h"

#include <vector>

namespace level {

class TaskManager;

class BigObjectState : public BaseState, public IWorkerPositionProvider, public IWorkerFinishPositionProvider {
public:
    // Designer.
    level::InteractPositionSettings InteractPositionSettings;
    level::InteractPositionSettings AfterInteractPositionSettings;
    // Walks to the stands end on the waypoint nearest to them, not the one before.
    bool MoveToInteractPosition = false;

    using InjectBase = BaseState;
    // The step factories come from the custom-pipeline sub-container; absent,
    // the steps are made directly.
    void Construct(AIFunctionTask::Factory* aiFunctionTaskFactory, AIInteractTask::Factory* aiInteractTaskFactory,
                   AIMoveToPositionTask::Factory* aiMoveToPositionTaskFactory,
                   AIMoveToObjectTask::Factory* aiMoveToObjectTaskFactory,
                   AIFakeInteractTask::Factory* aiFakeInteractTaskFactory,
                   AISecondaryInteractTask::Factory* aiSecondaryInteractTaskFactory,
                   AIWaitForOtherWorkers::Factory* aiWaitingForOtherWorkersFactory, TaskManager* taskManager);

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    bool IsProvideCustomPipeline() override { return true; }
    void ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                 bool isPrimaryMode) override;

    std::vector<platform::engine::Vector3> GetWorkerPositions() override;
    // An index without a position is logged and answers the state's position.
    platform::engine::Vector3 GetWorkerPosition(int index) override;
    // Not supported: workers stand by index here.
    platform::engine::Vector3 GetWorkerPosition(IWorker& worker) override;
    std::vector<platform::engine::Vector3> GetWorkerAfterInteractPositions() override;
    platform::engine::Vector3 GetWorkerAfterInteractPosition(int index) override;

private:
    BigObjectPipeline::Makers _makers;
};

}  // namespace level
