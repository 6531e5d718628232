#pragma once
// A switch that sleeps in state 0 until one of its linked resource sources
// is tasked or hit by a firework rocket, then cycles through states 1..n-1
// for ever, flipping its sources between their two resource sets on every
// finished interaction.
//
// Protocol: Initialize subscribes to task-status changes and applied bonuses
// (tokens, ended with the object). State 0 is only the sleeping start:
// NextState wraps from the last state to 1.

#include "level/interactables/controller/StateController.h"
#include "platform/signals/SubscriptionToken.h"

#include <vector>

namespace level {

class ResourceTapProviderStateSwitchable;
struct TaskStatusChangedSignal;

class ResourceTapProviderStateSwitch : public StateController {
public:
    // Designer: the switchable states of other objects.
    std::vector<ResourceTapProviderStateSwitchable*> SwitchTargets;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Initialize() override;
    void NextState() override;
    void ToEndState() override {}
    void OnInteractionFinished(int multiplier) override;
    bool IsCountGoals() override;
    bool IsAvailableBonus() override;
    bool IsPathWillUnblocked() override { return false; }
    bool IsPathWillBeUnlockedDuringGameplay() override { return false; }

    void WakeUp(IStateController& controller);
    void OnTaskStatusChanged(const TaskStatusChangedSignal& signal);
    // A firework rocket hit the object; only the fireworks bonus wakes the switch.
    void OnBonusApplied(core::BonusType bonusType, platform::engine::SceneObject* target);

protected:
    void OnDestroyed() override;

private:
    platform::signals::SubscriptionToken _taskStatusChanged;
    platform::signals::SubscriptionToken _bonusApplied;
};

}  // namespace level
