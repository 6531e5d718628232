// The player's program: parses the command line, turns SIGINT and SIGTERM
// into a clean stop, and runs the game (GameLoop.h).
#include "apps/game/GameLoop.h"
#include "apps/game/GameOptions.h"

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

    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    return RunGame(options, g_stopRequested);
}
