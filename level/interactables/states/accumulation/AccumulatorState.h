#pragma once
// Collects delivered resources for a customer (CurrentStateController, set
// by the queue controllers together with BalanceSettings). Init loads the
// executor with the cost; each delivery counts, animates an actor customer
// and, once nothing more is needed, finishes the interaction on its own
// controller with multiplier 1.

#include "level/interactables/states/accumulation/AccumulateExecutor.h"
#include "level/interactables/states/base/BaseState.h"

namespace level {

class StateController;

class AccumulatorState : public BaseState {
public:
    StateController* CurrentStateController = nullptr;

    void Init() override;
    // A worker's delivery to the state.
    void Accumulate(const ResourceStacks& delivered);
    AccumulateExecutor& GetExecutor() { return _executor; }

private:
    AccumulateExecutor _executor;
};

}  // namespace level
