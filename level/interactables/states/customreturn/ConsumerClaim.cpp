/*
 * Keeps a record of what a delivery changed on its consumer's state and undoes it once, through
 * Settle or, if that never ran, through the destructor. Reserve, Lock and Announce store each
 * change as a flag or a saved value. The private give-back methods clear that record before they
 * act, so a repeated call does nothing. States are held as ObjectRef, and each undo first looks
 * whether the state still exists.
 */
#include "level/interactables/states/customreturn/ConsumerClaim.h"

#include "core/logging/LogSystem.h"
#include "level/interactables/states/accumulation/AccumulatorState.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/cooldown/CooldownState.h"
#include "level/interactables/states/enemy/SpawnManyEnemyState.h"

#include <exception>
#include <string>

namespace level {

ConsumerClaim::~ConsumerClaim() {
    if (_settled) return;
    // Freed with the worker's steps, possibly while the level unloads.
    try {
        GiveBackInteractable();
        GiveBackTimers();
        GiveBackAnnouncement();
    } catch (const std::exception& e) {
        // Logged and not passed on, since an exception that leaves a destructor ends the program.
        core::LogSystem::Error(std::string("[ConsumerClaim] giving back a delivery's claim failed: ") + e.what());
    }
}

void ConsumerClaim::Reserve(BaseState& state) {
    _state = &state;
    state.Interactable = false;
    _interactableTaken = true;
    if (auto* cooldown = dynamic_cast<CooldownState*>(&state)) {
        // A cooldown already in Waiting is not recorded, so GiveBackTimers will not resume it.
        _cooldownPaused = cooldown->GetState() != CooldownState::EState::Waiting;
        cooldown->PauseTimer();
    } else if (auto* spawner = dynamic_cast<SpawnManyEnemyState*>(&state)) {
        // Saved before PauseTimer; GiveBackTimers restores it only while the requested speed reads
        // 0.
        _spawnerSpeed = spawner->GetRequestedSpeedMultiplier();
        _spawnerPaused = true;
        spawner->PauseTimer();
    }
}

void ConsumerClaim::Lock(BaseState& state) {
    _state = &state;
    state.Interactable = false;
    _interactableTaken = true;
}

void ConsumerClaim::Announce(AccumulatorState& state, const ResourceStacks& load) {
    // Has to be a copy, as the need is compared with its own value after PreAccumulate.
    const ResourceStacks before = CopyStacks(state.GetExecutor().GetNeedWithoutPreAccummulateEntries());
    state.PreAccumulate(load);
    const ResourceStacks& after = state.GetExecutor().GetNeedWithoutPreAccummulateEntries();
    _announcedTaken.clear();
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
        // A need that falls from 10 to 6 records 4, whatever the load held.
        _announcedTaken.push_back(
            ResourceStack(before[i].ResourceCount - after[i].ResourceCount, before[i].ResourceType));
    }
    _accumulator = &state;
}

void ConsumerClaim::Settle(BaseState* current) {
    if (_settled) return;
    BaseState* claimed = _state.Get();
    if (claimed != nullptr && claimed == current) {
        if (_interactableTaken) claimed->Interactable = true;
        _interactableTaken = false;
        // The clock of a cooldown that was worked stays where the work left it.
        _cooldownPaused = false;
    }
    GiveBackInteractable();
    GiveBackTimers();
    // An accumulator that is still current keeps its announcement, because the closing step hands
    // the load to it next.
    if (_accumulator.Get() != static_cast<AccumulatorState*>(nullptr) &&
        static_cast<BaseState*>(_accumulator.Get()) != current) {
        GiveBackAnnouncement();
    }
    // Set last, so that if a give-back throws, the destructor still tries what remains.
    _settled = true;
}

void ConsumerClaim::GiveBackInteractable() {
    if (!_interactableTaken) return;
    _interactableTaken = false;
    if (BaseState* state = _state.Get()) state->Interactable = true;
}

void ConsumerClaim::GiveBackTimers() {
    BaseState* state = _state.Get();
    if (_cooldownPaused) {
        _cooldownPaused = false;
        if (auto* cooldown = dynamic_cast<CooldownState*>(state)) cooldown->ResumeTimer();
    }
    if (_spawnerPaused) {
        _spawnerPaused = false;
        // Only while nothing else has set the speed since (another delivery, a bonus).
        auto* spawner = dynamic_cast<SpawnManyEnemyState*>(state);
        if (spawner != nullptr && spawner->GetRequestedSpeedMultiplier() == 0) spawner->SetSpeedMultiplier(_spawnerSpeed);
    }
}

void ConsumerClaim::GiveBackAnnouncement() {
    AccumulatorState* accumulator = _accumulator.Get();
    _accumulator.Reset();
    if (accumulator != nullptr) accumulator->CancelPreAccumulate(_announcedTaken);
}

}  // namespace level
