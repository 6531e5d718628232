/*
 * Turns the command line and a snapshot of the user's environment into one GameOptions.
 * ParseGameOptions walks the arguments once and passes each value to a strict parser that accepts
 * a text only when the whole of it is valid. Folder defaults are worked out after the walk, and
 * only for folders that were not given. A refused argument, or a data folder that cannot be
 * derived, leaves as GameOptionsError with a text meant for the user.
 */
#include "apps/game/GameOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>
#include <vector>

// The build gives the way from the program's folder to the content; a
// compile outside it (a single-file check) assumes the usual build/apps/game.
#ifndef GAME_CONTENT_FROM_PROGRAM
#define GAME_CONTENT_FROM_PROGRAM "../../content"
#endif

namespace apps::game {

namespace {

// Last part of both default data folders. UsageText writes the same name out by hand, so the two
// have to change together.
constexpr std::string_view kGameFolder = "game";

// from_chars stops at the first character that does not fit, so the comparison of `end` is what
// refuses "10x", which would otherwise read as 10. Empty text, a leading space or "+", and a
// number too large for long come back as an error. "-1" does parse and falls to the sign check; 0
// passes.
long ParseFrames(std::string_view text) {
    long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        throw GameOptionsError("--frames needs a whole number of frames (0 or more), got '" + std::string(text) + "'");
    }
    return value;
}

// As with frames, the whole text must be used: "1.5" and "1e3" (1000) pass, "2s" does not.
// from_chars also reads "inf" and "nan" without an error, hence the isfinite check; a NaN would
// slip through `value < 0.0`, since every comparison of that kind with NaN is false.
double ParseSeconds(std::string_view text) {
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0.0) {
        throw GameOptionsError("--seconds needs a number of seconds (0 or more), got '" + std::string(text) + "'");
    }
    return value;
}

// Empty text comes from `--data=` or from an empty argument in the shell. It is refused here
// because an empty path would otherwise count as a given folder and keep the default from being
// used. Whether the folder exists is not looked at.
std::filesystem::path ParseFolder(std::string_view option, std::string_view text) {
    if (text.empty()) throw GameOptionsError(std::string(option) + " needs a folder, got an empty value");
    return std::filesystem::path(std::string(text));
}

}  // namespace

// "540x960" splits at index 3 into "540" and "960". The split is at the first "x", so "540x960x2"
// leaves "960x2" as the height, which stops at the second "x" and is refused.
WindowSize ParseWindowSize(std::string_view text) {
    constexpr int kLargest = 16384;
    auto side = [](std::string_view part, int& value) {
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return !part.empty() && error == std::errc() && end == part.data() + part.size() && value >= 1 &&
               value <= kLargest;
    };
    WindowSize size;
    const auto x = text.find('x');
    // The npos test has to come first: npos + 1 wraps to 0, so for a text without "x" both substr
    // calls would give the whole text, and "540" would pass as 540 by 540.
    if (x == std::string_view::npos || !side(text.substr(0, x), size.width) || !side(text.substr(x + 1), size.height)) {
        throw GameOptionsError("--size needs WIDTHxHEIGHT in pixels (1 to " + std::to_string(kLargest) +
                               " each, as 540x960), got '" + std::string(text) + "'");
    }
    return size;
}

// An unset variable leaves its optional empty. One that is set but empty becomes an empty string,
// which is no absolute path, so DefaultDataPath passes over it in the same way.
GameEnvironment GameEnvironment::FromProcess() {
    GameEnvironment environment;
    if (const char* value = std::getenv("XDG_DATA_HOME")) environment.xdgDataHome = value;
    if (const char* value = std::getenv("HOME")) environment.home = value;
    return environment;
}

// Only composes the path; no folder is created or checked. With XDG_DATA_HOME=/srv/d the result is
// /srv/d/game; with it unset or relative and HOME=/home/me it is /home/me/.local/share/game.
std::filesystem::path DefaultDataPath(const GameEnvironment& environment) {
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules say.
    if (environment.xdgDataHome && std::filesystem::path(*environment.xdgDataHome).is_absolute()) {
        return std::filesystem::path(*environment.xdgDataHome) / kGameFolder;
    }
    if (environment.home && std::filesystem::path(*environment.home).is_absolute()) {
        return std::filesystem::path(*environment.home) / ".local" / "share" / kGameFolder;
    }
    throw GameOptionsError("no data folder: neither XDG_DATA_HOME nor HOME is an absolute path; give --data DIR");
}

// lexically_normal works on the text alone: ".." parts are folded without touching the disk, so
// the folder need not exist and links inside the path are not followed. With the fallback way,
// /t/a/b/game gives /t/content.
std::filesystem::path DefaultContentPath(const std::filesystem::path& programFile) {
    return (programFile.parent_path() / GAME_CONTENT_FROM_PROGRAM).lexically_normal();
}

// The error_code overloads keep a failed lookup from throwing. In the fallback the appended "game"
// only stands in for the program's file name, because the other overload drops the last part
// again.
std::filesystem::path DefaultContentPath() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without /proc the way is taken from the working folder.
    if (error) program = std::filesystem::current_path(error) / "game";
    return DefaultContentPath(program);
}

// Stops at the first bad argument by throwing. `data` and `content` stay apart from the result
// during the walk so that "not given" can be told from a given folder, which the --autoplay check
// and the defaults below depend on.
GameOptions ParseGameOptions(std::span<const std::string_view> arguments, const GameEnvironment& environment) {
    GameOptions options;
    std::optional<std::filesystem::path> data;
    std::optional<std::filesystem::path> content;

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        std::string_view name = argument;
        std::optional<std::string_view> inlineValue;
        if (argument.starts_with("--")) {
            // The split is at the first "=", so `--data=/a=b` gives the name "--data" and the
            // value "/a=b". Arguments with a single dash are not split: "-h=1" keeps its whole
            // text as the name and ends as an unknown option.
            if (auto equals = argument.find('='); equals != std::string_view::npos) {
                name = argument.substr(0, equals);
                inlineValue = argument.substr(equals + 1);
            }
        }
        // Call it at most once per option, since it moves `i` past the value it takes: for
        // `--frames 10` at index 0 it returns index 1, and the loop goes on at 2. Only a leading
        // "--" marks the next option, so `--frames -5` does hand "-5" to ParseFrames, which
        // refuses it.
        auto value = [&]() -> std::string_view {
            if (inlineValue) return *inlineValue;
            // `--data --fixed-step`: the next option is not taken as the value.
            if (i + 1 >= arguments.size() || arguments[i + 1].starts_with("--")) {
                throw GameOptionsError(std::string(name) + " needs a value");
            }
            return arguments[++i];
        };
        // Makes `--window=0` an error instead of silently opening the window.
        auto noValue = [&] {
            if (inlineValue) throw GameOptionsError(std::string(name) + " takes no value");
        };

        if (name == "--help" || name == "-h") {
            noValue();
            options.help = true;
        } else if (name == "--fixed-step") {
            noValue();
            options.fixedStep = true;
        } else if (name == "--window" || name == "--headless") {
            noValue();
            // Both options write the same field, so when both are given the later one wins.
            options.display = name == "--window" ? DisplayChoice::Window : DisplayChoice::Headless;
        } else if (name == "--size") {
            options.windowSize = ParseWindowSize(value());
        } else if (name == "--autoplay") {
            noValue();
            options.autoplay = true;
        } else if (name == "--signal-report") {
            noValue();
            options.signalReport = true;
        } else if (name == "--frames") {
            options.frames = ParseFrames(value());
        } else if (name == "--seconds") {
            options.seconds = ParseSeconds(value());
        } else if (name == "--data") {
            data = ParseFolder(name, value());
        } else if (name == "--content") {
            content = ParseFolder(name, value());
        } else if (argument.starts_with("-")) {
            // `name` is the part before "=", so `--foo=1` is reported as '--foo'. A lone "-" ends
            // here too.
            throw GameOptionsError("unknown option '" + std::string(name) + "'");
        } else {
            throw GameOptionsError("unexpected argument '" + std::string(argument) + "'");
        }
    }

    // Returns before any default is worked out, so the help also shows where neither HOME nor
    // XDG_DATA_HOME is usable. Both paths are then empty, so a caller has to look at `help` before
    // it uses them.
    if (options.help) return options;
    // Checked after the walk so that the order of the arguments does not matter. dataPath stays
    // empty and fixedStep as given; the autoplay run has to supply both itself.
    if (options.autoplay) {
        if (data) throw GameOptionsError("--autoplay plays on a fresh data folder of its own: --data does not go with it");
        if (options.display == DisplayChoice::Window) throw GameOptionsError("--autoplay runs headless: --window does not go with it");
        options.contentPath = content ? *content : DefaultContentPath();
        return options;
    }
    // DefaultDataPath can throw, so it is called only without --data: an explicit folder works
    // even with no usable environment.
    options.dataPath = data ? *data : DefaultDataPath(environment);
    options.contentPath = content ? *content : DefaultContentPath();
    return options;
}

bool ShowsWindow(DisplayChoice choice, bool displayPresent) {
    if (choice == DisplayChoice::Auto) return displayPresent;
    return choice == DisplayChoice::Window;
}

// The content default shown is worked out at each call for the running program. The other defaults
// and the exit codes are plain text and have to be edited along with the code they describe.
std::string UsageText() {
    return "Usage: game [options]\n"
           "Runs the game until it quits, is interrupted, or a limit is reached: in a window when a\n"
           "display is present, else headless.\n"
           "\n"
           "  --help, -h      show this text and exit\n"
           "  --window        open the window even where no display is found\n"
           "  --headless      run without a window, also where a display is present\n"
           "  --size WxH      the window's size in pixels (default: 90 % of the display's height,\n"
           "                  the game's shape kept); it can be resized\n"
           "  --fixed-step    step frames of 1/60 s as fast as possible\n"
           "                  (default: in real time, 60 frames per second)\n"
           "  --autoplay      the autoplay bot plays every shipped level from the menu, headless with a\n"
           "                  fixed step on a fresh data folder and a copy of the content, and prints a\n"
           "                  line per level and the report session; exit status 0 when all were won,\n"
           "                  1 when one was given up, 4 when the game did not load\n"
           "  --frames N      stop after N frames\n"
           "  --seconds S     stop after S seconds of game time\n"
           "  --data DIR      the data folder (default: $XDG_DATA_HOME/game, else ~/.local/share/game)\n"
           "  --signal-report log the subscriptions of each signal at every level load\n"
           "  --content DIR   the content folder (default: " +
           DefaultContentPath().string() +
           ")\n"
           "\n"
           "Logs go to stderr. Exit status: 0 on a clean stop (also on SIGINT, SIGTERM, SIGHUP or a\n"
           "quit from the game), 1 when the game cannot start (also when another game uses the data\n"
           "folder), 2 for a bad argument, 3 when the last save failed.\n";
}

}  // namespace apps::game
