/*
 * Turns parked workers into a repeated yield of resources. The pipeline steps fill and empty
 * _workers, which decides through IsBusy whether the period runs. OnInteractionStarted and
 * OnInteractionFinished keep _currentWorkerCount, which scales the yield, picks the visible child
 * and goes to the bar. The two change in different places, so they can differ for a while. Tick
 * counts _currentTimeout down and pays out through DropResources; freezing and boosters act on it
 * through _currentMultiplier. Construct has to come before the first UpdateState, because it
 * collects the children to switch.
 */
#include "level/interactables/states/droppable/DroppableProducingProviderState.h"

#include "app/flow/IGameStateSource.h"
#include "fx/effects/resources/FXFloatingResourcesManager.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/states/several/PipelineStep.h"
#include "level/interactables/states/several/PipelineTask.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/workers/ai/AIController.h"
#include "level/workers/worker/IAIViewController.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/bars/workers/DroppableBarSignals.h"

#include <algorithm>

namespace level {

void DroppableProducingProviderState::Construct(
    TaskManager* taskManager, app::IGameStateSource* gameManager, AIFunctionTask::Factory* aiFunctionTaskFactory,
    AIMoveToPositionWithCancelCallbackTask::Factory* aiMoveToPositionWithCancelCallbackTaskFactory,
    AITeleportToPositionTask::Factory* aiTeleportToPositionTaskFactory,
    AIWaitAndFunction::Factory* aiWaitAndFunctionFactory) {
    _taskManager = taskManager;
    _gameManager = gameManager;
    _aiFunctionTaskFactory = aiFunctionTaskFactory;
    _aiMoveToPositionWithCancelCallbackTaskFactory = aiMoveToPositionWithCancelCallbackTaskFactory;
    _aiTeleportToPositionTaskFactory = aiTeleportToPositionTaskFactory;
    _aiWaitAndFunctionFactory = aiWaitAndFunctionFactory;
    // Emptied first so that a second Construct does not list the children twice. Their order
    // matters: UpdateState uses the worker count as the index.
    _childGameObjects.clear();
    auto& own = transform();
    for (int i = 0; i < own.childCount(); ++i) _childGameObjects.push_back(&own.GetChild(i).gameObject());
}

// Asks for the balance settings at each call instead of keeping a copy. Without them the period is
// 0 and GetGiveResources is empty.
float DroppableProducingProviderState::Period() {
    auto balance = GetBalanceSettings();
    return balance != nullptr ? balance->FloatParam0 : 0.0f;
}

// Hides the children, then shows the one whose index equals the count. With three children, counts
// 0, 1 and 2 show one each and 3 shows none; the range check keeps such a count from indexing past
// the list.
void DroppableProducingProviderState::UpdateState() {
    for (auto* child : _childGameObjects) child->SetActive(false);
    if (_currentWorkerCount >= 0 && _currentWorkerCount < static_cast<int>(_childGameObjects.size())) {
        _childGameObjects[_currentWorkerCount]->SetActive(true);
    }
}

// Activates the object and sets the path attachment itself rather than calling BaseState::Enter,
// so a change made there does not reach this state.
void DroppableProducingProviderState::Enter() {
    gameObject().SetActive(true);
    if (_signalBus != nullptr) {
        if (PathSettings.Attached) {
            _pathController->AttachToPath();
        } else {
            _pathController->DetachFromPath();
        }
    }
    _currentTimeout = Period();
    if (_signalBus != nullptr && _signalBus->IsDeclared<FrozenStateChangedSignal>()) {
        // Dropping the listener first keeps a repeated Enter from subscribing twice.
        _signalBus->TryUnsubscribe<FrozenStateChangedSignal>(this, &DroppableProducingProviderState::OnFrozenStateChanged);
        _signalBus->Subscribe<FrozenStateChangedSignal>(this, &DroppableProducingProviderState::OnFrozenStateChanged);
    }
    UpdateState();
}

void DroppableProducingProviderState::Exit() {
    BaseState::Exit();
    // A state left keeps no listener: a later freeze of the waypoint is not its business.
    if (_signalBus != nullptr) {
        _signalBus->TryUnsubscribe<FrozenStateChangedSignal>(this, &DroppableProducingProviderState::OnFrozenStateChanged);
    }
}

void DroppableProducingProviderState::Restart() { _currentTimeout = Period(); }

// Time outside Gameplay, or with no worker in the list, does not count. The payout needs a timeout
// below 0, not at 0: with a period of 5, a multiplier of 2 and ticks of 0.5 seconds, the fifth
// tick reaches 0 and the sixth pays. The overshoot is not carried over, as Restart sets a full
// period.
void DroppableProducingProviderState::Tick() {
    if (_gameManager != nullptr && _gameManager->GetCurrentState() != save::GameState::Gameplay) return;
    if (!IsBusy()) return;
    _currentTimeout -= platform::engine::Time::deltaTime() * _currentMultiplier;
    if (_currentTimeout >= 0) return;
    // The bar's run is closed before the payout and a new one opened after Restart, so each period
    // is a run of its own for the bar.
    if (_signalBus != nullptr) _signalBus->TryFire(ui::DroppableProducingStopSignal{this});
    DropResources();
    Restart();
    if (_signalBus != nullptr) {
        _signalBus->TryFire(ui::DroppableProducingStartSignal{this, _currentWorkerCount, Period(), _currentMultiplier});
    }
}

// Scales each Give stack by the counted workers: a stack of 2 with 3 workers yields 6.
ResourceStacks DroppableProducingProviderState::GetGiveResources() {
    ResourceStacks gives;
    auto balance = GetBalanceSettings();
    if (balance == nullptr) return gives;
    for (const ResourceStack& stack : balance->Give) gives.push_back(stack * _currentWorkerCount);
    return gives;
}

void DroppableProducingProviderState::DropResources() {
    // Computed once, so the stock and the floating effect get the same amounts.
    const ResourceStacks gives = GetGiveResources();
    if (_resourceManager != nullptr) _resourceManager->Push(gives);
    if (_fxFloatingResourcesManager != nullptr) {
        _fxFloatingResourcesManager->DropResources(transform().position(), gives, false);
    }
    PlayOnce(AudioSettings.Special1);
}

void DroppableProducingProviderState::FireChanged() {
    if (_signalBus == nullptr) return;
    _signalBus->TryFire(ui::DroppableProducingChangedSignal{this, _currentWorkerCount, Period(), _currentMultiplier});
}

void DroppableProducingProviderState::OnInteractionStarted() {
    // A worker joining others leaves the countdown alone and counts in full at the next payout,
    // however late it came. Only the first one starts a new period and a new run of the bar.
    if (_currentWorkerCount != 0) {
        ++_currentWorkerCount;
        FireChanged();
    } else {
        _isInteractaion = true;
        _currentWorkerCount = 1;
        if (_signalBus != nullptr) {
            _signalBus->TryFire(ui::DroppableProducingStartSignal{this, 1, Period(), _currentMultiplier});
        }
        _currentTimeout = Period();
        auto balance = GetBalanceSettings();
        // A copy, so the shift in z moves the effect and not the building.
        platform::engine::Vector3 at = transform().position();
        at.z -= 2;
        PlayFX(FXSettings.OnStarted, at, balance != nullptr ? balance->InteractionTime : 0.0f);
    }
    UpdateState();
}

void DroppableProducingProviderState::OnInteractionFinished(int) {
    // The count before the decrease picks the branch: 1 means the last worker is leaving and the
    // bar stops, while going from 3 to 2 only reports a change.
    const int before = _currentWorkerCount;
    --_currentWorkerCount;
    if (before == 1) {
        _isInteractaion = false;
        if (_signalBus != nullptr) _signalBus->TryFire(ui::DroppableProducingStopSignal{this});
        PlayOnce(AudioSettings.Finish);
    } else {
        FireChanged();
    }
    UpdateState();
}

void DroppableProducingProviderState::AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) {
    BaseState::AppliedBooster(settings);
    if (settings.BoosterType == core::BoosterType::Acceleration && !settings.FloatParams.empty()) {
        SetSpeedMultiplier(settings.FloatParams.front());
    }
}

void DroppableProducingProviderState::SetSpeedMultiplier(float multiplier) {
    // The requested speed is kept apart from the speed in use. A multiplier of 2 set while frozen
    // is stored but runs as 0, and takes effect on thawing.
    _speedMultiplier = multiplier;
    _currentMultiplier = _isFrozen ? 0.0f : multiplier;
}

void DroppableProducingProviderState::OnFrozenStateChanged(const FrozenStateChangedSignal& signal) {
    if (!_pathController->CheckWayPoint(signal.Point)) return;
    // The flag has to be set before the call below, which reads it to choose between 0 and the
    // stored speed.
    _isFrozen = signal.Flag;
    SetSpeedMultiplier(_speedMultiplier);
}

void DroppableProducingProviderState::ProvisionCustomPipeline(AIController& aiController, Task& task,
                                                              IAIFacade& aiFacade, bool isPrimaryMode) {
    // The steps run later, when this state may be gone, so they hold a reference that is checked
    // at each use instead of a bare this.
    platform::engine::ObjectRef<DroppableProducingProviderState> self(this);
    PipelineTask pipelineTask(_taskManager, task, aiFacade);
    // The exit is fixed now, one per provisioned worker: with three exits the workers get 0, 1, 2
    // and then 0 again.
    const platform::engine::Vector3 exit = GetWorkerExitPosition(_counter);
    ++_counter;

    aiController.PushTask(MakeStep<AIMoveToPositionWithCancelCallbackTask>(
        _aiMoveToPositionWithCancelCallbackTaskFactory, transform().position(), 0.0f,
        AIMoveToPositionWithCancelCallbackTask::Callback([pipelineTask, isPrimaryMode](IAIFacade&) {
            if (isPrimaryMode) pipelineTask.SetStatus(ETaskStatus::Cancelled);
        })));
    aiController.PushTask(
        MakeStep<AITeleportToPositionTask>(_aiTeleportToPositionTaskFactory, platform::engine::Vector2{exit.x, exit.y}));
    // Outside primary mode the steps leave the task's status untouched.
    if (isPrimaryMode) {
        aiController.PushTask(MakeStep<AIFunctionTask>(
            _aiFunctionTaskFactory, [pipelineTask](IAIFacade&) { pipelineTask.SetStatus(ETaskStatus::WaitingOthers); }));
        aiController.PushTask(MakeStep<AIFunctionTask>(
            _aiFunctionTaskFactory, [pipelineTask](IAIFacade&) { pipelineTask.SetStatus(ETaskStatus::WaitingCancel); }));
    }
    // From this step on the worker is in _workers, so IsBusy holds and Tick may count.
    aiController.PushTask(MakeStep<AIFunctionTask>(_aiFunctionTaskFactory, [self](IAIFacade& worker) {
        worker.GetViewController().SetVisibility(false);
        auto* state = self.Get();
        if (state == nullptr) return;
        state->_workers.push_back(&worker);
        if (state->_signalBus != nullptr) state->_signalBus->TryFire(StateChangedSignal{});
    }));
    AIWaitAndFunction::Action leave = [self, pipelineTask, isPrimaryMode](IAIFacade& worker) {
        if (auto* state = self.Get()) {
            auto found = std::find(state->_workers.begin(), state->_workers.end(), &worker);
            // A worker that is not in the list changes nothing, so no signal is sent for it.
            if (found != state->_workers.end()) {
                state->_workers.erase(found);
                if (state->_signalBus != nullptr) state->_signalBus->TryFire(StateChangedSignal{});
            }
        }
        if (isPrimaryMode) pipelineTask.SetStatus(ETaskStatus::Cancelled);
    };
    if (_aiWaitAndFunctionFactory != nullptr) {
        aiController.PushTask(_aiWaitAndFunctionFactory->Create(std::move(leave)));
    } else if (auto* target = dynamic_cast<IInteractableTarget*>(&task.GetTarget())) {
        aiController.PushTask(std::make_unique<AIWaitAndFunction>(std::move(leave), *target));
    }
}

}  // namespace level
