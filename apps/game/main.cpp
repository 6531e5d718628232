// The player's program: parses the command line, turns SIGINT, SIGTERM and
// SIGHUP into a clean stop, ignores SIGPIPE, and runs the game (GameLoop.h),
// or the autoplay bot's run (AutoplayRun.h).
#include "apps/game/AutoplayRun.h"
#include "apps/game/GameLoop.h"
#include "apps/game/GameOptions.h"
#include "apps/game/HostOutput.h"

#include <atomic>
#include <csignal>
#include <signal.h>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

std::atomic<bool> g_stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");

extern "C" void OnStopSignal(int) { g_stopRequested.store(true); }

}  // namespace

int main(int argc, char** argv) {
    using namespace apps::game;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    GameOptions options;
    try {
        options = ParseGameOptions(arguments, GameEnvironment::FromProcess());
    } catch (const GameOptionsError& error) {
        std::cerr << "game: " << error.what() << "\nTry 'game --help'.\n";
        return kExitBadArguments;
    }
    if (options.help) {
        std::cout << UsageText();
        return kExitOk;
    }

    UseGameHostOutput();
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // A closed terminal ends the game as a stop does, with its last save.
    sigaction(SIGHUP, &action, nullptr);
    // Output whose reader has gone must not end the game: writes just fail.
    std::signal(SIGPIPE, SIG_IGN);

    if (options.autoplay) return RunAutoplay(options, g_stopRequested, std::cout);
    return RunGame(options, g_stopRequested);
}
