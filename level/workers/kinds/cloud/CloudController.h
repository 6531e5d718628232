#pragma once
// The cloud's controller: it flies straight to its target (no walk graph),
// teleports home after its work, and its teleport home shows the effect at
// both ends and carries nothing.

#include "level/workers/ai/drag/AIDragAndDropTask.h"
#include "level/workers/ai/moving/AITeleportToPositionTask.h"
#include "level/workers/worker/WorkerController.h"

namespace level {

class CloudController : public WorkerController {
public:
    using Inject = platform::di::Inject<app::IGameStateSource&, app::GamePauseManager&, AIController&,
                                        WorkerTaskFactories, ResourceManager*, save::ISaveManager*,
                                        platform::signals::SignalBus&, TaskManager*, WorkerFacade&, WorkerModel&,
                                        platform::di::Id<"HideOnExit", bool>, platform::di::Id<"GoHomeTimeout", float>,
                                        AITeleportToPositionTask::Factory&, AIDragAndDropTask::Factory&>;
    CloudController(app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager,
                    AIController& aiController, WorkerTaskFactories factories, ResourceManager* resourceManager,
                    save::ISaveManager* saveManager, platform::signals::SignalBus& signalBus, TaskManager* taskManager,
                    WorkerFacade& workerFacade, WorkerModel& model, bool hideOnExit, float goHomeTimeout,
                    AITeleportToPositionTask::Factory& aiTeleportToPositionTaskFactory,
                    AIDragAndDropTask::Factory& aiDragAndDropTaskFactory);

    // The delay is not used: the cloud is home at once.
    void GoHomeTask(float delay) override;
    void TeleportationToHome(bool force) override;

protected:
    void CustomMovementAITask(Task& task) override;

private:
    AITeleportToPositionTask::Factory& _aiTeleportToPositionTaskFactory;
    AIDragAndDropTask::Factory& _aiDragAndDropTaskFactory;
};

}  // namespace level
