// The autoplay bot's system on the assembled game against the local server:
// its commands, run loop, stops, the end of the game, its log records with
// their counting spans, the screenshot and the level reports, read back from
// the server's report store.
#include "app/flow/GameManager.h"
#include "app/pause/GamePauseManager.h"
#include "devtools/bot/BotController.h"
#include "devtools/bot/GoToMenuBotBehavior.h"
#include "app/flow/GameSignals.h"
#include "devtools/DevModeCommandSignal.h"
#include "online/community/ClansManager.h"
#include "devtools/bot/BotLevelFailedSignal.h"
#include "devtools/bot/BotScreenshot.h"
#include "devtools/bot/BotSystem.h"
#include "core/text/Base64Helper.h"
#include "platform/engine/host/Screen.h"
#include "platform/engine/host/Time.h"
#include "platform/image/ImageDecoder.h"
#include "platform/log/Debug.h"
#include "platform/render/ScreenCapture.h"
#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/SignedInGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <algorithm>
#include <vector>

namespace autoplay_test {
namespace {

using devtools::BotSystem;
using devtools::DevModeCommandSignal;
using Command = DevModeCommandSignal::ECommand;
using Json = nlohmann::json;

class AutoplayInGameTest : public game_test::SignedInGame {
protected:
    void SetUp() override {
        SignedInGame::SetUp();
        BootSignedIn();
    }
    BotSystem& Bot() { return road.Project().Resolve<BotSystem>(); }
    app::GameManager& Game() { return road.Game(); }
    void Command(Command command, std::vector<std::any> args = {}) {
        road.Project().Bus().Fire(DevModeCommandSignal{command, std::move(args)});
    }
    // The session's records as the server stored them, once `count` are there.
    Json Records(std::size_t count) {
        Json records;
        FramesUntil([&] {
            records = player.Http().Send("GET", "/test/reports?session_guid=" + Bot().GetSessionId()).Json();
            return records.size() >= count;
        }, std::chrono::seconds(20));
        return records;
    }
    // Once one of them holds this message.
    Json RecordsWith(const std::string& message) {
        Json records;
        FramesUntil([&] {
            records = player.Http().Send("GET", "/test/reports?session_guid=" + Bot().GetSessionId()).Json();
            return Count(records, "log_record", message) > 0;
        }, std::chrono::seconds(20));
        return records;
    }
    // Once they hold what `enough` asks.
    template <class Enough>
    Json RecordsUntil(Enough enough) {
        Json records;
        FramesUntil([&] {
            records = player.Http().Send("GET", "/test/reports?session_guid=" + Bot().GetSessionId()).Json();
            return enough(records);
        }, std::chrono::seconds(20));
        return records;
    }
    // Once one of them is of this kind (posts race each other: the game's own
    // log lines may land before the start).
    Json RecordsOfKind(const std::string& kind) {
        Json records;
        FramesUntil([&] {
            records = player.Http().Send("GET", "/test/reports?session_guid=" + Bot().GetSessionId()).Json();
            return Count(records, kind) > 0;
        }, std::chrono::seconds(20));
        return records;
    }
    // The kinds but the log records (the game logs as it goes).
    static std::vector<std::string> Kinds(const Json& records) {
        std::vector<std::string> kinds;
        for (const Json& record : records) {
            if (record["kind"] != "log_record") kinds.push_back(record["kind"]);
        }
        return kinds;
    }
    static int Count(const Json& records, const std::string& kind, const std::string& message = {}) {
        int n = 0;
        for (const Json& record : records) {
            if (record["kind"] == kind && (message.empty() || record["fields"].value("message", "") == message)) ++n;
        }
        return n;
    }
    void Victory() {
        road.Project().Bus().Fire(std::make_shared<app::GameStateChangedSignal>(
            app::GameStateChangedSignal{save::GameState::Victory, save::GameState::Gameplay}));
    }
};

TEST_F(AutoplayInGameTest, AutoplayStartsASessionWithItsStartReportAndModeLines) {
    Command(Command::AutoplayLoopLevel, {false});
    Command(Command::AutoplayRestart, {true});
    EXPECT_FALSE(Bot().IsOneLevelMode());
    EXPECT_TRUE(Bot().IsAutoRestart());
    road.Profile().SetCurrentLevel(1);
    Command(Command::Autoplay);
    ASSERT_TRUE(Bot().IsEnabled());
    EXPECT_EQ(Bot().GetStartLevel(), 1);
    const std::string first = Bot().GetSessionId();
    EXPECT_EQ(first.size(), 36u);
    const Json records = RecordsOfKind("start");
    ASSERT_EQ(Count(records, "start"), 1);
    const auto start = std::find_if(records.begin(), records.end(), [](const Json& r) { return r["kind"] == "start"; });
    EXPECT_FALSE((*start)["fields"].value("app_version", "").empty());
    EXPECT_NE((*start)["fields"].value("device_model", "").find(' '), std::string::npos);
    // A new start: a new session.
    Command(Command::Autoplay);
    EXPECT_NE(Bot().GetSessionId(), first);
}

// A second start while running heard the log twice: every message went out twice.
TEST_F(AutoplayInGameTest, ASecondStartHearsTheLogOnceAndTheCountsSpanUntilAWin) {
    Command(Command::Autoplay);
    Command(Command::Autoplay);
    for (int i = 0; i < 11; ++i) platform::log::Debug::LogWarning("autoplay test warning");
    platform::log::Debug::Log("autoplay test warning");  // another type: counted apart
    Json records = RecordsUntil([](const Json& r) { return Count(r, "log_record", "autoplay test warning") >= 11; });
    road.Step(5);  // none more comes
    records = Records(0);
    EXPECT_EQ(Count(records, "log_record", "autoplay test warning"), 11);
    int warnings = 0;
    for (const Json& record : records) {
        if (record["kind"] != "log_record" || record["fields"]["message"] != "autoplay test warning") continue;
        if (record["fields"]["type"] == "warning") {
            ++warnings;
            EXPECT_EQ(record["fields"]["screenshot"], "");
            EXPECT_NE(record["fields"]["metadata"], "");
        } else {
            EXPECT_EQ(record["fields"]["type"], "log");
            EXPECT_EQ(record["fields"]["metadata"], "");
        }
    }
    EXPECT_EQ(warnings, 10);
    // A win ends the span: performance, then the level, not failed.
    Victory();
    platform::log::Debug::LogWarning("autoplay test warning");
    records = RecordsUntil([](const Json& r) {
        return Count(r, "log_record", "autoplay test warning") >= 12 && Count(r, "log_performance") > 0 &&
               Count(r, "level_complete") > 0;
    });
    EXPECT_EQ(Count(records, "log_record", "autoplay test warning"), 12);
    ASSERT_EQ(Count(records, "log_performance"), 1);
    ASSERT_EQ(Count(records, "level_complete"), 1);
    for (const Json& record : records) {
        if (record["kind"] == "log_performance") {
            const Json& f = record["fields"];
            EXPECT_EQ(f["cpu"], "0");
            EXPECT_EQ(f["temp"], "0");
            EXPECT_EQ(f["mem_zolt"], "0");
            EXPECT_EQ(std::stoll(f["mem"].get<std::string>()),
                      std::stoll(f["mem_reserved"].get<std::string>()) + std::stoll(f["mem_allocated"].get<std::string>()));
            EXPECT_EQ(f["level"], std::to_string(road.Profile().GetCurrentLevel()));
        }
        if (record["kind"] == "level_complete") {
            EXPECT_EQ(record["fields"]["failed_to_complete"], "false");
            const Json metadata = Json::parse(record["fields"]["metadata"].get<std::string>());
            ASSERT_TRUE(metadata.contains("life"));
            EXPECT_TRUE(metadata["life"].is_string());
        }
    }
}

TEST_F(AutoplayInGameTest, AnErrorGoesWithAScreenshotAtMost512PixelsReadFromTheTop) {
    // 600 x 300, rows from the bottom: the bottom row red, the rest blue.
    platform::render::ScreenCapture::Installation capture(road.host(), [] {
        platform::image::Texture2D picture;
        picture.width = 600;
        picture.height = 300;
        picture.pixels.resize(600 * 300 * 4);
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 600; ++x) {
                std::uint8_t* p = &picture.pixels[(static_cast<std::size_t>(y) * 600 + x) * 4];
                p[0] = y < 30 ? 255 : 0;
                p[2] = y < 30 ? 0 : 255;
                p[3] = 255;
            }
        }
        return picture;
    });
    Command(Command::Autoplay);
    platform::log::Debug::LogError("autoplay test error");
    const Json records = RecordsWith("autoplay test error");
    ASSERT_EQ(Count(records, "log_screenshot"), 1);
    ASSERT_EQ(Count(records, "log_record", "autoplay test error"), 1);
    std::string id;
    for (const Json& record : records) {
        if (record["kind"] == "log_screenshot") {
            const std::string data = record["fields"]["screenshot"];
            ASSERT_EQ(data.rfind(devtools::BotScreenshot::kDataPrefix, 0), 0u);
            const auto picture = platform::image::DecodeImage(core::Base64Helper::Base64Decode(
                data.substr(std::string(devtools::BotScreenshot::kDataPrefix).size())));
            EXPECT_EQ(picture.width, 512);
            EXPECT_EQ(picture.height, 256);
            EXPECT_GT(picture.GetPixel(256, 250).r, 200);  // the red band is at the bottom
            EXPECT_GT(picture.GetPixel(256, 10).b, 200);
        }
    }
    for (const Json& record : records) {
        if (record["kind"] == "log_record" && record["fields"]["message"] == "autoplay test error") {
            EXPECT_EQ(record["fields"]["type"], "error");
            EXPECT_FALSE(record["fields"]["screenshot"].get<std::string>().empty());
        }
    }
}

TEST_F(AutoplayInGameTest, WithoutAPictureAnErrorRecordIsDropped) {
    Command(Command::Autoplay);
    platform::log::Debug::LogError("autoplay test error without a picture");
    platform::log::Debug::LogWarning("autoplay test marker");
    const Json records = RecordsWith("autoplay test marker");
    EXPECT_EQ(Count(records, "log_record", "autoplay test marker"), 1);
    road.Step(5);
    EXPECT_EQ(Count(Records(2), "log_record", "autoplay test error without a picture"), 0);
}

TEST_F(AutoplayInGameTest, ATouchStopsTheBotWithoutAFinish) {
    Command(Command::Autoplay);
    platform::engine::Time::SetTimeScale(5.0f);
    road.Input().Click(1.0f, {0, 0, 0});
    road.Step(3);
    EXPECT_FALSE(Bot().IsEnabled());
    EXPECT_FLOAT_EQ(platform::engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(platform::engine::Screen::sleepTimeout(), platform::engine::SleepTimeout::SystemSetting);
    EXPECT_EQ(Count(Records(1), "finish"), 0);
}

TEST_F(AutoplayInGameTest, TheEndOfTheGameInTheMenuFinishesAndStopsOrRestarts) {
    const int last = Game().GetGameSettings().MaxLevel;
    // Without auto restart: the finish at the first step, then stopped.
    road.Profile().SetCurrentLevel(last);
    Command(Command::Autoplay);
    ASSERT_TRUE(FramesUntil([&] { return !Bot().IsEnabled(); }));
    EXPECT_EQ(Kinds(RecordsOfKind("finish")), (std::vector<std::string>{"start", "finish"}));
    // With it: back to the start level, still running, the same session.
    Command(Command::AutoplayRestart, {true});
    road.Profile().SetCurrentLevel(1);
    Command(Command::Autoplay);
    const std::string session = Bot().GetSessionId();
    road.Profile().SetCurrentLevel(last);
    ASSERT_TRUE(FramesUntil([&] { return road.Profile().GetCurrentLevel() == 1; }));
    EXPECT_TRUE(Bot().IsEnabled());
    EXPECT_EQ(Bot().GetSessionId(), session);
    EXPECT_EQ(Count(RecordsOfKind("finish"), "finish"), 1);
}

// A start level at or past the last one posted a finish at every step for ever.
TEST_F(AutoplayInGameTest, AutoRestartFromPastTheLastLevelFinishesOnceAndStops) {
    const int last = Game().GetGameSettings().MaxLevel;
    Command(Command::AutoplayRestart, {true});
    road.Profile().SetCurrentLevel(last);
    Command(Command::Autoplay);
    ASSERT_TRUE(FramesUntil([&] { return !Bot().IsEnabled(); }));
    road.Step(600);
    EXPECT_EQ(Count(RecordsOfKind("finish"), "finish"), 1);
    EXPECT_EQ(road.Profile().GetCurrentLevel(), last);
}

// Dispose left a running bot's log listener, screen setting and time scale behind.
TEST_F(AutoplayInGameTest, DisposeStopsARunningBotFirst) {
    Command(Command::Autoplay);
    road.Step(70);  // a step: the screen is kept awake
    EXPECT_EQ(platform::engine::Screen::sleepTimeout(), platform::engine::SleepTimeout::NeverSleep);
    platform::engine::Time::SetTimeScale(50.0f);
    Bot().Dispose();
    EXPECT_FALSE(Bot().IsEnabled());
    EXPECT_FLOAT_EQ(platform::engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(platform::engine::Screen::sleepTimeout(), platform::engine::SleepTimeout::SystemSetting);
    platform::log::Debug::LogWarning("autoplay test after dispose");
    road.Step(30);
    EXPECT_EQ(Count(Records(1), "log_record", "autoplay test after dispose"), 0);
}

TEST_F(AutoplayInGameTest, AWinWhileStoppedSendsNothingAGiveUpAlwaysSendsItsTwoRecords) {
    Command(Command::Autoplay);
    Bot().Disable();
    Victory();
    road.Project().Bus().Fire(devtools::BotLevelFailedSignal{});
    platform::log::Debug::LogWarning("autoplay test marker");  // heard no more: posts nothing
    road.Step(30);
    Json records = RecordsOfKind("level_complete");
    records = RecordsOfKind("log_performance");
    // The two posts leave one after the other but may land in either order.
    std::vector<std::string> kinds = Kinds(records);
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<std::string>{"level_complete", "log_performance", "start"}));
    EXPECT_EQ(Count(records, "log_record", "autoplay test marker"), 0);
    for (const Json& record : records) {
        if (record["kind"] == "level_complete") EXPECT_EQ(record["fields"]["failed_to_complete"], "true");
    }
}

// The clan service keeps out of the bot's way: no clan is loaded while it plays.
TEST_F(AutoplayInGameTest, NoClanIsLoadedWhileTheBotPlays) {
    Command(Command::Autoplay);
    auto& clans = road.Project().Resolve<online::ClansManager>();
    auto load = clans.LoadMyTeam(true);
    ASSERT_TRUE(Settled(load));
    EXPECT_FALSE(clans.IsTeam());
}

// The reports carry the log and the user properties: a sign-in made while
// the bot runs leaves none of its secrets in them.
class AutoplaySignInTest : public game_test::SignedInGame {};

TEST_F(AutoplaySignInTest, ASignInWhileTheBotRunsLeavesNoSecretInAnyRecord) {
    ASSERT_TRUE(road.Boot(60000)) << road.BootError();
    auto& bot = road.Project().Resolve<BotSystem>();
    road.Project().Bus().Fire(DevModeCommandSignal{Command::Autoplay, {}});
    ASSERT_TRUE(road.ToMenu(60000));
    ASSERT_TRUE(FramesUntil([&] { return Backend().IsAuthenticated; }));
    platform::log::Debug::LogWarning("autoplay test marker");
    Json records;
    ASSERT_TRUE(FramesUntil([&] {
        records = player.Http().Send("GET", "/test/reports?session_guid=" + bot.GetSessionId()).Json();
        for (const Json& record : records) {
            if (record["fields"].value("message", "") == "autoplay test marker") return true;
        }
        return false;
    }));
    EXPECT_GT(records.size(), 2u);
    const std::string all = records.dump();
    for (const std::string& secret : {player.anonymousId, player.sessionToken, player.reconnectToken}) {
        ASSERT_FALSE(secret.empty());
        EXPECT_EQ(all.find(secret), std::string::npos) << "a record holds a secret of the sign-in";
    }
}

// A level given up on the bot's time-out goes back to the menu and the bot
// starts the next one, through its own run loop; also when a window of the
// level's script paused the game first and no pause window was there.
class AutoplayGiveUpTest : public ::testing::TestWithParam<bool> {
protected:
    devtools::GoToMenuBotBehavior& TimeOut() {
        for (devtools::IBotBehaviour* behaviour : road.Project().Resolve<devtools::BotController>().Behaviours()) {
            if (auto* found = dynamic_cast<devtools::GoToMenuBotBehavior*>(behaviour)) return *found;
        }
        throw std::logic_error("no time-out behaviour");
    }
    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int frame = 0; frame < maxFrames && !done(); ++frame) road.Step();
        return done();
    }
    save::GameState State() { return road.Game().GetCurrentState(); }

    game_test::LevelRoad road{apps::play::RoadMode::Game};
};

TEST_P(AutoplayGiveUpTest, AGivenUpLevelGoesBackToTheMenuAndTheNextLevelStarts) {
    ASSERT_TRUE(road.Boot()) << road.BootError();
    ASSERT_TRUE(road.ToMenu());
    road.Step(60);
    int failed = 0;
    auto heard = road.Project().Bus().Subscribe<devtools::BotLevelFailedSignal>(
        [&](const devtools::BotLevelFailedSignal&) { ++failed; });
    road.Project().Bus().Fire(DevModeCommandSignal{Command::Autoplay, {}});
    ASSERT_TRUE(StepUntil([&] { return State() == save::GameState::Gameplay; }, 60 * 60)) << "state " << State();
    ASSERT_EQ(road.Profile().GetCurrentLevel(), 0);
    if (GetParam()) road.Project().Resolve<app::GamePauseManager>().SetGamePaused(true);
    TimeOut().OnLevelTimeElapsed(TimeOut().TimerGeneration());

    ASSERT_TRUE(StepUntil([&] { return State() == save::GameState::Menu; }, 60 * 30)) << "state " << State();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(road.Profile().GetCurrentLevel(), 1) << "the next level is current";
    ASSERT_TRUE(StepUntil([&] { return State() == save::GameState::Gameplay; }, 60 * 60)) << "state " << State();
    // It plays on: its time is its own, not the elapsed one of the level before.
    road.Step(120);
    EXPECT_EQ(State(), save::GameState::Gameplay);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(road.Profile().GetCurrentLevel(), 1);
    EXPECT_FALSE(TimeOut().IsElapsed());
    EXPECT_TRUE(road.Project().Resolve<BotSystem>().IsEnabled());
}

INSTANTIATE_TEST_SUITE_P(PausedBefore, AutoplayGiveUpTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "PausedByAnotherWindow" : "Playing";
                         });

}  // namespace
}  // namespace autoplay_test
