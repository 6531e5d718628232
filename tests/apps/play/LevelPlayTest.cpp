// A level played for a designer: what each run writes and how it ends.

#include "apps/play/DesignerFileNames.h"
#include "apps/play/LevelPlay.h"
#include "apps/play/LevelRoad.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/input/InputDevice.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/di/ProjectContext.h"
#include "platform/log/Debug.h"
#include "platform/storage/FolderLock.h"
#include "save/ISaveManager.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using apps::play::LevelPlay;
using apps::play::LevelRoad;
using apps::play::PlayOutcome;

class LevelPlayTest : public ::testing::Test {
protected:
    apps::play::PlaySummary Play(std::optional<int> level) {
        apps::play::LevelPlay play(road, level, out);
        return play.Run();
    }
    int Count(const std::string& pattern) const {
        const std::string text = out.str();
        const std::regex expression(pattern);
        return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), expression),
                                              std::sregex_iterator()));
    }

    LevelRoad road{test_support::ContentDir()};
    std::ostringstream out;
};

TEST_F(LevelPlayTest, TheFirstLevelIsWonInItsTimeAndEachTapAndGoalIsWritten) {
    const auto summary = Play(0);
    ASSERT_EQ(summary.Outcome, PlayOutcome::WonInTime) << out.str();
    EXPECT_EQ(apps::play::ExitStatus(summary.Outcome), 0);
    EXPECT_GT(summary.Taps, 0);
    EXPECT_LT(summary.Seconds, summary.LevelSeconds);
    EXPECT_EQ(Count(R"(play: tap \d+ at frame \d+, \d+\.\d\d s: /\S+\n)"), summary.Taps) << out.str();
    EXPECT_GT(Count(R"(play: goal 1 \(Wood\): \d+ of 4 at \d+\.\d\d s\n)"), 0) << out.str();
    EXPECT_EQ(Count("time-out"), 0) << out.str();
    EXPECT_EQ(out.str().substr(0, out.str().find('\n')), "play: level 0: time 60 s; goal 1 (Wood): 0 of 4");
    const std::regex last(R"(play: level 0 won in [0-9.]+ s of [0-9]+ s, \d+ taps, no extra time\n$)");
    EXPECT_TRUE(std::regex_search(out.str(), last)) << out.str();
    EXPECT_EQ(out.str().substr(out.str().rfind("play: level")), summary.Line + "\n");
}

// By hand the road is the game itself and the person's touches are what its
// input reads: a press on a map object is a tap there (the first one starts
// the level), a second finger is none; the taps counted are the map taps
// the game heard, and closing the window before the end gives the level up.
class LevelPlayByHandTest : public LevelPlayTest {
protected:
    // A press at the map object's place on the screen in the frame to come,
    // released in the frame after (Release, called every frame).
    void PressOn(const char* name) {
        platform::engine::SceneObject* object = hand.Level().FindObject(name);
        platform::engine::Camera* camera = platform::engine::Camera::main();
        if (object == nullptr || camera == nullptr) return;
        const auto screen = camera->WorldToScreenPoint(object->transform().position());
        platform::engine::Touch touch;
        touch.phase = platform::engine::TouchPhase::Began;
        touch.position = {screen.x, screen.y};
        hand.host().Input().QueueTouch(touch);
        _held = touch;
    }
    void Release() {
        if (!_held) return;
        _held->phase = platform::engine::TouchPhase::Ended;
        hand.host().Input().QueueTouch(*_held);
        _held.reset();
    }
    bool InLevel() {
        if (platform::di::ProjectContext::Find() == nullptr) return false;  // still booting
        const save::GameState state = hand.Game().GetCurrentState();
        return hand.Level().isLoaded() &&
               (state == save::GameState::PreGameplay || state == save::GameState::Gameplay);
    }

    LevelRoad hand{test_support::ContentDir(), apps::play::RoadMode::Game};

private:
    std::optional<platform::engine::Touch> _held;
};

TEST_F(LevelPlayByHandTest, ThePersonsMapTapsAreCountedAndAClosedWindowGivesUp) {
    LevelPlay play(hand, 0, out);
    int inLevel = 0;
    play.PlayByHand([&] {
        if (!InLevel()) return true;
        ++inLevel;
        Release();
        // The first press starts the level; the others wait for its opening transition to end.
        if (inLevel == 5 || inLevel == 200 || inLevel == 300) PressOn("Tree");
        // A second finger is no tap.
        if (inLevel == 250) {
            platform::engine::Touch second;
            second.fingerId = 1;
            second.phase = platform::engine::TouchPhase::Began;
            hand.host().Input().QueueTouch(second);
        }
        return inLevel < 400;
    });
    const auto summary = play.Run();
    EXPECT_EQ(summary.Outcome, PlayOutcome::Lost) << out.str();
    EXPECT_EQ(summary.Taps, 2) << "the two presses on the tree after the start: " << out.str();
    EXPECT_EQ(Count("play: tap"), 0) << "only the simulation's taps are listed";
    EXPECT_NE(summary.Line.find("given up"), std::string::npos) << summary.Line;
}

// A person pressing on the map's trees in turn, every 4 s, wins the first
// level: presses reach the map objects under them.
TEST_F(LevelPlayByHandTest, PressesOnTheTreesWinTheFirstLevel) {
    LevelPlay play(hand, 0, out);
    int inLevel = 0;
    play.PlayByHand([&] {
        Release();
        if (InLevel() && ++inLevel % 240 == 5) PressOn((inLevel / 240) % 2 == 0 ? "Tree" : "Pine");
        // The win comes first: once the level is over the window "closes" here.
        return inLevel < 60 * 120 && (inLevel == 0 || InLevel());
    });
    const auto summary = play.Run();
    EXPECT_EQ(summary.Outcome, PlayOutcome::WonInTime) << out.str();
    EXPECT_GT(Count(R"(play: goal 1 \(Wood\): [1-4] of 4 at)"), 0) << out.str();
}

// As `make play` runs it: the road's own server is the backend, and the
// won level's report reaches its analytics services (product analytics takes
// a level only from a tier-1 or paying player: this new player's session).
TEST_F(LevelPlayTest, AWonLevelReachesTheAnalyticsServicesOfTheRoadsServer) {
    road.ServeBackend(/*testCalls=*/true);
    ASSERT_EQ(Play(0).Outcome, PlayOutcome::WonInTime) << out.str();
    const std::string url = road.ContentServerUrl();
    const auto port = static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
    auto received = [port] {
        return test_support::BackendHttpClient(port).Send("GET", "/test/analytics/received").Json();
    };
    auto count = [](const nlohmann::json& records, const char* field, const std::string& name) {
        int found = 0;
        for (const auto& record : records) found += record.value(field, std::string()) == name ? 1 : 0;
        return found;
    };
    ASSERT_TRUE(road.StepUntilAnswered([&] {
        const nlohmann::json now = received();
        return count(now["product"], "event_type", "start_session") == 1 &&
               count(now["social"], "event_name", "start_session") == 1 &&
               count(now["attribution"], "event_name", "level_1_won") == 1;
    })) << received().dump();
}

TEST_F(LevelPlayTest, ALevelWonOnlyWithExtraTimeIsReportedAsSuch) {
    road.Write("packs/levels/Level0Settings.json",
               R"({"Level": 0, "FullTime": [3, 3], "GoalDefinitions": ["type=count\nresource=wood\ncount=4"]})");
    const auto summary = Play(0);
    ASSERT_EQ(summary.Outcome, PlayOutcome::WonWithExtraTime) << out.str();
    EXPECT_NE(apps::play::ExitStatus(summary.Outcome), 0);
    EXPECT_EQ(summary.LevelSeconds, 3.0);
    EXPECT_GE(summary.ExtraSeconds, 15.0);
    EXPECT_GE(Count(R"(play: time-out at \d+\.\d\d s answered with 15 s of extra time \(\d+ s in all\)\n)"), 1)
        << out.str();
    const std::regex line(R"(^play: level 0 won with \d+ s of extra time \(level time 3 s\), in [0-9.]+ s, \d+ taps$)");
    EXPECT_TRUE(std::regex_match(summary.Line, line)) << summary.Line;
}

TEST_F(LevelPlayTest, ALevelNotWonInTwiceItsTimeIsGivenUpAsLost) {
    road.Write("packs/levels/Level0Settings.json",
               R"({"Level": 0, "FullTime": [3, 3], "GoalDefinitions": ["type=count\nresource=wood\ncount=100000"]})");
    const auto summary = Play(0);
    ASSERT_EQ(summary.Outcome, PlayOutcome::Lost) << out.str();
    EXPECT_EQ(apps::play::ExitStatus(summary.Outcome), 1);
    EXPECT_NEAR(summary.Seconds, LevelPlay::GiveUpSeconds(3.0), 0.05);
    const std::regex line(
        R"(^play: level 0 lost at 123 s \(level time 3 s, given up\), \d+ taps, \d+ s of extra time$)");
    EXPECT_TRUE(std::regex_match(summary.Line, line)) << summary.Line;
}

TEST_F(LevelPlayTest, ALevelFileInPlaceOfTheShippedOneIsPlayed) {
    test_support::TempDir designs;
    std::filesystem::copy_file(test_support::ContentDir() / "packs/levels/level_0.json", designs.path() / "level_0.json");
    std::ofstream(designs.path() / "Level0Settings.json")
        << R"({"Level": 0, "FullTime": [3, 3], "GoalDefinitions": ["type=count\nresource=wood\ncount=4"]})";
    apps::play::PlaceLevel(road, 0, designs.path() / "level_0.json", designs.path() / "Level0Settings.json");
    EXPECT_EQ(Play(0).LevelSeconds, 3.0) << out.str();
}

// A level of the designer's refused by the game: each reason, from its record
// or its scene, is on stdout, naming the files the designer gave.
TEST_F(LevelPlayTest, ARefusedLevelFileIsToldOnStdoutByTheDesignersOwnFiles) {
    test_support::TempDir designs;
    const auto scene = designs.path() / "level_0.json";
    const auto record = designs.path() / "Level0Settings.json";
    std::filesystem::copy_file(test_support::ContentDir() / "packs/levels/level_0.json", scene);
    std::ofstream(record) << R"({"Level": 0, "FullTime": [60, 60], "GoalDefinitions": ["type=counts\nresource=wood\ncount=4"]})";
    apps::play::PlaceLevel(road, 0, scene, record);
    const auto summary = Play(0);
    EXPECT_EQ(summary.Outcome, PlayOutcome::NotPlayed);
    EXPECT_EQ(summary.Line, "play: level 0 not played: the level did not load: " + record.string() +
                                ": goal 1 \"type=counts\": no such goal type (event, count or task)");
    EXPECT_EQ(out.str().find("packs/levels"), std::string::npos) << out.str();

    // A fault of the scene document names the designer's scene.
    road.Kill();
    LevelRoad again{test_support::ContentDir()};
    std::ofstream(scene, std::ios::trunc) << R"({"objects": [{"name": "x", "components": [{"type": "BoxCollider2D", "sizee": [1, 1]}]}]})";
    std::ofstream(record, std::ios::trunc) << R"({"Level": 0, "FullTime": [60, 60], "GoalDefinitions": ["type=count\nresource=wood\ncount=4"]})";
    apps::play::PlaceLevel(again, 0, scene, record);
    std::ostringstream text;
    const std::string line = LevelPlay(again, 0, text).Run().Line;
    EXPECT_EQ(line.rfind("play: level 0 not played: the level did not load: " + scene.string() + ": ", 0), 0u) << line;
    EXPECT_NE(line.find("did you mean \"size\"?"), std::string::npos) << line;
    EXPECT_EQ(text.str().find("packs/levels"), std::string::npos) << text.str();
}

// The game's log names them too, on its way to the handler it replaced.
TEST(DesignerFileNamesTest, LinesAboutACopyNameTheGivenFileAndNothingElseChanges) {
    struct Lines final : platform::log::ILogHandler {
        void LogFormat(platform::log::LogType, std::string_view, std::string_view message) override {
            lines.emplace_back(message);
        }
        void LogException(const std::exception& exception, std::string_view) override { lines.push_back(exception.what()); }
        std::vector<std::string> lines;
    };
    auto names = std::make_shared<apps::play::DesignerFileNames>();
    names->Add("/tmp/road/content/packs/levels/level_4.json", "/tmp/road/content", "mine/level_4.json");
    names->Add("/tmp/road/content/packs/levels/Level4Settings.json", "/tmp/road/content", "mine/Level4Settings.json");
    auto lines = std::make_shared<Lines>();
    apps::play::DesignerFileNamesLog log(names, lines);
    log.LogFormat(platform::log::LogType::Error, {},
                  "[LevelLoading] Level 4 failed to load: packs/levels/Level4Settings.json: goal 1; "
                  "content/packs/levels/level_4.json and /tmp/road/content/packs/levels/level_4.json");
    log.LogException(std::runtime_error("packs/levels/level_4.json: bad"), "scene");
    log.LogFormat(platform::log::LogType::Log, {}, "packs/levels/level_5.json stays");
    EXPECT_EQ(lines->lines, (std::vector<std::string>{
                                "[LevelLoading] Level 4 failed to load: mine/Level4Settings.json: goal 1; "
                                "mine/level_4.json and mine/level_4.json",
                                "mine/level_4.json: bad", "packs/levels/level_5.json stays"}));
}

TEST_F(LevelPlayTest, ALevelThatDoesNotLoadIsNotPlayed) {
    road.Write("packs/levels/level_0.json", R"({"objects": [)");
    const auto summary = Play(0);
    EXPECT_EQ(summary.Outcome, PlayOutcome::NotPlayed);
    EXPECT_EQ(apps::play::ExitStatus(summary.Outcome), 4);
    EXPECT_EQ(summary.Line.rfind("play: level 0 not played: the level did not load", 0), 0u) << summary.Line;
}

// No level named: the current level of the player's save, which is read and
// left as it was; a folder without a save is a new profile's first level.
TEST_F(LevelPlayTest, WithoutALevelThePlayersCurrentLevelIsPlayed) {
    LevelRoad player{test_support::ContentDir()};
    ASSERT_TRUE(player.Boot()) << player.BootError();
    ASSERT_TRUE(player.ToMenu());
    player.Profile().SetCurrentLevel(1);
    player.Project().Resolve<save::ISaveManager>().Save(true);
    player.Step(2);
    player.Kill();
    const auto store = player.Data() / "prefs.sqlite";
    auto bytes = [&store] {
        std::ifstream in(store, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();
    ASSERT_FALSE(before.empty());

    {
        // A game running on the folder could be writing it: refused, nothing copied.
        const platform::storage::FolderLock running(player.Data());
        EXPECT_THROW(road.UseSaveOf(player.Data()), std::runtime_error);
        EXPECT_FALSE(std::filesystem::exists(road.Data() / "prefs.sqlite"));
    }
    road.UseSaveOf(player.Data());
    road.Write("packs/levels/level_1.json", R"({"objects": [)");  // ends the run at the load
    const auto summary = Play({});
    EXPECT_EQ(summary.Line.rfind("play: level 1 not played: the level did not load", 0), 0u) << summary.Line;
    EXPECT_EQ(bytes(), before) << "the player's save is not changed";

    LevelRoad fresh{test_support::ContentDir()};
    test_support::TempDir empty;
    fresh.UseSaveOf(empty.path());
    fresh.Write("packs/levels/level_0.json", R"({"objects": [)");
    std::ostringstream freshOut;
    EXPECT_EQ(LevelPlay(fresh, std::nullopt, freshOut).Run().Line.rfind("play: level 0 not played", 0), 0u)
        << freshOut.str();
    EXPECT_TRUE(std::filesystem::is_empty(empty.path())) << "nothing written to a folder without a save";
}

TEST_F(LevelPlayTest, ALevelThatIsNotShippedIsNotPlayed) {
    EXPECT_EQ(Play(9).Line, "play: level 9 not played: no level_9.json among the levels in content/packs/levels");
}

TEST(LevelPlayGiveUp, IsTwiceTheLevelTimeAndAtLeastTwoMinutesMore) {
    EXPECT_EQ(LevelPlay::GiveUpSeconds(3), 123);
    EXPECT_EQ(LevelPlay::GiveUpSeconds(240), 480);
    EXPECT_EQ(LevelPlay::GiveUpSeconds(5000), 600);
}

}  // namespace
