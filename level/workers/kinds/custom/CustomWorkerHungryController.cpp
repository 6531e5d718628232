/*
 * Runs a worker whose home can be replaced by a custom point. Initialize queues the first way
 * home, and GoHomeTask does the rest in two stages: a wait, then a step that queues the walk, the
 * arrival and the release. The home overrides supply the place, and the goal target, if set, is
 * advanced on arrival.
 */
#include "level/workers/kinds/custom/CustomWorkerHungryController.h"

#include "level/interactables/controller/StateController.h"
#include "level/interactables/providers/IBalanceSettingsProvider.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/worker/WorkerSignals.h"
#include "platform/engine/objects/SceneObject.h"

namespace level {

using platform::engine::SceneObject;
using platform::engine::Vector3;

namespace {
constexpr float kMoveTypeNone = 10.0f;  // EMoveType::None
constexpr float kFirstWayHomeDelay = 0.5f;
}  // namespace

CustomWorkerHungryController::CustomWorkerHungryController(
    app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager, AIController& aiController,
    WorkerTaskFactories factories, ResourceManager* resourceManager, save::ISaveManager* saveManager,
    platform::signals::SignalBus& signalBus, TaskManager* taskManager, WorkerFacade& workerFacade, WorkerModel& model,
    bool hideOnExit, float goHomeTimeout, IHungryProvider& hungryProvider, bool needFeed)
    : WorkerController(gameManager, gamePauseManager, aiController, factories, resourceManager, saveManager, signalBus,
                       taskManager, workerFacade, model, hideOnExit, goHomeTimeout),
      _hungryProvider(hungryProvider),
      _needFeed(needFeed) {}

void CustomWorkerHungryController::Initialize() {
    // It never carries anything home.
    _isReturnHome = false;
    // Only queues the steps; the home point is read after the delay, so a CustomHomePosition
    // written within this half second still counts.
    GoHomeTask(kFirstWayHomeDelay);
}

// This and the two overrides below follow the same order, custom point first. Keep them in step,
// or the home's object and its positions would name different places.
Vector3 CustomWorkerHungryController::GetHomePosition() const {
    if (SceneObject* home = CustomHomePosition.Get()) return home->transform().position();
    return WorkerController::GetHomePosition();
}

SceneObject* CustomWorkerHungryController::GetHomeGameObject() const {
    if (SceneObject* home = CustomHomePosition.Get()) return home;
    return WorkerController::GetHomeGameObject();
}

Vector3 CustomWorkerHungryController::GetWorkerPosition() {
    if (SceneObject* home = CustomHomePosition.Get()) return home->transform().position();
    return WorkerController::GetWorkerPosition();
}

void CustomWorkerHungryController::CustomMovementAITask(Task& task) {
    // Zero is the fallback when the target provides no balance settings or its move type is None.
    // In Preparing a MoveTypeBefore of 2 gives 2.0, while 10 leaves 0; other statuses use
    // MoveType.
    float moveType = 0.0f;
    if (auto* provider = dynamic_cast<IBalanceSettingsProvider*>(&task.GetTarget())) {
        if (auto balance = provider->GetBalanceSettings()) {
            const auto chosen = task.GetStatus() == ETaskStatus::Preparing ? balance->MoveTypeBefore : balance->MoveType;
            const float value = static_cast<float>(static_cast<int>(chosen));
            if (value != kMoveTypeNone) moveType = value;
        }
    }
    Push(_factories.MoveToObject->Create(task.GetTarget().GetGameObject(), moveType, false));
}

void CustomWorkerHungryController::GoHomeTask(float delay) {
    Push(_factories.Timeout->Create(delay));
    // The steps inside are queued when this one runs, so the home position and the goal target are
    // those after the wait, not those at the call.
    PushFunction([this](IAIFacade&) {
        if (!_needFeed) _hungryProvider.Feed();
        PushFunction([this](IAIFacade&) {
            SetState(EWorkerState::Busy);
            FireBusy();
        });
        PushFunction([this](IAIFacade&) { _signalBus.Fire(WorkerMovingToHomeSignal{&_workerFacade}); });
        Push(_factories.MoveToPosition->Create(GetHomePosition(), 0.0f, true));
        PushFunction([this](IAIFacade&) { _signalBus.Fire(WorkerMovedToHomeSignal{&_workerFacade}); });
        if (GetGoalTarget() != nullptr) {
            PushFunction([this](IAIFacade&) {
                // The target is read again, as it may have changed during the walk; a null or a
                // target of another class is not advanced. Clearing it keeps the next way home
                // from advancing it a second time.
                if (auto* controller = dynamic_cast<StateController*>(GetGoalTarget())) controller->NextState();
                SetGoalTarget(nullptr);
            });
        }
        PushFunction([this](IAIFacade&) {
            // The state is set before the event, so listeners already see a free worker.
            SetState(EWorkerState::Free);
            FireFree();
        });
    });
    PushFunction([this](IAIFacade&) {
        SetState(EWorkerState::Free);
        FireFree();
    });
}

}  // namespace level
