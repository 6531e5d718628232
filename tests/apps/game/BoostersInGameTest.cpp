// The economy in the assembled game: three pre-level boosters chosen in the
// menu play through the booster phase of the first level into PreGameplay,
// and the acceleration bonus used during play speeds the workers up and
// leaves the level winnable. The upgrade-buildings booster flies to each
// building before it takes effect.

#include "tests/apps/game/LevelRoad.h"

#include "app/pause/GamePauseManager.h"
#include "fx/effects/resources/FXDroppableResource.h"
#include "level/interactables/providers/IBoosterProvider.h"
#include "level/workers/buildings/BuildingManager.h"
#include "ui/hud/bars/workers/FXUpgradeBuildingSignal.h"
#include "ui/hud/bars/workers/InteractionBarManager.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/tasks/timer/TimeManager.h"
#include "meta/economy/LevelTimeBoosterManager.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/worker/EWorkerType.h"
#include "level/workers/worker/IWorker.h"
#include "level/workers/worker/WorkerSpeedMultiplier.h"
#include "meta/economy/BoosterSceneHandler.h"
#include "meta/economy/BonusAppliedSignal.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/IBonus.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/boosters/BoosterSignals.h"
#include "level/interactables/controller/StateController.h"
#include "platform/engine/objects/SceneObject.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/log/Debug.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using core::BoosterType;
using save::GameState;

// Each test gets a fresh fixture and so its own road. The tests that alter settings or level files
// write them through the road before Boot, so that the game starts with the edited files.
class BoostersInGameTest : public ::testing::Test {
protected:
    // The shipped asset with every booster unlocked from the first level.
    void UnlockBoosters() {
        std::ifstream in(test_support::ContentDir() / "settings/BoosterManagerInstaller.json");
        std::stringstream text;
        text << in.rdbuf();
        // The pattern matches only the values 4, 6 and 8 after exactly one space, so
        // "UnlockLevel": 6 becomes "UnlockLevel": 0 while a value such as 5 passes through
        // unchanged. An asset with other unlock levels needs a wider pattern.
        const std::string unlocked =
            std::regex_replace(text.str(), std::regex(R"("UnlockLevel": (4|6|8))"), R"("UnlockLevel": 0)");
        road.Write("settings/BoosterManagerInstaller.json", unlocked);
    }

    // The steps build on each other and keep this order: Boot, ToMenu, LoadLevel, then StartLevel
    // where a test needs play itself.
    game_test::LevelRoad road;
};

// The whole booster phase runs inside LoadLevel, so the subscriptions and the log recorder must be
// in place before that call. The results are then read from three sides: the signals heard, the
// manager's counts and selection, and the level's own scene handler.
TEST_F(BoostersInGameTest, ThreeChosenBoostersPlayThroughTheBoosterPhaseIntoPreGameplay) {
    UnlockBoosters();
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    auto& boosters = road.Project().Resolve<meta::IBoosterManager>();
    // The order chosen here is the exact reverse of the order expected below, so a pass shows that
    // the order of play does not follow the order of selection.
    const std::vector<BoosterType> chosen{BoosterType::FireworksStrikeBooster, BoosterType::ProductionVan,
                                          BoosterType::QuickResources};
    for (const BoosterType type : chosen) {
        // Two of each are added so that spending one in the level leaves 2 - 1 = 1, the count
        // checked after the load. With a single one, a spent booster and a wiped stock would look
        // the same.
        boosters.IncreaseBoosterCount(type, 2);
        boosters.GetBooster(type)->Selected(true);
    }
    // The handlers below capture this list by reference. It is declared before their subscriptions
    // and is therefore destroyed after them.
    std::vector<std::string> heard;
    auto& bus = road.Project().Bus();
    auto applied = bus.Subscribe<meta::BoosterAppliedSignal>(
        [&](const meta::BoosterAppliedSignal& s) { heard.push_back("applied:" + core::EnumToString(s.BoosterType)); });
    // Other achievement events may pass on the same bus, so only the one for three boosters at
    // once is recorded; otherwise the exact comparison below would fail on unrelated entries.
    auto achievement = bus.Subscribe<meta::AchievementEventSignal>([&](const meta::AchievementEventSignal& s) {
        if (s.EventType == meta::EAchievementEventType::AllBoostersUsedSimultaneously) heard.push_back("all three");
    });
    // The game state is read while the signal is being delivered, which pins the stop to
    // BoosterApplying. Read after LoadLevel, it would already show a later state.
    auto stop = bus.Subscribe<meta::BoostersStopAppliedSignal>(
        [&](const meta::BoostersStopAppliedSignal&) { heard.push_back("stop:" + core::EnumToString(road.Game().GetCurrentState())); });
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);

    // When LoadLevel returns, the phase is over, so the list must be complete: three applied
    // boosters, the achievement and the stop, five entries in all.
    ASSERT_TRUE(road.LoadLevel()) << road.LevelState();
    // The booster handler hears the third booster before this test does.
    EXPECT_EQ(heard, (std::vector<std::string>{"applied:QuickResources", "applied:ProductionVan", "all three",
                                               "applied:FireworksStrikeBooster", "stop:BoosterApplying"}));
    for (const BoosterType type : chosen) {
        EXPECT_EQ(boosters.GetBoosterCount(type), 1) << core::EnumToString(type);
        EXPECT_FALSE(boosters.GetBooster(type)->IsSelected());
    }
    // The handler comes from the level's container, not the project's, so it can be resolved only
    // once the level is loaded. Its records must tell the same order as the signals did.
    auto& scene = road.LevelContainer()->Resolve<meta::BoosterSceneHandler>();
    std::vector<BoosterType> shown;
    for (const auto& record : scene.AppliedBoosters) shown.push_back(record.BoosterType);
    EXPECT_EQ(shown, (std::vector<BoosterType>{BoosterType::QuickResources, BoosterType::ProductionVan,
                                               BoosterType::FireworksStrikeBooster}))
        << "in the fixed order";
    ASSERT_NE(scene.GetBoosterSettings(BoosterType::ProductionVan), nullptr) << "the van reaches the level";
    // Exceptions fail by their log type, while the handler's "No" lines fail by their text,
    // whatever type they were logged with.
    for (const auto& entry : log->entries) {
        EXPECT_NE(entry.type, platform::log::LogType::Exception) << entry.message;
        EXPECT_EQ(entry.message.find("[BoosterSceneHandler] No"), std::string::npos) << entry.message;
    }
}

// Speed is not measured as distance walked. The test reads the modifiers on the workers, through
// start, second start and stop, and then starts the bonus once more so that it is running when the
// level ends.
TEST_F(BoostersInGameTest, TheAccelerationBonusSpeedsTheWorkersUpUntilItStopsAndTheLevelIsWon) {
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    ASSERT_TRUE(road.LoadLevel());
    ASSERT_TRUE(road.StartLevel());
    auto& bonuses = road.Project().Resolve<meta::IBonusManager>();
    meta::IBonus* acceleration = bonuses.GetBonus(core::BonusType::Acceleration);
    ASSERT_NE(acceleration, nullptr);
    // The stock is read before the first start because a start costs one, and the later check
    // compares with stock - 1. The assertion after it ends the test early if there is nothing to
    // spend.
    const int stock = acceleration->Settings().CountBonus;
    ASSERT_GT(stock, 0) << "a new player's stock";
    // The acceleration modifiers "bonus.acceleration" of the level's Worker workers.
    auto modifiers = [&] {
        // The list is gathered anew at each call, with one entry per matching modifier. A worker
        // carrying the modifier twice would make it longer than the number of workers, which is
        // how a doubled start would show.
        std::vector<float> found;
        for (level::IWorker* worker : road.LevelContainer()->Resolve<level::WorkerManager>().GetAllWorkersOnAllSubLevel()) {
            // Other worker types are skipped because the expected length comes from GetWorkerCount
            // for the type Worker alone.
            if (worker->GetWorkerType() != level::EWorkerType::Worker) continue;
            for (const level::WorkerSpeedMultiplier& m : worker->GetAllSpeedMultipliers()) {
                // Both the id and the type must match, so speed changes from other sources, or of
                // another kind, do not count.
                if (m.id == "bonus.acceleration" && m.type == level::WorkerSpeedMultiplierType::Movement) {
                    found.push_back(m.multiplier);
                }
            }
        }
        return found;
    };
    // The cast lets the count be compared with vector sizes. The check that it is above zero
    // matters: without workers, the comparisons of modifiers would hold with empty lists and prove
    // nothing.
    const auto workers = static_cast<std::size_t>(
        road.LevelContainer()->Resolve<level::WorkerManager>().GetWorkerCount(level::EWorkerType::Worker));
    ASSERT_GT(workers, 0u);
    // No frame is stepped between this and the checks, so the bonus must take effect while the
    // signal is being fired, not on the next update.
    road.LevelContainer()->Bus().Fire(meta::StartBonusSignal{core::BonusType::Acceleration});
    EXPECT_TRUE(acceleration->IsActive());
    EXPECT_EQ(acceleration->Settings().CountBonus, stock - 1);
    // One equal multiplier per worker is expected; with two workers and a multiplier of 1.5 the
    // list would be {1.5, 1.5}. Exact float equality is meant, since the balance value should
    // arrive on the worker unchanged.
    EXPECT_EQ(modifiers(), std::vector<float>(workers, acceleration->BalanceSettings().Multiplier));
    road.LevelContainer()->Bus().Fire(meta::StartBonusSignal{core::BonusType::Acceleration});
    EXPECT_EQ(modifiers().size(), workers) << "a second start keeps one modifier per worker";
    road.Step();
    // As with the start, the modifiers must be gone as soon as the signal has been handled,
    // without another frame.
    road.LevelContainer()->Bus().Fire(meta::StopBonusSignal{core::BonusType::Acceleration});
    EXPECT_TRUE(modifiers().empty());
    EXPECT_FALSE(acceleration->IsActive());
    // The bonus was just stopped, so it is started again here. Without this start, the last check,
    // that it ended with the level, would hold trivially.
    road.LevelContainer()->Bus().Fire(meta::StartBonusSignal{core::BonusType::Acceleration});
    road.Simulate();
    // The limit is 3600 frames, 60 s at 60 frames a second. The returned count serves only the
    // failure message.
    const int frames = road.SimulateUntilFinished(60 * 60);
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Victory) << "after " << frames << " frames";
    EXPECT_FALSE(acceleration->IsActive()) << "ended with the level";
}

// The two bonuses are observed differently: quick resources by the change in the stock, super
// worker by the modifiers on the workers and by the order of the signals its stop sends.
TEST_F(BoostersInGameTest, TheQuickResourcesAndSuperWorkerBonusesActOnTheLevel) {
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    ASSERT_TRUE(road.LoadLevel());
    ASSERT_TRUE(road.StartLevel());
    platform::di::DiContainer& level = *road.LevelContainer();
    auto& stock = level.Resolve<level::ResourceManager>();
    // The counts before the bonus are kept so that the check is relative: whatever the level
    // starts with, each type must grow by one.
    const int food = stock.GetResourceCount(level::EResourceType::Food);
    const int wood = stock.GetResourceCount(level::EResourceType::Wood);
    // Neither type is active, so their multipliers are 1.
    level.Bus().Fire(meta::StartBonusSignal{core::BonusType::QuickResources});
    EXPECT_EQ(stock.GetResourceCount(level::EResourceType::Food), food + 1);
    EXPECT_EQ(stock.GetResourceCount(level::EResourceType::Wood), wood + 1);

    // This counts modifiers of type Interact, where the acceleration test collects those of type
    // Movement. A count is enough here, as the multiplier's value is not checked.
    auto superModifiers = [&] {
        std::size_t found = 0;
        for (level::IWorker* worker : level.Resolve<level::WorkerManager>().GetAllWorkersOnAllSubLevel()) {
            if (worker->GetWorkerType() != level::EWorkerType::Worker) continue;
            for (const level::WorkerSpeedMultiplier& m : worker->GetAllSpeedMultipliers()) {
                if (m.id == "bonus.super_worker" && m.type == level::WorkerSpeedMultiplierType::Interact) ++found;
            }
        }
        return found;
    };
    const auto workers =
        static_cast<std::size_t>(level.Resolve<level::WorkerManager>().GetWorkerCount(level::EWorkerType::Worker));
    level.Bus().Fire(meta::StartBonusSignal{core::BonusType::SuperWorker});
    // The second start comes before the check on purpose. With three workers the count must still
    // be 3; a start that added without replacing would give 6.
    level.Bus().Fire(meta::StartBonusSignal{core::BonusType::SuperWorker});
    EXPECT_EQ(superModifiers(), workers) << "one per worker, also after a restart";
    // Recording begins only after both starts, so the list holds what the stop causes and nothing
    // from before.
    std::vector<std::string> heard;
    auto path = level.Bus().Subscribe<level::PathChangedSignal>([&](const level::PathChangedSignal&) { heard.push_back("path"); });
    auto resources =
        level.Bus().Subscribe<level::ResourceChangedSignal>([&](const level::ResourceChangedSignal&) { heard.push_back("resources"); });
    level.Bus().Fire(meta::StopBonusSignal{core::BonusType::SuperWorker});
    EXPECT_EQ(superModifiers(), 0u);
    // The size is asserted first because front and back on an empty vector are undefined. Only the
    // two ends are checked, so path, path, resources passes as well as path, resources.
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard.front(), "path");
    EXPECT_EQ(heard.back(), "resources");
}

// Two values are followed: the item record, which grows at once, and the level timer, which grows
// by one second as each icon lands. The pause keeps the timer's own running out of the figures.
TEST_F(BoostersInGameTest, ATimeGiftReachesTheLevelTimerOneSecondPerIcon) {
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    ASSERT_TRUE(road.LoadLevel());
    ASSERT_TRUE(road.StartLevel());
    platform::di::DiContainer& level = *road.LevelContainer();
    auto& timer = level.Resolve<level::TimeManager>();
    auto& items = level.Resolve<meta::LevelTimeBoosterManager>();
    // Paused, the level time stands still but for the gift.
    road.Project().Resolve<app::GamePauseManager>().SetGamePaused(true);
    road.Step();
    const float before = timer.GetTime();
    // The record is read as an int, so the gift of 2.5 s appears as +2, whereas the level timer
    // ends up 3 higher.
    const int itemTime = timer.GetPlatformTime();
    items.PushBoosterTime({0, 0, 0}, 2.5f);
    EXPECT_EQ(timer.GetPlatformTime(), itemTime + 2) << "the item record takes the 2.5 s at once";
    // At 60 frames a second, 27 / 60 = 0.45 s. With the 6 frames after it, 33 / 60 = 0.55 s, so
    // the two steps close in on a first landing at about half a second.
    road.Step(27);  // 0.45 s: none has landed
    EXPECT_FLOAT_EQ(timer.GetTime(), before);
    road.Step(6);  // 0.55 s: the first
    EXPECT_FLOAT_EQ(timer.GetTime(), before + 1);
    // In all 27 + 6 + 30 = 63 frames, or 1.05 s, have now passed, and the other two icons have
    // landed too. The 2.5 s are rounded up to three icons worth a second each.
    road.Step(30);
    EXPECT_FLOAT_EQ(timer.GetTime(), before + 3) << "three icons for 2.5 s";
}

}  // namespace

namespace {

// A rock beside the first level's home that rockets can hit (it wants food,
// which no goal of the level counts; the booster spares goal targets): the
// strike booster clears it within the booster phase.
TEST_F(BoostersInGameTest, TheFireworksBoosterStrikesWithinTheBoosterPhase) {
    // Like the level edit below, this must be written before Boot.
    UnlockBoosters();
    std::ifstream in(test_support::ContentDir() / "packs/levels/level_0.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string level = text.str();
    // The entry ends with a comma because it goes in front of another one in the same list. Its
    // children are its states in order: Blocking is index 0 and may be hit by a rocket, Cleared is
    // index 1, the state the test expects at the end.
    const std::string rock = R"(
  {"name": "Rock", "transform": {"position": [-4, 0, 0]},
   "components": [{"type": "ObjectContext"}, {"type": "InteractableInstaller"},
                  {"type": "ForwardStateController", "GoalTag": "rock"}, {"type": "BoxCollider2D", "size": [1, 1]}],
   "children": [
     {"name": "Blocking", "components": [{"type": "BaseState", "CanBeRocketTarget": true,
       "BalanceSettings": {"Cost": [{"ResourceType": 0, "ResourceCount": 1}], "InteractionTime": 1, "WorkerCount": 1}}]},
     {"name": "Cleared", "components": [{"type": "BaseState", "Interactable": false, "PathSettings": {"Attached": false}}]}
   ]},)";
    // The search relies on the exact spacing of the shipped file. The assertion after it is needed
    // because inserting at npos would throw.
    const std::size_t tree = level.find(R"(  {"name": "Tree")");
    ASSERT_NE(tree, std::string::npos);
    // The raw string opens with a line break, which substr(1) drops; the added one puts the tree's
    // entry back on its own line.
    level.insert(tree, rock.substr(1) + "\n");
    road.Write("packs/levels/level_0.json", level);
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    auto& boosters = road.Project().Resolve<meta::IBoosterManager>();
    boosters.IncreaseBoosterCount(BoosterType::FireworksStrikeBooster, 1);
    boosters.GetBooster(BoosterType::FireworksStrikeBooster)->Selected(true);
    std::vector<std::string> heard;
    auto& bus = road.Project().Bus();
    // A signal without a target is recorded as "struck:?", so it fails the comparison below with a
    // readable text instead of dereferencing null.
    auto struck = bus.Subscribe<meta::BonusAppliedSignal>([&](const meta::BonusAppliedSignal& s) {
        heard.push_back("struck:" + (s.Target != nullptr ? s.Target->name() : std::string("?")));
    });
    auto stop = bus.Subscribe<meta::BoostersStopAppliedSignal>(
        [&](const meta::BoostersStopAppliedSignal&) { heard.push_back("stop"); });
    ASSERT_TRUE(road.LoadLevel()) << road.LevelState();
    EXPECT_EQ(heard, (std::vector<std::string>{"struck:Rock", "stop"}));
    // The rock stays in the scene after the strike and only its state moves on, so it can still be
    // found by name. The pointer stays null if no root has that name.
    platform::engine::SceneObject* object = nullptr;
    for (platform::engine::SceneObject* root : road.Level().GetRootGameObjects()) {
        if (root->name() == "Rock") object = root;
    }
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetComponent<level::StateController>()->GetCurrentStateIndex(), 1) << "knocked on";
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::PreGameplay);
}

}  // namespace

namespace {

// The upgrade-buildings booster's show in the first level with a mill: one icon flies to
// each building that takes boosters, whose interaction bar runs from the
// landing; each building gets the booster as its flight ends, and the phase
// ends after the last of them.
TEST_F(BoostersInGameTest, TheUpgradeBoosterFliesToEachBuildingAndGivesItTheBoosterBeforeThePhaseEnds) {
    // A mill beside the home, which the booster raises one level.
    std::ifstream in(test_support::ContentDir() / "packs/levels/level_0.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string document = text.str();
    // The states are Small at index 0 and Large at index 1, so a mill raised once stands at 1.
    // That index is what the test reads as the upgrade.
    const std::string mill = R"(
  {"name": "Mill", "transform": {"position": [-4, 0, 0]},
   "components": [{"type": "ObjectContext"}, {"type": "InteractableInstaller"},
                  {"type": "ResourceBuilding"}, {"type": "BoxCollider2D", "size": [1, 1]}],
   "children": [
     {"name": "Small", "components": [{"type": "BaseState", "Interactable": false}]},
     {"name": "Large", "components": [{"type": "BaseState", "Interactable": false}]}
   ]},)";
    const std::size_t tree = document.find(R"(  {"name": "Tree")");
    ASSERT_NE(tree, std::string::npos);
    document.insert(tree, mill.substr(1) + "\n");
    road.Write("packs/levels/level_0.json", document);
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    ASSERT_TRUE(road.LoadLevel()) << road.LevelState();
    platform::di::DiContainer& level = *road.LevelContainer();
    // The list is taken before the phase begins. Its size is the number of icons, bars and pairs
    // of signals expected later.
    const std::vector<level::IBoosterProvider*> buildings = level.Resolve<level::BuildingManager>().GetAllBoosterProvider();
    ASSERT_GE(buildings.size(), 2u) << "the home and the mill";
    level::StateController* millState = nullptr;
    for (platform::engine::SceneObject* root : road.Level().GetRootGameObjects()) {
        if (root->name() == "Mill") millState = root->GetComponent<level::StateController>();
    }
    ASSERT_NE(millState, nullptr);
    // The mill's state index doubles as the number of upgrades it has received. The lambda reads
    // it live, so the signal handler below can note its value at each announcement.
    auto upgraded = [millState] { return static_cast<std::size_t>(millState->GetCurrentStateIndex()); };
    ASSERT_EQ(upgraded(), 0u);
    // The counter goes up after each step, so whatever is heard during the first step, or while
    // the signal is fired, carries frame 0.
    int frame = 0;
    // -1 means the phase has not stopped. The loop below runs until this turns to 0 or more.
    int stoppedAt = -1;
    auto stop = level.Bus().Subscribe<meta::BoostersStopAppliedSignal>(
        [&](const meta::BoostersStopAppliedSignal&) { stoppedAt = frame; });
    // A snapshot taken while the signal is delivered. The mill's state has to be kept here,
    // because by the end of the loop it would show only the final value.
    struct Announced {
        int frame;
        level::ETaskStatus status;
        std::size_t upgraded;
    };
    std::vector<Announced> announced;
    auto fx = level.Bus().Subscribe<ui::FXUpgradeBuildingSignal>([&](const ui::FXUpgradeBuildingSignal& s) {
        announced.push_back({frame, s.Status, upgraded()});
    });
    auto& bars = level.Resolve<ui::InteractionBarManager>();
    auto& icons = level.Resolve<fx::FXDroppableResource::Pool>();
    // Bars and icons are gone again by the end of the phase, so their highest numbers are sampled
    // after each frame.
    std::size_t mostBars = 0;
    int mostIcons = 0;
    // The booster manager of this game offers no upgrade-buildings booster:
    // the phase's announcement, as the booster handler makes it.
    level.Bus().Fire(meta::BoostersStartAppliedSignal{
        std::make_shared<std::vector<BoosterType>>(std::vector<BoosterType>{BoosterType::UpgradeBuildings})});
    // The limit is 600 frames, or 10 s, well above the 4 s the step needs. If the phase never
    // ends, stoppedAt stays -1 and the assertion on it below fails instead of the test hanging.
    while (stoppedAt < 0 && frame < 60 * 10) {
        road.Step();
        ++frame;
        mostBars = std::max(mostBars, bars.BarCount());
        mostIcons = std::max(mostIcons, icons.NumActive());
    }

    const std::size_t n = buildings.size();
    // Icons sent one after another would give a peak of 1, so a peak of n shows that they were in
    // the air together.
    EXPECT_EQ(mostIcons, static_cast<int>(n)) << "one icon per building, all at once";
    EXPECT_EQ(icons.NumActive(), 0);
    EXPECT_EQ(mostBars, n);
    EXPECT_EQ(bars.BarCount(), 0u);
    // Each building announces a start and a finish. The size is asserted because the loop reads up
    // to index 2n - 1.
    ASSERT_EQ(announced.size(), 2 * n);
    // With two buildings, entries 0 and 1 are the starts and 2 and 3 the finishes, so entry i
    // pairs with n + i: 0 with 2, 1 with 3. Between them lie 120 frames, 2 s at 60 a second, give
    // or take 3.
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(announced[i].status, level::ETaskStatus::Running);
        EXPECT_EQ(announced[i].upgraded, 0u) << "not before the flight's end";
        const Announced& finished = announced[n + i];
        EXPECT_EQ(finished.status, level::ETaskStatus::Finished);
        EXPECT_NEAR(finished.frame - announced[i].frame, 120, 3) << "the bar runs 2 s";
    }
    EXPECT_EQ(upgraded(), 1u) << "the mill raised once, at the end of its flight";
    ASSERT_GE(stoppedAt, 0);
    // 240 frames at 60 a second are 4 s.
    EXPECT_GE(stoppedAt, 240) << "the step's 4 s";
    EXPECT_GT(stoppedAt, announced.back().frame) << "the phase ends after the last flight";
}

}  // namespace

namespace {

// The level left while the upgrade flights are on their way: the flights run
// on the shared runner, which outlives the level, and end with it.
TEST_F(BoostersInGameTest, ALevelLeftDuringTheUpgradeFlightsEndsThemQuietly) {
    // No mill is needed here, as nothing is checked on the buildings; only the log after leaving
    // matters.
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    ASSERT_TRUE(road.LoadLevel());
    // The reference belongs to the level being left, so it must not be used after BackToMenu.
    platform::di::DiContainer& level = *road.LevelContainer();
    level.Bus().Fire(meta::BoostersStartAppliedSignal{
        std::make_shared<std::vector<BoosterType>>(std::vector<BoosterType>{BoosterType::UpgradeBuildings})});
    // 150 frames are 2.5 s, short of the 4 s the step lasts, so the level is left while the show
    // is still going on.
    road.Step(150);  // landed: the dust rises, the jumps have begun
    // The recorder starts just before the level is left, so earlier log lines cannot fail the
    // test.
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    road.BackToMenu();
    // Four more seconds outlast what remained of the step, so a flight that survived the level
    // would come to its end here and show up in the log.
    road.Step(60 * 4);
    // Errors and exceptions both fail the test; warnings are let through.
    for (const auto& entry : log->entries) {
        EXPECT_NE(entry.type, platform::log::LogType::Exception) << entry.message;
        EXPECT_NE(entry.type, platform::log::LogType::Error) << entry.message;
    }
}

}  // namespace
