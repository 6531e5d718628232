/*
 * Turns the start and stop signals of one bonus type into a speed change on workers. The
 * constructor copies the multiplier, Initialize opens the two subscriptions and Dispose closes
 * them, so signals act only between those two calls. OnStart and OnStop walk the same worker list
 * with the same type filter and share one predicate, which is how a stop finds what a start added.
 */
#include "meta/economy/bonuses/AccelerationBonusHandler.h"

#include "level/workers/manager/WorkerManager.h"
#include "level/workers/worker/EWorkerType.h"
#include "level/workers/worker/IWorker.h"
#include "level/workers/worker/WorkerSpeedMultiplier.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/IBonus.h"
#include "meta/economy/IBonusManager.h"
#include "platform/signals/SignalBus.h"

#include <string>

namespace meta {

namespace {
// The type and the id must both match, so movement modifiers that other code added under other ids
// stay on the worker.
const level::WorkerSpeedMultiplierPredicate& IsAccelerationModifier() {
    static const level::WorkerSpeedMultiplierPredicate predicate = [](const level::WorkerSpeedMultiplier& modifier) {
        return modifier.type == level::WorkerSpeedMultiplierType::Movement &&
               modifier.id == AccelerationBonusHandler::kModifierId;
    };
    return predicate;
}
}  // namespace

AccelerationBonusHandler::AccelerationBonusHandler(platform::signals::SignalBus& bus, level::WorkerManager* workers,
                                                   IBonusManager* bonuses)
    : _bus(bus), _workers(workers) {
    // The bonus is used only here and its pointer is not kept, since the manager destroys its
    // bonus objects at each load.
    const IBonus* bonus = bonuses != nullptr ? bonuses->GetBonus(core::BonusType::Acceleration) : nullptr;
    if (bonus != nullptr) _multiplier = bonus->BalanceSettings().Multiplier;
}

void AccelerationBonusHandler::Initialize() {
    _start = _bus.Subscribe<StartBonusSignal>([this](const StartBonusSignal& s) {
        if (s.BonusType == core::BonusType::Acceleration) OnStart();
    });
    _stop = _bus.Subscribe<StopBonusSignal>([this](const StopBonusSignal& s) {
        if (s.BonusType == core::BonusType::Acceleration) OnStop();
    });
}

void AccelerationBonusHandler::Dispose() {
    _start.Reset();
    _stop.Reset();
}

void AccelerationBonusHandler::OnStart() {
    if (_workers == nullptr) return;
    for (level::IWorker* worker : _workers->GetAllWorkersOnAllSubLevel()) {
        if (worker == nullptr || worker->GetWorkerType() != level::EWorkerType::Worker) continue;
        // A restart replaces the running modifier rather than stacking a refused second one.
        worker->RemoveSpeedMultiplier(IsAccelerationModifier());
        level::WorkerSpeedMultiplier modifier;
        modifier.type = level::WorkerSpeedMultiplierType::Movement;
        modifier.id = kModifierId;
        modifier.multiplier = _multiplier;
        worker->AddSpeedMultiplier(modifier);
    }
}

void AccelerationBonusHandler::OnStop() {
    if (_workers == nullptr) return;
    // Workers who arrived after the start are visited too, though OnStart gave them no modifier.
    for (level::IWorker* worker : _workers->GetAllWorkersOnAllSubLevel()) {
        if (worker == nullptr || worker->GetWorkerType() != level::EWorkerType::Worker) continue;
        worker->RemoveSpeedMultiplier(IsAccelerationModifier());
    }
}

}  // namespace meta
