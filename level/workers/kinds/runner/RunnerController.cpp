/*
 * Queues a runner's single trip: announce the start, walk to a point or an interactable, announce
 * the arrival, change the interactable's state, fire the goal event if wanted, and destroy the
 * worker. The destination is chosen at the call, while the signals and the state change happen as
 * the queue reaches them. GoHomeTask has no guard against a second call; RunnerPlayingHandler
 * makes sure it calls only once.
 */
#include "level/workers/kinds/RunnerController.h"

#include "level/interactables/controller/StateController.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/view/IWorkerView.h"
#include "level/workers/worker/WorkerSignals.h"
#include "platform/engine/objects/SceneObject.h"

#include <stdexcept>

namespace level {

namespace {
constexpr float kRunMoveType = 1.0f;
}  // namespace

RunnerController::RunnerController(app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager,
                                   AIController& aiController, WorkerTaskFactories factories,
                                   ResourceManager* resourceManager, save::ISaveManager* saveManager,
                                   platform::signals::SignalBus& signalBus, TaskManager* taskManager,
                                   WorkerFacade& workerFacade, WorkerModel& model, bool hideOnExit,
                                   float goHomeTimeout, bool isCustomState, int customState)
    : WorkerController(gameManager, gamePauseManager, aiController, factories, resourceManager, saveManager, signalBus,
                       taskManager, workerFacade, model, hideOnExit, goHomeTimeout),
      _isCustomState(isCustomState),
      _customState(customState) {}

void RunnerController::GoHomeTask(float /*delay*/) {
    PushFunction([this](IAIFacade&) { _signalBus.Fire(WorkerMovingToHomeSignal{&_workerFacade}); });
    platform::engine::SceneObject* destination = nullptr;
    // The point wins when it is both switched on and set; otherwise the runner heads for the
    // interactable. With neither, the call throws.
    if (GoToTargetPoint && TargetPoint != nullptr) destination = &TargetPoint->gameObject();
    else if (TargetController != nullptr) destination = &TargetController->gameObject();
    if (destination == nullptr) throw std::invalid_argument("Need point or target for " + _workerFacade.name());
    Push(_factories.MoveToObject->Create(destination, kRunMoveType, false));
    PushFunction([this](IAIFacade&) { _signalBus.Fire(WorkerMovedToHomeSignal{&_workerFacade}); });
    // Held as an ObjectRef because the interactable can be destroyed during the walk; the state
    // change is then skipped and the remaining steps still run. It is this interactable that
    // changes state, even when the runner walked to a point.
    platform::engine::ObjectRef<StateController> target(TargetController);
    PushFunction([this, target](IAIFacade&) {
        if (StateController* controller = target.Get()) {
            if (_isCustomState) controller->SetState(_customState);
            else controller->NextState();
        }
        // Leaves this step only; the destruction below is a step of its own and happens either
        // way.
        if (!WithGoalEventEnd) return;
        auto signal = std::make_shared<GoalEventSignal>();
        IWorkerView* view = _workerFacade.GetWorkerView();
        signal->String = view != nullptr ? view->GetGoalTag() : std::string();
        signal->GoalTarget = GetGoalTarget();
        _signalBus.TryFire(GoalEventSignalPtr(std::move(signal)));
    });
    // Kept last, because the steps before it still use the worker's facade.
    PushFunction([this](IAIFacade&) { platform::engine::Object::Destroy(&_workerFacade.gameObject()); });
}

}  // namespace level
