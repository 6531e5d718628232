/*
 * Thins the candidates in three passes: it sums what the consumers among them ask for, sorts the
 * level's stock goals into met and open, then draws one provided resource per provider and judges
 * the provider by that draw alone. The demand and goal lists are members rebuilt on each call, so
 * nothing carries over from one step to the next. A provider of several resources may be dropped
 * on one step and kept on another.
 */
#include "devtools/bot/OverfilledResouceFilter.h"

#include "devtools/bot/BotCasts.h"
#include "level/interactables/providers/IPathBlockedProvider.h"
#include "level/interactables/providers/IResourceConsumer.h"
#include "level/interactables/providers/IResourceProvider.h"
#include "level/tasks/goals/GoalCount.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "platform/di/DiContainer.h"
#include "platform/random/Random.h"

#include <algorithm>

namespace devtools {

// Clearing comes before the null check, so a level without a goal manager ends with no met goals
// rather than those of an earlier call.
void OverfilledResouceFilter::CollectMetStockGoals(level::GoalManager* goals) {
    _metStockGoals.clear();
    _openStockGoals.clear();
    _anotherGoalOpen = false;
    if (goals == nullptr) return;
    for (level::IGoal* goal : goals->GetAllGoals()) {
        const bool complete = goal->IsComplete();
        // Every open goal is another than a met one.
        _anotherGoalOpen = _anotherGoalOpen || !complete;
        auto* stock = bot_casts::AsKind<level::GoalCount>(goal);
        if (stock == nullptr) continue;
        (complete ? _metStockGoals : _openStockGoals).push_back(stock->GetResourceType());
    }
    // A type still asked for by an open goal of its own is not done.
    std::erase_if(_metStockGoals, [&](level::EResourceType type) {
        // For example, with one Wood goal met and another Wood goal open, Wood is in both lists
        // and is taken out of the met one.
        return std::find(_openStockGoals.begin(), _openStockGoals.end(), type) != _openStockGoals.end();
    });
}

void OverfilledResouceFilter::Filter(platform::di::DiContainer& level, std::vector<level::IInteractableTarget*>& candidates) {
    // Demand has to be summed before anything is erased, since the consumers are read from the
    // same candidate list.
    _demand.clear();
    for (level::IInteractableTarget* candidate : candidates) {
        auto* consumer = bot_casts::As<level::IResourceConsumer>(candidate);
        if (consumer == nullptr) continue;
        consumer->GetConsumedResources(_stacks);
        for (const level::ResourceStack& stack : _stacks) {
            auto found = std::find_if(_demand.begin(), _demand.end(),
                                      [&](const Demand& demand) { return demand.type == stack.ResourceType; });
            if (found == _demand.end()) {
                _demand.push_back({stack.ResourceType, stack.ResourceCount});
            } else {
                // One entry per type: consumers asking for 3 and 2 Wood give a single demand of 5.
                found->count += stack.ResourceCount;
            }
        }
    }
    CollectMetStockGoals(level.TryResolve<level::GoalManager>());
    auto* resources = level.TryResolve<level::ResourceManager>();
    platform::random::IRandomSource& random = platform::random::GlobalRandom::Get();
    // With no other goal open, met stock is no reason to skip a provider.
    const bool anyMetGoalToSkip = _anotherGoalOpen && !_metStockGoals.empty();
    std::erase_if(candidates, [&](level::IInteractableTarget* candidate) {
        auto* blocked = bot_casts::As<level::IPathBlockedProvider>(candidate);
        const bool opensPath = blocked != nullptr && blocked->IsPathWillBeUnlockedDuringGameplay();
        // A path opener is only ever dropped for a met goal's stock; without
        // such a goal it draws nothing, so seeded runs keep their taps.
        if (opensPath && !anyMetGoalToSkip) return false;
        auto* provider = bot_casts::As<level::Game::Interfaces::IResourceProvider>(candidate);
        if (provider == nullptr) return false;
        provider->GetProvidedResourcesForDeadlockManager(_stacks);
        const level::ResourceStacks& provided = _stacks;
        // An empty list must leave here, because the draw below indexes into it.
        if (provided.empty()) return false;
        // Each provider that gets this far takes one number from the shared random source, so an
        // added, removed or reordered draw changes what a seeded run does afterwards.
        const level::ResourceStack& picked = provided[static_cast<std::size_t>(random.Next(static_cast<int>(provided.size())))];
        auto demand = std::find_if(_demand.begin(), _demand.end(),
                                   [&](const Demand& entry) { return entry.type == picked.ResourceType; });
        if (demand == _demand.end()) {
            return anyMetGoalToSkip &&
                   std::find(_metStockGoals.begin(), _metStockGoals.end(), picked.ResourceType) != _metStockGoals.end();
        }
        if (opensPath) return false;
        // Without a resource manager the stock counts as 0. Against a demand of 5, a stock of 5
        // drops the provider and a stock of 4 keeps it.
        const long long stock = resources != nullptr ? resources->GetResourceCount(picked.ResourceType) : 0;
        return stock >= demand->count;
    });
}

}  // namespace devtools
