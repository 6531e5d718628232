#include "level/tasks/goals/GoalBase.h"

#include "level/tasks/goals/GoalSignals.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace level {

GoalBase::GoalBase(platform::signals::SignalBus& signalBus, GoalTargets targets, std::string icon,
                   EGoalMultiplier multiplier, bool hidden)
    : _signalBus(signalBus),
      _goalTargets(targets),
      _aliveGoalTargets(std::move(targets)),
      _icon(std::move(icon)),
      _multiplier(multiplier),
      _hidden(hidden) {}

bool GoalBase::RemoveTarget(platform::engine::SceneObject* gameObject) { return DropTarget(gameObject); }

bool GoalBase::DropTarget(platform::engine::SceneObject* gameObject) {
    if (gameObject == nullptr) return false;
    const auto found = std::find_if(_aliveGoalTargets.begin(), _aliveGoalTargets.end(), [&](IGoalTarget* target) {
        return target->IsCountGoals() && target->GetGameObject() == gameObject;
    });
    if (found == _aliveGoalTargets.end()) return false;
    IGoalTarget* target = *found;
    std::erase(_aliveGoalTargets, target);
    return true;
}

void GoalBase::Visible(bool sendUpdate) {
    _hidden = false;
    if (sendUpdate) FireProgress();
}

void GoalBase::FireProgress() {
    _signalBus.Fire(std::make_shared<GoalProgressUpdated>(GoalProgressUpdated{this}));
}

}  // namespace level
