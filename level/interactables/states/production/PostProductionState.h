#pragma once
// The post-production state of a production building. Enter plays its Finish
// clip and waits for any animation of the skeletal animation on its own
// object to complete, then fires ProductionBuilding_PostProductionFinishedSignal
// with its object. Without an animation to wait for it fires on its first
// tick instead, so the building does not stall. Exit drops the wait.

#include "level/interactables/states/base/BaseState.h"

#include <memory>

namespace level::ProductionBuilding::States {

class PostProductionState : public level::BaseState {
public:
    void Enter() override;
    void Tick() override;
    void Exit() override;

    void OnPostProductionAnimationComplete();

protected:
    platform::anim::SkeletonAnimation* _postProductionAnimation = nullptr;
    // Shared with the completion callback; cleared on Exit.
    std::shared_ptr<bool> _waiting;
    bool _finishOnTick = false;
};

}  // namespace level::ProductionBuilding::States
