#pragma once
// Shows an accumulator's progress per resource type of its cost: each
// type's set plays the animation for the number of its units that have
// arrived. State changes count only from the game state BoosterApplying
// (the level being prepared) on.
//
// Protocol: Construct finds the accumulating state (without one: logged,
// nothing subscribed), copies its cost and subscribes the per-object state
// change and the game-state change; OnDestroy unsubscribes.

#include "app/flow/GameSignals.h"
#include "level/interactables/states/handlers/AccumulatorHandlerBase.h"
#include "level/interactables/states/handlers/AnimationResourceSet.h"

#include <vector>

namespace platform::signals {
class SignalBus;
}

namespace level {

class StateController;
struct StateChangedSignal;

class AccumulatorAnimationHandler : public AccumulatorHandlerBase {
public:
    // Designer.
    std::vector<AnimationResourceSet> _animationResourceSets;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Construct(StateController& stateController, platform::signals::SignalBus& signalBus);

    bool IsInit() const { return _isInit; }

protected:
    void OnDestroy() override;

private:
    void OnStateChanged();
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);

    platform::signals::SignalBus* _signalBus = nullptr;
    StateController* _stateController = nullptr;
    ResourceStacks _lastResources;
    ResourceStacks _targetResources;
    bool _isInit = false;
    bool _subscribed = false;
};

}  // namespace level
