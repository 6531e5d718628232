#pragma once
// The linear interactable: after each finished work it steps to its next
// state, unless the state is one of the kinds that step on their own terms
// (tap-switch, to-next-state, repeat, effect-per-tap told to ignore the
// forward step, and a custom-return state that is not the last). On
// reaching its last state it can be drawn one layer lower, behind the
// objects around it. The base of most controller kinds.

#include "level/interactables/controller/StateController.h"

namespace level {

class ForwardStateController : public StateController {
public:
    // Designer; on reaching the last state the entity's Layer goes one down.
    bool LastStateOnDownLayer = true;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    void NextState() override;
    // Steps until the last state (or a state that is not interactable), then
    // once more when the object is still interactable, which removes it.
    void ToEndState() override;
    void OnInteractionFinished(int multiplier) override;
    // Counts only once nothing can be done at the object any more.
    bool IsCountGoals() override;
    bool IsAvailableBonus() override;
    bool IsPathWillUnblocked() override;
    bool IsPathWillBeUnlockedDuringGameplay() override;
};

}  // namespace level
