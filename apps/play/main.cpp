// The designer's play program: one level (the player's current one when none
// is named) played on the whole game, headless by the test harness or
// (--window) by hand in a desktop window; its taps,
// time-outs and goals on stdout, the game's log on stderr (LevelPlay.h).
#include "apps/game/GameOptions.h"
#include "apps/game/HostOutput.h"
#include "apps/play/DesignerFileNames.h"
#include "apps/play/LevelPlay.h"
#include "apps/play/LevelRoad.h"
#include "apps/play/PlayOptions.h"

#include "platform/log/Debug.h"
#include "platform/window/DesktopWindow.h"
#include "platform/window/SdlClipboard.h"
#include "platform/window/SystemUrlOpener.h"

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <thread>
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
    const std::string which =
        options.level ? "level " + std::to_string(*options.level) : std::string("the player's current level");
    try {
        // The game's log, on its way to stderr, names the designer's files too;
        // it outlives the road, whose game log forwards to it.
        std::optional<platform::log::ScopedLogHandler> designerNames;
        // By hand the game is the game itself: its own input, windows and scene switches.
        LevelRoad road(apps::game::DefaultContentPath(), options.window ? RoadMode::Game : RoadMode::Harness);
        designerNames.emplace(
            std::make_shared<DesignerFileNamesLog>(road.FileNames(), platform::log::Debug::Handler()));
        apps::game::GameServices services;
        services.signalReport = options.signalReport;
        if (options.scene) PlaceLevel(road, *options.level, *options.scene, *options.settings);
        // No level named: the one the menu would start, from the player's save (copied, not changed).
        if (!options.level) {
            road.UseSaveOf(options.data.empty()
                               ? apps::game::DefaultDataPath(apps::game::GameEnvironment::FromProcess())
                               : options.data);
        }
        // Made with the host, before the game loads its clips and textures; gone before the road.
        std::unique_ptr<platform::window::DesktopWindow> window;
        if (options.window) {
            road.OnHostMade([&](platform::engine::Host& host) {
                platform::window::DesktopWindowOptions windowOptions;
                windowOptions.title = "play: " + which;
                windowOptions.textureFolder = road.Content() / "textures";
                windowOptions.resourceFolder = road.Content() / "resources";
                windowOptions.fontFolder = road.Content() / "fonts";
                if (options.windowSize) {
                    windowOptions.width = options.windowSize->width;
                    windowOptions.height = options.windowSize->height;
                }
                window = std::make_unique<platform::window::DesktopWindow>(host, std::move(windowOptions));
            });
            services.urlOpener = std::make_shared<platform::window::SystemUrlOpener>();
            services.clipboard = std::make_shared<platform::window::SdlClipboard>();
        }
        road.UseServices(services);
        // The level's sign-in and analytics reach the road's local server, as the game's do in `make run`.
        road.ServeBackend();
        LevelPlay play(road, options.level, std::cout);
        using Clock = std::chrono::steady_clock;
        const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(LevelRoad::kFrame));
        auto next = Clock::now();
        if (options.window) {
            play.PlayByHand([&] {
                if (!window || !window->PumpEvents()) return false;
                // Real time: one frame each 1/60 s, going on from now when late.
                next += frame;
                const auto now = Clock::now();
                if (next + frame < now) {
                    next = now;
                } else {
                    std::this_thread::sleep_until(next);
                }
                return true;
            });
        }
        const int status = ExitStatus(play.Run().Outcome);
        window.reset();
        return status;
    } catch (const std::exception& error) {
        std::cerr << "play: cannot play " << which << ": " << error.what() << "\n";
        return ExitStatus(PlayOutcome::NotPlayed);
    }
}
