#pragma once
// A custom-return state worked by several workers together: the primary
// worker stands at position 0, every other worker at position 1, no walk to
// a stand is inclusive, and the primary worker then delivers the yield to a
// consumer (CustomReturnState's post pipeline). It is not interactable when
// entered: the consumers checker (or SetInteractable) switches it on.

#include "level/interactables/providers/IWorkerFinishPositionProvider.h"
#include "level/interactables/providers/IWorkerPositionProvider.h"
#include "level/interactables/states/bigobject/BigObjectPipeline.h"
#include "level/interactables/states/customreturn/CustomReturnState.h"
#include "level/tasks/settings/ObjectSettings.h"

#include <vector>

namespace level {

class BigObjectCustomReturnState : public CustomReturnState,
                                   public IWorkerPositionProvider,
                                   public IWorkerFinishPositionProvider {
public:
    // Designer.
    level::InteractPositionSettings InteractPositionSettings;
    level::InteractPositionSettings AfterInteractPositionSettings;

    using InjectBase = CustomReturnState;
    void Construct(AIMoveToObjectTask::Factory* aiMoveToObjectTaskFactory,
                   AIFakeInteractTask::Factory* aiFakeInteractTaskFactory,
                   AISecondaryInteractTask::Factory* aiSecondaryInteractTaskFactory,
                   AIWaitForOtherWorkers::Factory* aiWaitingForOtherWorkersFactory);

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    void Enter() override;
    bool IsProvideCustomPipeline() override { return true; }
    void ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                 bool isPrimaryMode) override;

    std::vector<platform::engine::Vector3> GetWorkerPositions() override;
    platform::engine::Vector3 GetWorkerPosition(int index) override;
    platform::engine::Vector3 GetWorkerPosition(IWorker& worker) override;
    std::vector<platform::engine::Vector3> GetWorkerAfterInteractPositions() override;
    platform::engine::Vector3 GetWorkerAfterInteractPosition(int index) override;

private:
    BigObjectPipeline::Makers _makers;
};

}  // namespace level
