#pragma once
// A restoreable state served through a ticket: the worker fetches the cost
// from home when needed, walks to the worker point and waits there while a
// timing game swings over it; a tap on the worker at the right moment
// triples the payout. The object pays out on the spot at each work beat
// (Give times Multiplier); the worker carries nothing home.
//
// Protocol: ProvisionCustomPipeline queues the whole pipeline; the
// wait-for-tap step writes Multiplier (1 or 3) and, stopped without a tap
// (the task was cancelled), calls OnInteractionCancelled, which makes the
// state ready again without a payout. The finish is the family's: restore.

#include "level/interactables/providers/IMultiplyProvider.h"
#include "level/interactables/states/restoreable/RestoreableState.h"
#include "level/workers/ai/callbacks/AIFunctionTask.h"
#include "level/workers/worker/IAIFacade.h"
#include "level/workers/ai/moving/AIMoveToObjectTask.h"
#include "level/workers/ai/moving/AIMoveToPositionTask.h"
#include "level/workers/ai/moving/AIMoveToTicketTask.h"
#include "level/workers/ai/waiting/AIWaitForOtherWorkers.h"
#include "level/workers/ai/working/AIFakeInteractTask.h"
#include "level/workers/ai/working/AIInteractTask.h"
#include "level/workers/ai/working/AIWaitTapOnWorker.h"

#include <vector>

namespace level {

class TaskManager;

class RestoreableTicketState : public RestoreableState, public IMultiplyProvider {
public:
    // Looks while the worker waits for the tap, and when idle or ready.
    platform::anim::SkeletonAnimation* EmptyState = nullptr;
    platform::anim::SkeletonAnimation* ReadyState = nullptr;
    // The payout animations: entry m - 1 for multiplier m.
    std::vector<platform::anim::SkeletonAnimation*> InteractAnimation;
    bool IsPunchOnReady = true;
    // Start and top swing speed of the timing game.
    float MinSpeed = 6;
    float MaxSpeed = 15;
    // Offset of the primary worker's stand point.
    platform::engine::Vector3 WorkerPoint;
    // Written by the timing game: 1 or 3; 0 before the first game, kept between cycles.
    int Multiplier = 0;

    using InjectBase = RestoreableState;
    // The step factories come from the ticket sub-container; absent, the
    // steps are made directly.
    void Construct(AIFunctionTask::Factory* aiFunctionTaskFactory, AIInteractTask::Factory* aiInteractTaskFactory,
                   AIMoveToPositionTask::Factory* aiMoveToPositionTaskFactory,
                   AIWaitForOtherWorkers::Factory* aiWaitForOtherWorkersFactory,
                   AIWaitTapOnWorker::Factory* aiWaitTapOnWorkerFactory,
                   AIMoveToObjectTask::Factory* aiMoveToObjectTaskFactory,
                   AIFakeInteractTask::Factory* aiFakeInteractTaskFactory,
                   AIMoveToTicketTask::Factory* aiMoveToTicketTaskFactory, TaskManager* taskManager);

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    void OnInteractionProcessed(std::string_view eventName) override;
    bool IsProvideCustomPipeline() override { return true; }
    void ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                 bool isPrimaryMode) override;
    // Nothing to carry: the object pays out on the spot.
    std::shared_ptr<level::DropResources> GetDropResources() override;
    void Created() override;
    void SetReady(bool isSilently) override;
    void SetRestore() override;
    void TickInternal() override;

    int GetMultiplier() override { return Multiplier; }
    void SetMultiplier(int multiplier) override { Multiplier = multiplier; }

    platform::engine::Vector3 GetWorkerPosition();

private:
    void SetLookActive(platform::anim::SkeletonAnimation* look, bool flag);
    void HideInteractAnimations();
    void PlayPayoutAnimation();

    AIFunctionTask::Factory* _aiFunctionTaskFactory = nullptr;
    AIInteractTask::Factory* _aiInteractTaskFactory = nullptr;
    AIMoveToPositionTask::Factory* _aiMoveToPositionTaskFactory = nullptr;
    AIWaitForOtherWorkers::Factory* _aiWaitForOtherWorkersFactory = nullptr;
    AIWaitTapOnWorker::Factory* _aiWaitTapOnWorkerFactory = nullptr;
    AIMoveToObjectTask::Factory* _aiMoveToObjectTaskFactory = nullptr;
    AIFakeInteractTask::Factory* _aiFakeInteractTaskFactory = nullptr;
    AIMoveToTicketTask::Factory* _aiMoveToTicketTaskFactory = nullptr;
    TaskManager* _taskManager = nullptr;
};

}  // namespace level
