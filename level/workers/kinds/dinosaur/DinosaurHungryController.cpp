/*
 * Runs a hungry dinosaur's cycle of work, walk home, hunger and food as steps on the AI queue.
 * RunTask queues the work for a primary or a secondary worker and ends in GoHomeTask, which leaves
 * the planning to PlanGoHome at the moment its step runs. The two sides share _isInteraction:
 * finished work sets it, and PlanGoHome reads it to choose Busy or Free for the walk and clears it
 * once it has queued the hunger. The hunger state itself lives in the IHungryProvider, which this
 * class asks and tells but does not own.
 */
#include "level/workers/kinds/dinosaur/DinosaurHungryController.h"

#include "core/logging/LogSystem.h"
#include "core/runtime/Exceptions.h"
#include "level/interactables/providers/IBalanceSettingsProvider.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/interactables/providers/IWorkerPositionProvider.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/kinds/IHungryProvider.h"
#include "level/workers/worker/WorkerSignals.h"

#include <cassert>

namespace level {

namespace {
constexpr float kMoveTypeNone = 10.0f;  // EMoveType::None
}  // namespace

DinosaurHungryController::DinosaurHungryController(
    app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager, AIController& aiController,
    WorkerTaskFactories factories, ResourceManager* resourceManager, save::ISaveManager* saveManager,
    platform::signals::SignalBus& signalBus, TaskManager* taskManager, WorkerFacade& workerFacade, WorkerModel& model,
    bool hideOnExit, float goHomeTimeout, AIWaitFoodTask::Factory& aiWaitFoodTaskFactory,
    AISecondaryInteractHungryTask::Factory& aiSecondaryInteractHungryTaskFactory,
    AIInteractHungryTask::Factory& aiInteractHungryTaskFactory, IHungryProvider& hungryProvider)
    : WorkerController(gameManager, gamePauseManager, aiController, factories, resourceManager, saveManager,
                       signalBus, taskManager, workerFacade, model, hideOnExit, goHomeTimeout),
      _aiWaitFoodTaskFactory(aiWaitFoodTaskFactory),
      _aiSecondaryInteractHungryTaskFactory(aiSecondaryInteractHungryTaskFactory),
      _aiInteractHungryTaskFactory(aiInteractHungryTaskFactory),
      _hungryProvider(hungryProvider) {
    // Replaces the value the base class was just given, so the hideOnExit argument has no effect
    // for this kind.
    _hideOnExit = true;
}

// _isInteraction starts as true, so this first trip is planned as if work had just ended: Busy on
// the walk, then hungry if targets are left.
void DinosaurHungryController::Initialize() { GoHomeTask(0.0f); }

// Picks the move type for the primary worker's walk. A MoveTypeBefore of 3 gives 3.0, while None
// (10) gives 0, as does a target without balance settings.
void DinosaurHungryController::CustomMovementAITask(Task& task) {
    float moveType = 0.0f;
    if (auto* provider = dynamic_cast<IBalanceSettingsProvider*>(&task.GetTarget())) {
        if (auto balance = provider->GetBalanceSettings()) {
            const float before = static_cast<float>(static_cast<int>(balance->MoveTypeBefore));
            if (before != kMoveTypeNone) moveType = before;
        }
    }
    Push(_factories.MoveToObject->Create(task.GetTarget().GetGameObject(), moveType, false));
}

void DinosaurHungryController::RunTask(const std::shared_ptr<Task>& task) {
    // The assert is gone in builds with NDEBUG, so callers must not hand a task to a worker that
    // is Busy or Waiting.
    assert(_model.GetWorkerState() != EWorkerState::Busy && _model.GetWorkerState() != EWorkerState::Waiting);
    // The reset comes before the new steps are pushed; done later it would hit the steps of this
    // task as well.
    _aiController.Reset();
    SetState(EWorkerState::Busy);
    FireBusy();
    _model.SetCurrentTask(task);
    const bool primary = task->IsFirstWorkerAssigned(_workerFacade);
    ITaskTarget& target = task->GetTarget();

    // A target with its own pipeline queues the work steps itself. The controller adds just the
    // status around them and the way home, and the balance settings below are not read.
    auto* interactable = dynamic_cast<IInteractableTarget*>(&target);
    if (interactable != nullptr && interactable->IsProvideCustomPipeline()) {
        SetStatus(task, ETaskStatus::Preparing);
        interactable->ProvisionCustomPipeline(_aiController, *task, _workerFacade, primary);
        // Capturing the shared_ptr keeps the task alive for as long as this step exists.
        PushFunction([this, task](IAIFacade&) {
            SetStatus(task, ETaskStatus::Finished);
            _isInteraction = true;
        });
        PushFunction([this](IAIFacade&) { GoHomeTask(_goHomeTimeout); });
        return;
    }

    // The cast is to a reference, so a target that is no IBalanceSettingsProvider throws
    // std::bad_cast instead of giving null.
    auto& balanceProvider = dynamic_cast<IBalanceSettingsProvider&>(target);
    std::shared_ptr<const BalanceSettings> balance = balanceProvider.GetBalanceSettings();
    if (!balance) throw std::invalid_argument("DinosaurHungryController: the task's target has no balance settings");
    const float interactionTime = balance->InteractionTime;
    const float interactionType = static_cast<float>(static_cast<int>(balance->InteractionType));

    // The primary worker alone moves the task's status, from Preparing through WaitingOthers and
    // Running to Finished. Secondary workers leave it untouched, so each status is set once per
    // task.
    if (primary) {
        SetStatus(task, ETaskStatus::Preparing);
        CustomMovementAITask(*task);
        PushStatus(task, ETaskStatus::WaitingOthers);
        Push(_factories.WaitForOthers->Create(task.get()));
        PushStatus(task, ETaskStatus::Running);
        Push(_aiInteractHungryTaskFactory.Create(interactionTime, interactionType, interactable, &_workerFacade,
                                                 task.get()));
        // The flag is set before GoHomeTask is queued, so the plan made there sees that work was
        // done.
        PushFunction([this, task](IAIFacade&) {
            SetStatus(task, ETaskStatus::Finished);
            _isInteraction = true;
        });
        PushFunction([this](IAIFacade&) { GoHomeTask(_goHomeTimeout); });
        return;
    }
    // A secondary worker walks with move type 0, whatever MoveTypeBefore says, and waits for the
    // others before its own interaction.
    Push(_factories.MoveToObject->Create(target.GetGameObject(), 0.0f, false));
    Push(_factories.WaitForOthers->Create(task.get()));
    Push(_aiSecondaryInteractHungryTaskFactory.Create(&_hungryProvider, interactionTime, interactionType, interactable,
                                                      &_workerFacade));
    PushFunction([this](IAIFacade&) {
        _isInteraction = true;
        GoHomeTask(_goHomeTimeout);
    });
}

void DinosaurHungryController::GoHomeTask(float /*delay*/) {
    // Planning inside a step means the home building, the hunger flag and the remaining targets
    // are read when the dinosaur is ready to leave, not when the work was queued.
    PushFunction([this](IAIFacade&) { PlanGoHome(); });
    PushFunction([this](IAIFacade&) {
        SetState(EWorkerState::Free);
        FireFree();
    });
}

// After work with targets left, the plan is Busy, walk, hungry, wait for food, Free. With no work
// since the last hunger it is Free, walk, Free. With no targets left the hunger part is skipped
// and the flag stays true, so the next walk is Busy as well.
void DinosaurHungryController::PlanGoHome() {
    // Read now: the hunger decision below clears the flag before this step runs.
    const bool afterWork = _isInteraction;
    PushFunction([this, afterWork](IAIFacade&) {
        if (afterWork) {
            SetState(EWorkerState::Busy);
            FireBusy();
        } else {
            SetState(EWorkerState::Free);
            FireFree();
        }
    });
    PushFunction([this](IAIFacade&) { _signalBus.Fire(WorkerMovingToHomeSignal{&_workerFacade}); });
    // Without a home just the walk is left out: both home signals still fire, and the hunger part
    // is still queued.
    if (_workerFacade.WorkerProviderBuilding() != nullptr) {
        Push(_factories.MoveToPosition->Create(GetWorkerPosition(), 0.0f, true));
    } else {
        core::LogSystem::Error("[DinosaurHungryController] No home building, the worker stays: " + _workerFacade.name());
    }
    PushFunction([this](IAIFacade&) { _signalBus.Fire(WorkerMovedToHomeSignal{&_workerFacade}); });
    // Hungry is queued ahead of the food wait, so the provider is already hungry when the wait
    // begins. The flag is cleared at planning time, so a second plan without new work adds no
    // second hunger.
    if (!_hungryProvider.IsAllFeed() && _isInteraction) {
        PushFunction([this](IAIFacade&) { _hungryProvider.Hungry(); });
        Push(_aiWaitFoodTaskFactory.Create(&_hungryProvider));
        _isInteraction = false;
    }
    PushFunction([this](IAIFacade&) {
        SetState(EWorkerState::Free);
        FireFree();
    });
}

void DinosaurHungryController::GoToSpawnPoint(const platform::engine::Vector3& /*position*/) {
    // The old steps are dropped first, so the way home does not queue up behind unfinished work.
    _aiController.Reset();
    GoHomeTask(0.0f);
}

void DinosaurHungryController::DragAndDrop(const platform::engine::Vector3& /*lastPosition*/) {
    throw core::NotImplementedException("DinosaurHungryController: drag and drop is not supported");
}

}  // namespace level
