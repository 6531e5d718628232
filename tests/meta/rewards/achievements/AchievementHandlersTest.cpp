// The handlers that turn other subsystems' signals into achievement facts.
#include "app/flow/GameSignals.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/boosters/BoosterSignals.h"
#include "meta/rewards/TaskStatusAchievementHandler.h"
#include "meta/rewards/achievements/BonusAchievementHandler.h"
#include "meta/rewards/achievements/BoosterAchievementHandler.h"
#include "platform/signals/SignalBus.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct HandlerFact {
    meta::EAchievementEventType kind;
    int count;
    std::vector<std::string> param;
    bool operator==(const HandlerFact&) const = default;
};

class AchievementHandlersTest : public ::testing::Test {
protected:
    AchievementHandlersTest() {
        bus.DeclareSignal<meta::AchievementEventSignal>();
        bus.DeclareSignal<meta::StartBonusSignal>();
        bus.DeclareSignal<meta::BoosterAppliedSignal>();
        bus.DeclareSignal<level::TaskCreatedSignal>();
        bus.DeclareSignal<level::TaskStatusChangedSignal>();
        bus.DeclareSignal<app::GameStateChangedSignalPtr>();
        token = bus.Subscribe<meta::AchievementEventSignal>(
            [this](const meta::AchievementEventSignal& s) { facts.push_back({s.EventType, s.Count, s.Param}); });
    }
    void Leave(save::GameState from, save::GameState to) {
        bus.Fire(std::make_shared<app::GameStateChangedSignal>(app::GameStateChangedSignal{to, from}));
    }

    platform::signals::SignalBus bus;
    platform::signals::SubscriptionToken token;
    std::vector<HandlerFact> facts;
};

TEST_F(AchievementHandlersTest, BonusesAndBoostersAreNamed) {
    meta::BonusAchievementHandler bonus(bus);
    meta::BoosterAchievementHandler booster(bus);
    bus.Fire(meta::StartBonusSignal{core::BonusType::QuickResources});
    bus.Fire(meta::BoosterAppliedSignal{core::BoosterType::Acceleration});
    EXPECT_EQ(facts, (std::vector<HandlerFact>{{meta::EAchievementEventType::BonusUsed, 1, {"QuickResources"}},
                                              {meta::EAchievementEventType::BoosterUsed, 1, {"Acceleration"}}}));
    bonus.Dispose();
    booster.Dispose();
    bus.Fire(meta::StartBonusSignal{core::BonusType::QuickResources});
    EXPECT_EQ(facts.size(), 2u) << "nothing after Dispose";
}

TEST_F(AchievementHandlersTest, TaskCountersAreReportedWhenPlayLeavesGameplay) {
    meta::TaskStatusAchievementHandler tasks(bus);
    for (int i = 0; i < 3; ++i) bus.Fire(level::TaskCreatedSignal{});
    bus.Fire(level::TaskStatusChangedSignal{nullptr, level::ETaskStatus::Cancelled});
    bus.Fire(level::TaskStatusChangedSignal{nullptr, level::ETaskStatus::Finished});
    EXPECT_EQ(facts, (std::vector<HandlerFact>{{meta::EAchievementEventType::TaskCompleted, 1, {""}}}))
        << "a task without a target gives an empty entry";
    facts.clear();
    Leave(save::GameState::Menu, save::GameState::LevelLoading);
    EXPECT_TRUE(facts.empty()) << "only leaving Gameplay reports";
    Leave(save::GameState::Gameplay, save::GameState::Victory);
    EXPECT_EQ(facts, (std::vector<HandlerFact>{{meta::EAchievementEventType::TaskCreated, 3, {}},
                                              {meta::EAchievementEventType::TaskCancelled, 1, {}}}));
    facts.clear();
    Leave(save::GameState::Gameplay, save::GameState::Menu);
    EXPECT_TRUE(facts.empty()) << "the counters start again from 0";
    tasks.Dispose();
}

}  // namespace
