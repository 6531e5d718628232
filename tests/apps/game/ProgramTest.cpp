// The built program: its command line, exit status, default data folder and
// clean stop on SIGINT and SIGTERM.

#include "tests/apps/game/GameProgram.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

using game_test::Program;

TEST(GameProgram, HelpPrintsTheUsage) {
    Program program({"--help"});
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_NE(program.stdoutText.find("Usage: game [options]"), std::string::npos) << program.stdoutText;
}

TEST(GameProgram, RunsTheGivenFramesAndStopsCleanly) {
    test_support::TempDir data;
    // The temporary data folder keeps the run out of the user's own one, and the limit of 3 must
    // come back on stderr as both the reason and the count.
    Program program({"--fixed-step", "--frames", "3", "--data", data.path().string()});
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_NE(program.stderrText.find("stopped (frame limit) after 3 frames"), std::string::npos)
        << program.stderrText;
}

TEST(GameProgram, TheDataFolderDefaultsToTheUsersDataHome) {
    test_support::TempDir home;
    // Without --data the folder has to come from XDG_DATA_HOME, with "game" below it; a temporary
    // home keeps the real one untouched.
    Program program({"--fixed-step", "--frames", "1"}, {"XDG_DATA_HOME=" + home.path().string()});
    EXPECT_EQ(program.Wait(), 0) << program.stderrText;
    EXPECT_TRUE(fs::is_directory(home.path() / "game"));
}

TEST(GameProgram, ABadArgumentExitsWithAMessage) {
    Program program({"--frames", "many"});
    // Exit status 2 means a wrong command line, 1 (next test) a failed start and 0 a clean end.
    EXPECT_EQ(program.Wait(), 2);
    EXPECT_EQ(program.stderrText,
              "game: --frames needs a whole number of frames (0 or more), got 'many'\nTry 'game --help'.\n");
}

TEST(GameProgram, UnreadableContentIsAStartUpError) {
    test_support::TempDir data;
    // Nothing creates "missing" in the new temporary folder, so the path cannot exist.
    Program program({"--fixed-step", "--content", (data.path() / "missing").string(), "--data", data.path().string()});
    EXPECT_EQ(program.Wait(), 1);
    EXPECT_NE(program.stderrText.find("cannot start: content folder not found"), std::string::npos)
        << program.stderrText;
}

class StopSignal : public ::testing::TestWithParam<int> {};

TEST_P(StopSignal, EndsARunWithoutLimitCleanly) {
    test_support::TempDir data;
    Program program({"--data", data.path().string()});
    // The signal has to wait for this line: sent earlier, it could meet the default action, which
    // ends the process before it can stop by itself.
    ASSERT_TRUE(program.WaitForError("[game] started")) << program.stderrText;
    program.Signal(GetParam());
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_NE(program.stderrText.find("[game] stopped (interrupted)"), std::string::npos) << program.stderrText;
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal, ::testing::Values(SIGINT, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // gtest takes only letters, digits and underscores here; the result
                             // reads Signals/StopSignal.EndsARunWithoutLimitCleanly/SIGINT.
                             return std::string(info.param == SIGINT ? "SIGINT" : "SIGTERM");
                         });

}  // namespace
