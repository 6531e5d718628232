#pragma once
// The hungry dinosaur's controller: it works like the plain worker but takes
// nothing home; after each piece of work it walks to its stand, turns hungry
// (hidden) and waits for food before it is Free again.
//
// Protocol: Initialize queues a first way home (hungry before the first task
// while targets are left). RunTask and GoHomeTask queue steps on the
// worker's queue; the home building feeds the view (IHungryProvider).

#include "level/workers/ai/waiting/AIWaitFoodTask.h"
#include "level/workers/ai/working/AIInteractHungryTask.h"
#include "level/workers/ai/working/AISecondaryInteractHungryTask.h"
#include "level/workers/worker/WorkerController.h"

namespace level {

class IHungryProvider;

class DinosaurHungryController : public WorkerController {
public:
    using Inject = platform::di::Inject<app::IGameStateSource&, app::GamePauseManager&, AIController&,
                                        WorkerTaskFactories, ResourceManager*, save::ISaveManager*,
                                        platform::signals::SignalBus&, TaskManager*, WorkerFacade&, WorkerModel&,
                                        platform::di::Id<"HideOnExit", bool>, platform::di::Id<"GoHomeTimeout", float>,
                                        AIWaitFoodTask::Factory&, AISecondaryInteractHungryTask::Factory&,
                                        AIInteractHungryTask::Factory&, IHungryProvider&>;
    DinosaurHungryController(app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager,
                             AIController& aiController, WorkerTaskFactories factories,
                             ResourceManager* resourceManager, save::ISaveManager* saveManager,
                             platform::signals::SignalBus& signalBus, TaskManager* taskManager,
                             WorkerFacade& workerFacade, WorkerModel& model, bool hideOnExit, float goHomeTimeout,
                             AIWaitFoodTask::Factory& aiWaitFoodTaskFactory,
                             AISecondaryInteractHungryTask::Factory& aiSecondaryInteractHungryTaskFactory,
                             AIInteractHungryTask::Factory& aiInteractHungryTaskFactory,
                             IHungryProvider& hungryProvider);

    void Initialize() override;
    void RunTask(const std::shared_ptr<Task>& task) override;
    // The delay is not used: the dinosaur plans its way home when the step runs.
    void GoHomeTask(float delay) override;
    // Reached by a cancel inside a teleport and by the several-worker bar's
    // button: the dinosaur walks home (a point elsewhere is no place for it).
    void GoToSpawnPoint(const platform::engine::Vector3& position) override;
    // Not supported for this kind: throws core::NotImplementedException.
    void DragAndDrop(const platform::engine::Vector3& lastPosition) override;

    bool IsInteraction() const { return _isInteraction; }

protected:
    void CustomMovementAITask(Task& task) override;

private:
    void PlanGoHome();

    AIWaitFoodTask::Factory& _aiWaitFoodTaskFactory;
    AISecondaryInteractHungryTask::Factory& _aiSecondaryInteractHungryTaskFactory;
    AIInteractHungryTask::Factory& _aiInteractHungryTaskFactory;
    IHungryProvider& _hungryProvider;
    bool _isInteraction = true;
};

}  // namespace level
