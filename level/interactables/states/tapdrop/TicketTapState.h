#pragma once
// A resource tap rewarded by its timing against the swing playing on track
// 0: a tap in the middle third of the swing gives triple, in the middle two
// thirds double, else single resources. One tap per entry: the reward
// animation plays, then the swing loops again, the controller returns to
// state 0 and the stacks times the factor drop at the state.
//
// Protocol: Init notes the swing (the animation playing now); Enter takes
// the state's provided resources as its stacks and allows a tap. A reward
// animation the data lacks is logged with the scene path and the tap is
// given back.

#include "level/interactables/states/tap/ResourceTapState.h"

#include <string>
#include <vector>

namespace level {

class TicketTapState : public ResourceTapState {
public:
    // Designer: the single, double and triple reward animations.
    std::vector<std::string> AnimationNames;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    void Init() override;
    void Enter() override;
    void SetResourceStack(const ResourceStacks& stacks, bool isAdditionalResources) override;
    void OnInteractionFinished(int multiplier) override;

    // 3, 2 or 1 for a tap at animation time `t` of a swing ending at `end`.
    static int RewardFactor(float t, float end);
    bool IsTapAllowed() const { return _allowedTap; }

private:
    void OnRewardComplete(int factor);

    std::string _initAnim;
    bool _allowedTap = false;
};

}  // namespace level
