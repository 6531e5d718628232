// The level stock: start resources, pushes and pops with their signal and
// totals, the queries over stack arrays and the end-of-level collection.

#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/resources/ResourceManagerInstaller.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/di/DiContainer.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

namespace tasks_test {
namespace {

using level::EResourceType;
using level::ResourceStack;
using level::ResourceStacks;

// Runs the stock together with the level settings manager in one container and counts what it
// signals. The constructor only declares and binds; Start builds the container and subscribes the
// two counters, so a test can supply settings before or after that step. Pushes and pops then go
// through the stock, while changed holds the number of change signals and events the achievement
// numbers in order of arrival. Signals sent before Start has subscribed are not counted.
class ResourceManagerTest : public test_support::HostFixture {
protected:
    ResourceManagerTest() {
        container.DeclareSignal<level::ResourceChangedSignal>();
        container.DeclareSignal<level::LevelSettingsInitializedSignal>();
        container.DeclareSignal<meta::AchievementEventSignal>();
        container.Bind<level::LevelSettingsManager>().AsSingle();
        container.Install<level::ResourceManagerInstaller>();
    }
    ~ResourceManagerTest() override { container.Dispose(); }

    void Start() {
        container.Build();
        changes = container.Bus().Subscribe<level::ResourceChangedSignal>([this] { ++changed; });
        achievements = container.Bus().Subscribe<meta::AchievementEventSignal>(
            [this](const meta::AchievementEventSignal& s) { events.push_back(static_cast<int>(s.EventType)); });
    }
    level::ResourceManager& Stock() { return container.Resolve<level::ResourceManager>(); }
    level::LevelSettingsManager& Settings() { return container.Resolve<level::LevelSettingsManager>(); }
    static level::LevelSettings WithStart(ResourceStacks start) {
        level::LevelSettings settings;
        settings.ResourcesOnStart = std::move(start);
        return settings;
    }

    platform::di::DiContainer container;
    platform::signals::SubscriptionToken changes;
    platform::signals::SubscriptionToken achievements;
    int changed = 0;
    std::vector<int> events;
};

TEST_F(ResourceManagerTest, StartResourcesArePushedOnceWhetherSettingsCameBeforeOrAfter) {
    // Set before Start, so the stock has to find settings that are already there instead of
    // waiting for their signal.
    Settings().SetLevelSettings(WithStart({{5, EResourceType::Wood}}));
    Start();
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Wood), 5);
    // A reload of the settings announces them again; the start stock is not handed out twice.
    Settings().SetLevelSettings(WithStart({{5, EResourceType::Wood}}));
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Wood), 5);
    // Zero, because the first push came before Start subscribed the counter and the reload pushed
    // nothing.
    EXPECT_EQ(changed, 0);
}

TEST_F(ResourceManagerTest, StartResourcesArriveWithTheSignal) {
    Start();
    Settings().SetLevelSettings(WithStart({{2, EResourceType::Food}, {1, EResourceType::Bone}}));
    // If this second announcement were pushed too, Food would read 4 and changed would be 2.
    Settings().SetLevelSettings(WithStart({{2, EResourceType::Food}}));
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Food), 2);
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Bone), 1);
    // One signal covers the whole start array, not one per stack in it.
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Stock().GetCollected(), (ResourceStacks{{2, EResourceType::Food}, {1, EResourceType::Bone}}));
}

TEST_F(ResourceManagerTest, PushAndPopSignalOncePerNonzeroArrayAndKeepFirstEntryOrder) {
    Start();
    Stock().Push({});
    // An array whose counts are all zero is as silent as an empty one.
    Stock().Push({{0, EResourceType::Wood}});
    EXPECT_EQ(changed, 0);
    Stock().Push({{0, EResourceType::Wood}, {2, EResourceType::Food}});
    EXPECT_EQ(changed, 1);
    // A zero count still makes an entry, and entries keep the place of their first appearance, so
    // Wood stands before Food with 0.
    EXPECT_EQ(Stock().GetStack(), (ResourceStacks{{0, EResourceType::Wood}, {2, EResourceType::Food}}));
    Stock().Pop({{3, EResourceType::Wood}});
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Wood), -3);  // callers check first
    // The total records the popped amount as a positive 3, though the stock itself went from 0 to
    // -3.
    EXPECT_EQ(Stock().GetSpended(), (ResourceStacks{{3, EResourceType::Wood}}));
}

TEST_F(ResourceManagerTest, TryPopRefusesWithoutChange) {
    Start();
    Stock().Push({{1, EResourceType::Wood}});
    EXPECT_FALSE(Stock().TryPop({{3, EResourceType::Wood}}));
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Wood), 1);
    EXPECT_TRUE(Stock().TryPop({{1, EResourceType::Wood}}));
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Wood), 0);
    // Two signals: the push and the successful pop. The refused pop sends none.
    EXPECT_EQ(changed, 2);
}

// Counts at the ends of 32 bits stay there instead of wrapping around.
TEST_F(ResourceManagerTest, CountsAndTotalsSaturateAtTheLimitsOfTheirBits) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    Start();
    // The same type twice in one array adds up, and the sum passes the limit on the second entry;
    // both the count and the collected total must stop at the maximum.
    Stock().Push({{kMax, EResourceType::Wood}, {kMax, EResourceType::Wood}});
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Wood), kMax);
    EXPECT_EQ(Stock().GetCollected(), (ResourceStacks{{kMax, EResourceType::Wood}}));
    // Popping a negative count adds to the stock: 0 - (-2147483648) is 2147483648, one above the
    // maximum, so it is held at 2147483647.
    Stock().Pop({{kMin, EResourceType::Food}});
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Food), kMax);
    // The first entry gives -2147483647, which still fits; the second would go far below the
    // minimum and is stopped there.
    Stock().Pop({{kMax, EResourceType::Bone}, {kMax, EResourceType::Bone}});
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Bone), kMin);
    // The shortage is 2147483647 + 2147483648, too large for 32 bits, so the answer is capped at
    // the maximum.
    EXPECT_EQ(Stock().GetNotEnoughResources({{kMax, EResourceType::Bone}}),
              (ResourceStacks{{kMax, EResourceType::Bone}}));
}

TEST_F(ResourceManagerTest, QueriesOverStackArrays) {
    Start();
    Stock().Push({{5, EResourceType::Wood}, {1, EResourceType::Bone}});
    // Only what is lacking is returned: 5 Wood covers the 2 asked for and is left out, while Food
    // is short by 1.
    EXPECT_EQ(Stock().GetNotEnoughResources({{2, EResourceType::Wood}, {1, EResourceType::Food}}),
              (ResourceStacks{{1, EResourceType::Food}}));
    // The result holds the difference, 7 - 5 = 2, not the amount asked for.
    EXPECT_EQ(Stock().GetNotEnoughResources({{7, EResourceType::Wood}}), (ResourceStacks{{2, EResourceType::Wood}}));
    // The requested counts are ignored here. Each type comes back with its stock count, and a type
    // that was never pushed gets 0 instead of being dropped.
    EXPECT_EQ(Stock().GetResources({{9, EResourceType::Wood}, {9, EResourceType::Food}}),
              (ResourceStacks{{5, EResourceType::Wood}, {0, EResourceType::Food}}));
    // An empty request is always met. The type is spelled out because HasResources also takes a
    // list of types, and bare braces could mean either.
    EXPECT_TRUE(Stock().HasResources(ResourceStacks{}));
    EXPECT_TRUE(Stock().HasResources({{5, EResourceType::Wood}, {1, EResourceType::Bone}}));
    EXPECT_FALSE(Stock().HasResources({{6, EResourceType::Wood}}));
    EXPECT_TRUE(Stock().HasResources(std::vector<EResourceType>{EResourceType::Wood, EResourceType::Bone}));
    EXPECT_FALSE(Stock().HasResources(std::vector<EResourceType>{EResourceType::Food}));
    // Only presence matters in this query: 50 Wood is asked for, 5 are in stock, and the answer is
    // still true.
    EXPECT_TRUE(Stock().HasNonzeroResources({{50, EResourceType::Wood}}));
    EXPECT_FALSE(Stock().HasNonzeroResources({{1, EResourceType::Food}}));
}

TEST_F(ResourceManagerTest, EndOfLevelCollectionLeavesMetaResourcesAndSignalsPerUnit) {
    Start();
    Stock().Push({{3, EResourceType::Wood}, {2, EResourceType::HardGem}});
    // The push above has already signalled, so the counter restarts to measure the collection
    // alone.
    changed = 0;
    Stock().PopAllNoMetaResources();
    // The 3 Wood leave one at a time with a signal each; HardGem is a meta resource and stays.
    EXPECT_EQ(changed, 3);
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Wood), 0);
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::HardGem), 2);
    // The three single pops are summed into one entry of the spent total.
    EXPECT_EQ(Stock().GetSpended(), (ResourceStacks{{3, EResourceType::Wood}}));
}

TEST_F(ResourceManagerTest, RichStockAchievementFiresOncePerLevel) {
    Start();
    Stock().Push({{99, EResourceType::Food}});
    EXPECT_TRUE(events.empty());
    // 99 Food was not enough; this one brings it to 100 and fires the event. The large Wood push
    // after it must not fire a second one.
    Stock().Push({{1, EResourceType::Food}});
    Stock().Push({{200, EResourceType::Wood}});
    EXPECT_EQ(events, std::vector<int>{8});
}

}  // namespace
}  // namespace tasks_test
