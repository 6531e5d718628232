// The designer's play program: one level played headless on the whole game
// by the test harness, its taps, time-outs and goals on stdout, the game's
// log on stderr (LevelPlay.h).
#include "apps/game/GameOptions.h"
#include "apps/game/HostOutput.h"
#include "apps/play/LevelPlay.h"
#include "apps/play/LevelRoad.h"
#include "apps/play/PlayOptions.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    using namespace apps::play;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    PlayOptions options;
    try {
        options = ParsePlayOptions(arguments);
    } catch (const PlayOptionsError& error) {
        std::cerr << "play: " << error.what() << "\nTry 'play --help'.\n";
        return 2;
    }
    if (options.help) {
        std::cout << PlayUsageText();
        return 0;
    }

    apps::game::UseGameHostOutput();
    try {
        LevelRoad road(apps::game::DefaultContentPath());
        if (options.scene) PlaceLevel(road, options.level, *options.scene, *options.settings);
        LevelPlay play(road, options.level, std::cout);
        return ExitStatus(play.Run().Outcome);
    } catch (const std::exception& error) {
        std::cerr << "play: cannot play level " << options.level << ": " << error.what() << "\n";
        return ExitStatus(PlayOutcome::NotPlayed);
    }
}
