/*
 * Counts work time down at the speed of the task's multiplier and keeps that multiplier current.
 * StartCountdown reads it and begins to follow speed signals, through the facade's relay when that
 * accepts the step and otherwise by a subscription of its own. OnSpeedUpdated re-reads it, and
 * Unsubscribe undoes whichever route was taken.
 */
#include "level/workers/ai/working/AITimedWorkTask.h"

#include "level/tasks/tasks/Task.h"
#include "level/workers/ai/AIStepHelpers.h"
#include "level/workers/ai/working/TimedWorkSpeedRelay.h"
#include "level/workers/worker/IAIFacade.h"
#include "level/workers/worker/IWorker.h"
#include "level/workers/worker/WorkerSignals.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace level {

// The relay or the bus would otherwise keep a pointer to a destroyed step.
AITimedWorkTask::~AITimedWorkTask() { Unsubscribe(); }

bool TimedWorkSpeedRelay::Arm(platform::signals::SignalBus& bus, AITimedWorkTask& step) {
    // One relay serves one step at a time and stays with its first bus. A refusal is no error:
    // StartCountdown then subscribes directly.
    if (_step != nullptr || (_bus != nullptr && _bus != &bus)) return false;
    if (_bus == nullptr) {
        _token = bus.Subscribe<WorkerSpeedUpdatedSignal>(
            [this](const WorkerSpeedUpdatedSignal& signal) { OnSpeedUpdated(signal); });
        _bus = &bus;
    }
    _step = &step;
    return true;
}

void TimedWorkSpeedRelay::OnSpeedUpdated(const WorkerSpeedUpdatedSignal& signal) {
    if (_step != nullptr) _step->OnSpeedUpdated(signal);
}

void AITimedWorkTask::Unsubscribe() {
    if (_relay) {
        _relay->Disarm(*this);
        _relay.reset();
    } else if (_subscribed) {
        _signalBus->TryUnsubscribe<WorkerSpeedUpdatedSignal>(this, &AITimedWorkTask::OnSpeedUpdated);
    }
    _subscribed = false;
}

void AITimedWorkTask::StartCountdown() {
    _multiplier = _task != nullptr ? _task->GetTotalMultiplier() : 1.0f;
    if (_signalBus != nullptr && _signalBus->IsDeclared<WorkerSpeedUpdatedSignal>()) {
        Unsubscribe();  // a countdown started again follows once
        std::shared_ptr<TimedWorkSpeedRelay> relay = _facade != nullptr ? _facade->GetTimedWorkSpeedRelay() : nullptr;
        if (relay && relay->Arm(*_signalBus, *this)) {
            _relay = std::move(relay);
        } else {
            _signalBus->Subscribe<WorkerSpeedUpdatedSignal>(this, &AITimedWorkTask::OnSpeedUpdated);
        }
        _subscribed = true;
    }
}

bool AITimedWorkTask::CountDown() {
    // With a timeout of 3, a multiplier of 2 and frames of 0.5 seconds, each call takes off 1: 2,
    // 1, 0, then -1, so the fourth call returns true.
    _timeout -= platform::engine::Time::deltaTime() * _multiplier;
    return _timeout < 0.0f;
}

void AITimedWorkTask::OnSpeedUpdated(const WorkerSpeedUpdatedSignal& signal) {
    if (signal.MultiplierType != WorkerSpeedMultiplierType::Interact || _task == nullptr) return;
    bool mine = signal.Facade == _facade;
    // A signal about another worker counts too while this step's worker is assigned to the task,
    // because the multiplier is read from the task and not from the worker.
    if (!mine) {
        auto* worker = dynamic_cast<IWorker*>(_facade);
        mine = worker != nullptr && _task->HasAssignedWorker(*worker);
    }
    if (mine) _multiplier = _task->GetTotalMultiplier();
}

void AITimedWorkTask::StopWork(IAIFacade& aiFacade) {
    Unsubscribe();
    AITask::Stop(aiFacade);
    ai_steps::SetStaying(aiFacade);
}

}  // namespace level
