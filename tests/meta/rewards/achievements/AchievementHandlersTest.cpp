// The handlers that turn other subsystems' signals into achievement facts.
#include "app/flow/GameSignals.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/boosters/BoosterSignals.h"
#include "meta/economy/lives/EnergyManager.h"
#include "meta/economy/lives/EnergyStorageJson.h"
#include "meta/economy/lives/EnergyStorageManager.h"
#include "meta/rewards/ResourceManagerAchivementHandler.h"
#include "meta/rewards/TaskStatusAchievementHandler.h"
#include "meta/rewards/achievements/BonusAchievementHandler.h"
#include "meta/rewards/achievements/BoosterAchievementHandler.h"
#include "meta/rewards/achievements/EnergyStorageAchievementHandler.h"
#include "online/backend/IServiceTimeBackend.h"
#include "online/network/NetworkTimeManager.h"
#include "platform/signals/SignalBus.h"
#include "save/SaveSignals.h"
#include "tests/support/ProfileSaveManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// An achievement event in a form that can be compared. The defaulted equality lets a test match
// the whole list at once, so a wrong order, count or parameter and an extra event all fail.
struct HandlerFact {
    meta::EAchievementEventType kind;
    int count;
    std::vector<std::string> param;
    bool operator==(const HandlerFact&) const = default;
};

class AchievementHandlersTest : public ::testing::Test {
protected:
    // The signals are declared here, ahead of the handlers and managers that the tests build on
    // this bus. The recorder subscribes last, since it needs its own signal declared.
    AchievementHandlersTest() {
        bus.DeclareSignal<meta::AchievementEventSignal>();
        bus.DeclareSignal<meta::StartBonusSignal>();
        bus.DeclareSignal<meta::BoosterAppliedSignal>();
        bus.DeclareSignal<level::TaskCreatedSignal>();
        bus.DeclareSignal<level::TaskStatusChangedSignal>();
        bus.DeclareSignal<app::GameStateChangedSignalPtr>();
        bus.DeclareSignal<app::ApplicationPauseSignal>();
        bus.DeclareSignal<meta::EnergyStorageUpdatedSignal>();
        bus.DeclareSignal<meta::PushEnergyToStorageSignal>();
        bus.DeclareSignal<save::SaveReloadSignal>();
        bus.DeclareSignal<save::ResetProgressSignal>();
        bus.DeclareSignal<level::ResourceChangedSignal>();
        token = bus.Subscribe<meta::AchievementEventSignal>(
            [this](const meta::AchievementEventSignal& s) { facts.push_back({s.EventType, s.Count, s.Param}); });
    }
    // The signal takes the new state first and the old one second, so the arguments are swapped
    // here: Leave(Gameplay, Victory) sends {Victory, Gameplay}. It travels as a shared pointer,
    // which is the type declared on the bus.
    void Leave(save::GameState from, save::GameState to) {
        bus.Fire(std::make_shared<app::GameStateChangedSignal>(app::GameStateChangedSignal{to, from}));
    }

    // Declared before the token because members are destroyed in reverse order: the token goes
    // while the bus still exists.
    platform::signals::SignalBus bus;
    platform::signals::SubscriptionToken token;
    std::vector<HandlerFact> facts;
};

TEST_F(AchievementHandlersTest, BonusesAndBoostersAreNamed) {
    meta::BonusAchievementHandler bonus(bus);
    meta::BoosterAchievementHandler booster(bus);
    bus.Fire(meta::StartBonusSignal{core::BonusType::QuickResources});
    bus.Fire(meta::BoosterAppliedSignal{core::BoosterType::Acceleration});
    // The parameter is the enum value's name as text, and achievements that check a parameter
    // compare against such strings, so renaming an enum value would change what is reported.
    EXPECT_EQ(facts, (std::vector<HandlerFact>{{meta::EAchievementEventType::BonusUsed, 1, {"QuickResources"}},
                                              {meta::EAchievementEventType::BoosterUsed, 1, {"Acceleration"}}}));
    bonus.Dispose();
    booster.Dispose();
    bus.Fire(meta::StartBonusSignal{core::BonusType::QuickResources});
    EXPECT_EQ(facts.size(), 2u) << "nothing after Dispose";
}

TEST_F(AchievementHandlersTest, TaskCountersAreReportedWhenPlayLeavesGameplay) {
    meta::TaskStatusAchievementHandler tasks(bus);
    // Creations and cancellations are only counted at first. A finished task is reported at once,
    // which is why the check below finds one fact after five signals.
    for (int i = 0; i < 3; ++i) bus.Fire(level::TaskCreatedSignal{});
    bus.Fire(level::TaskStatusChangedSignal{nullptr, level::ETaskStatus::Cancelled});
    bus.Fire(level::TaskStatusChangedSignal{nullptr, level::ETaskStatus::Finished});
    EXPECT_EQ(facts, (std::vector<HandlerFact>{{meta::EAchievementEventType::TaskCompleted, 1, {""}}}))
        << "a task without a target gives an empty entry";
    facts.clear();
    // The counters stand at 3 created and 1 cancelled here. Leaving another state neither reports
    // nor clears them, so the next step still finds both numbers.
    Leave(save::GameState::Menu, save::GameState::LevelLoading);
    EXPECT_TRUE(facts.empty()) << "only leaving Gameplay reports";
    Leave(save::GameState::Gameplay, save::GameState::Victory);
    // Each counter becomes a single fact carrying its total, not one fact per task, with the
    // created tasks ahead of the cancelled ones.
    EXPECT_EQ(facts, (std::vector<HandlerFact>{{meta::EAchievementEventType::TaskCreated, 3, {}},
                                              {meta::EAchievementEventType::TaskCancelled, 1, {}}}));
    facts.clear();
    // A counter at 0 gives no fact at all, rather than one with a count of 0.
    Leave(save::GameState::Gameplay, save::GameState::Menu);
    EXPECT_TRUE(facts.empty()) << "the counters start again from 0";
    tasks.Dispose();
}

// The server clock is never asked here: the life storage only needs its
// lives manager for the lives of one game.
class OfflineTime final : public online::IServiceTimeBackend {
public:
    // A request would fail at once with a rejected promise instead of staying open, so nothing
    // here depends on a network.
    platform::promise::Promise<std::string> GetNtpTime() override {
        return platform::promise::Promise<std::string>::Rejected(std::runtime_error("offline"));
    }
};

// Builds the given number of mail packs with ids "p0", "p1" and so on, so that no two packs share
// an id. A count of 0 gives an empty list, which the empty-storage case needs.
std::vector<meta::EnergyStorage> Packs(std::size_t count) {
    std::vector<meta::EnergyStorage> packs;
    for (std::size_t i = 0; i < count; ++i) {
        packs.push_back({"p" + std::to_string(i), meta::EnergyStorage::ESourceType::Mail, "mail.source", 1});
    }
    return packs;
}

TEST_F(AchievementHandlersTest, AFullOrEmptyLifeStorageIsAFact) {
    test_support::ProfileSaveManager saves;
    // Each object takes the one before it by reference: the clock takes the backend, the lives
    // take the clock, the storage takes the lives and the handler takes the storage. Keep this
    // order, as locals are destroyed in reverse.
    OfflineTime backend;
    online::NetworkTimeManager time(bus, nullptr, &saves, backend);
    meta::EnergyManager lives(bus, saves, meta::EnergyManager::BalanceSettings{}, time);
    meta::EnergyStorageManager storage(bus, saves, lives);
    storage.Initialize();
    meta::EnergyStorageAchievementHandler handler(bus, storage);
    using Kind = meta::EAchievementEventType;
    // Only the exact limits count. One pack short of MAX_SIZE gives nothing, and neither does a
    // storage of three. The case of MAX_SIZE - 1 has to stay last, because the push after the loop
    // builds on it.
    const struct {
        std::size_t stored;
        std::vector<HandlerFact> facts;
    } cases[] = {
        {meta::EnergyStorageManager::MAX_SIZE, {{Kind::EnergyStorageIsFull, 1, {}}}},
        {0, {{Kind::EnergyStorageIsEmpty, 1, {}}}},
        {3, {}},
        {meta::EnergyStorageManager::MAX_SIZE - 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        facts.clear();
        // The packs go straight into the profile, behind the storage's back, so the update has to
        // be fired by hand.
        saves.profile.SetStoredEnergy<meta::EnergyStorage>(Packs(c.stored));
        // The status is Removed in each case, even for the full storage: the handler decides by
        // the number of packs held and not by the kind of change.
        bus.Fire(meta::EnergyStorageUpdatedSignal{meta::EChangeStatus::Removed, {}});
        EXPECT_EQ(facts, c.facts);
    }
    // The storage's own signal: the pack that fills it.
    facts.clear();
    // The last case left MAX_SIZE - 1 packs in the profile, so this one pack reaches the limit. No
    // update is fired by hand this time; it comes from the storage.
    bus.Fire(meta::PushEnergyToStorageSignal{"last", meta::EnergyStorage::ESourceType::Mail, "mail.source", 1});
    EXPECT_EQ(facts, (std::vector<HandlerFact>{{Kind::EnergyStorageIsFull, 1, {}}}));
    handler.Dispose();
    facts.clear();
    bus.Fire(meta::PushEnergyToStorageSignal{"more", meta::EnergyStorage::ESourceType::Mail, "mail.source", 1});
    EXPECT_TRUE(facts.empty()) << "nothing after Dispose";
    // The handler was disposed above, then follow the storage and the clock: each user goes before
    // the thing it uses.
    storage.Dispose();
    time.Dispose();
}

TEST_F(AchievementHandlersTest, ARichStockIsAFactOncePerLevel) {
    using level::EResourceType;
    using Kind = meta::EAchievementEventType;
    const std::vector<HandlerFact> once = {{Kind::ResourceOver100, 1, {}}};
    // The pushes of a case are applied one after another and the limit is tested against the
    // stock: 99 food and then 1 more make 100 and give the fact. Kinds are not added together, so
    // 99 food with 99 wood stays below the limit.
    const struct {
        const char* what;
        std::vector<level::ResourceStacks> pushes;
        std::vector<HandlerFact> facts;
    } cases[] = {
        {"99 of each", {{{99, EResourceType::Food}, {99, EResourceType::Wood}}}, {}},
        {"100 food", {{{99, EResourceType::Food}}, {{1, EResourceType::Food}}}, once},
        {"100 wood alone", {{{100, EResourceType::Wood}}}, once},
        {"another kind", {{{500, EResourceType::HardGem}}}, {}},
        {"rich again", {{{100, EResourceType::Food}}, {{100, EResourceType::Wood}}, {{5, EResourceType::Food}}}, once},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        facts.clear();
        // A new stock and handler for each case stand for a new level, so the memory of having
        // reported starts afresh. Within the "rich again" case the same handler sees 100 food, 100
        // wood and 105 food, yet reports once.
        level::LevelSettingsManager settings(bus);
        level::ResourceManager stock(bus, settings);
        meta::ResourceManagerAchivementHandler handler(bus, stock);
        for (const auto& push : c.pushes) stock.Push(push);
        EXPECT_EQ(facts, c.facts);
        handler.Dispose();
    }
    // A disposed handler no longer listens.
    level::LevelSettingsManager settings(bus);
    level::ResourceManager stock(bus, settings);
    meta::ResourceManagerAchivementHandler handler(bus, stock);
    // Disposed before the stock has ever been rich, so the silence after 200 wood comes from the
    // handler no longer listening and not from an earlier report.
    handler.Dispose();
    facts.clear();
    stock.Push({{200, EResourceType::Wood}});
    EXPECT_TRUE(facts.empty());
}

}  // namespace
