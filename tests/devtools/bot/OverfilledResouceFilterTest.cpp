// Which providers the bot leaves alone because their stock is not needed: a
// resource the consumers ask for is skipped once it is stocked; one nobody
// asks for is skipped once its stock goal is met while the level still has
// another goal open, so the taps go to what is still missing. That last skip
// holds also for a provider that clears a path; the stocked-demand one not.
// Of a provider of several resources one, drawn anew each step, decides.

#include "devtools/bot/OverfilledResouceFilter.h"
#include "level/interactables/providers/IPathBlockedProvider.h"
#include "level/interactables/providers/IResourceConsumer.h"
#include "level/interactables/providers/IResourceProvider.h"
#include "level/tasks/goals/GoalCount.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "platform/di/DiContainer.h"
#include "platform/random/Random.h"
#include "tests/core/RandomSupport.h"
#include "tests/support/HostFixture.h"
#include "tests/support/StubInteractableTarget.h"

#include <gtest/gtest.h>

#include <memory>
#include <algorithm>
#include <string>
#include <vector>

namespace bot_test {
namespace {

using level::EResourceType;
using level::ResourceStack;
using level::ResourceStacks;

// Builds small levels with their own resource and goal managers, runs the filter over a list of
// candidates and checks which providers are left. The stubs take their role from the interfaces
// they implement, yet they reach the filter as plain interactable targets. The filter gets the
// managers through the level's container and edits the candidate vector in place, so the tests
// read the result from the vector they passed in. The last test also scripts the global random
// source, which fixes the resource that decides for a provider of several.
class OverfilledProvider final : public test_support::StubInteractableTarget,
                                 public level::Game::Interfaces::IResourceProvider,
                                 public level::IPathBlockedProvider {
public:
    OverfilledProvider(EResourceType type, bool opensPath) : _gives{ResourceStack(10, type)}, _opensPath(opensPath) {}
    // Takes any list, also an empty one for a provider of nothing, and never clears a path.
    explicit OverfilledProvider(ResourceStacks gives) : _gives(std::move(gives)), _opensPath(false) {}
    platform::engine::SceneObject* GetGameObject() override { return nullptr; }
    ResourceStacks GetProvidedResources() override { return _gives; }
    ResourceStacks GetCostResources() override { return {}; }
    const ResourceStacks& ReadCostResources() override { return _none; }
    std::shared_ptr<level::DropResources> GetDropResources() override { return nullptr; }
    ResourceStacks GetProvidedResourcesForDeadlockManager() override { return _gives; }
    // Both path questions get the same answer, so these tests do not tell a path opened now from
    // one opened later in play.
    bool IsPathWillUnblocked() override { return _opensPath; }
    bool IsPathWillBeUnlockedDuringGameplay() override { return _opensPath; }

private:
    ResourceStacks _gives;
    ResourceStacks _none;
    bool _opensPath;
};

class OverfilledConsumer final : public test_support::StubInteractableTarget, public level::IResourceConsumer {
public:
    OverfilledConsumer(EResourceType type, int count) : _costs{ResourceStack(count, type)} {}
    platform::engine::SceneObject* GetGameObject() override { return nullptr; }
    // Both demand queries return the same list, so the results do not depend on which of them is
    // read.
    ResourceStacks GetConsumedResources() override { return _costs; }
    ResourceStacks GetAllConsumedResources() override { return _costs; }

private:
    ResourceStacks _costs;
};

// One level setup and the expected outcome of a single filter run. A goal flag set to false leaves
// out the goal only: the stock in the same row is pushed all the same.
struct OverfilledCase {
    std::string name;
    bool foodGoal;           // a stock goal of 120 food
    bool woodGoal;           // a stock goal of 30 wood
    int foodStock;           // 120 or more meets the food goal
    int woodStock;           // 30 or more meets the wood goal
    int foodConsumed;        // a consumer asking for this much food (0: none)
    bool opensPath;          // both providers clear a path during play
    bool foodProviderStays;
    bool woodProviderStays;
};

// A level's stock and goals, bound where the filter looks for them.
struct OverfilledLevel {
    // The members, managers included, are already built when this body runs. The signals are
    // therefore declared after the managers' constructors but before a test can register a goal or
    // push stock.
    OverfilledLevel() {
        container.DeclareSignal<level::ResourceChangedSignal>();
        container.DeclareSignal<level::GoalProgressUpdatedPtr>();
        container.DeclareSignal<level::GoalCreatedSignal>();
        // Bound as instances, so the filter sees the very stock and goals the test sets up and not
        // fresh managers.
        container.Bind<level::ResourceManager>().FromInstance(resources);
        container.Bind<level::GoalManager>().FromInstance(goals);
    }

    // The goal is handed the same bus and resource manager the test pushes stock into, so goal and
    // filter look at one stock.
    void AddStockGoal(int count, EResourceType type) {
        goals.RegisterGoal(std::make_unique<level::GoalCount>(level::GoalTargets{}, count, type, "icon",
                                                              level::EGoalMultiplier{}, false, container.Bus(),
                                                              resources));
    }

    // The declaration order is the construction order: the container comes first because the
    // others take its bus, then the settings, the resources and the factories, and the goal
    // manager last because it takes references to them.
    platform::di::DiContainer container;
    level::LevelSettingsManager settings{container.Bus()};
    level::ResourceManager resources{container.Bus(), settings};
    level::GoalCountFactory countFactory;
    level::GoalEventFactory eventFactory;
    level::GoalTaskFactory taskFactory;
    level::GoalManager goals{container.Bus(), settings, countFactory, eventFactory, taskFactory,
                             nullptr,          nullptr,  nullptr,      nullptr,      nullptr};
};

using OverfilledResouceFilterTest = test_support::HostFixture;

// No row has a consumer of wood, so the wood provider is judged by the goals alone. Food is judged
// by its demand as soon as foodConsumed is above zero, whatever the state of its goal.
TEST_F(OverfilledResouceFilterTest, AProviderOfStockNobodyNeedsIsSkippedOnlyWhileAnotherGoalIsOpen) {
    // In the second row 1378 food meets the goal of 120, nobody asks for food and wood stands at
    // 10 of 30, so the food provider goes. With 200 food and 40 wood no goal is open and both
    // stay. Against a demand of 500, a stock of 200 keeps the food provider although its goal is
    // met, while 600 drops it. In the last row the same 600 keeps it, because a path opener is
    // exempt from the demand skip and the goal skip does not apply to consumed food.
    const std::vector<OverfilledCase> cases = {
        {"both goals open", true, true, 50, 10, 0, false, true, true},
        {"food met, wood open", true, true, 1378, 10, 0, false, false, true},
        {"food met and consumed, wood open", true, true, 200, 10, 500, false, true, true},
        {"food met and its demand stocked, wood open", true, true, 600, 10, 500, false, false, true},
        {"both goals met", true, true, 200, 40, 0, false, true, true},
        {"food met, no other goal", true, false, 200, 0, 0, false, true, true},
        {"no goals at all", false, false, 200, 40, 0, false, true, true},
        {"wood met, food open", true, true, 50, 40, 0, false, true, false},
        {"path openers, food met, wood open", true, true, 1378, 10, 0, true, false, true},
        {"path openers, both goals open", true, true, 50, 10, 0, true, true, true},
        {"path openers, food met, no other goal", true, false, 200, 0, 0, true, true, true},
        {"path openers, food met and its demand stocked", true, true, 600, 10, 500, true, true, true},
    };
    for (const OverfilledCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new level for each row, so no stock or goal carries over from the row before.
        OverfilledLevel level;
        if (c.foodGoal) level.AddStockGoal(120, EResourceType::Food);
        if (c.woodGoal) level.AddStockGoal(30, EResourceType::Wood);
        // Pushed after the goals are registered, so a goal starts on an empty stock and is met, if
        // at all, by this push.
        level.resources.Push(
            {ResourceStack(c.foodStock, EResourceType::Food), ResourceStack(c.woodStock, EResourceType::Wood)});

        OverfilledProvider food(EResourceType::Food, c.opensPath);
        OverfilledProvider wood(EResourceType::Wood, c.opensPath);
        OverfilledConsumer consumer(EResourceType::Food, c.foodConsumed);
        std::vector<level::IInteractableTarget*> candidates = {&food, &wood};
        // A demand of zero means no consumer among the candidates at all, not one that asks for
        // nothing.
        if (c.foodConsumed > 0) candidates.push_back(&consumer);

        devtools::OverfilledResouceFilter filter;
        filter.Filter(level.container, candidates);
        EXPECT_EQ(std::find(candidates.begin(), candidates.end(), &food) != candidates.end(), c.foodProviderStays);
        EXPECT_EQ(std::find(candidates.begin(), candidates.end(), &wood) != candidates.end(), c.woodProviderStays);
        if (c.foodConsumed > 0) {
            EXPECT_NE(std::find(candidates.begin(), candidates.end(), &consumer), candidates.end()) << "not a provider";
        }
    }
}

// Without goals only the demand rule can act. The demand is 30 + 20 = 50: a stock of 49 is one
// short and keeps the provider, and 50 already drops it, so the bound is inclusive.
TEST_F(OverfilledResouceFilterTest, AProviderIsSkippedOnceTheStockReachesTheDemandOfAllConsumers) {
    struct Case {
        std::string name;
        int foodStock;  // the consumers ask for 30 + 20 food
        bool opensPath;
        bool foodProviderStays;
    };
    const std::vector<Case> cases = {
        {"stock below the demand", 49, false, true},
        {"stock at the demand", 50, false, false},
        {"stock above the demand", 80, false, false},
        {"stock above the demand, the provider clears a path", 80, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OverfilledLevel level;  // no goals
        level.resources.Push({ResourceStack(c.foodStock, EResourceType::Food), ResourceStack(500, EResourceType::Wood)});
        OverfilledProvider food(EResourceType::Food, c.opensPath);
        OverfilledProvider wood(EResourceType::Wood, false);  // nobody asks for wood
        OverfilledConsumer bigEater(EResourceType::Food, 30);
        OverfilledConsumer smallEater(EResourceType::Food, 20);
        // smallEater stands behind the food provider, so the demand has to be summed over the
        // whole list before a provider is judged. Counting only the 30 of bigEater would drop the
        // provider at a stock of 49, against the first row.
        std::vector<level::IInteractableTarget*> candidates = {&bigEater, &food, &wood, &smallEater};

        devtools::OverfilledResouceFilter filter;
        filter.Filter(level.container, candidates);
        // Compared as a whole, because the filter must also keep the order of the candidates that
        // stay. Inserting at begin() + 1 puts food back between bigEater and wood, where it stood.
        std::vector<level::IInteractableTarget*> expected = {&bigEater, &wood, &smallEater};
        if (c.foodProviderStays) expected.insert(expected.begin() + 1, &food);
        EXPECT_EQ(candidates, expected);
    }
}

TEST_F(OverfilledResouceFilterTest, OfSeveralResourcesTheOneDrawnThisStepDecides) {
    OverfilledLevel level;
    // 100 food covers the 40 asked for, while wood has no stock against its 40, so the two
    // resources of one provider lead to opposite answers.
    level.resources.Push({ResourceStack(100, EResourceType::Food)});
    OverfilledProvider both({ResourceStack(5, EResourceType::Food), ResourceStack(5, EResourceType::Wood)});
    OverfilledProvider none(ResourceStacks{});
    OverfilledConsumer foodEater(EResourceType::Food, 40);  // stocked
    OverfilledConsumer woodEater(EResourceType::Wood, 40);  // not stocked
    // The script answers 0 and then 1, indexes into the provider's list: food in the first step,
    // wood in the second. The pointer is shared so that the test can read the recorded bounds
    // afterwards.
    auto draws = std::make_shared<core_test::ScriptedRandom>(std::vector<int>{0, 1});
    platform::random::ScopedGlobalRandom seeded(draws);
    devtools::OverfilledResouceFilter filter;
    auto kept = [&] {
        // Rebuilt on each call, since the filter removes entries from the vector it is given and a
        // dropped provider would be missing from the next step.
        std::vector<level::IInteractableTarget*> candidates = {&none, &both, &foodEater, &woodEater};
        filter.Filter(level.container, candidates);
        return std::find(candidates.begin(), candidates.end(), &both) != candidates.end();
    };
    EXPECT_FALSE(kept()) << "food drawn: stocked";
    EXPECT_TRUE(kept()) << "wood drawn: still missing";
    // One draw per step over both resources alike; a provider of nothing draws nothing.
    EXPECT_EQ(draws->Bounds, (std::vector<int>{2, 2}));
}

}  // namespace
}  // namespace bot_test
