#pragma once
// Plays one step animation of a single skeletal animation for each unit an
// accumulator counts (delivered or on its way): the k-th unit plays the
// k-th name once, then the animation holds. For a cost of one resource type
// with exactly one name per unit; the state changes of its own state count
// only, from the game state BoosterApplying (the level being prepared) on.
//
// Protocol: Construct freezes the skeletal animation on this object, finds
// the accumulating state and checks the cost against the names; any failure
// is logged and nothing is subscribed. Otherwise it subscribes the
// per-object state change and the game-state change; OnDestroy
// unsubscribes. A change with nothing left to count plays nothing (logged
// at debug level).

#include "app/flow/GameSignals.h"
#include "level/interactables/states/handlers/AccumulatorHandlerBase.h"

#include <string>
#include <vector>

namespace platform::anim {
class SkeletonAnimation;
}
namespace platform::signals {
class SignalBus;
}

namespace level {

class StateController;

class AccumulatorStepAnimationHandler : public AccumulatorHandlerBase {
public:
    // Designer: one step animation per unit of the cost.
    std::vector<std::string> _animationNameSequence;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Construct(StateController& stateController, platform::signals::SignalBus& signalBus);

    bool IsSubscribed() const { return _subscribed; }

protected:
    void OnDestroy() override;

private:
    void OnStateChanged();
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    bool Check();
    void Skip(const std::string& why);

    platform::signals::SignalBus* _signalBus = nullptr;
    StateController* _stateController = nullptr;
    platform::anim::SkeletonAnimation* _skeletonAnimation = nullptr;
    ResourceStacks _lastResources;
    ResourceStacks _targetResources;
    bool _isInit = false;
    bool _subscribed = false;
};

}  // namespace level
