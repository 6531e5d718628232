/*
 * Builds the cloud's movements as steps on the AI queue. Each method works out its positions at
 * the call and pushes steps that run later, in order, so signals, state changes and the building's
 * intake happen when the queue reaches them. The steps capture this, so the controller must live
 * as long as they can still run.
 */
#include "level/workers/kinds/cloud/CloudController.h"

#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/worker/WorkerSignals.h"
#include "platform/engine/objects/SceneObject.h"

namespace level {

using platform::engine::Vector3;

namespace {
// Applied to the movement speed only between the first and last step of TeleportationToHome.
constexpr float kTeleportMultiplier = 100.0f;
}  // namespace

CloudController::CloudController(app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager,
                                 AIController& aiController, WorkerTaskFactories factories,
                                 ResourceManager* resourceManager, save::ISaveManager* saveManager,
                                 platform::signals::SignalBus& signalBus, TaskManager* taskManager,
                                 WorkerFacade& workerFacade, WorkerModel& model, bool hideOnExit, float goHomeTimeout,
                                 AITeleportToPositionTask::Factory& aiTeleportToPositionTaskFactory,
                                 AIDragAndDropTask::Factory& aiDragAndDropTaskFactory)
    : WorkerController(gameManager, gamePauseManager, aiController, factories, resourceManager, saveManager, signalBus,
                       taskManager, workerFacade, model, hideOnExit, goHomeTimeout),
      _aiTeleportToPositionTaskFactory(aiTeleportToPositionTaskFactory),
      _aiDragAndDropTaskFactory(aiDragAndDropTaskFactory) {}

void CloudController::CustomMovementAITask(Task& task) {
    platform::engine::SceneObject* target = task.GetTarget().GetGameObject();
    // A target without a scene object gives the cloud's own position, so the step is still queued
    // but has nowhere to go. The position is taken now: a target that moves later is not followed.
    const Vector3 at = target != nullptr ? target->transform().position() : _workerFacade.transform().position();
    Push(_aiDragAndDropTaskFactory.Create(&_workerFacade, at, _workerFacade.GetSpeed(), _workerFacade.GetEpsilon()));
}

void CloudController::GoHomeTask(float /*delay*/) {
    const Vector3 stand = GetWorkerPosition();
    // The two signals must enclose the teleport, and the building takes the cloud in last, once it
    // stands at its place.
    PushFunction([this](IAIFacade&) { _signalBus.Fire(WorkerMovingToHomeSignal{&_workerFacade}); });
    Push(_aiTeleportToPositionTaskFactory.Create(platform::engine::Vector2(stand.x, stand.y)));
    PushFunction([this](IAIFacade&) { _signalBus.Fire(WorkerMovedToHomeSignal{&_workerFacade}); });
    PushFunction([this](IAIFacade&) {
        // The home is looked up again when the step runs, as it may have changed since the call;
        // with none the cloud is simply not taken in.
        if (IWorkerProviderBuilding* home = _workerFacade.WorkerProviderBuilding()) home->WorkerEnter(_workerFacade);
    });
}

void CloudController::TeleportationToHome(bool force) {
    // Unless forced, a cloud whose home can be reached by path stays as it is. This comes before
    // Reset, so its queued tasks are left alone. A missing home, or one that is no task target,
    // makes the cast null and the teleport goes ahead.
    if (!force && _taskManager != nullptr) {
        auto* homeTarget = dynamic_cast<ITaskTarget*>(_workerFacade.WorkerProviderBuilding());
        if (homeTarget != nullptr && _taskManager->CheckPathAvailable(*homeTarget, &_workerFacade)) return;
    }
    _aiController.Reset();
    // The head removed after a step that started this teleport from inside the queue.
    PushFunction([](IAIFacade&) {});
    PushFunction([this](IAIFacade&) {
        SetState(EWorkerState::Busy);
        // The effect is asked for before the view is hidden here, and after it is shown again in
        // the last step.
        _workerFacade.GetViewController().ShowTeleportationEffect();
        _workerFacade.GetViewController().SetVisibility(false);
        _workerFacade.AddSpeedMultiplier({WorkerSpeedMultiplierType::Movement, "teleport", kTeleportMultiplier, false, 0.0f});
    });
    Push(_factories.MoveToPosition->Create(GetWorkerPosition(), 0.0f, true));
    // Undoes the first step, so the two must change together: the type and id have to match the
    // multiplier added there, or the cloud keeps its hundredfold speed. FireFree comes last, so
    // listeners find the cloud free, visible and at its usual speed.
    PushFunction([this](IAIFacade&) {
        SetState(EWorkerState::Free);
        _workerFacade.RemoveSpeedMultiplier([](const WorkerSpeedMultiplier& m) {
            return m.type == WorkerSpeedMultiplierType::Movement && m.id == "teleport";
        });
        _workerFacade.GetViewController().SetVisibility(true);
        _workerFacade.GetViewController().ShowTeleportationEffect();
        FireFree();
    });
}

}  // namespace level
