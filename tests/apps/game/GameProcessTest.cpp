// The built program as a process: how it ends on signals, with its last
// save, and one game per data folder.

#include "platform/storage/PreferenceStore.h"
#include "tests/apps/game/GameProgram.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

// The game logs to stderr.
using Game = game_test::Program;

// Opens the store the game left in its data folder, so call it after Wait() has seen the process
// end. It checks that the save's key exists, not what is in it.
bool Saved(const test_support::TempDir& data) {
    return platform::storage::PreferenceStore(data.path() / "prefs.sqlite").Has("save_data");
}

TEST(GameProcess, AHangUpEndsTheGameWithItsLastSave) {
    test_support::TempDir data;
    Game game({"--data", data.path().string()});
    // The signal must not come before the game has reached the menu. The wait gives up after 20
    // seconds or when the program closes its output.
    ASSERT_TRUE(game.WaitForError("game state: Menu")) << game.stderrText;
    game.Signal(SIGHUP);
    // Wait() returns -1 for a process killed by a signal, so 0 shows that the game handled the
    // hang-up and exited by itself.
    EXPECT_EQ(game.Wait(), 0) << game.stderrText;
    EXPECT_NE(game.stderrText.find("[game] stopped (interrupted)"), std::string::npos) << game.stderrText;
    EXPECT_TRUE(Saved(data));
}

TEST(GameProcess, OutputWithoutAReaderDoesNotEndTheGame) {
    test_support::TempDir data;
    Game game({"--data", data.path().string()});
    ASSERT_TRUE(game.WaitForError("[game] started")) << game.stderrText;
    // From here a write by the game raises SIGPIPE, whose default action would kill it and turn
    // the exit status below into -1.
    game.CloseOutput();
    // The game goes on writing its lines to the closed pipe.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_TRUE(Saved(data));
}

TEST(GameProcess, ASecondGameOnTheSameDataFolderIsRefused) {
    test_support::TempDir data;
    Game first({"--data", data.path().string()});
    // The first game has to be up and using the folder before the second starts, or the two would
    // race for it.
    ASSERT_TRUE(first.WaitForError("game state: Menu")) << first.stderrText;

    // The frame limit lets a wrongly accepted second game end by itself, so the test fails on the
    // status rather than hanging.
    Game second({"--fixed-step", "--frames", "30", "--data", data.path().string()});
    EXPECT_EQ(second.Wait(), 1) << second.stderrText;
    EXPECT_NE(second.stderrText.find("the data folder " + data.path().string() + " is in use by another game"),
              std::string::npos)
        << second.stderrText;
    // The refusal has to come before the game reports its start.
    EXPECT_EQ(second.stderrText.find("[game] started"), std::string::npos) << second.stderrText;

    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0) << first.stderrText;
    EXPECT_TRUE(Saved(data));
}

// `make run` keeps the local server's accounts beside the game's data
// folder (apps/backend/backend_data.sh), so a clean build loses none.
TEST(LocalServerData, LivesBesideTheGamesDataFolder) {
    const std::string script = (test_support::ContentDir().parent_path() / "apps" / "backend" / "backend_data.sh").string();
    struct Case {
        const char* environment;
        const char* arguments;
        const char* folder;
    };
    // The suffix -backend goes on the data folder's own name, after a trailing slash is dropped:
    // /tmp/d/ gives /tmp/d-backend. Other game options may be present and change nothing.
    const Case cases[] = {
        {"HOME=/home/p", "", "/home/p/.local/share/game-backend"},
        {"HOME=/home/p XDG_DATA_HOME=/xdg", "--seconds 10", "/xdg/game-backend"},
        {"HOME=/home/p XDG_DATA_HOME=relative", "", "/home/p/.local/share/game-backend"},
        {"HOME=/home/p", "--fixed-step --data /tmp/d/", "/tmp/d-backend"},
        {"HOME=/home/p", "--data=/srv/game", "/srv/game-backend"},
    };
    for (const Case& c : cases) {
        // env -i keeps the HOME and XDG_DATA_HOME of whoever runs the tests out of the result. The
        // settings and arguments stay unquoted so that the shell splits them into words.
        const std::string command = std::string("env -i PATH=/usr/bin:/bin ") + c.environment + " '" + script + "' " + c.arguments;
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
        EXPECT_EQ(pclose(pipe), 0) << command;
        // The script must print the folder and a newline, nothing else.
        EXPECT_EQ(output, std::string(c.folder) + "\n") << command;
    }
}

}  // namespace
