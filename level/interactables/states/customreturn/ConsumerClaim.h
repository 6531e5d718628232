#pragma once
// What the first step of one delivery took from its consumer's state. The
// delivery's steps share the claim; its closing step settles it (what was
// taken stays taken, or is given back as the closing step says). A claim
// freed unsettled (the queue was reset, the worker called off or removed)
// gives everything back, so a delivery cut short never leaves its consumer
// locked: Interactable set again, a cooldown's clock running again, a
// spawner's timer at its old speed, an accumulator's announced load
// withdrawn. A state that is gone meanwhile is left alone.

#include "level/tasks/records/ResourceStack.h"
#include "platform/engine/objects/ObjectRef.h"

namespace level {

class AccumulatorState;
class BaseState;

class ConsumerClaim {
public:
    ConsumerClaim() = default;
    ConsumerClaim(const ConsumerClaim&) = delete;
    ConsumerClaim& operator=(const ConsumerClaim&) = delete;
    ~ConsumerClaim();

    // A full delivery's reserve: Interactable off, and a cooldown's clock or
    // a spawner's timer stopped. The state is remembered.
    void Reserve(BaseState& state);
    // A short delivery to a state that is no accumulator: Interactable off.
    void Lock(BaseState& state);
    // A short delivery to an accumulator: the load is announced.
    void Announce(AccumulatorState& state, const ResourceStacks& load);

    // The state Reserve remembered, while it exists.
    BaseState* Remembered() const { return _state.Get(); }
    AccumulatorState* Announced() const { return _accumulator.Get(); }

    // The closing step ran. What it does not settle itself is given back
    // now: the spawner's timer always, the rest only for a state that is no
    // longer `current` (the one the closing step acts on).
    void Settle(BaseState* current);
    bool IsSettled() const { return _settled; }

private:
    void GiveBackInteractable();
    void GiveBackTimers();
    void GiveBackAnnouncement();

    platform::engine::ObjectRef<BaseState> _state;
    bool _interactableTaken = false;
    bool _cooldownPaused = false;
    bool _spawnerPaused = false;
    float _spawnerSpeed = 1;
    platform::engine::ObjectRef<AccumulatorState> _accumulator;
    ResourceStacks _announcedTaken;
    bool _settled = false;
};

}  // namespace level
