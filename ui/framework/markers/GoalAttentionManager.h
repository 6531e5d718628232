#pragma once
// Marks the map objects a goal points at with attention icons and takes each
// away once the goal counts that object done. Nothing calls it by itself: it
// subscribes to no signal (a caller hands it goals).
//
// OnGoalCreated spawns one icon per target of the goal that is an attention
// provider, in target order; a target that already has one (a target of two
// goals) keeps its one icon. OnGoalProgressUpdated despawns the icons of the
// targets that this goal has and counts complete; other goals' icons stay.
// Dispose returns every icon to the pool.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "ui/framework/markers/GoalAttentionIcon.h"

#include <map>
#include <vector>

namespace level {
class GoalManager;
class IGoal;
class IGoalTarget;
}  // namespace level

namespace ui {

class GoalAttentionManager : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<GoalAttentionIcon::Pool&, level::GoalManager*>;

    GoalAttentionManager(GoalAttentionIcon::Pool& goalAttentionIconPool, level::GoalManager* goalManager)
        : _goalAttentionIconPool(goalAttentionIconPool), _goalManager(goalManager) {}

    void Initialize() override {}
    void Dispose() override;

    void OnGoalCreated(level::IGoal& goal);
    void OnGoalProgressUpdated(level::IGoal& goal);

    std::size_t IconCount() const { return _instances.size(); }
    GoalAttentionIcon* IconOf(level::IGoalTarget* target) const;

private:
    GoalAttentionIcon::Pool& _goalAttentionIconPool;
    level::GoalManager* _goalManager;
    // In creation order, so disposal returns icons the same way each run.
    std::vector<std::pair<level::IGoalTarget*, GoalAttentionIcon*>> _instances;
    std::vector<level::IGoalTarget*> _tmpCompletedTargets;
};

}  // namespace ui
