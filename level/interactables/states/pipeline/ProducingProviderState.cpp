/*
 * Queues the steps that bring workers into a producing interactable, and runs the timer that drops
 * resources while it is occupied. The two halves meet in _currentState: the primary worker's step
 * sets it to Busy, Tick counts down only in that phase, and the last queued step holds each worker
 * until it ends. Starting and finishing an interaction fire producing signals and effects but
 * leave the phase alone. Enter prepares the path, the timer and the frozen-state subscription,
 * which OnDestroy removes.
 */
#include "level/interactables/states/pipeline/ProducingProviderState.h"

#include "app/flow/IGameStateSource.h"
#include "fx/effects/player/FXPlayer.h"
#include "level/interactables/states/several/PipelineStep.h"
#include "level/interactables/states/several/PipelineTask.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/workers/ai/AIController.h"
#include "level/workers/worker/IAIFacade.h"
#include "level/workers/worker/IAIViewController.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/bars/producing/WorkerProducingSignals.h"

namespace level {

using platform::engine::Vector3;

void ProducingProviderState::Construct(AIFunctionTask::Factory* aiFunctionTaskFactory,
                                       AIInteractTask::Factory* aiInteractTaskFactory,
                                       AIMoveToObjectTask::Factory* aiMoveToObjectTaskFactory,
                                       AISecondaryInteractTask::Factory* aiSecondaryInteractTaskFactory,
                                       AIWaitForOtherWorkers::Factory* aiWaitForOtherWorkersFactory,
                                       AIWaitWhileBusyTask::Factory* aiWaitWhileBusyTaskFactory,
                                       TaskManager* taskManager) {
    _aiFunctionTaskFactory = aiFunctionTaskFactory;
    _aiInteractTaskFactory = aiInteractTaskFactory;
    _aiMoveToObjectTaskFactory = aiMoveToObjectTaskFactory;
    _aiSecondaryInteractTaskFactory = aiSecondaryInteractTaskFactory;
    _aiWaitForOtherWorkersFactory = aiWaitForOtherWorkersFactory;
    _aiWaitWhileBusyTaskFactory = aiWaitWhileBusyTaskFactory;
    _taskManager = taskManager;
}

void ProducingProviderState::ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                                     bool isPrimaryMode) {
    // Captured by value in the steps below, since they run long after this method has returned.
    PipelineTask pipelineTask(_taskManager, task, aiFacade);
    // The steps may outlive this state, so they hold a reference that is tested before use, not a
    // plain this.
    platform::engine::ObjectRef<ProducingProviderState> self = this;
    // Comes before the walk, so that a worker still hidden from an earlier stay is seen walking
    // in.
    aiController.PushTask(MakeStep<AIFunctionTask>(
        _aiFunctionTaskFactory, AIFunctionTask::Action([](IAIFacade& facade) { facade.GetViewController().SetVisibility(true); })));
    aiController.PushTask(MakeStep<AIMoveToObjectTask>(_aiMoveToObjectTaskFactory, &gameObject(),
                                                       static_cast<float>(EMoveType::Empty), false));
    aiController.PushTask(MakeStep<AIFunctionTask>(
        _aiFunctionTaskFactory,
        AIFunctionTask::Action([pipelineTask](IAIFacade&) { pipelineTask.SetStatus(ETaskStatus::WaitingOthers); })));
    aiController.PushTask(MakeStep<AIWaitForOtherWorkers>(_aiWaitForOtherWorkersFactory, &task));
    // Only one worker makes the change to Busy, however many share the task. It sits behind the
    // wait for co-workers, so production does not start while that wait is still going on.
    if (isPrimaryMode) {
        aiController.PushTask(MakeStep<AIFunctionTask>(
            _aiFunctionTaskFactory, AIFunctionTask::Action([pipelineTask, self](IAIFacade&) {
                pipelineTask.SetStatus(ETaskStatus::WaitingCancel);
                if (auto* state = self.Get()) state->SetBusy();
            })));
    }
    // Without a factory the step is built directly and needs the state controller as an
    // interaction target. If the controller is not one, no waiting step is queued.
    if (_aiWaitWhileBusyTaskFactory != nullptr) {
        aiController.PushTask(_aiWaitWhileBusyTaskFactory->Create(this));
    } else if (auto* target = dynamic_cast<IInteractableTarget*>(&_stateController.Get())) {
        aiController.PushTask(std::make_unique<AIWaitWhileBusyTask>(this, *target));
    }
}

void ProducingProviderState::Enter() {
    gameObject().SetActive(true);
    // Without a signal bus the path attachment is left as it is.
    if (_signalBus != nullptr) {
        if (PathSettings.Attached) {
            _pathController->AttachToPath();
        } else {
            _pathController->DetachFromPath();
        }
    }
    Restart();
    if (_signalBus != nullptr && _signalBus->IsDeclared<FrozenStateChangedSignal>()) {
        // Unsubscribing first keeps a repeated Enter from leaving two subscriptions, which would
        // deliver each frozen-state change twice.
        _signalBus->TryUnsubscribe<FrozenStateChangedSignal>(this, &ProducingProviderState::OnFrozenStateChanged);
        _signalBus->Subscribe<FrozenStateChangedSignal>(this, &ProducingProviderState::OnFrozenStateChanged);
    }
}

void ProducingProviderState::Tick() {
    // Time stands still outside gameplay. With no game manager this test is skipped and the timer
    // runs regardless.
    if (_gameManager != nullptr && _gameManager->GetCurrentState() != save::GameState::Gameplay) return;
    if (_currentState != EState::Busy) return;
    // The multiplier speeds up the countdown, not the yield: with 10 seconds left and a multiplier
    // of 2, a 0.1 second frame takes off 0.2, so the drop comes after about 5 seconds.
    _currentTimeout -= platform::engine::Time::deltaTime() * _currentMultiplier;
    // Exactly zero still waits; the drop comes on the first tick that goes below it.
    if (_currentTimeout >= 0) return;
    // Stop closes the finished cycle before Start announces the next, so listeners see them as a
    // pair. Restart stands between them to begin the new countdown.
    if (_signalBus != nullptr) _signalBus->TryFire(ui::WorkerProducingStopSignal{this});
    DropResources();
    Restart();
    if (_signalBus != nullptr) _signalBus->TryFire(ui::WorkerProducingStartSignal{this, Period(), _currentMultiplier});
}

void ProducingProviderState::OnInteractionStarted() {
    _isInteractaion = true;
    if (_signalBus != nullptr) _signalBus->TryFire(ui::WorkerProducingStartSignal{this, Period(), _currentMultiplier});
    Restart();
    if (_fxPlayer != nullptr && !FXSettings.OnStarted.empty()) {
        auto balance = GetBalanceSettings();
        // A duration of -1 is passed when there is no balance to take the interaction time from.
        _fxPlayer->Play(FXSettings.OnStarted, transform().position() - Vector3(0, 0, 2),
                        balance != nullptr ? balance->InteractionTime : -1.0f);
    }
}

void ProducingProviderState::OnInteractionFinished(int multiplier) {
    (void)multiplier;
    // Nothing is dropped here, because Tick has already paid out each completed period. An
    // unfinished period yields nothing.
    _isInteractaion = false;
    if (_signalBus != nullptr) _signalBus->TryFire(ui::WorkerProducingStopSignal{this});
    PlayOnce(AudioSettings.Finish);
}

void ProducingProviderState::OnDestroy() {
    if (_signalBus != nullptr) _signalBus->TryUnsubscribe<FrozenStateChangedSignal>(this, &ProducingProviderState::OnFrozenStateChanged);
    ResourceProviderState::OnDestroy();
}

}  // namespace level
