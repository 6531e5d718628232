#pragma once
// The built game binary as a child process (GAME_BINARY), for the tests that
// run the program itself.

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace game_test {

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
            // No window from the tests, even where a display is present.
            if (text.starts_with("DISPLAY=") || text.starts_with("WAYLAND_DISPLAY=")) continue;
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
        CloseOutput();
    }

    // Reads output until stderr holds `text` or the program closes it.
    bool WaitForError(const std::string& text, std::chrono::seconds guard = std::chrono::seconds(20)) {
        const auto until = std::chrono::steady_clock::now() + guard;
        while (stderrText.find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > until || !ReadSome(100)) return false;
        }
        return true;
    }

    // The readers go away: later writes of the program find no reader.
    void CloseOutput() {
        if (_out >= 0) close(_out);
        if (_err >= 0) close(_err);
        _out = -1;
        _err = -1;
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

}  // namespace game_test
