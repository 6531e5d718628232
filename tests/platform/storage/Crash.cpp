/*
 * Drives forked children for crash tests; ready() reports travel as single bytes through a pipe,
 * so the parent can count them.
 */
#include "Crash.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace storage_test {

bool RunAndKill(const std::function<void(const std::function<void()>& ready)>& work, int after) {
    int fds[2];
    if (::pipe(fds) != 0) return false;
    pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        work([&] {
            char byte = 1;
            (void)!::write(fds[1], &byte, 1);
        });
        ::_exit(0);
    }
    ::close(fds[1]);
    // With the parent's write end closed, read returns 0 once the child is gone, so an early end
    // cannot hang the loop.
    int seen = 0;
    char byte;
    while (seen < after && ::read(fds[0], &byte, 1) == 1) ++seen;
    bool killed = seen == after && ::kill(child, SIGKILL) == 0;
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return killed && WIFSIGNALED(status);
}

void RunAndExit(const std::function<void()>& work) {
    pid_t child = ::fork();
    if (child == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace storage_test
