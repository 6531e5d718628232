// The levels shipped in the packs, each played on the assembled game through
// the test harness: they load clean, the medium one is won by the simulation
// in its time, and the busy one keeps its whole crew and map alive in play.

#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/ShippedLevels.h"

#include "level/interactables/controller/StateController.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/interactables/kinds/storage/StorageStateController.h"
#include "level/interactables/states/provider/ResourceProviderState.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/records/EResourceType.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/paths/WorkerHomeCheck.h"
#include "level/workers/worker/IWorker.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using save::GameState;

// Brings a fresh game to the tap that starts `level`.
::testing::AssertionResult OpenLevel(game_test::LevelRoad& road, int level) {
    if (!road.Boot()) return ::testing::AssertionFailure() << "boot";
    if (!road.ToMenu()) return ::testing::AssertionFailure() << "no menu";
    // The menu scene's load may still be queued; the level must not be replaced by it.
    road.Step(120);
    road.Profile().SetCurrentLevel(level);
    if (!road.LoadLevel()) {
        return ::testing::AssertionFailure() << "no PreGameplay; state "
                                             << road.Game().GetCurrentState();
    }
    if (road.LevelContainer() == nullptr) {
        return ::testing::AssertionFailure() << "no level container: " << road.LevelState();
    }
    if (!road.StartLevel()) return ::testing::AssertionFailure() << "the first tap starts no Gameplay";
    return ::testing::AssertionSuccess();
}

// The lines of a log that blame the level's content: the content check, the
// goal definitions and a failed load, one a line.
std::string ContentFaults(const test_support::LogRecorder& log) {
    std::string lines;
    for (const test_support::LogEntry& entry : log.entries) {
        if (entry.type != platform::log::LogType::Error && entry.type != platform::log::LogType::Exception) continue;
        const std::string& text = entry.message;
        if (text.find("[LevelContentCheck]") != std::string::npos || text.find("[GoalManager]") != std::string::npos ||
            text.find("failed to load") != std::string::npos || text.find("installer") != std::string::npos) {
            lines += text + "\n";
        }
    }
    return lines;
}

// The interactable of the level called `name`, as the level registered it.
level::StateController* Controller(game_test::LevelRoad& road, const std::string& name) {
    for (level::IInteractableTarget* target :
         road.LevelContainer()->Resolve<level::InteractableManager>().GetInteractableTargets()) {
        platform::engine::SceneObject* object = target->GetGameObject();
        if (object != nullptr && object->name() == name) return dynamic_cast<level::StateController*>(target);
    }
    return nullptr;
}

TEST(ShippedLevelsTest, EveryShippedLevelLoadsWithoutAContentErrorAndReachesGameplay) {
    const std::vector<int> levels = game_test::ShippedLevels();
    ASSERT_GE(levels.size(), 3u);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i], static_cast<int>(i)) << "levels are numbered from 0 without gaps";
    }
    for (int level : levels) {
        SCOPED_TRACE("level_" + std::to_string(level));
        auto log = std::make_shared<test_support::LogRecorder>();
        platform::log::ScopedLogHandler scope(log);
        game_test::LevelRoad road;
        ASSERT_TRUE(OpenLevel(road, level)) << ContentFaults(*log);
        road.Step(30);
        EXPECT_EQ(road.Game().GetCurrentState(), GameState::Gameplay);
        EXPECT_EQ(road.Project().Resolve<level::LevelSettingsManager>().GetLevelSettings().Level, level)
            << "the level's own record is read";
        EXPECT_EQ(ContentFaults(*log), "");
    }
}

// The medium level: its trees, bushes, store and sawmill feed the count
// goals, the harvest grows behind the drawbridge whose two levers stand
// behind the old trees, and the bananas behind the gate, so a win proves
// each of them worked.
TEST(ShippedLevelsTest, TheSimulationWinsTheMediumLevelWithinItsTime) {
    game_test::LevelRoad road;
    ASSERT_TRUE(OpenLevel(road, 1));
    const level::LevelSettings record = road.Project().Resolve<level::LevelSettingsManager>().GetLevelSettings();
    ASSERT_FALSE(record.FullTime.empty());
    road.Simulate();
    const int frames = road.SimulateUntilFinished(60 * record.FullTime[0]);
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Victory) << "after " << frames << " frames";

    for (const char* name : {"Drawbridge", "Gate"}) {
        level::StateController* controller = Controller(road, name);
        ASSERT_NE(controller, nullptr) << name;
        EXPECT_TRUE(controller->IsLastState()) << name << " is cleared; state " << controller->GetCurrentStateIndex();
    }
    auto& resources = road.LevelContainer()->Resolve<level::ResourceManager>();
    EXPECT_GE(resources.GetResourceCount(level::EResourceType::Log), 3) << "the sawmill turned wood into logs";
    level::StateController* store = Controller(road, "FoodStore");
    ASSERT_NE(store, nullptr);
    EXPECT_GT(store->GetCurrentStateIndex(), 0) << "the store was drawn on";
}

// Exceptions out of hooks, frames and listeners, one a line: no play excuses them.
std::string Thrown(const test_support::LogRecorder& log) {
    std::string lines;
    for (const test_support::LogEntry& entry : log.entries) {
        if (entry.type == platform::log::LogType::Exception) lines += entry.message + "\n";
    }
    return lines;
}

// The map objects of the busy level whose names start with `kind` that are
// still on the map, counted per state index.
std::map<int, int> Kind(game_test::LevelRoad& road, const std::string& kind) {
    std::map<int, int> states;
    for (platform::engine::SceneObject* object : road.Level().GetRootGameObjects()) {
        if (object->name().rfind(kind, 0) != 0 || object->IsBeingDestroyed()) continue;
        auto* controller = object->GetComponent<level::StateController>();
        if (controller != nullptr) ++states[controller->GetCurrentStateIndex()];
    }
    return states;
}

int Count(const std::map<int, int>& states) {
    int total = 0;
    for (const auto& [state, count] : states) total += count;
    return total;
}

TEST(ShippedLevelsTest, TheBusyLevelKeepsTwentyWorkersAndItsMapAtWorkForThirtySeconds) {
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    game_test::LevelRoad road;
    ASSERT_TRUE(OpenLevel(road, 2));
    platform::di::DiContainer& level = *road.LevelContainer();
    road.Simulate();
    road.SimulateUntilFinished(60 * 30);
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Gameplay) << "still playing after 30 s";
    EXPECT_EQ(Thrown(*log), "");
    EXPECT_EQ(ContentFaults(*log), "");

    // The worker template stays under its inactive holder; only the made workers are on the map.
    int workers = 0;
    for (level::IWorker* worker : level.Resolve<level::WorkerManager>().GetAllWorkersOnAllSubLevel()) {
        if (worker->GetGameObject().activeInHierarchy()) ++workers;
    }
    EXPECT_EQ(workers, 20);
    // Only picked mushrooms leave the map.
    const int picked = 12 - Count(Kind(road, "Mushroom"));
    int interactables = 0;
    for (level::IInteractableTarget* target : level.Resolve<level::InteractableManager>().GetInteractableTargets()) {
        platform::engine::SceneObject* object = target->GetGameObject();
        if (object != nullptr && object->activeInHierarchy() && !level::IsWorkerHome(object)) ++interactables;
    }
    EXPECT_EQ(interactables, 344 - picked);
    EXPECT_GE(level.Resolve<level::TaskManager>().GetTasks().size(), 10u) << "most of the crew has a task";
    EXPECT_GT(level.Resolve<level::ResourceManager>().GetResourceCount(level::EResourceType::Food), 0)
        << "work is finished and brought home";
}

// Each family of the busy level shows its course in one play: orchards
// are picked and regrow, mushrooms are picked
// (and go), hives are calmed or calm down by themselves, wells draw food
// again and again with no worker.
TEST(ShippedLevelsTest, TheSimulationWinsTheBusyLevelWithinItsTime) {
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    game_test::LevelRoad road;
    ASSERT_TRUE(OpenLevel(road, 2));
    const level::LevelSettings record = road.Project().Resolve<level::LevelSettingsManager>().GetLevelSettings();
    ASSERT_FALSE(record.FullTime.empty());
    road.Simulate();
    const int frames = road.SimulateUntilFinished(60 * record.FullTime[0]);
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Victory) << "after " << frames << " frames";
    EXPECT_EQ(Thrown(*log), "");
    ASSERT_GT(frames, 60 * 20);

    const std::map<int, int> orchards = Kind(road, "Orchard");
    EXPECT_EQ(Count(orchards), 16);
    int pickings = 0;
    for (platform::engine::SceneObject* object : road.Level().GetRootGameObjects()) {
        if (object->name().rfind("Orchard", 0) != 0) continue;
        auto* orchard = object->GetComponent<level::StorageStateController>();
        ASSERT_NE(orchard, nullptr) << object->name();
        pickings += 4 - orchard->Count;
    }
    EXPECT_GT(pickings, 0) << "the orchards were picked";
    EXPECT_LT(Count(Kind(road, "Mushroom")), 12) << "a mushroom was picked";
    const std::map<int, int> hives = Kind(road, "Hive");
    EXPECT_EQ(Count(hives), 8);
    EXPECT_GT(hives.count(1) != 0 ? hives.at(1) : 0, 0) << "a hive is calm";
    EXPECT_EQ(Kind(road, "Well"), (std::map<int, int>{{0, 8}}));
    // A well's period of 20 s starts again each time it draws; one that stopped would be overdue.
    for (platform::engine::SceneObject* object : road.Level().GetRootGameObjects()) {
        if (object->name().rfind("Well", 0) != 0) continue;
        auto* well = object->GetComponentInChildren<level::ResourceProviderState>();
        ASSERT_NE(well, nullptr) << object->name();
        EXPECT_GE(well->GetLastTime(), 0.0f) << object->name();
        EXPECT_LE(well->GetLastTime(), 20.0f) << object->name();
    }
}

}  // namespace
