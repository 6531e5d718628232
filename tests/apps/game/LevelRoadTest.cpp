// The road of a level on the assembled game: the shipped project context,
// the shipped first level from the packs, its own scene context, driven by
// the test harness.

#include "tests/apps/game/LevelRoad.h"

#include "level/tasks/completed/LevelCompletedManager.h"
#include "online/network/NetworkManager.h"
#include "online/packs/collector/LevelPacksAddressablesCollector.h"
#include "platform/log/Debug.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/timer/TimeManager.h"
#include "level/tasks/timer/TimerSignals.h"
#include "tests/support/LogRecorder.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/level/FailWindow.h"
#include "ui/windows/level/WinWindow.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using save::GameState;

class LevelRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(road.Boot()) << "the boot reaches the test scene with its project context";
        ASSERT_TRUE(road.ToMenu());
    }
    void PlayFirstLevel() {
        ASSERT_EQ(road.Profile().GetCurrentLevel(), 0);
        ASSERT_TRUE(road.LoadLevel()) << "state " << road.Game().GetCurrentState();
        ASSERT_NE(road.LevelContainer(), nullptr) << "the level scene's context is built; " << road.LevelState();
        ASSERT_TRUE(road.StartLevel());
    }
    ui::GameWindowManager& LevelWindows() {
        return road.LevelContainer()->Resolve<ui::GameWindowManager>();
    }

    game_test::LevelRoad road;
};

TEST_F(LevelRoadTest, TheSimulationWinsTheFirstLevelAndTheProfileOnDiskMovesOn) {
    auto log = std::make_shared<test_support::LogRecorder>();
    // Ends before the kill: the handler it replaced is the game's log, which
    // the kill destroys, and putting it back later would leave the process
    // logging into a freed handler.
    std::optional<platform::log::ScopedLogHandler> scope(std::in_place, log);
    PlayFirstLevel();
    if (HasFatalFailure()) return;
    // The level came from its pack, downloaded from the content server into
    // the bundle cache, and the pack list was saved.
    EXPECT_FALSE(std::filesystem::is_empty(road.Data() / "bundles" / "levelpack1_scenes_all"));
    const auto packs =
        road.Profile().GetPackAddressablesCollectorSettings<online::LevelPacksAddressablesCollector::Settings>();
    ASSERT_TRUE(packs.has_value());
    ASSERT_FALSE(packs->PackSettings.empty());
    EXPECT_EQ(packs->PackSettings.front().Number, 1);
    road.Simulate();
    const int frames = road.SimulateUntilFinished(60 * 60);
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Victory) << "after " << frames << " frames";
    road.Step(60 * 3);
    EXPECT_TRUE(LevelWindows().IsShowingWindow<ui::WinWindow>());

    road.BackToMenu();
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::Menu);
    auto& completed = road.Project().Resolve<level::LevelCompletedManager>();
    EXPECT_EQ(completed.GetLevelCompletedCount(), 1);
    EXPECT_TRUE(completed.IsLevelGetStar(0));
    EXPECT_EQ(road.Profile().GetCurrentLevel(), 1);

    scope.reset();
    road.Kill();
    const nlohmann::json stored = road.StoredProfile();
    EXPECT_EQ(stored.value("current_lvl", ""), "1") << stored.dump();

    // The menu was left for the level before it was ready: it never idled.
    for (const test_support::LogEntry& entry : log->entries) {
        EXPECT_EQ(entry.message.find("idle in the menu"), std::string::npos) << entry.message;
    }
}

// The player leaves the game while the level loads and comes back: the load
// goes on where it was and the level plays to its win.
TEST_F(LevelRoadTest, ALevelLoadBegunInTheBackgroundFinishesOnceTheGameIsBack) {
    road.host().SetPaused(true);
    road.LoadLevel(30);
    road.Step(60 * 30);
    road.host().SetPaused(false);
    ASSERT_TRUE(road.StepUntil(GameState::PreGameplay, 600)) << "state " << road.Game().GetCurrentState();
    ASSERT_NE(road.LevelContainer(), nullptr) << road.LevelState();
    ASSERT_TRUE(road.StartLevel());
    road.Simulate();
    road.SimulateUntilFinished(60 * 60);
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::Victory);
}

// The road's content server is its own on this machine and answers only
// the bundles: the boot's prefetch and the network check have failed within
// a few frames of the menu, whatever the machine's resolver makes of the
// shipped address.
TEST_F(LevelRoadTest, TheContentServerAnswersAtOnceSoNoBootScreenOrCheckIsLeftPending) {
    using State = online::NetworkManager::ENetworkState;
    auto& network = road.Project().Resolve<online::NetworkManager>();
    EXPECT_TRUE(road.StepUntilAnswered(
        [&network] { return !game_test::LevelRoad::BootScreenShown() && network.GetNetworkState() == State::Error; },
        120))
        << "boot screen shown: " << game_test::LevelRoad::BootScreenShown() << ", network state "
        << static_cast<int>(network.GetNetworkState());
}

TEST_F(LevelRoadTest, WithoutTapsTheLevelIsLostOnTimeAndTheFailureCounted) {
    PlayFirstLevel();
    if (HasFatalFailure()) return;
    const level::LevelSettings record = road.Project().Resolve<level::LevelSettingsManager>().GetLevelSettings();
    ASSERT_FALSE(record.FullTime.empty());
    road.Step(60 * (record.FullTime[0] + 2));
    ASSERT_TRUE(LevelWindows().IsShowingWindow<ui::FailWindow>()) << "time is up";

    // Closing the fail window without extra time gives the level up.
    LevelWindows().Hide<ui::FailWindow>();
    road.Game().ChangeState(GameState::GameOver, {record});
    road.Step(60 * 2);
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::GameOver);
    EXPECT_EQ(road.Profile().GetFailLevelCount(0, save::ELevelType::Current), 1);
    EXPECT_EQ(road.Profile().GetCurrentLevel(), 0);
}

// A level too short to win in its time: each time-out's fail window is
// answered with 15 s more, not bought, and the simulation still wins.
TEST(LevelRoadExtraTimeTest, TheSimulationTakesTheExtraTimeOfTheFailWindowAndStillWins) {
    game_test::LevelRoad road;
    road.Write("packs/levels/Level0Settings.json",
               R"({"Level": 0, "FullTime": [3, 3], "GoalDefinitions": ["type=count\nresource=wood\ncount=4"]})");
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    ASSERT_TRUE(road.LoadLevel());
    ASSERT_TRUE(road.StartLevel());
    int timeouts = 0;
    auto token = road.LevelContainer()->Bus().Subscribe<level::TimeoutSignal>(
        [&timeouts](const level::TimeoutSignal&) { ++timeouts; });
    road.Simulate();
    road.SimulateUntilFinished(60 * 60);
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::Victory);
    EXPECT_GE(timeouts, 1) << "the 3 s ran out before the win";
    EXPECT_EQ(road.Profile().GetLevelsFailCount(), 0) << "a time-out answered is no failure";
}

TEST_F(LevelRoadTest, KillingTheGameMidLevelLeavesTheProfileReadableAndAsBeforeTheLevel) {
    road.Project().Resolve<save::ISaveManager>().Save(true);
    const nlohmann::json before = road.StoredProfile();
    PlayFirstLevel();
    if (HasFatalFailure()) return;
    road.Simulate();
    road.SimulateUntilFinished(60 * 3);
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Gameplay) << "still midway";
    road.Kill();

    const nlohmann::json after = road.StoredProfile();
    EXPECT_EQ(after.value("current_lvl", "0"), before.value("current_lvl", "0"));
    EXPECT_EQ(after.value("total_fail_count", "0"), before.value("total_fail_count", "0"));
    // The next start reads it and stands where the player was.
    ASSERT_TRUE(road.Boot());
    EXPECT_EQ(road.Profile().GetCurrentLevel(), 0);
}

// The shipped level with a link to a waypoint it lacks: the load goes back
// to the menu, the log naming the level and the waypoint.
TEST(LevelRoadSimulationTest, RunningASimulationThatWasNeverMadeIsAClearErrorNotACrash) {
    game_test::LevelRoad road;
    EXPECT_THROW(road.SimulateUntilFinished(10), std::logic_error);
}

// As the game the touch input is bound, not the harness's: asking the road
// for the harness's input or its start tap is a clear error, not a bad cast.
TEST(LevelRoadGameModeTest, TheHarnessInputAndItsStartTapAreAClearErrorAsTheGame) {
    game_test::LevelRoad road(apps::play::RoadMode::Game);
    ASSERT_TRUE(road.Boot()) << road.BootError();
    ASSERT_TRUE(road.ToMenu());
    ASSERT_TRUE(road.LoadLevel()) << road.LevelState();
    for (const auto& ask : std::vector<std::function<void()>>{[&] { road.Input(); }, [&] { road.StartLevel(); }}) {
        try {
            ask();
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& error) {
            EXPECT_NE(std::string(error.what()).find("only on the harness's road"), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(road.Game().GetCurrentState(), save::GameState::PreGameplay);
}

TEST(LevelRoadContentTest, ABrokenLevelGoesBackToTheMenuNamingTheObject) {
    struct Recorder final : platform::log::ILogHandler {
        void LogFormat(platform::log::LogType, std::string_view, std::string_view message) override {
            lines.emplace_back(message);
        }
        void LogException(const std::exception& exception, std::string_view) override { lines.emplace_back(exception.what()); }
        std::vector<std::string> lines;
    };
    auto recorder = std::make_shared<Recorder>();
    platform::log::ScopedLogHandler scope(recorder);
    game_test::LevelRoad road;
    const auto scene = road.LevelScenePath(0);
    std::ifstream in(scene);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string link = R"("ConnectedWayPoints": ["wp0"]})";
    ASSERT_NE(text.find(link), std::string::npos);
    text.replace(text.find(link), link.size(), R"("ConnectedWayPoints": ["wp0", "wp9"]})");
    road.Write("packs/levels/level_0.json", text);

    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    EXPECT_FALSE(road.LoadLevel());
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::Menu);
    const bool named = std::any_of(recorder->lines.begin(), recorder->lines.end(), [](const std::string& line) {
        return line.find("Level 0 failed to load") != std::string::npos && line.find("level_0") != std::string::npos &&
               line.find("wp9") != std::string::npos;
    });
    EXPECT_TRUE(named);
}

}  // namespace
