#pragma once
// Runs work in a child process and kills it with SIGKILL, the way a crash or
// a power cut ends the game: no destructor, no flush.

#include <functional>

namespace storage_test {

// Forks; the child runs `work` (which may report readiness through `ready`)
// and then `_exit`s. The parent waits until the child called ready() `after`
// times, kills it at once, and reaps it. Returns false when the child ended
// before it could be killed.
bool RunAndKill(const std::function<void(const std::function<void()>& ready)>& work, int after);

// Forks; the child runs `work` and leaves through _exit(0) without unwinding.
void RunAndExit(const std::function<void()>& work);

}  // namespace storage_test
