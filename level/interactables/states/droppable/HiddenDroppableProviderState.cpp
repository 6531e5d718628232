/*
 * Runs a single worker's visit to a drop spot and ties it to a neighbouring select interactable.
 * OnGameStateChanged finds that interactable, and the availability queries then depend on whether
 * it is blocked. ProvisionCustomPipeline only queues steps; when they run, the first one blocks
 * the interactable and switches the collider off. OnInteractionFinished reverses both and moves
 * the interactable on. The worker list and count are raised in the first step and lowered after
 * the interaction, so these two steps have to stay paired.
 */
#include "level/interactables/states/droppable/HiddenDroppableProviderState.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/controller/IStateController.h"
#include "level/interactables/kinds/buttons/ISelectStateProvider.h"
#include "level/interactables/states/several/PipelineStep.h"
#include "level/interactables/states/several/PipelineTask.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/workers/ai/AIController.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/worker/IAIViewController.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace level {
namespace {

// Arrival distance of a facade that is no standard worker.
constexpr float kDefaultEpsilon = 0.1f;

}  // namespace

void HiddenDroppableProviderState::Construct(TaskManager* taskManager, AIFunctionTask::Factory* aiFunctionTaskFactory,
                                             AIDragAndDropTask::Factory* aiDragAndDropTaskFactory,
                                             AIInteractTask::Factory* aiInteractTaskFactory,
                                             AIWaitAviabilityTask::Factory* aiWaitAviabilityTaskFactory) {
    _taskManager = taskManager;
    _aiFunctionTaskFactory = aiFunctionTaskFactory;
    _aiDragAndDropTaskFactory = aiDragAndDropTaskFactory;
    _aiInteractTaskFactory = aiInteractTaskFactory;
    _aiWaitAviabilityTaskFactory = aiWaitAviabilityTaskFactory;
}

void HiddenDroppableProviderState::Enter() {
    BaseState::Enter();
    if (_signalBus != nullptr && _signalBus->IsDeclared<app::GameStateChangedSignalPtr>()) {
        // The token kept here holds the subscription, and Exit replaces it with an empty one.
        _gameStateChanged = _signalBus->Subscribe<app::GameStateChangedSignalPtr>(
            [this](const app::GameStateChangedSignalPtr& signal) { OnGameStateChanged(signal); });
    }
    // May be null on an object without a collider, hence the tests wherever it is used.
    _collider = GetComponent<platform::engine::Collider2D>();
}

void HiddenDroppableProviderState::Exit() {
    BaseState::Exit();
    _gameStateChanged = {};
}

void HiddenDroppableProviderState::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    // Reacts only to the change that leaves PreGameplay; other changes keep the provider already
    // found.
    if (signal == nullptr || signal->OldGameState != save::GameState::PreGameplay) return;
    // Cleared before the search so that a failed one does not leave an earlier provider in place.
    _selectStateProvider = nullptr;
    for (WayPoint* point : _pathController->GetWayPoints()) {
        if (point == nullptr) continue;
        for (const auto& connected : point->ConnectedGameObjects) {
            platform::engine::SceneObject* object = connected.Get();
            if (object == nullptr) continue;
            // The first provider found wins, in the order of the waypoints and then of their
            // connected objects.
            if (auto* provider = object->GetComponent<ISelectStateProvider>()) {
                _selectStateProvider = provider;
                return;
            }
        }
    }
    core::LogSystem::Error("Need attach to point with fruit's flower or etc.",
                           core::GameObjectExtensions::GetScenePath(gameObject()));
}

// A missing provider counts as closed here, which makes the three queries below false whatever the
// base answers.
bool HiddenDroppableProviderState::IsSelectOpen() const {
    return _selectStateProvider != nullptr && !_selectStateProvider->IsBlocked();
}

bool HiddenDroppableProviderState::IsInteractable() { return BaseState::IsInteractable() && IsSelectOpen(); }
bool HiddenDroppableProviderState::IsAvailable() { return BaseState::IsAvailable() && IsSelectOpen(); }
bool HiddenDroppableProviderState::IsShowingOutline() { return BaseState::IsShowingOutline() && IsSelectOpen(); }

// Unlike IsSelectOpen, a missing provider gives true: the state still reports itself as a drop
// target before the search has run, although it is not interactable yet.
bool HiddenDroppableProviderState::IsDroppableState() const {
    return _selectStateProvider == nullptr || !_selectStateProvider->IsBlocked();
}

void HiddenDroppableProviderState::ProvisionCustomPipeline(AIController& aiController, Task& task,
                                                           IAIFacade& aiFacade, bool isPrimaryMode) {
    (void)isPrimaryMode;
    // The queued steps may outlive this state, so they go through a checked reference.
    platform::engine::ObjectRef<HiddenDroppableProviderState> self(this);
    PipelineTask pipelineTask(_taskManager, task, aiFacade);
    auto* standard = dynamic_cast<WorkerFacade*>(&aiFacade);
    auto* worker = dynamic_cast<IWorker*>(&aiFacade);
    // Speed, arrival distance and interaction values are read now and handed to the steps, so
    // later changes to them do not affect a pipeline already queued. A facade that is no IWorker
    // moves at speed 1.
    const float speed = worker != nullptr ? worker->GetSpeed() : 1.0f;
    const float epsilon = standard != nullptr ? standard->GetEpsilon() : kDefaultEpsilon;
    auto balance = GetBalanceSettings();
    const float interactionTime = balance != nullptr ? balance->InteractionTime : 0.0f;
    const float interactionType =
        balance != nullptr ? static_cast<float>(static_cast<int>(balance->InteractionType)) : 0.0f;
    // Null when the task's target is not an IInteractableTarget.
    auto* target = dynamic_cast<IInteractableTarget*>(&task.GetTarget());

    // Closes the spot when the worker sets out, not when the pipeline is queued. If the state is
    // gone, the step returns before touching the status.
    aiController.PushTask(MakeStep<AIFunctionTask>(_aiFunctionTaskFactory, [self, pipelineTask](IAIFacade& facade) {
        auto* state = self.Get();
        if (state == nullptr) return;
        state->_workers.push_back(&facade);
        if (auto* walker = dynamic_cast<WorkerFacade*>(&facade)) {
            if (auto* collider = walker->GetCollider()) collider->SetEnabled(false);
        }
        if (state->_collider != nullptr) state->_collider->SetEnabled(false);
        if (state->_selectStateProvider != nullptr) state->_selectStateProvider->Blocked();
        pipelineTask.SetStatus(ETaskStatus::Preparing);
        ++state->_currentWorkerCount;
    }));
    aiController.PushTask(
        MakeStep<AIDragAndDropTask>(_aiDragAndDropTaskFactory, &aiFacade, GetWorkerSpawnPosition(), speed, epsilon));
    aiController.PushTask(MakeStep<AIFunctionTask>(
        _aiFunctionTaskFactory, [pipelineTask](IAIFacade&) { pipelineTask.SetStatus(ETaskStatus::Running); }));
    // The factory comes first; without it the step is built directly, with the signal bus if there
    // is one.
    if (_aiInteractTaskFactory != nullptr) {
        aiController.PushTask(_aiInteractTaskFactory->Create(interactionTime, interactionType, target, &aiFacade, &task));
    } else if (_signalBus != nullptr) {
        aiController.PushTask(
            std::make_unique<AIInteractTask>(interactionTime, interactionType, target, &aiFacade, &task, *_signalBus));
    } else {
        aiController.PushTask(std::make_unique<AIInteractTask>(interactionTime, interactionType, target, &aiFacade, &task));
    }
    aiController.PushTask(MakeStep<AIFunctionTask>(_aiFunctionTaskFactory, [self](IAIFacade& facade) {
        // Hiding comes before the check of the state, so the worker disappears even if the state
        // no longer exists.
        facade.GetViewController().SetVisibility(false);
        auto* state = self.Get();
        if (state == nullptr) return;
        // Balances the increase made by the first step.
        --state->_currentWorkerCount;
        std::erase(state->_workers, &facade);
    }));
    // Needs no reference to the state, so the task is marked Finished even when the state is gone.
    aiController.PushTask(MakeStep<AIFunctionTask>(_aiFunctionTaskFactory, [pipelineTask](IAIFacade& facade) {
        pipelineTask.SetStatus(ETaskStatus::Finished);
        facade.GetViewController().SetVisibility(false);
    }));
    // The provider is looked at while queuing, not when the wait begins. The cast gives null when
    // there is no provider or it is not an IStateController.
    aiController.PushTask(MakeStep<AIWaitAviabilityTask>(_aiWaitAviabilityTaskFactory,
                                                         dynamic_cast<IStateController*>(_selectStateProvider)));
}

void HiddenDroppableProviderState::OnInteractionFinished(int multiplier) {
    // Reopens what the first pipeline step closed. The block is lifted before the base handling,
    // and NextState comes last, so the select interactable is already unblocked when it advances.
    if (_collider != nullptr) _collider->SetEnabled(true);
    if (_selectStateProvider != nullptr) _selectStateProvider->Unblocked();
    BaseState::OnInteractionFinished(multiplier);
    if (_selectStateProvider != nullptr) _selectStateProvider->NextState();
}

}  // namespace level
