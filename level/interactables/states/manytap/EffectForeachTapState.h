#pragma once
// A many-tap state that switches a row of goal effects with its taps: the
// effect at the tap's index plays and the one before it stops. With
// _skipFirstTap effect 0 plays from entry and taps move one further. With
// _forceNextStateAfterInteract it moves its controller on itself once the
// taps are done; IgnoreForwardStateController keeps the forward controller
// from advancing on its own.

#include "level/interactables/states/manytap/ManyTapState.h"

#include <vector>

namespace level {

class GoalEffectMapEntity;

class EffectForeachTapState : public ManyTapState {
public:
    // Designer.
    std::vector<GoalEffectMapEntity*> _goalEffects;
    bool _skipFirstTap = false;
    bool _resetAllEffectsOnEnter = false;
    bool _forceNextStateAfterInteract = false;
    bool IgnoreForwardStateController = false;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Enter() override;
    void Interact() override;
};

}  // namespace level
