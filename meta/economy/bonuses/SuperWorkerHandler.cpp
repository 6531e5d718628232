/*
 * Applies the super-worker bonus to a level when its start signal arrives and takes it back on the
 * stop signal. Both directions walk the same two groups, the interactables that accept bonuses and
 * the workers of type Worker, and either manager may be absent without blocking the other half.
 * The shared predicate ties the two together: it finds on stop, or on a repeated start, the
 * modifier that an earlier start added.
 */
#include "meta/economy/bonuses/SuperWorkerHandler.h"

#include "level/interactables/providers/IBonusProvider.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/worker/EWorkerType.h"
#include "level/workers/worker/IWorker.h"
#include "level/workers/worker/WorkerSpeedMultiplier.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/IBonus.h"
#include "meta/economy/IBonusManager.h"
#include "platform/signals/SignalBus.h"

#include <vector>

namespace meta {

namespace {
const level::WorkerSpeedMultiplierPredicate& IsSuperWorkerModifier() {
    // Both the kind and the id must match, so Interact modifiers from other sources stay on the
    // worker when this one is removed.
    static const level::WorkerSpeedMultiplierPredicate predicate = [](const level::WorkerSpeedMultiplier& modifier) {
        return modifier.type == level::WorkerSpeedMultiplierType::Interact && modifier.id == SuperWorkerHandler::kModifierId;
    };
    return predicate;
}
}  // namespace

SuperWorkerHandler::SuperWorkerHandler(platform::signals::SignalBus& bus, level::InteractableManager* interactables,
                                       level::WorkerManager* workers, IBonusManager* bonuses,
                                       const level::ResourceStacks* stacks)
    : _bus(bus), _interactables(interactables), _workers(workers) {
    const IBonus* bonus = bonuses != nullptr ? bonuses->GetBonus(core::BonusType::SuperWorker) : nullptr;
    if (bonus != nullptr) _multiplier = bonus->BalanceSettings().Multiplier;
    // The stacks are copied, so the pointer is not needed after construction; when it is null,
    // providers receive the list as it was default-constructed.
    if (stacks != nullptr) _stacks = *stacks;
}

void SuperWorkerHandler::Initialize() {
    _start = _bus.Subscribe<StartBonusSignal>([this](const StartBonusSignal& s) {
        if (s.BonusType == core::BonusType::SuperWorker) OnStart();
    });
    _stop = _bus.Subscribe<StopBonusSignal>([this](const StopBonusSignal& s) {
        if (s.BonusType == core::BonusType::SuperWorker) OnStop();
    });
}

void SuperWorkerHandler::Dispose() {
    _start.Reset();
    _stop.Reset();
}

void SuperWorkerHandler::OnStart() {
    // Providers are told before the workers get their modifier, and a missing interactable manager
    // skips only this half.
    if (_interactables != nullptr) {
        // A copy: a target's reaction may add or remove interactables.
        const std::vector<level::IInteractableTarget*> targets = _interactables->GetInteractableTargets();
        for (level::IInteractableTarget* target : targets) {
            // The cast gives null for targets that do not implement IBonusProvider, and for a null
            // entry, so both are passed over.
            if (auto* provider = dynamic_cast<level::IBonusProvider*>(target)) {
                provider->AppliedBonus(core::BonusType::SuperWorker, _stacks);
            }
        }
    }
    if (_workers == nullptr) return;
    for (level::IWorker* worker : _workers->GetAllWorkersOnAllSubLevel()) {
        if (worker == nullptr || worker->GetWorkerType() != level::EWorkerType::Worker) continue;
        // Removing first keeps the start repeatable: without it, two starts with no stop between
        // them would add the modifier to the same worker twice.
        worker->RemoveSpeedMultiplier(IsSuperWorkerModifier());
        level::WorkerSpeedMultiplier modifier;
        modifier.type = level::WorkerSpeedMultiplierType::Interact;
        modifier.id = kModifierId;
        modifier.multiplier = _multiplier;
        worker->AddSpeedMultiplier(modifier);
    }
}

void SuperWorkerHandler::OnStop() {
    if (_interactables != nullptr) {
        // Copied for the same reason as in OnStart: RemoveBonus may change the set of
        // interactables during the walk.
        const std::vector<level::IInteractableTarget*> targets = _interactables->GetInteractableTargets();
        for (level::IInteractableTarget* target : targets) {
            if (auto* provider = dynamic_cast<level::IBonusProvider*>(target)) provider->RemoveBonus(core::BonusType::SuperWorker);
        }
    }
    if (_workers != nullptr) {
        for (level::IWorker* worker : _workers->GetAllWorkersOnAllSubLevel()) {
            if (worker == nullptr || worker->GetWorkerType() != level::EWorkerType::Worker) continue;
            // A worker that never got the modifier has no match for the predicate, so a stop
            // without a start leaves its other modifiers alone.
            worker->RemoveSpeedMultiplier(IsSuperWorkerModifier());
        }
    }
    // Fired after both loops, so listeners that recalculate do so with the providers told and the
    // modifiers gone.
    _bus.TryFire(level::PathChangedSignal{});
    _bus.TryFire(level::ResourceChangedSignal{});
}

}  // namespace meta
