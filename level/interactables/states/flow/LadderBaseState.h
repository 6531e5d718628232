#pragma once
// A state whose primary worker, after its work, carries a ladder to the
// ladder place (the first registered LadderPlaceStateController), or to the
// home of Worker workers on the main sub-level while that place is missing
// or out of reach.
//
// Protocol: the worker core asks ProvisionCustomPostPipeline while its own
// step is still running; the state clears the worker's queue, lets the
// ladder place's state add steps when that state builds pipelines, then
// queues the walk. The worker core appends its closing step after it.

#include "level/interactables/states/base/BaseState.h"
#include "level/workers/ai/moving/AIMoveToObjectTask.h"

namespace level {

class BuildingManager;

class LadderBaseState : public BaseState {
public:
    using InjectBase = BaseState;
    // The step factory is optional: without it the walk is made directly.
    void Construct(AIMoveToObjectTask::Factory* aiMoveToObjectTaskFactory, BuildingManager* buildingManager);

    bool IsProvideCustomPostPipeline() override { return true; }
    void ProvisionCustomPostPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                     bool isPrimaryMode) override;

private:
    AIMoveToObjectTask::Factory* _aiMoveToObjectTaskFactory = nullptr;
    BuildingManager* _buildingManager = nullptr;
};

}  // namespace level
