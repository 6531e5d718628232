#pragma once
// What the two random restoreable states share: the weighted draw over a
// set's pairs and the energy-drink boost of the collecting worker.

#include "level/interactables/states/random/RestoreablePlatformRandomState.h"

#include "level/workers/worker/WorkerSpeedMultiplier.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform::signals {
class SignalBus;
}

namespace level {

class IWorker;
class StateController;
struct DropResources;

namespace random_draws {

// The first pair whose cumulative weight range holds a draw below the total
// weight; the first pair when every weight is 0 or less; an empty stack for
// no pairs.
ResourceStack Choose(const std::vector<const RestoreablePlatformRandomState::RandomPair*>& pairs,
                     const std::function<int(const RestoreablePlatformRandomState::RandomPair&)>& weight,
                     platform::random::IRandomSource& random);

// The first worker assigned to the open task on the controller, or none.
IWorker* FirstAssignedWorker(TaskManager* taskManager, StateController* controller);

// The drop of a random restoreable: its current stack (none for a meta
// resource), raised by the start-pack extra of the same type when one applies.
std::shared_ptr<DropResources> DropOfCurrent(const ResourceStack& current, bool isAdditionalResources,
                                             const std::vector<ResourceStack>& additionalResources);

// The speed boost of an energy drink lasting `seconds`.
WorkerSpeedMultiplier EnergyDrinkBoost(int seconds);

}  // namespace random_draws
}  // namespace level
