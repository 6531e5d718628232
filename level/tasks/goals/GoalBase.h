#pragma once
// What the three live goal kinds share: the definition's values, the targets
// and the drop rule (the first open target that may be dropped now and whose
// scene object is the given one leaves the open list with all its entries).
// Targets are held weakly: one that is destroyed stays in the counts of
// its lists, but the target lists hand out only those that still exist.

#include "level/tasks/goals/IGoal.h"
#include "level/tasks/tasks/WeakTarget.h"
#include "platform/di/IDisposable.h"

#include <functional>

namespace platform::signals {
class SignalBus;
}

namespace level {

class GoalBase : public IGoal, public platform::di::IDisposable {
public:
    bool IsCompleteTarget(IGoalTarget*) override { return false; }
    bool HasTarget(IGoalTarget*) override { return false; }
    bool RemoveTarget(platform::engine::SceneObject* gameObject) override;
    std::vector<IGoalTarget*> GetAliveGoalTargets() override { return Live(_aliveGoalTargets); }
    std::vector<IGoalTarget*> GetGoalTargets() override { return Live(_goalTargets); }
    std::string GetGoalIcon() override { return _icon; }
    std::string GetId() override { return _icon; }
    EGoalMultiplier GetGoalMultiplier() override { return _multiplier; }
    bool IsHidden() override { return _hidden; }
    void Visible(bool sendUpdate) override;

protected:
    GoalBase(platform::signals::SignalBus& signalBus, GoalTargets targets, std::string icon,
             EGoalMultiplier multiplier, bool hidden);
    using Targets = std::vector<WeakTarget<IGoalTarget>>;
    bool DropTarget(platform::engine::SceneObject* gameObject);
    // The drop rule for the target that is `target` itself (also while it is
    // being destroyed, when it has no scene object any more, or once gone).
    template <class T>
    bool DropTarget(const WeakTarget<T>& target) {
        return DropFirst([&](const WeakTarget<IGoalTarget>& open) { return open.IsSame(target); });
    }
    static bool Contains(const Targets& targets, const IGoalTarget* target);
    static std::vector<IGoalTarget*> Live(const Targets& targets);
    void FireProgress();

    platform::signals::SignalBus& _signalBus;
    Targets _goalTargets;
    Targets _aliveGoalTargets;
    std::string _icon;
    EGoalMultiplier _multiplier;
    bool _hidden;

private:
    // Drops every entry of the first open target that matches and may be
    // dropped now (a gone one may: it cannot be asked).
    bool DropFirst(const std::function<bool(const WeakTarget<IGoalTarget>&)>& matches);
};

}  // namespace level
