// The built program as a process: how it ends on signals, with its last
// save, and one game per data folder.

#include "platform/storage/PreferenceStore.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// The game binary with its output collected until CloseOutput().
class Game {
public:
    explicit Game(std::vector<std::string> arguments) {
        int err[2];
        if (pipe(err) != 0) throw std::runtime_error("pipe failed");
        arguments.insert(arguments.begin(), GAME_BINARY);
        _pid = fork();
        if (_pid < 0) throw std::runtime_error("fork failed");
        if (_pid == 0) {
            dup2(err[1], STDOUT_FILENO);
            dup2(err[1], STDERR_FILENO);
            close(err[0]);
            close(err[1]);
            std::vector<char*> argv;
            for (auto& argument : arguments) argv.push_back(argument.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(err[1]);
        _out = err[0];
    }
    ~Game() {
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
        CloseOutput();
    }

    bool WaitFor(const std::string& text) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (output.find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > until || !ReadSome(100)) return false;
        }
        return true;
    }
    // The reader goes away: later writes of the program find no reader.
    void CloseOutput() {
        if (_out >= 0) close(_out);
        _out = -1;
    }
    void Signal(int signal) { kill(_pid, signal); }
    // The exit status, -1 when a signal ended the program.
    int Wait() {
        while (ReadSome(1000)) {
        }
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string output;

private:
    bool ReadSome(int timeoutMs) {
        if (_out < 0) return false;
        pollfd fd{_out, POLLIN, 0};
        if (poll(&fd, 1, timeoutMs) < 0 && errno != EINTR) return false;
        if ((fd.revents & (POLLIN | POLLHUP | POLLERR)) == 0) return true;
        char buffer[4096];
        ssize_t n = read(_out, buffer, sizeof buffer);
        if (n > 0) {
            output.append(buffer, static_cast<std::size_t>(n));
            return true;
        }
        if (n < 0 && errno == EINTR) return true;
        CloseOutput();
        return false;
    }

    pid_t _pid = -1;
    int _out = -1;
};

bool Saved(const test_support::TempDir& data) {
    return platform::storage::PreferenceStore(data.path() / "prefs.sqlite").Has("save_data");
}

TEST(GameProcess, AHangUpEndsTheGameWithItsLastSave) {
    test_support::TempDir data;
    Game game({"--data", data.path().string()});
    ASSERT_TRUE(game.WaitFor("game state: Menu")) << game.output;
    game.Signal(SIGHUP);
    EXPECT_EQ(game.Wait(), 0) << game.output;
    EXPECT_NE(game.output.find("[game] stopped (interrupted)"), std::string::npos) << game.output;
    EXPECT_TRUE(Saved(data));
}

TEST(GameProcess, OutputWithoutAReaderDoesNotEndTheGame) {
    test_support::TempDir data;
    Game game({"--data", data.path().string()});
    ASSERT_TRUE(game.WaitFor("[game] started")) << game.output;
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
    ASSERT_TRUE(first.WaitFor("game state: Menu")) << first.output;

    Game second({"--fixed-step", "--frames", "30", "--data", data.path().string()});
    EXPECT_EQ(second.Wait(), 1) << second.output;
    EXPECT_NE(second.output.find("the data folder " + data.path().string() + " is in use by another game"),
              std::string::npos)
        << second.output;
    EXPECT_EQ(second.output.find("[game] started"), std::string::npos) << second.output;

    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0) << first.output;
    EXPECT_TRUE(Saved(data));
}

}  // namespace
