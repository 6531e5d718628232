// RunGame: start-up checks, the stop conditions and the exit status.

#include "apps/game/GameLoop.h"

#include "platform/log/Debug.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace apps::game;
namespace fs = std::filesystem;

// Keeps each message as one line of text, in the order logged, so that tests can search for it
// after the run. The second argument of both methods is dropped.
class LogRecorder final : public platform::log::ILogHandler {
public:
    void LogFormat(platform::log::LogType type, std::string_view, std::string_view message) override {
        // The type goes in front in brackets: a Log message "[game] stopped" is kept as "[Log]
        // [game] stopped", the form the tests look for.
        lines.push_back("[" + std::string(platform::log::ToString(type)) + "] " + std::string(message));
    }
    void LogException(const std::exception& exception, std::string_view) override {
        lines.push_back(std::string("[Exception] ") + exception.what());
    }
    std::vector<std::string> lines;
};

// A test changes options, calls RunGame and then reads its exit status and the recorded lines. The
// handler is in place for the whole life of the fixture, so messages from the start-up checks are
// caught too.
class RunGameTest : public ::testing::Test {
protected:
    // scoped is built from recorder, so recorder must stay declared first; on the way out the
    // handler is removed before the fixture lets go of the recorder.
    RunGameTest() : recorder(std::make_shared<LogRecorder>()), scoped(recorder) {
        // With a fixed step, game time follows from the number of frames and not from the clock,
        // which lets the tests expect exact frame counts.
        options.fixedStep = true;
        options.contentPath = test_support::ContentDir();
        // Neither folder exists yet, so RunGame has to create the missing parent as well.
        options.dataPath = temp.path() / "nested" / "data";
    }

    // Matches a part of one line, so a text spread over two messages is not found.
    bool Logged(const std::string& text) const {
        for (const auto& line : recorder->lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Attached to the assertions, so that a failure shows everything the run logged.
    std::string AllLogs() const {
        std::string all;
        for (const auto& line : recorder->lines) all += line + "\n";
        return all;
    }

    test_support::TempDir temp;
    std::shared_ptr<LogRecorder> recorder;
    platform::log::ScopedLogHandler scoped;
    GameOptions options;
    std::atomic<bool> stop{false};
};

TEST_F(RunGameTest, StopsAfterTheFrameLimitAndCreatesTheDataFolder) {
    options.frames = 5;
    EXPECT_EQ(RunGame(options, stop), kExitOk);
    EXPECT_TRUE(fs::is_directory(options.dataPath));
    EXPECT_TRUE(Logged("[Log] [game] stopped (frame limit) after 5 frames")) << AllLogs();
}

TEST_F(RunGameTest, StopsAfterSecondsOfGameTime) {
    options.seconds = 1.0;
    // A backstop only: one second of game time is 60 frames, well short of 1000, so the time limit
    // must be the reason logged.
    options.frames = 1000;
    EXPECT_EQ(RunGame(options, stop), kExitOk);
    EXPECT_TRUE(Logged("[game] stopped (time limit) after 60 frames")) << AllLogs();
}

TEST_F(RunGameTest, AStopRequestEndsTheRunCleanly) {
    // Set before the call, so the run ends with 0 frames whatever the timing; a requested stop
    // still counts as a normal exit.
    stop = true;
    EXPECT_EQ(RunGame(options, stop), kExitOk);
    EXPECT_TRUE(Logged("[game] stopped (interrupted) after 0 frames")) << AllLogs();
}

TEST_F(RunGameTest, AMissingContentFolderIsAStartUpError) {
    // The parent folder exists and only the last part is missing. The message has to repeat the
    // full path.
    options.contentPath = temp.path() / "no-such-content";
    EXPECT_EQ(RunGame(options, stop), kExitStartFailed);
    EXPECT_TRUE(Logged("[Error] [game] cannot start: content folder not found: " + options.contentPath.string()))
        << AllLogs();
}

TEST_F(RunGameTest, AnUnreadableBootSceneIsAStartUpError) {
    fs::create_directories(temp.path() / "content" / "scenes");
    fs::create_directories(temp.path() / "content" / "settings");
    // This file is valid and names no installers, so the only thing that can stop the start is the
    // scene written next.
    std::ofstream(temp.path() / "content" / "settings" / "ProjectContext.json") << "{\"installers\": []}";
    // The JSON breaks off inside the array, so it cannot be parsed at all.
    std::ofstream(temp.path() / "content" / "scenes" / "boot.json") << "{\"objects\": [";
    options.contentPath = temp.path() / "content";
    EXPECT_EQ(RunGame(options, stop), kExitStartFailed);
    EXPECT_TRUE(Logged("[game] cannot start:")) << AllLogs();
    // Checked apart from the prefix, so the test depends on the file being named but not on the
    // wording in between.
    EXPECT_TRUE(Logged("boot.json")) << AllLogs();
}

TEST_F(RunGameTest, ADataPathThatIsAFileIsAStartUpError) {
    std::ofstream(temp.path() / "file") << "x";
    // A regular file already has this name, so no folder can be created there.
    options.dataPath = temp.path() / "file";
    EXPECT_EQ(RunGame(options, stop), kExitStartFailed);
    EXPECT_TRUE(Logged("[game] cannot start: cannot create the data folder")) << AllLogs();
}

}  // namespace

namespace {

TEST_F(RunGameTest, AProjectContextNamingAnUnknownInstallerIsAStartUpError) {
    fs::create_directories(temp.path() / "content" / "settings");
    // The shipped scenes are copied so that the boot scene is good and the unknown installer is
    // the only fault in the content.
    fs::copy(test_support::ContentDir() / "scenes", temp.path() / "content" / "scenes", fs::copy_options::recursive);
    std::ofstream(temp.path() / "content" / "settings" / "ProjectContext.json") << "{\"installers\": [\"NoSuchInstaller\"]}";
    options.contentPath = temp.path() / "content";
    EXPECT_EQ(RunGame(options, stop), kExitStartFailed);
    EXPECT_TRUE(Logged("NoSuchInstaller")) << AllLogs();
}

TEST_F(RunGameTest, AMalformedProjectContextFileIsAStartUpErrorNamingIt) {
    fs::create_directories(temp.path() / "content" / "settings");
    fs::copy(test_support::ContentDir() / "scenes", temp.path() / "content" / "scenes", fs::copy_options::recursive);
    // Unlike the broken scene above, this is well-formed JSON with a number where a list belongs,
    // so the error comes from reading the value and not from parsing.
    std::ofstream(temp.path() / "content" / "settings" / "ProjectContext.json") << "{\"installers\": 3}";
    options.contentPath = temp.path() / "content";
    EXPECT_EQ(RunGame(options, stop), kExitStartFailed);
    EXPECT_TRUE(Logged("ProjectContext.json")) << AllLogs();
}

}  // namespace

namespace {

// The whole start on the shipped content, with the content server on the
// loopback: boot, save reconciliation, the project context, Empty, Menu.
TEST_F(RunGameTest, BootsThroughTheSaveReconciliationToTheMenu) {
    test_support::TempDir served;
    fs::create_directories(served.path() / "1.0.0.1" / "common");
    std::ofstream(served.path() / "1.0.0.1" / "common" / "ab.json") << "{}";
    test_support::LoopbackServer server(served.path());

    // Two settings files are replaced below, so the test works on a copy and leaves the shared
    // content folder as it was.
    fs::copy(test_support::ContentDir(), temp.path() / "content", fs::copy_options::recursive);
    // Opening the stream empties the copied file, so only the keys written here remain. The
    // address is known only once the server runs, which is why the text is put together here.
    std::ofstream(temp.path() / "content" / "settings" / "PackManagerInstaller.json")
        << R"({"URLSettings": {"UrlGcdnPackServer": ")" << server.Url("/") << R"(", "S3CommonDirectory": "common"}})";
    test_support::BackendServerFixture backend;
    std::ofstream(temp.path() / "content" / "settings" / "BackendClientSettings.json")
        << R"({"ServerUrl": ")" << backend.BaseUrl() << R"(", "RequestTimeoutSeconds": 5})";
    options.contentPath = temp.path() / "content";
    // Real time, so the download has the time it needs.
    options.fixedStep = false;
    // Time is the stop condition here, and the last expected line confirms that it ended the run.
    options.seconds = 1.5;

    EXPECT_EQ(RunGame(options, stop), kExitOk);
    const std::vector<std::string> expected = {
        "[Log] [Debug] [Initialize] Check local save storage",
        "[Log] [Info] [Initialize] Local save data is empty, detected new user",
        "[Log] [Info] Auto load scene: empty",
        "[Log] [game] project context: ",
        "[Log] [game] game state: Empty",
        "[Log] [game] game state: Menu (was Empty)",
        "[Log] [game] stopped (time limit)",
    };
    // Counts how many expected lines have been seen so far. A line counts only if it begins with
    // the next expected text, so other messages may lie in between but the order must hold. If the
    // Menu line never came, at would stay at 5 and the failure message would name that line.
    std::size_t at = 0;
    for (const std::string& line : recorder->lines) {
        if (at < expected.size() && line.find(expected[at]) == 0) ++at;
    }
    EXPECT_EQ(at, expected.size()) << "missing in order: " << (at < expected.size() ? expected[at] : "") << "\n"
                                   << AllLogs();
    // The log alone does not prove a download, so the server's own record is searched for the pack
    // file's path.
    const auto requests = server.Requests();
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(),
                            [](const auto& request) { return request.Path == "/1.0.0.1/common/ab.json"; }))
        << AllLogs();
}

}  // namespace
