// The level's result report when the game enters GameOver or Victory: which
// analytics event of which kind, with which values in which order, the
// difficulty record beside it and the achievement of a super hard level won
// without help.

#include "analytics/core/AnalyticsGlobalContext.h"
#include "tests/support/AnalyticsWire.h"
#include "analytics/core/AnalyticsLevelContext.h"
#include "analytics/reports/CustomLevelAnalytics.h"
#include "tests/analytics/core/LevelAnalyticsRig.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "level/tasks/difficulty/DifficultyManager.h"
#include "level/tasks/difficulty/DifficultyManagerInstaller.h"
#include "level/tasks/goals/GoalCount.h"
#include "level/tasks/goals/GoalEvent.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/goals/GoalTask.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/resources/ResourceManagerInstaller.h"
#include "level/tasks/timer/TimeManager.h"
#include "level/tasks/timer/TimeManagerInstaller.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "tests/support/FakeChestManager.h"
#include "tests/support/FakeEventManager.h"
#include "tests/support/FakeRemoteSettingsManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/support/TestWindows.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tasks_test {
namespace {

using level::EResourceType;
using save::ELevelType;
using save::GameState;
using Values = std::vector<std::string>;

// Reports whatever its field holds, Gameplay by default, and no test of this fixture changes it.
// Enter announces a new state on the bus without touching this field, so the two can differ during
// a test.
class GameplayState final : public app::IGameStateSource {
public:
    save::GameState GetCurrentState() const override { return state; }
    save::GameState state = save::GameState::Gameplay;
};

// The base of the coin figure in the report: 40 per level, raised by the difficulty. Hard 1 gives
// 40 * (1 + 1) = 80 and hard 2 gives 120.
class FortyCoinEconomy final : public meta::IEconomicSystem {
public:
    const meta::Economy& CurrentEconomy() const override { return economy; }
    // The lambda runs at once as the member's initializer, so one nested field can be set while
    // the rest of the table keeps its defaults. The table is a member because CurrentEconomy hands
    // out a reference to it.
    meta::Economy economy = [] {
        meta::Economy table;
        table.CoinSettings.CoinsPerLevel = 40;
        return table;
    }();
};

class PatchedRemote final : public test_support::FakeRemoteSettingsManager {
public:
    // The two patch versions differ so that a report shows which event's version it took.
    std::string GetStrike5PatchVersion() override { return "s5-v2"; }
    std::string GetHalloweenPatchVersion() override { return "hw-v7"; }
    // A set difficulty wins over all three arguments; an empty one falls back to the base fake.
    // Fresh does not clear it, so it carries over to any later level of the same test.
    int GetLevelDifficulty(int level, int defaultValue, save::ELevelType levelType) override {
        return difficulty ? *difficulty : FakeRemoteSettingsManager::GetLevelDifficulty(level, defaultValue, levelType);
    }
    // Remote balance is not range-checked like the level's own record.
    std::optional<int> difficulty;
};

// Holds the figures that both level events share. They are distinct from one another, so a value
// that lands in the wrong place of a report is noticed.
class FakeEvent : public test_support::StubEvent {
public:
    FakeEvent(meta::EEventType type, bool active)
        : StubEvent(type, active ? meta::EEventState::Active : static_cast<meta::EEventState>(0)) {
        // These members are inherited, so they are assigned in the body and cannot stand in the
        // initializer list. The index counts from zero and is reported as 3 + 1 = 4.
        levelIndex = 3;
        id = "event-9";
        attempt = 2;
    }
};
// Joins the general event with the part specific to its type in one object. GetCurrentLevelIndex
// returns the same levelIndex that FakeEvent set, so both sides agree on the level.
class StrikeFiveEvent final : public FakeEvent, public test_support::StubStrikeFive {
public:
    explicit StrikeFiveEvent(bool active) : FakeEvent(meta::EEventType::StrikeFive, active) {}
    int GetCurrentLevelIndex() const override { return levelIndex; }
};
class HalloweenEvent final : public FakeEvent, public test_support::StubHalloween {
public:
    explicit HalloweenEvent(bool active) : FakeEvent(meta::EEventType::Halloween, active) {}
    int GetCurrentLevelIndex() const override { return levelIndex; }
};
// Active in every use, unlike the two events above, whose callers choose. It runs beside a
// main-line level, which must still be reported as LevelWon.
class KeysEvent final : public FakeEvent, public test_support::StubCollectItem {
public:
    KeysEvent() : FakeEvent(meta::EEventType::CollectItemOnLevel, true) {}
};

// Two buses are in play. The rig's bus feeds the analytics context (boosters, tasks, progress),
// while the container's bus drives the timer under test. A test sets figures through the rig,
// calls Start, lets time pass with Step and calls Enter. It then reads the outcome from the wire's
// reports, the difficulty records and the achievements list.
class LevelResultTest : public test_support::HostFixture {
protected:
    // Disposing in the destructor body happens while the members bound by reference, such as wire,
    // rig and events, still exist.
    ~LevelResultTest() override { container->Dispose(); }

    // A new level: a fresh profile, context and report list.
    void Fresh() {
        // The container goes first because it was bound to the rig's context and the wire's group;
        // both are replaced below.
        container->Dispose();
        // Without this, PrepareContext would keep a rig of the same level type together with the
        // figures of the previous case.
        rig.reset();
        // These are raw pointers to objects the old rig created, so they must go with it.
        consumers.clear();
        tokens.clear();
        container = std::make_unique<platform::di::DiContainer>();
        wire = std::make_unique<test_support::AnalyticsWire>();
        // The pointer leads into the wire, so it has to be renewed whenever the wire is replaced.
        saves = &wire->saves;
        achievements.clear();
        // Events set before Fresh are lost here, so a test must set them between Fresh and Start.
        events = test_support::FakeEventManager{};
    }

    // Builds the whole level and returns its timer. It declares and binds into the current
    // container, so it is called once per container; a loop over cases calls Fresh before each new
    // Start.
    level::TimeManager& Start(ELevelType type = ELevelType::Current, int hard = 1) {
        // The type goes into the profile before the rig is prepared, because Context() below
        // compares the rig's type with the profile's. A rig already built for this type is kept,
        // and with it the signals a test fired before Start.
        saves->profile.SetTypeLevel(type);
        PrepareContext(type);
        // Hides the unique_ptr member of the same name so that the lines below can use the
        // container directly.
        auto& container = *this->container;
        container.DeclareSignal<level::ResourceChangedSignal>();
        container.DeclareSignal<level::LevelSettingsInitializedSignal>();
        container.DeclareSignal<meta::AchievementEventSignal>();
        container.DeclareSignal<app::GameStateChangedSignalPtr>();
        container.DeclareSignal<meta::StartBonusSignal>();
        container.DeclareSignal<level::GoalProgressUpdatedPtr>();
        container.DeclareSignal<level::GoalCreatedSignal>();
        container.DeclareSignal<level::GoalCompleteSignal>();
        container.DeclareSignal<level::AllGoalsCompletedSignal>();
        container.DeclareSignal<level::HighlightGoalsSignal>();
        container.DeclareSignal<level::WorkerMovingToHomeSignal>();
        container.DeclareSignal<level::WorkerMovedToHomeSignal>();
        container.Bind<save::ISaveManager>().FromInstance(*saves);
        container.Bind<app::IGameStateSource>().FromInstance(state);
        container.Bind<ui::GameWindowManager>().FromInstance(windows.level);
        container.Bind<analytics::IGameAnalyticsGroup>().FromInstance(wire->Group());
        container.Bind<analytics::AnalyticsGlobalContext>().FromInstance(wire->context);
        // The level context comes from the rig, whereas the global context and the report group
        // come from the fixture's own wire. The rig has a wire of its own, so its profile is a
        // different one from saves.
        container.Bind<analytics::AnalyticsLevelContext>().FromInstance(Context());
        container.Bind<meta::IEventManager>().FromInstance(events);
        container.Bind<meta::IChestManager>().FromInstance(chests);
        container.Bind<meta::IEconomicSystem>().FromInstance(economy);
        container.Bind<online::IRemoteSettingsManager>().FromInstance(remote);
        container.Bind<level::LevelSettingsManager>().AsSingle();
        container.Install<level::ResourceManagerInstaller>();
        container.Install<level::DifficultyManagerInstaller>();
        container.BindFactory<level::GoalTaskFactory>().To<level::GoalTask>();
        container.BindFactory<level::GoalEventFactory>().To<level::GoalEvent>();
        container.BindFactory<level::GoalCountFactory>().To<level::GoalCount>();
        container.BindInterfacesAndSelfTo<level::GoalManager>().AsSingle().NonLazy();
        level::TimeRestoreSettings restore;
        restore.ResourceTimePairs = {{EResourceType::Wood, 3.0f}};
        // Kept in a member and not in a local, so that the installer outlives this call.
        installer.emplace(restore);
        container.Install(*installer);
        level::LevelSettings settings;
        // One full time of 100 s makes the arithmetic plain: 40 frames of one second leave 60. The
        // user time of 90 differs from it, so the pass record shows which of the two it stored.
        settings.FullTime = {100};
        settings.Hard = hard;
        settings.UserTime = 90;
        container.Resolve<level::LevelSettingsManager>().SetLevelSettings(settings);
        // Subscribed before Build, so that an achievement fired during start-up would be caught as
        // well.
        tokens.push_back(container.Bus().Subscribe<meta::AchievementEventSignal>(
            [this](const meta::AchievementEventSignal& signal) { achievements.push_back(signal); }));
        container.Build();
        return container.Resolve<level::TimeManager>();
    }

    // Names Gameplay as the previous state whatever was entered before. Tests check the result
    // straight after this call without a Step, so the report has to be made while the signal is
    // being handled.
    void Enter(GameState state) {
        container->Bus().Fire(std::make_shared<app::GameStateChangedSignal>(
            app::GameStateChangedSignal{state, GameState::Gameplay}));
    }
    // Keeps the order of arrival, so one comparison checks the kind, the number and the order of
    // the reports; an empty list means nothing was sent.
    std::vector<std::string> Operations() const {
        std::vector<std::string> names;
        for (const auto& report : wire->reports()) names.push_back(report.Operation);
        return names;
    }
    // Returns a copy of the records under index 0. It needs Start to have run, since the
    // difficulty manager is bound there.
    std::vector<level::LevelDifficultyPassRecord> Records() {
        return container->Resolve<level::DifficultyManager>().GetLevelDifficultyData(0).Records;
    }

    // The level's analytics context lives in a level rig of its own; tests
    // set its figures with the level's signals on the rig's bus.
    void PrepareContext(ELevelType type) {
        // Keeps a rig of the right type with everything it has gathered. A different type drops
        // the old rig, and its figures are gone.
        if (rig != nullptr && rig->wire.saves.profile.GetTypeLevel() == type) return;
        rig = std::make_unique<analytics_test::LevelAnalyticsRig>(type);
        rig->Build();
    }
    analytics::AnalyticsLevelContext& Context() {
        PrepareContext(saves->profile.GetTypeLevel());
        return rig->Context();
    }
    // Creates the rig on first use from the profile's level type, so a test may fire signals here
    // before Start.
    platform::signals::SignalBus& RigBus() {
        PrepareContext(saves->profile.GetTypeLevel());
        return rig->Bus();
    }
    // Tasks committing `units` of the rig's 100 wood: progress 0.7 per unit, raised.
    void Commit(int units) {
        // The first call creates the consumer and later calls reuse it. Its current amount is
        // overwritten each time while the context adds up the signals: 17 and then 40 units make
        // 57, and 57 * 0.7 = 39.9 is progress 40.
        auto& consumer = consumers.empty() ? rig->Create({{100, EResourceType::Wood}}) : *consumers.front();
        if (consumers.empty()) consumers.push_back(&consumer);
        consumer.current = {{units, EResourceType::Wood}};
        RigBus().Fire(level::TaskCreatedSignal{rig->TaskOn(consumer)});
    }

    std::unique_ptr<analytics_test::LevelAnalyticsRig> rig;
    std::vector<analytics_test::RigObject*> consumers;
    // The profile is the wire's: the global context reads it.
    std::unique_ptr<test_support::AnalyticsWire> wire = std::make_unique<test_support::AnalyticsWire>();
    // Declared after wire because its initializer reads wire.
    test_support::ProfileSaveManager* saves = &wire->saves;
    GameplayState state;
    test_support::StandaloneWindows windows;
    test_support::FakeEventManager events;
    test_support::FakeChestManager chests;
    FortyCoinEconomy economy;
    PatchedRemote remote;
    std::optional<level::TimeManagerInstaller> installer;
    std::unique_ptr<platform::di::DiContainer> container = std::make_unique<platform::di::DiContainer>();
    std::vector<platform::signals::SubscriptionToken> tokens;
    std::vector<meta::AchievementEventSignal> achievements;
};

// A won main-line level: every value in the order the sinks take it, the
// first bonus's share and closeness, the coins with the difficulty factor,
// the win-chest stars and the pass record.
TEST_F(LevelResultTest, WonLevelReportsItsFiguresInOrder) {
    // The level index counts from zero, so 4 is reported as "5" in the first value.
    saves->profile.SetCurrentLevel(4);
    saves->profile.SetFailLevelCount(4, 2, ELevelType::Current);
    wire->context.SetAdBoostUsed(true);
    // The rig is null until it is prepared, and the booster list below is reached through it
    // directly.
    PrepareContext(ELevelType::Current);
    meta::BoosterSettings superWorker;
    superWorker.PlayerSettings.Type = core::BoosterType::SuperWorker;
    superWorker.PlayerSettings.InfinityTime = 600;  // in its unlimited mode
    rig->boosters.boosters.emplace_back(superWorker);
    // Acceleration shows up in the priced list as "{Acceleration} $100", while the booster in
    // unlimited mode is listed apart, without a price, as "{SuperWorker}".
    RigBus().Fire(meta::BoosterAppliedSignal{core::BoosterType::Acceleration});
    RigBus().Fire(meta::BoosterAppliedSignal{core::BoosterType::SuperWorker});
    // Two uses of one bonus fold into a single entry with a count, "{MultifunctionalHammer:2}
    // $50".
    RigBus().Fire(meta::StartBonusSignal{core::BonusType::MultifunctionalHammer});
    RigBus().Fire(meta::StartBonusSignal{core::BonusType::MultifunctionalHammer});
    // This goes to the rig's bus, so the context hears of the added time but the timer does not:
    // it still starts at 100.
    RigBus().Fire(ui::IncreaseLevelTimeSignal{30, true});
    for (int i = 0; i < 7; ++i) RigBus().Fire(level::TaskStatusChangedSignal{nullptr, level::ETaskStatus::Finished});
    RigBus().Fire(level::BaseBuildingUpgrade{2});
    Context().SetLikeLevel(true);
    Commit(17);  // progress 12
    events.SetCurrentEvents({std::make_shared<KeysEvent>()});
    // The key is the level index given to the profile above.
    chests.WinStarCapacities[4] = {20, 30, 20};
    auto& timer = Start();
    container->Resolve<level::ResourceManager>().Push({{3, EResourceType::Food}, {2, EResourceType::Wood}});

    Step(25, 1.0f);  // 100 -> 75
    // Fired on the container's bus, where it fixes the moment of the first bonus: 25 of 100 s gone
    // is the share 0.25, and 17 units * 0.7 = 11.9 is the closeness 12. The hammer count in the
    // report stays at 2, as the rig does not hear this signal.
    container->Bus().Fire(meta::StartBonusSignal{core::BonusType::MultifunctionalHammer});
    // Comes after the first bonus on purpose of the check: committed earlier, it would turn the
    // reported closeness from 12 into 40.
    Commit(40);  // 57 units: progress 40
    Step(10, 1.0f);
    container->Bus().Fire(meta::StartBonusSignal{core::BonusType::Acceleration});  // only the first counts
    Step(5, 1.0f);  // 60 left
    Enter(GameState::Victory);

    // An assertion, not an expectation, because the next check indexes the first report.
    ASSERT_EQ(Operations(), (Values{"LevelWon"}));
    EXPECT_EQ(wire->reports()[0].Values,
              (Values{"5", "{Acceleration} $100", "{MultifunctionalHammer:2} $50", "1", "60", "69", "1", "100", "7",
                      "1", "2", "80", "true", "3", "100", "0", "0.25", "12", "2", "2", "5", "false", "true",
                      "{SuperWorker}", "40", "2", "3", "2", "true"}));
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Flags, 7);  // victory, boost used, star
    // The time spent, 100 - 60 = 40, and not the time left.
    EXPECT_EQ(records[0].LevelTime, 40);
    EXPECT_EQ(records[0].UserTime, 90);
    EXPECT_EQ(records[0].BoostUsed, 5);
    EXPECT_TRUE(achievements.empty());
    EXPECT_EQ(timer.GetRestTime(), 60);
}

// Each case pairs a level type with its report and its number of records. The two do not depend on
// each other: a replayed or challenge level is reported but not recorded, while an event level
// without an active event is recorded but not reported.
TEST_F(LevelResultTest, LostLevelIsRecordedAndReportedAsItsKind) {
    struct Case {
        const char* name;
        ELevelType type;
        bool previous;
        bool challenge;
        std::shared_ptr<meta::IEvent> event;
        Values operations;
        std::size_t records;
    };
    const std::vector<Case> cases{
        {"main line", ELevelType::Current, false, false, nullptr, {"LevelLosed"}, 1},
        {"replayed previous level", ELevelType::Previous, true, false, nullptr, {"PreviousLevelLosed"}, 0},
        {"challenge", ELevelType::Random, false, true, nullptr, {"ChallengeLevelLosed"}, 0},
        {"five-streak", ELevelType::Strike5, false, false, std::make_shared<StrikeFiveEvent>(true),
         {"EventLevelLosed"}, 1},
        {"five-streak over", ELevelType::Strike5, false, false, std::make_shared<StrikeFiveEvent>(false), {}, 1},
        {"seasonal without events", ELevelType::Halloween, false, false, nullptr, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        if (c.event) events.SetCurrentEvents({c.event});
        Start(c.type);
        Enter(GameState::GameOver);
        EXPECT_EQ(Operations(), c.operations);
        EXPECT_EQ(Records().size(), c.records);
        // Indexing is valid only when a record exists, so the cases that expect none skip this
        // check.
        if (c.records == 1) {
            EXPECT_FALSE(Records()[0].IsVictory());
        }
    }
}

// Each expected value comes from a different source: index, id and attempt from FakeEvent, the
// patch from the remote settings. The Strike5 patch "s5-v2" here would mean that the wrong event
// was asked.
TEST_F(LevelResultTest, EventLevelNamesTheEventAndItsPatch) {
    events.SetCurrentEvents({std::make_shared<HalloweenEvent>(true)});
    Start(ELevelType::Halloween);
    Enter(GameState::GameOver);
    ASSERT_EQ(Operations(), (Values{"EventLevelLosed"}));
    const Values& values = wire->reports()[0].Values;
    EXPECT_EQ(values[0], "4");  // level index 3 + 1
    EXPECT_EQ(values[13], "hw-v7");
    EXPECT_EQ(values[14], "event-9");
    EXPECT_EQ(values[15], "2");
    EXPECT_EQ(values[22], "true");  // seasonal
}

// The winning side keeps the rules of the losing one: no record for a replayed or challenge level,
// and a record without a report once the event is over.
TEST_F(LevelResultTest, WonLevelOfEachKind) {
    struct Case {
        const char* name;
        ELevelType type;
        bool previous;
        bool challenge;
        Values operations;
        std::size_t records;
    };
    for (const Case& c : std::vector<Case>{
             {"replayed previous level", ELevelType::Previous, true, false, {"PreviousLevelWon"}, 0},
             {"challenge", ELevelType::Random, false, true, {"ChallengeLevelWon"}, 0},
             {"five-streak over", ELevelType::Strike5, false, false, {}, 1},
         }) {
        SCOPED_TRACE(c.name);
        Fresh();
        // The ended event is present in all three cases, and the first two are still reported, so
        // it silences the level of its own type alone.
        events.SetCurrentEvents({std::make_shared<StrikeFiveEvent>(false)});
        Start(c.type);
        Enter(GameState::Victory);
        EXPECT_EQ(Operations(), c.operations);
        EXPECT_EQ(Records().size(), c.records);
    }
}

// The coins are 40 * (1 + hard) from 0 up. Below that the factor stays at 1, so hard -1 pays 40
// and not 0.
TEST_F(LevelResultTest, CoinsCountTheDifficultyFromNormalUp) {
    for (const auto& [hard, coins] : std::vector<std::pair<int, std::string>>{{-1, "40"}, {0, "40"}, {2, "120"}}) {
        SCOPED_TRACE(hard);
        Fresh();
        Start(ELevelType::Current, hard);
        Enter(GameState::Victory);
        ASSERT_EQ(Operations(), (Values{"LevelWon"}));
        EXPECT_EQ(wire->reports()[0].Values[11], coins);
    }
    // A difficulty at the top of int: the coins saturate instead of wrapping.
    Fresh();
    // This overrides the hard 0 passed to Start. Adding 1 to the largest int and multiplying by 40
    // would both overflow, so the expected figure is that largest int itself.
    remote.difficulty = std::numeric_limits<int>::max();
    Start(ELevelType::Current, 0);
    Enter(GameState::Victory);
    ASSERT_EQ(Operations(), (Values{"LevelWon"}));
    EXPECT_EQ(wire->reports()[0].Values[11], std::to_string(std::numeric_limits<int>::max()));
}

// Hard 2 with no bonus or booster signal on either bus is what earns it. The size check guards the
// indexing and also rules out a second achievement.
TEST_F(LevelResultTest, SuperHardLevelWonWithoutHelpEarnsTheAchievementOnce) {
    Start(ELevelType::Current, 2);
    Enter(GameState::Victory);
    ASSERT_EQ(achievements.size(), 1u);
    EXPECT_EQ(achievements[0].EventType, meta::EAchievementEventType::SuperHardLevelCompleteWithoutBoosters);
    EXPECT_EQ(achievements[0].Count, 1);
}

TEST_F(LevelResultTest, OneBonusUsedForfeitsTheAchievement) {
    // Sent to the rig's bus before Start and not to the container's, so the loss of the
    // achievement follows from what the analytics context has counted.
    RigBus().Fire(meta::StartBonusSignal{core::BonusType::CancelTask});
    Start(ELevelType::Current, 2);
    Enter(GameState::Victory);
    EXPECT_TRUE(achievements.empty());
}

TEST_F(LevelResultTest, CustomAnalyticsObjectReportsTheCustomKindWithItsData) {
    // The object is created before Start and is not bound in the container; its presence in the
    // scene is what switches the report to the custom kind.
    auto& object = platform::engine::SceneObject::Create("LevelAnalytics");
    analytics::AnalyticsEvent stage;
    stage.Action = analytics::EAnalyticsAction::TaskCancelCount;
    stage.EventID = "stage";
    object.AddComponent<analytics::CustomLevelAnalytics>().Events() = {stage};
    Start();
    // One level enters both end states, and each gives its own report. The custom data sits at
    // index 24 of the won report and at 20 of the lost one. It reads "{stage=0}", the event's id
    // with a count of zero, as no task was cancelled.
    Enter(GameState::Victory);
    Enter(GameState::GameOver);
    ASSERT_EQ(Operations(), (Values{"LevelCustomWon", "LevelCustomLosed"}));
    EXPECT_EQ(wire->reports()[0].Values[24], "{stage=0}");
    EXPECT_EQ(wire->reports()[1].Values[20], "{stage=0}");
}

TEST_F(LevelResultTest, OtherStatesReportNothing) {
    Start();
    // The loop variable hides the fixture's state member, which stays at Gameplay while these
    // signals are fired.
    for (GameState state : {GameState::Menu, GameState::PreGameplay, GameState::Gameplay, GameState::Comics}) {
        Enter(state);
    }
    EXPECT_TRUE(wire->reports().empty());
    EXPECT_TRUE(Records().empty());
}

}  // namespace
}  // namespace tasks_test
