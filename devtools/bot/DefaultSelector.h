#pragma once
// The last resort: the candidate of the highest score, the first in
// candidate order among equals (what a stable sort by score, highest first,
// puts in front). Scores: a target of an open goal 50; plain objects 0; a
// staircase down to a deeper sub-level than the shown one -1; other
// staircases -2; cooldown objects -5; random platforms (and cooldowns that
// block one) -10. None only when there are no candidates.

#include "devtools/bot/IBotObjectSelectorWithPriority.h"
#include "platform/di/Inject.h"

#include <vector>

namespace level {
class GoalManager;
class SubLevelManager;
}  // namespace level

namespace devtools {

class DefaultSelector final : public IBotObjectSelector, public IBotObjectSelectorWithPriority {
public:
    using Interfaces = platform::di::Interfaces<IBotObjectSelector, IBotObjectSelectorWithPriority>;
    using Inject = platform::di::Inject<>;

    int GetPriority() override { return Priority; }
    level::IInteractableTarget* Select(platform::di::DiContainer& level,
                                       const std::vector<level::IInteractableTarget*>& candidates) override;
    // The candidates in the order the selector ranks them (into `out`).
    void Order(platform::di::DiContainer& level, const std::vector<level::IInteractableTarget*>& candidates,
               std::vector<level::IInteractableTarget*>& out);

    int Priority = 0;

private:
    int Score(level::IInteractableTarget* candidate, level::GoalManager* goals, level::SubLevelManager* subLevels);

    struct Ranked {
        int score;
        level::IInteractableTarget* target;
    };
    std::vector<Ranked> _ranked;
};

}  // namespace devtools
