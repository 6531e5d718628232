/*
 * Holds an interactable in its state until the stock passes the condition for each cost stack and
 * enough workers of the required type are free, then advances it. Enter subscribes to worker and
 * resource signals and checks once itself; all of these lead to CheckResources. _isCurrent gates
 * that check, and the subscriptions are released on Exit and on destruction.
 */
#include "level/interactables/states/waiting/WaitResourceCountState.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/worker/IWorker.h"
#include "level/workers/worker/WorkerSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"

#include <string>

namespace level {

void WaitResourceCountState::Construct(WorkerManager* workerManager) { _workerManager = workerManager; }

void WaitResourceCountState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("Condition", Condition);
}

void WaitResourceCountState::Enter() {
    BaseState::Enter();
    // This must be set before the check at the end of Enter, which returns at once while the flag
    // is off.
    _isCurrent = true;
    // Dropping old subscriptions first keeps a repeated Enter from handling each signal twice.
    Unsubscribe();
    if (_signalBus != nullptr) {
        auto& bus = *_signalBus;
        if (bus.IsDeclared<WorkerMovedToHomeSignal>()) {
            _movedToHome = bus.Subscribe<WorkerMovedToHomeSignal>(
                [this](const WorkerMovedToHomeSignal& s) { CheckResources(s.Worker); });
        }
        if (bus.IsDeclared<WorkerFreeSignal>()) {
            _workerFree = bus.Subscribe<WorkerFreeSignal>([this](const WorkerFreeSignal& s) { CheckResources(s.Worker); });
        }
        // A count reached without any worker event would otherwise never be seen.
        if (bus.IsDeclared<ResourceChangedSignal>()) {
            _resourceChanged =
                bus.Subscribe<ResourceChangedSignal>([this](const ResourceChangedSignal&) { CheckResources(nullptr); });
        }
    }
    // The condition may already hold with no signal to follow. The check comes last because it can
    // advance the controller, and an Exit that follows must find the new subscriptions to release
    // them.
    CheckResources(nullptr);
}

void WaitResourceCountState::Exit() {
    _isCurrent = false;
    Unsubscribe();
    BaseState::Exit();
}

// Each stack has to pass, so an empty cost is met at once. With 5 in stock and 5 in the cost,
// MoreOrEqual passes and More does not. Without a resource manager the stock reads as 0, which
// LessOrEqual accepts for a cost of 5.
bool WaitResourceCountState::IsStockMet() const {
    for (const ResourceStack& stack : BalanceSettings->Cost) {
        const std::int32_t level = _resourceManager != nullptr ? _resourceManager->GetResourceCount(stack.ResourceType) : 0;
        if (!IsConditionMet(Condition, level, stack.ResourceCount)) return false;
    }
    return true;
}

void WaitResourceCountState::CheckResources(IWorker* worker) {
    if (!_isCurrent) return;
    if (BalanceSettings == nullptr || !IsKnownCondition(static_cast<std::int32_t>(Condition))) {
        // Signals repeat this check, so the flag limits the error to one log entry per state
        // object.
        if (!_reported) {
            _reported = true;
            core::LogSystem::Error("[WaitResourceCountState] " +
                                   std::string(BalanceSettings == nullptr ? "No balance settings"
                                                                          : "Unknown condition " +
                                                                                std::to_string(static_cast<int>(Condition))) +
                                   " on " + core::GameObjectExtensions::GetScenePath(gameObject()));
        }
        return;
    }
    // Null means the check was not caused by a worker, so there is no type to filter on.
    if (worker != nullptr && worker->GetWorkerType() != BalanceSettings->WorkerType) return;
    if (!IsStockMet()) return;
    if (_workerManager == nullptr || !_workerManager->HasFreeWorkers(BalanceSettings->WorkerType, BalanceSettings->WorkerCount)) {
        return;
    }
    // Cleared before advancing, so a signal raised during the move cannot advance the controller a
    // second time.
    _isCurrent = false;
    _stateController->NextState();
}

void WaitResourceCountState::Unsubscribe() {
    _movedToHome.Reset();
    _workerFree.Reset();
    _resourceChanged.Reset();
}

void WaitResourceCountState::OnDestroy() {
    // The handlers capture this object, so they have to go before it does, even when Exit never
    // ran.
    Unsubscribe();
    BaseState::OnDestroy();
}

}  // namespace level
