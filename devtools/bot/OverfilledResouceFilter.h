#pragma once
// Resources the level already holds enough of: a provider whose randomly
// picked resource (the game's seedable random source, so runs replay) is in
// demand by the level's consumers and already stocked at or above that
// demand is skipped on this step. So is one whose picked resource no
// consumer asks for, when it is the resource of a stock goal already met
// while another goal of the level is open: a tap that only adds stock
// nobody needs. A provider whose blocked path opens during play stays
// but for that last case (on a busy level every bush and tree opens one).

#include "devtools/bot/IBotObjectFilter.h"
#include "level/tasks/records/ResourceStack.h"
#include "platform/di/Inject.h"

#include <vector>

namespace level {
class GoalManager;
}

namespace devtools {

class OverfilledResouceFilter final : public IBotObjectFilter {
public:
    using Interfaces = platform::di::Interfaces<IBotObjectFilter>;
    using Inject = platform::di::Inject<>;

    int GetPriority() override { return Priority; }
    void Filter(platform::di::DiContainer& level, std::vector<level::IInteractableTarget*>& candidates) override;

    int Priority = 100;

private:
    void CollectMetStockGoals(level::GoalManager* goals);

    struct Demand {
        level::EResourceType type;
        long long count;
    };
    std::vector<Demand> _demand;
    std::vector<level::EResourceType> _metStockGoals;
    std::vector<level::EResourceType> _openStockGoals;
    // Reused for each object's lists, so a step allocates nothing once they are large enough.
    level::ResourceStacks _stacks;
    bool _anotherGoalOpen = false;
};

}  // namespace devtools
