// What the assembled game writes: the boot's lines through the log system at
// their levels and under the build's limit, one severity tag per line of the
// program's output, and the run's path told plainly.

#include "tests/apps/game/GameRun.h"
#include "save/enums/GameState.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/LoopbackServer.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using game_test::GameRun;

class GameOutput : public GameRun {
protected:
    GameOutput() {
        // A content server that has no ab.json: the download fails at once.
        Write("settings/PackManagerInstaller.json",
              R"({"URLSettings": {"UrlGcdnPackServer": ")" + _server.Url("/") + R"(", "S3CommonDirectory": "common"}})");
        // The boot signs in to a local backend server.
        Write("settings/BackendClientSettings.json",
              R"({"ServerUrl": ")" + _backend.BaseUrl() + R"(", "RequestTimeoutSeconds": 5})");
        // Real time, so the download has the time it needs.
        options.fixedStep = false;
        options.frames.reset();
        options.seconds = 1.5;
    }
    void SetVersionType(int type) {
        Write("settings/VersionManagerInstaller.json",
              R"({"Version": {"Version": "1.0.0.1", "VersionType": )" + std::to_string(type) + "}}");
    }

private:
    test_support::TempDir _served;
    test_support::LoopbackServer _server{_served.path()};
    test_support::BackendServerFixture _backend;
};

// The shipped content is a QA build: every level is written, each with its name.
TEST_F(GameOutput, TheBootLogsThroughTheLogSystemAtItsLevels) {
    EXPECT_EQ(Run(), apps::game::kExitOk) << AllLogs();
    EXPECT_TRUE(Logged("[Log] [Debug] [Initialize] Check local save storage")) << AllLogs();
    EXPECT_TRUE(Logged("[Log] [Info] [Initialize] Local save data is empty, detected new user")) << AllLogs();
    EXPECT_TRUE(Logged("[Log] [Info] Auto load scene: empty")) << AllLogs();
    EXPECT_FALSE(Logged("[Log] [Initialize]")) << AllLogs();
}

// A Prod build's limit (Info) holds from the first line of the boot on.
TEST_F(GameOutput, TheBootObeysTheProductionLimit) {
    SetVersionType(1);
    EXPECT_EQ(Run(), apps::game::kExitOk) << AllLogs();
    EXPECT_FALSE(Logged("Check local save storage")) << AllLogs();
    EXPECT_FALSE(Logged("[Trace]")) << AllLogs();
    EXPECT_FALSE(Logged("[Debug]")) << AllLogs();
    EXPECT_TRUE(Logged("[Log] [Info] Auto load scene: empty")) << AllLogs();
}

TEST_F(GameOutput, TellsTheRunsPathPlainly) {
    EXPECT_EQ(Run(), apps::game::kExitOk) << AllLogs();
    EXPECT_FALSE(Logged("Empty (was Empty)")) << AllLogs();
    const std::vector<std::string> expected = {
        "[Log] [game] game state: Empty",
        "[Log] [game] game state: Menu (was Empty)",
        "[Log] [game] idle in the menu",
        "[Log] [game] stopped (time limit)",
    };
    std::size_t at = 0;
    for (const std::string& line : Lines()) {
        if (at < expected.size() && line.rfind(expected[at], 0) == 0) ++at;
    }
    EXPECT_EQ(at, expected.size()) << "missing in order: " << (at < expected.size() ? expected[at] : "") << "\n"
                                   << AllLogs();
    EXPECT_TRUE(LoggedWithAll({"[game] idle in the menu", "Ctrl+C"})) << AllLogs();
    EXPECT_TRUE(LoggedWithAll({"[Warning] [Initialize]", "ab.json", "skipped"})) << AllLogs();
}

// Game states read by name in logs and in test failures.
TEST(GameStateNames, PrintAsTheirMembersName) {
    EXPECT_EQ(::testing::PrintToString(save::GameState::Victory), "Victory");
    EXPECT_EQ(::testing::PrintToString(save::GameState::LevelLoading), "LevelLoading");
    EXPECT_EQ(::testing::PrintToString(static_cast<save::GameState>(42)), "42");
}

// The program's own output: no line carries two severity tags.
TEST(GameProgramOutput, EachLineCarriesOneSeverityTag) {
    test_support::TempDir temp;
    const auto errors = temp.path() / "stderr.txt";
    const std::string command = std::string("'") + GAME_BINARY + "' --fixed-step --frames 300 --data '" +
                                (temp.path() / "data").string() + "' 2> '" + errors.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(errors);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    ASSERT_NE(text.find("Logging system initialized"), std::string::npos) << text;
    // The boot's stand-in log before the game's own says nothing of itself.
    EXPECT_EQ(text.find("Logging system initialized"), text.rfind("Logging system initialized")) << text;
    const char* tags[] = {"Error", "Assert", "Warning", "Log", "Exception", "Trace",
                          "Debug", "Trivial", "Info", "Fatal"};
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        int leading = 0;
        for (std::string_view rest = line; rest.starts_with('[');) {
            const auto end = rest.find("] ");
            if (end == std::string_view::npos) break;
            const std::string_view tag = rest.substr(1, end - 1);
            if (std::find(std::begin(tags), std::end(tags), tag) == std::end(tags)) break;
            ++leading;
            rest.remove_prefix(end + 2);
        }
        EXPECT_LE(leading, 1) << line;
    }
}

}  // namespace
