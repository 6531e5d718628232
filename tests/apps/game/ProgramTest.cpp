// The built program: its command line, exit status, default data folder and
// clean stop on SIGINT and SIGTERM.

#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The game binary run with arguments and extra environment variables; its
// stdout and stderr are collected.
class Program {
public:
    Program(std::vector<std::string> arguments, std::vector<std::string> extraEnvironment = {}) {
        int out[2];
        int err[2];
        if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe failed");
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            std::string text = *entry;
            bool replaced = false;
            for (const auto& extra : extraEnvironment) {
                replaced |= text.substr(0, text.find('=')) == extra.substr(0, extra.find('='));
            }
            if (!replaced) environment.push_back(text);
        }
        environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
        arguments.insert(arguments.begin(), GAME_BINARY);

        _pid = fork();
        if (_pid < 0) throw std::runtime_error("fork failed");
        if (_pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            dup2(err[1], STDERR_FILENO);
            close(out[0]);
            close(err[0]);
            close(out[1]);
            close(err[1]);
            std::vector<char*> argv;
            for (auto& argument : arguments) argv.push_back(argument.data());
            argv.push_back(nullptr);
            std::vector<char*> envp;
            for (auto& entry : environment) envp.push_back(entry.data());
            envp.push_back(nullptr);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        close(out[1]);
        close(err[1]);
        _out = out[0];
        _err = err[0];
    }
    ~Program() {
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
        if (_out >= 0) close(_out);
        if (_err >= 0) close(_err);
    }

    // Reads output until stderr holds `text` or the program closes it.
    bool WaitForError(const std::string& text, std::chrono::seconds guard = std::chrono::seconds(20)) {
        const auto until = std::chrono::steady_clock::now() + guard;
        while (stderrText.find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > until || !ReadSome(100)) return false;
        }
        return true;
    }

    void Signal(int signal) { kill(_pid, signal); }

    // Collects the rest of the output; returns the exit status (-1 if signalled).
    int Wait() {
        while (ReadSome(1000)) {
        }
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string stdoutText;
    std::string stderrText;

private:
    // False once both pipes are closed.
    bool ReadSome(int timeoutMs) {
        pollfd fds[2] = {{_out, POLLIN, 0}, {_err, POLLIN, 0}};
        if (_out < 0 && _err < 0) return false;
        int ready = poll(fds, 2, timeoutMs);
        if (ready < 0 && errno != EINTR) return false;
        Drain(fds[0], _out, stdoutText);
        Drain(fds[1], _err, stderrText);
        return _out >= 0 || _err >= 0;
    }
    static void Drain(const pollfd& fd, int& handle, std::string& into) {
        if (handle < 0 || (fd.revents & (POLLIN | POLLHUP | POLLERR)) == 0) return;
        char buffer[4096];
        ssize_t n = read(handle, buffer, sizeof buffer);
        if (n > 0) {
            into.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            close(handle);
            handle = -1;
        }
    }

    pid_t _pid = -1;
    int _out = -1;
    int _err = -1;
};

TEST(GameProgram, HelpPrintsTheUsage) {
    Program program({"--help"});
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_NE(program.stdoutText.find("Usage: game [options]"), std::string::npos) << program.stdoutText;
}

TEST(GameProgram, RunsTheGivenFramesAndStopsCleanly) {
    test_support::TempDir data;
    Program program({"--fixed-step", "--frames", "3", "--data", data.path().string()});
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_NE(program.stderrText.find("stopped (frame limit) after 3 frames"), std::string::npos)
        << program.stderrText;
}

TEST(GameProgram, TheDataFolderDefaultsToTheUsersDataHome) {
    test_support::TempDir home;
    Program program({"--fixed-step", "--frames", "1"}, {"XDG_DATA_HOME=" + home.path().string()});
    EXPECT_EQ(program.Wait(), 0) << program.stderrText;
    EXPECT_TRUE(fs::is_directory(home.path() / "game"));
}

TEST(GameProgram, ABadArgumentExitsWithAMessage) {
    Program program({"--frames", "many"});
    EXPECT_EQ(program.Wait(), 2);
    EXPECT_EQ(program.stderrText,
              "game: --frames needs a whole number of frames (0 or more), got 'many'\nTry 'game --help'.\n");
}

TEST(GameProgram, UnreadableContentIsAStartUpError) {
    test_support::TempDir data;
    Program program({"--fixed-step", "--content", (data.path() / "missing").string(), "--data", data.path().string()});
    EXPECT_EQ(program.Wait(), 1);
    EXPECT_NE(program.stderrText.find("cannot start: content folder not found"), std::string::npos)
        << program.stderrText;
}

class StopSignal : public ::testing::TestWithParam<int> {};

TEST_P(StopSignal, EndsARunWithoutLimitCleanly) {
    test_support::TempDir data;
    Program program({"--data", data.path().string()});
    ASSERT_TRUE(program.WaitForError("[game] started")) << program.stderrText;
    program.Signal(GetParam());
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_NE(program.stderrText.find("[game] stopped (interrupted)"), std::string::npos) << program.stderrText;
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal, ::testing::Values(SIGINT, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGINT ? "SIGINT" : "SIGTERM");
                         });

}  // namespace
