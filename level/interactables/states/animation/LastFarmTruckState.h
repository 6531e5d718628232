#pragma once
// The last state of a farm truck: reports the truck full (the free-truck
// tally and the garden beds hear it) and plays its animations one after the
// other with no delay, the last looping with LoopLatest. It never moves on
// by itself.

#include "level/interactables/states/base/BaseState.h"

#include <string>
#include <vector>

namespace level {

class LastFarmTruckState : public BaseState {
public:
    // Designer; an empty reference takes the skeletal animation on the state's object.
    platform::anim::SkeletonAnimation* SkeletonAnimation = nullptr;
    std::vector<std::string> Animations;
    bool LoopLatest = true;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Enter() override;

protected:
    void Awake() override;
};

}  // namespace level
