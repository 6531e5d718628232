/*
 * Ranks tap candidates by one integer score and offers the result in two forms: Select returns
 * only the winner, Order writes out the whole ranking. Both resolve the goal and sub-level
 * managers once per call and hand them, possibly null, to Score, so a level without them still
 * gets a ranking. Both must treat equal scores alike, or Select's choice would stop being the
 * front of Order's list.
 */
#include "devtools/bot/DefaultSelector.h"

#include "devtools/bot/BotCasts.h"
#include "level/interactables/kinds/cooldown/CooldownStateController.h"
#include "level/interactables/states/random/RestoreablePlatformRandomState.h"
#include "level/interactables/states/waiting/BlockObjectToggleState.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/goals/IGoal.h"
#include "level/tasks/goals/IGoalTarget.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/workers/teleports/StaircaseBuildingEntity.h"
#include "level/workers/teleports/StaircaseEntity.h"
#include "platform/di/DiContainer.h"

#include <algorithm>

namespace devtools {

namespace {

// Must stay above every other value Score returns, because Select stops at the first candidate
// that reaches it.
constexpr int kDefaultGoalScore = 50;

// Looks through all the controller's states, not just the current one; nullptr when none is of
// this kind.
level::BlockObjectToggleState* DefaultSelectorFirstBlocker(level::StateController& controller) {
    for (level::IState* state : controller.GetStates()) {
        if (auto* blocker = bot_casts::AsKind<level::BlockObjectToggleState>(state)) return blocker;
    }
    return nullptr;
}

}  // namespace

// The first check that matches decides, so their order matters: a random platform that an open
// goal targets scores 50, not -10.
int DefaultSelector::Score(level::IInteractableTarget* candidate, level::GoalManager* goals,
                           level::SubLevelManager* subLevels) {
    using bot_casts::As;
    if (auto* goalTarget = As<level::IGoalTarget>(candidate); goalTarget != nullptr && goals != nullptr) {
        for (level::IGoal* goal : goals->GetAllGoals()) {
            if (goal != nullptr && !goal->IsComplete() && goal->HasTarget(goalTarget)) return kDefaultGoalScore;
        }
    }
    if (bot_casts::CurrentStateAs<level::RestoreablePlatformRandomState>(candidate) != nullptr) return -10;
    if (auto* cooldown = As<level::CooldownStateController>(candidate)) {
        level::BlockObjectToggleState* blocker = DefaultSelectorFirstBlocker(*cooldown);
        if (blocker == nullptr) return -5;
        level::StateController* blocked = blocker->_targetObject.Get();
        if (blocked != nullptr &&
            bot_casts::AsKind<level::RestoreablePlatformRandomState>(blocked->GetCurrentState()) != nullptr) {
            return -10;
        }
        return -5;
    }
    if (As<level::StaircaseBuildingEntity>(candidate) != nullptr) return -2;
    if (auto* staircase = As<level::StaircaseEntity>(candidate)) {
        // Without a sub-level manager the main level counts as shown. The enum values are compared
        // as depths: with 1 shown, a staircase to 2 gets -1, one to 0 or 1 gets -2.
        const level::ESubLevelType shown = subLevels != nullptr ? subLevels->GetSubLevelType() : level::ESubLevelType::Main;
        return static_cast<int>(staircase->TargetSubLevel()) > static_cast<int>(shown) ? -1 : -2;
    }
    return 0;
}

void DefaultSelector::Order(platform::di::DiContainer& level, const std::vector<level::IInteractableTarget*>& candidates,
                            std::vector<level::IInteractableTarget*>& out) {
    auto* goals = level.TryResolve<level::GoalManager>();
    auto* subLevels = level.TryResolve<level::SubLevelManager>();
    _ranked.clear();
    for (level::IInteractableTarget* candidate : candidates) _ranked.push_back({Score(candidate, goals, subLevels), candidate});
    std::stable_sort(_ranked.begin(), _ranked.end(), [](const Ranked& a, const Ranked& b) { return a.score > b.score; });
    // Cleared only after the candidates are copied into _ranked, so the same vector may serve as
    // input and output.
    out.clear();
    for (const Ranked& ranked : _ranked) out.push_back(ranked.target);
}

level::IInteractableTarget* DefaultSelector::Select(platform::di::DiContainer& level,
                                                    const std::vector<level::IInteractableTarget*>& candidates) {
    auto* goals = level.TryResolve<level::GoalManager>();
    auto* subLevels = level.TryResolve<level::SubLevelManager>();
    // The front of the stable order: the first of the highest score.
    level::IInteractableTarget* best = nullptr;
    int bestScore = 0;
    for (level::IInteractableTarget* candidate : candidates) {
        const int score = Score(candidate, goals, subLevels);
        // The null test lets the first candidate win even with a negative score, and the strict
        // comparison keeps the earlier of equals: -5, -2, -2 picks the second.
        if (best == nullptr || score > bestScore) {
            best = candidate;
            bestScore = score;
            if (score == kDefaultGoalScore) break;  // nothing ranks above an open goal's target
        }
    }
    return best;
}

}  // namespace devtools
