// The level analytics context in a level container: the progress estimate
// from committed resources and cleared path blockers, the boosters and
// bonuses it counts, and the start report of each kind of level.

#include "tests/analytics/core/AnalyticsWireText.h"
#include "tests/analytics/core/LevelAnalyticsRig.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace analytics_level_context_test {
namespace {

using analytics_test::LevelAnalyticsRig;
using level::EResourceType;
using level::ETaskStatus;
using save::ELevelType;
using save::GameState;

// Holds no rig of its own: each test or case makes one, since the level type and the fakes have to
// be settled before Build.
class LevelContextTest : public test_support::HostFixture {
protected:
    // Returns the names of all recorded events, not just start events, so an unexpected extra
    // event fails the comparison as well.
    std::vector<std::string> StartEvents(LevelAnalyticsRig& rig) {
        std::vector<std::string> names;
        for (const auto& event : rig.wire.events()) names.push_back(event.Name);
        return names;
    }
};

// The expected numbers fit a weight of 0.7 for the percentage of resources and 0.3 for that of
// blockers. Half the units and a third of the blockers give 50 * 0.7 = 35 plus about 10, so 45.
// For 1 of 3 the share is raised to 34, and 34 * 0.7 = 23.8 gives 24. 15 percent is 10.5 and gives
// 10, 5 percent is 3.5 and gives 4: halves go to the even number. Full resources alone stop at 69,
// and everything together at 99.
TEST_F(LevelContextTest, ProgressWeighsCommittedResourcesAndClearedBlockers) {
    struct Case {
        const char* name;
        int total;      // units the level's consumers will consume (0: no consumer)
        int committed;  // units tasks committed
        int blockers;
        int cleared;
        int progress;
    };
    for (const Case& c : std::vector<Case>{
             {"nothing to commit or clear", 0, 0, 0, 0, 0},
             {"all committed and all cleared", 100, 100, 3, 3, 99},
             {"half the units, a third of the blockers", 100, 50, 3, 1, 45},
             {"15 of 100", 100, 15, 0, 0, 10},
             {"5 of 100", 100, 5, 0, 0, 4},
             {"1 of 1000", 1000, 1, 0, 0, 1},
             {"1 of 3 is raised to 34", 3, 1, 0, 0, 24},
             {"committed beyond the total is held at it", 10, 25, 0, 0, 69},
         }) {
        SCOPED_TRACE(c.name);
        // A new rig for each row, because committed units and cleared blockers add up within one
        // context.
        LevelAnalyticsRig rig;
        rig.Build();
        if (c.total > 0) {
            // Creating the consumer adds to the total, and only the task signal commits its
            // current stacks. With a total of 0 no consumer is made at all, which leaves the
            // estimate with nothing to divide by.
            auto& consumer = rig.Create({{c.total, EResourceType::Wood}}, false, {{c.committed, EResourceType::Wood}});
            rig.Bus().Fire(level::TaskCreatedSignal{rig.TaskOn(consumer)});
        }
        std::vector<analytics_test::RigObject*> blockers;
        for (int i = 0; i < c.blockers; ++i) blockers.push_back(&rig.Create({}, true));
        // A row must not clear more than it has blockers, as the index is not checked.
        for (int i = 0; i < c.cleared; ++i) rig.Bus().Fire(level::InteractableDestroyedSignal{blockers[i]});
        EXPECT_EQ(rig.Context().GetCurrentSpentProgress(), c.progress);
    }
}

TEST_F(LevelContextTest, AConsumerThatConsumesNothingGivesNoProgressInsteadOfADivisionByZero) {
    LevelAnalyticsRig rig;
    rig.Build();
    // Unlike the row without a consumer, one is registered here and 3 units are committed against
    // a total of 0. The progress must still be 0.
    auto& empty = rig.Create({{0, EResourceType::Food}}, false, {{3, EResourceType::Food}});
    rig.Bus().Fire(level::TaskCreatedSignal{rig.TaskOn(empty)});
    EXPECT_EQ(rig.Context().GetTotalResources(), 0);
    EXPECT_EQ(rig.Context().GetCurrentSpentProgress(), 0);
}

TEST_F(LevelContextTest, CancelTakesBackAndTheHammerCommitsAllAtOnce) {
    LevelAnalyticsRig rig;
    rig.Build();
    // Wood and food make a total of 20, of which the first task commits only the 4 wood of the
    // current stacks.
    auto& house = rig.Create({{10, EResourceType::Wood}, {10, EResourceType::Food}}, false, {{4, EResourceType::Wood}});
    auto task = rig.TaskOn(house);
    rig.Bus().Fire(level::TaskCreatedSignal{task});
    EXPECT_EQ(rig.Context().GetResourceProgress(), 4.0f);
    rig.Bus().Fire(level::TaskStatusChangedSignal{task, ETaskStatus::Cancelled});
    EXPECT_EQ(rig.Context().GetResourceProgress(), 0.0f);
    // A cancel after the cost grew takes back more than was committed: held at 0.
    house.current = {{9, EResourceType::Wood}, {2, EResourceType::Bone}};
    // The amounts are kept per resource and may go negative: wood is 4 - 4 - 9 = -9. Only the
    // reported sum is held at 0.
    rig.Bus().Fire(level::TaskStatusChangedSignal{task, ETaskStatus::Cancelled});
    EXPECT_EQ(rig.Context().GetResourceProgress(), 0.0f);
    // The hammer commits the object's total stacks, not its current ones. The result 11 shows that
    // the debt of 9 wood was kept, since a stored amount held at 0 would give 20. The 2 bone taken
    // back leave no mark, or the sum would be 9.
    rig.Bus().Fire(meta::HammerBonusApplied{&house});
    // -9 + 10 wood, 10 food.
    EXPECT_EQ(rig.Context().GetResourceProgress(), 11.0f);
    // The count stays at the one created task: neither a cancel nor these later statuses change
    // it.
    rig.Bus().Fire(level::TaskStatusChangedSignal{task, ETaskStatus::Finished});
    rig.Bus().Fire(level::TaskStatusChangedSignal{task, ETaskStatus::Preparing});
    EXPECT_EQ(rig.Context().GetTotalTaskCount(), 1);
}

TEST_F(LevelContextTest, ABlockerCountsOnceAndAFreedOneIsNeverReached) {
    LevelAnalyticsRig rig;
    rig.Build();
    auto& gate = rig.Create({}, true);
    auto& plain = rig.Create({}, false);
    // Detaching and then destroying the same blocker must count as one cleared path. The plain
    // object is destroyed too but was not a blocker, so it adds to neither number.
    rig.Bus().Fire(level::InteractableDeattachedSignal{&gate});
    rig.Bus().Fire(level::InteractableDestroyedSignal{&gate});
    rig.Bus().Fire(level::InteractableDestroyedSignal{&plain});
    EXPECT_EQ(rig.Context().GetBlockedTotal(), 1);
    EXPECT_EQ(rig.Context().GetBlockedProgress(), 1);
    // The blockers' objects are freed; a later object (perhaps at the same
    // address) that was never registered does not count.
    platform::engine::Object::Destroy(&gate.gameObject());
    // A frame is stepped after Destroy so that both objects are gone before the next one is
    // created.
    platform::engine::Object::Destroy(&plain.gameObject());
    Step();
    // This object says it is a blocker, so only the missing registration can keep it out of the
    // count. Comparing bare addresses could mistake it for the freed gate.
    auto& late = analytics_test::RigObject::CreateUnannounced(true);
    rig.Bus().Fire(level::InteractableDestroyedSignal{&late});
    EXPECT_EQ(rig.Context().GetBlockedTotal(), 1);
    EXPECT_EQ(rig.Context().GetBlockedProgress(), 1);
    // One of one blockers cleared and no resources to commit: just the blockers' share, 30.
    EXPECT_EQ(rig.Context().GetCurrentSpentProgress(), 30);
}

TEST_F(LevelContextTest, BoostersCountOnceAndMoveWithTheirUnlimitedMode) {
    LevelAnalyticsRig rig;
    meta::BoosterSettings van;
    van.PlayerSettings.Type = core::BoosterType::ProductionVan;
    // The van is in the fake manager's list before Build, while Acceleration is not in it and is
    // still counted below as an ordinary booster.
    rig.boosters.boosters.emplace_back(van);
    rig.Build();
    rig.Bus().Fire(meta::BoosterAppliedSignal{core::BoosterType::ProductionVan});
    // The second signal names the van again by another route. It must not raise the count, so two
    // boosters remain, at 100 coins each.
    rig.Bus().Fire(meta::BoosterPromoAppliedSignal{core::BoosterType::ProductionVan});
    rig.Bus().Fire(meta::BoosterAppliedSignal{core::BoosterType::Acceleration});
    auto& context = rig.Context();
    EXPECT_EQ(context.GetUsedBoostersCount(), 2);
    EXPECT_EQ(context.GetBoosterUsedInfo().Info.size(), 2u);
    EXPECT_EQ(context.GetBoosterUsedInfo().Price, 200);
    EXPECT_TRUE(context.GetTimeBoosterUsedInfo().Info.empty());
    // Turned unlimited: a time booster now, without a price.
    rig.boosters.boosters[0].value.PlayerSettings.InfinityTime = 600;
    // The split into ordinary and time boosters is worked out when asked, from the booster's
    // present settings. The van was applied before it turned unlimited, yet it moves over and the
    // price falls from 200 to 100.
    EXPECT_EQ(context.GetBoosterUsedInfo().Info, (std::set<core::BoosterType>{core::BoosterType::Acceleration}));
    EXPECT_EQ(context.GetBoosterUsedInfo().Price, 100);
    EXPECT_EQ(context.GetTimeBoosterUsedInfo().Info, (std::set<core::BoosterType>{core::BoosterType::ProductionVan}));

    // Bonuses count per use, not once per type as boosters do: three hammers cost 3 * 25 = 75.
    for (int i = 0; i < 3; ++i) rig.Bus().Fire(meta::StartBonusSignal{core::BonusType::MultifunctionalHammer});
    // Only the signal with true counts as a bought extra time, so the price is 40 for one and not
    // 80 for two.
    rig.Bus().Fire(ui::IncreaseLevelTimeSignal{30, true});
    rig.Bus().Fire(ui::IncreaseLevelTimeSignal{5, false});  // a dropped time resource
    EXPECT_EQ(context.GetBoostHammerUsed(), 3);
    EXPECT_EQ(context.GetUsedBonusesCount(), 3);
    EXPECT_EQ(context.GetBoostExtraTimeUsed(), 1);
    EXPECT_EQ(context.GetExtraTimeUsedPrice(), 40);
    EXPECT_EQ(context.GetBonusUsedInfo().Price, 75);
    // Two boosters, including the one now unlimited, three hammers and one extra time.
    EXPECT_EQ(context.GetBoosterAndBonusUsedCount(), 2 + 3 + 1);
    EXPECT_TRUE(context.IsAnyBoosterOrBonusUsed());
    rig.Bus().Fire(level::BaseBuildingUpgrade{3});
    EXPECT_EQ(context.GetBaseBuildingState(), 3);
}

TEST_F(LevelContextTest, EachEntryIntoGameplaySendsTheStartOfTheLevelsKind) {
    struct Case {
        const char* name;
        ELevelType type;
        std::shared_ptr<meta::IEvent> event;
        std::vector<std::string> events;
    };
    // The row's state decides whether the event is active; the type is StrikeFive in each case,
    // also for the seasonal level.
    auto strike = [](meta::EEventState state) {
        auto event = std::make_shared<test_support::StubEvent>(meta::EEventType::StrikeFive, state);
        return event;
    };
    for (const Case& c : std::vector<Case>{
             {"main line", ELevelType::Current, nullptr, {"level_start"}},
             {"challenge", ELevelType::Random, nullptr, {"challenge_level_start"}},
             {"previous level", ELevelType::Previous, nullptr, {"previous_level_start"}},
             {"five-streak level with its event active", ELevelType::Strike5, strike(meta::EEventState::Active),
              {"event_level_start"}},
             {"seasonal level takes the first active five-streak too", ELevelType::Halloween,
              strike(meta::EEventState::Active), {"event_level_start"}},
             {"five-streak level without an active event", ELevelType::Strike5,
              strike(static_cast<meta::EEventState>(0)), {}},
         }) {
        SCOPED_TRACE(c.name);
        LevelAnalyticsRig rig(c.type);
        // Events are set before Build, so the context finds them from the start. A row without an
        // event leaves the fake as it was made.
        if (c.event) rig.events.SetCurrentEvents({c.event});
        rig.Build();
        // Entering PreGameplay must send nothing yet; the start report belongs to the step into
        // Gameplay.
        rig.Enter(GameState::PreGameplay, GameState::Menu);
        EXPECT_TRUE(rig.wire.events().empty());
        rig.Enter(GameState::Gameplay, GameState::PreGameplay);
        EXPECT_EQ(StartEvents(rig), c.events);
    }
    // Extra time brings the level back from GameOver: a second start report.
    LevelAnalyticsRig rig;
    rig.Build();
    rig.Enter(GameState::Gameplay, GameState::PreGameplay);
    rig.Enter(GameState::GameOver, GameState::Gameplay);
    rig.Enter(GameState::Gameplay, GameState::GameOver);
    // An ASSERT, because the next line takes the first element and must not run on an empty list.
    ASSERT_EQ(rig.wire.EventsNamed("level_start").size(), 2u);
    const std::string start = analytics_test::Wire(rig.wire.EventsNamed("level_start")[0]);
    // The level time equals ChallengeTime from Build, 200, and not the full time of 100. The
    // spaces around the text keep it from matching part of a longer key or value.
    EXPECT_NE(start.find(" level_time=200:i32 "), std::string::npos) << start;
    EXPECT_NE(start.find(" mark=1:i32"), std::string::npos) << start;
}

TEST_F(LevelContextTest, AStartWithoutLevelSettingsIsLoggedAndSendsNothing) {
    auto log = std::make_shared<test_support::LogRecorder>();
    // The recorder is installed before the rig and so outlives it, which means messages logged
    // while the rig shuts down go there too.
    platform::log::ScopedLogHandler scope(log);
    LevelAnalyticsRig rig;
    rig.Build(false);
    rig.Enter(GameState::Gameplay, GameState::PreGameplay);
    EXPECT_TRUE(rig.wire.events().empty());
    const auto logged = std::count_if(log->entries.begin(), log->entries.end(), [](const auto& entry) {
        return entry.type == platform::log::LogType::Error &&
               entry.message.find("no start report is sent") != std::string::npos;
    });
    // Exactly one error for one entry into Gameplay: silence and repeated logging both fail. The
    // search looks at part of the message, so the rest of its wording may change.
    EXPECT_EQ(logged, 1);
    // Without settings the getters answer 0 instead of failing, so callers need no check of their
    // own.
    EXPECT_EQ(rig.Context().GetTimeAssist(), 0);
    EXPECT_EQ(rig.Context().GetChallengeTime(), 0);
}

}  // namespace
}  // namespace analytics_level_context_test
