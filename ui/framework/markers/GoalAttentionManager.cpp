/*
 * Keeps a list that pairs goal targets with pooled icons: goal creation adds pairs, progress
 * updates remove them and disposal empties it. Lookup is by target pointer, which keeps a target
 * from getting a second icon.
 */
#include "ui/framework/markers/GoalAttentionManager.h"

#include "level/interactables/providers/IGoalAttentionSettingsProvider.h"
#include "level/tasks/goals/IGoal.h"
#include "level/tasks/goals/IGoalTarget.h"

#include <algorithm>

namespace ui {

GoalAttentionIcon* GoalAttentionManager::IconOf(level::IGoalTarget* target) const {
    auto it = std::find_if(_instances.begin(), _instances.end(), [target](const auto& e) { return e.first == target; });
    return it == _instances.end() ? nullptr : it->second;
}

void GoalAttentionManager::OnGoalCreated(level::IGoal& goal) {
    for (level::IGoalTarget* target : goal.GetGoalTargets()) {
        auto* provider = dynamic_cast<level::IGoalAttentionSettingsProvider*>(target);
        if (provider == nullptr || IconOf(target) != nullptr) continue;
        _instances.emplace_back(target, _goalAttentionIconPool.Spawn(provider));
    }
}

void GoalAttentionManager::OnGoalProgressUpdated(level::IGoal& goal) {
    // Finished targets are gathered first, because erasing from the list while looping over it
    // would invalidate the loop's iterators.
    _tmpCompletedTargets.clear();
    for (const auto& [target, icon] : _instances) {
        if (goal.HasTarget(target) && goal.IsCompleteTarget(target)) _tmpCompletedTargets.push_back(target);
    }
    for (level::IGoalTarget* target : _tmpCompletedTargets) {
        // The search finds its pair, since these targets were just taken from the list and each is
        // there once.
        auto it = std::find_if(_instances.begin(), _instances.end(), [target](const auto& e) { return e.first == target; });
        _goalAttentionIconPool.Despawn(it->second);
        _instances.erase(it);
    }
}

void GoalAttentionManager::Dispose() {
    // The list is emptied before icons go back, so a second Dispose has nothing to return.
    auto instances = std::move(_instances);
    _instances.clear();
    for (const auto& [target, icon] : instances) _goalAttentionIconPool.Despawn(icon);
}

}  // namespace ui
