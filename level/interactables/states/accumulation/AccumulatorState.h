#pragma once
// An interactable completed by deliveries. Init starts the accumulation with
// the cost of the default balance record (never restarted); PreAccumulate
// announces a load on its way (the state is not interactable until every
// announced load has arrived), Accumulate counts an arrival and, once
// nothing more is needed, finishes the interaction on its controller with
// multiplier 1. The task system reads as cost only what is neither
// delivered nor on its way; the hint shows what has still to arrive.
// CurrentStateController, when an actor controller, animates each delivery.

#include "level/interactables/providers/IAccumulatorProvider.h"
#include "level/interactables/states/accumulation/AccumulateExecutor.h"
#include "level/interactables/states/base/BaseState.h"

namespace level {

class IGoalTarget;
class StateController;

class AccumulatorState : public BaseState, public IAccumulatorProvider {
public:
    level::AccumulateExecutor AccumulateExecutor;
    // A fireworks hit delivers the whole cost instead of one unit.
    bool FireworkIncreaseAllIn = false;
    StateController* CurrentStateController = nullptr;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Init() override;
    void PreAccumulate(const ResourceStacks& stacks) override;
    void Accumulate(const ResourceStacks& stacks) override;
    // An announced load that will not arrive (its worker was called off):
    // `taken` is what its PreAccumulate took, per entry of
    // GetNeedWithoutPreAccummulateEntries.
    void CancelPreAccumulate(const ResourceStacks& taken);
    ResourceStacks GetNeedResources() override;
    ResourceStacks GetCostResources() override;
    const ResourceStacks& ReadCostResources() override;
    void OnHintShown(ui::UIHint* hint) override;
    bool TryChangeStateAfterFireworkRocketHit() override;

    level::AccumulateExecutor& GetExecutor() { return AccumulateExecutor; }

protected:
    StateController* OwnController();

    int _preaccumulatedCount = 0;
    int _accumulatedCount = 0;

private:
    // What ReadCostResources answered last (worked out on each call).
    ResourceStacks _readCost;
};

// Counts one goal event of the interactable each time the state is left.
class AccumulatorWithGoalState : public AccumulatorState {
public:
    using InjectBase = BaseState;
    void Construct(IGoalTarget* goalTarget);
    void Exit() override;
    void CountGoal();

private:
    IGoalTarget* _goalTarget = nullptr;
};

}  // namespace level
