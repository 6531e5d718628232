/*
 * Keeps two weak target lists that start out equal: the full list, which nothing here shrinks, and
 * the open list, from which targets are dropped. Both DropTarget forms end in DropFirst, which
 * decides what leaves. Dropping reports nothing by itself; a caller that wants a report must call
 * FireProgress.
 */
#include "level/tasks/goals/GoalBase.h"

#include "level/tasks/goals/GoalSignals.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace level {

namespace {

std::vector<WeakTarget<IGoalTarget>> Weak(const GoalTargets& targets) { return {targets.begin(), targets.end()}; }

}  // namespace

GoalBase::GoalBase(platform::signals::SignalBus& signalBus, GoalTargets targets, std::string icon,
                   EGoalMultiplier multiplier, bool hidden)
    : _signalBus(signalBus),
      _goalTargets(Weak(targets)),
      _aliveGoalTargets(Weak(targets)),
      _icon(std::move(icon)),
      _multiplier(multiplier),
      _hidden(hidden) {}

bool GoalBase::RemoveTarget(platform::engine::SceneObject* gameObject) { return DropTarget(gameObject); }

bool GoalBase::DropTarget(platform::engine::SceneObject* gameObject) {
    if (gameObject == nullptr) return false;
    return DropFirst([&](const WeakTarget<IGoalTarget>& open) {
        IGoalTarget* target = open.Get();
        // A target already gone cannot match here, as it has no scene object left to compare.
        return target != nullptr && target->GetGameObject() == gameObject;
    });
}

// With open entries A, B, A and A matching, both A entries go and B stays. A matching target that
// refuses through IsCountGoals is passed over and the search goes on.
bool GoalBase::DropFirst(const std::function<bool(const WeakTarget<IGoalTarget>&)>& matches) {
    const auto found = std::find_if(_aliveGoalTargets.begin(), _aliveGoalTargets.end(),
                                    [&](const WeakTarget<IGoalTarget>& open) {
                                        if (!matches(open)) return false;
                                        IGoalTarget* target = open.Get();
                                        return target == nullptr || target->IsCountGoals();
                                    });
    if (found == _aliveGoalTargets.end()) return false;
    // A copy, because erasing shifts the elements that the iterator points into.
    const WeakTarget<IGoalTarget> dropped = *found;
    std::erase_if(_aliveGoalTargets, [&](const WeakTarget<IGoalTarget>& open) { return open.IsSame(dropped); });
    return true;
}

bool GoalBase::Contains(const Targets& targets, const IGoalTarget* target) {
    return std::any_of(targets.begin(), targets.end(), [&](const WeakTarget<IGoalTarget>& t) { return t.Is(target); });
}

std::vector<IGoalTarget*> GoalBase::Live(const Targets& targets) {
    std::vector<IGoalTarget*> live;
    live.reserve(targets.size());
    for (const WeakTarget<IGoalTarget>& target : targets) {
        if (IGoalTarget* alive = target.Get()) live.push_back(alive);
    }
    return live;
}

void GoalBase::Visible(bool sendUpdate) {
    _hidden = false;
    if (sendUpdate) FireProgress();
}

void GoalBase::FireProgress() {
    // The signal carries this goal's address rather than its numbers, so they must be updated
    // before firing.
    _signalBus.Fire(std::make_shared<GoalProgressUpdated>(GoalProgressUpdated{this}));
}

}  // namespace level
