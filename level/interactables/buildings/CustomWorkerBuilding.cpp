/*
 * Runs the sleep and wake cycle of a building's special worker. Tick announces the sleeping phase
 * once and clears _checkNeedToSpawn; SpawnFacade sets the flag again, so the phase can be
 * announced anew after each spawn. A finished interaction and a target controller reaching its
 * awaited state both end in OnInteractionFinished, which wakes the worker. WakeConditions narrows
 * the answers to the interaction, hint and outline queries.
 */
#include "level/interactables/buildings/CustomWorkerBuilding.h"

#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/handlers/AviabilityHandler.h"
#include "level/workers/worker/IWorker.h"
#include "level/workers/worker/WorkerController.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/transform/Transform.h"
#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"

#include <string>

namespace level {

void CustomWorkerBuilding::DescribeFields(platform::engine::FieldVisitor& fields) {
    SleepingWorkerBuilding::DescribeFields(fields);
    // The sleep object belongs to the base class but is described here, under this building's own
    // name for it; DinosaurHungryBuilding uses another name for the same field.
    fields.Field("WorkerSleepGameObject", _sleepGameObject);
    fields.Field("SpawnWorkerAfterFirstState", _spawnWorkerAfterFirstState);
    fields.Field("CustomHomePosition", _customHomePosition);
    fields.Field("WaitForTargetState", _waitForTargetState);
    fields.Field("TargetStateController", _targetStateController);
    fields.Field("TargetState", _targetState);
    fields.Field("SwitchTargetToNextStateAtEnd", SwitchTargetToNextStateAtEnd);
    fields.Field("NextStateIfZeroCost", _nextStateIfZeroCost);
}

// Falls back to the building's own position when no custom home is set.
platform::engine::Vector3 CustomWorkerBuilding::GetCustomHomePosition() const {
    return _customHomePosition != nullptr ? _customHomePosition->position() : transform().position();
}

void CustomWorkerBuilding::Initialize() {
    WorkerBuilding::Initialize();
    // From the start: a target that reaches its state before the first frame still wakes the worker.
    if (!_subscribed && _signalBus != nullptr) {
        _signalBus->Subscribe<StateChangedGlobalSignal>(this, &CustomWorkerBuilding::CheckTargetState);
        // Keeps a repeated Initialize from adding a second handler, and tells OnDestroyed whether
        // there is anything to remove. If the bus is still null the flag stays false, so a later
        // Initialize can subscribe.
        _subscribed = true;
    }
}

void CustomWorkerBuilding::Tick() {
    WorkerBuilding::Tick();
    if (_checkNeedToSpawn && _currentState == 0 && _spawnWorkerAfterFirstState) {
        // Cleared at once so that the signals go out for one tick only, not on each tick spent in
        // state 0.
        _checkNeedToSpawn = false;
        _signalBus->Fire(InteractionFinishedSignal{});
        _signalBus->Fire(InteractionFinishedGlobalSignal{this});
        ShowSleep(true);
    }
}

void CustomWorkerBuilding::OnDestroyed() {
    WorkerBuilding::OnDestroyed();
    if (_subscribed) _signalBus->TryUnsubscribe<StateChangedGlobalSignal>(this, &CustomWorkerBuilding::CheckTargetState);
}

void CustomWorkerBuilding::CheckTargetState(const StateChangedGlobalSignal& signal) {
    // The signal is global, so changes of other controllers are filtered out first; then the index
    // must equal the awaited one.
    if (signal.Controller != nullptr && signal.Controller == _targetStateController &&
        _targetStateController->GetCurrentStateIndex() == _targetState) {
        OnInteractionFinished(1);
    }
}

void CustomWorkerBuilding::OnInteractionFinished(int multiplier) {
    if (_currentState == 0 && _spawnWorkerAfterFirstState) {
        // The base gets 1 whatever multiplier came in, while the current state below gets the real
        // one: with 3 in state 0, the base sees 1 and the state sees 3.
        WorkerBuilding::OnInteractionFinished(1);
        if (_customHomePosition != nullptr) {
            IWorker* found = nullptr;
            for (IWorker* worker : _workers) {
                if (worker->GetWorkerType() == WorkerType) {
                    found = worker;
                    break;
                }
            }
            // The search serves only this message: a custom home is set, yet no worker of the type
            // exists after the base call. The wake-up goes on regardless.
            if (found == nullptr) {
                platform::log::Debug::LogError("[CustomWorkerBuilding] CustomHomePosition for worker [" +
                                               std::to_string(static_cast<int>(WorkerType)) +
                                               "] exists, but worker not found. Scene: " +
                                               platform::engine::Scenes::GetActiveScene().name());
            }
        }
    }
    if (auto* target = StateAs<IInteractableTarget>()) target->OnInteractionFinished(multiplier);
    WakeUp();
}

void CustomWorkerBuilding::SpawnFacade() {
    FeedAndPlaceWorkers();
    if (SwitchTargetToNextStateAtEnd && _targetStateController != nullptr) {
        // Workers that are not a WorkerFacade, or have no controller, are skipped and get no goal.
        for (IWorker* worker : _workers) {
            auto* facade = dynamic_cast<WorkerFacade*>(worker);
            if (WorkerController* controller = facade != nullptr ? facade->GetWorkerController() : nullptr) {
                controller->SetGoalTarget(_targetStateController);
            }
        }
    }
    _signalBus->Fire(InteractionFinishedSignal{});
    _signalBus->Fire(InteractionFinishedGlobalSignal{this});
    _checkNeedToSpawn = true;
    _signalBus->Fire(StateChangedSignal{});
    SendFsmEvent("WORKER_READY");
}

// In state 0 with _waitForTargetState, the target's index alone decides besides the base answer;
// availability and a playing animation are not asked. Otherwise all the listed conditions must
// hold. Outside state 0 both ways give false.
bool CustomWorkerBuilding::WakeConditions(bool baseAnswer) {
    if (_waitForTargetState && _currentState == 0) {
        return baseAnswer && _targetStateController != nullptr &&
               _targetStateController->GetCurrentStateIndex() == _targetState;
    }
    return baseAnswer && _currentState == 0 && _spawnWorkerAfterFirstState && IsTargetAvailable() &&
           !_whilePlayAnimation;
}

bool CustomWorkerBuilding::IsInteractable() { return WakeConditions(WorkerBuilding::IsInteractable()); }
bool CustomWorkerBuilding::IsShowingHint() { return WakeConditions(WorkerBuilding::IsShowingHint()); }
// Starts from the frozen availability, not from the base's outline answer as the two queries above
// do with theirs.
bool CustomWorkerBuilding::IsShowingOutline() { return WakeConditions(_aviabilityHandler->IsFrozenAvailable()); }

}  // namespace level
