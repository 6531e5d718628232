/*
 * Turns the play program's arguments into a PlayOptions, or throws PlayOptionsError with a message
 * for the user. ParsePlayOptions walks the arguments once, left to right; one that is not an
 * option is tried as a level number first and as a scene path after that. Rules that span several
 * options are checked after the walk, so the order of the arguments does not matter to them. The
 * usage text is kept here beside the parser it describes.
 */
#include "apps/play/PlayOptions.h"

#include <charconv>
#include <regex>
#include <system_error>

namespace apps::play {

namespace {

// The whole text must be a number from 0 up that fits an int: "2" gives 2, while "2x", "" and
// "99999999999" give none, and the caller then tries them as a path.
std::optional<int> LevelNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// Fills level, scene and settings together, and only after every check has passed, so a throw
// leaves the options untouched.
void ReadScenePath(std::string_view text, PlayOptions& options) {
    const std::filesystem::path scene{std::string(text)};
    std::error_code error;
    // With the error code passed in, a file system failure reads as false instead of throwing
    // filesystem_error, so the user gets the message below.
    if (!std::filesystem::is_regular_file(scene, error)) {
        throw PlayOptionsError("no level scene file " + scene.string());
    }
    // At most six digits keep std::stoi below within an int.
    static const std::regex kName(R"(level_(\d{1,6})\.json)");
    std::smatch match;
    const std::string name = scene.filename().string();
    if (!std::regex_match(name, match, kName)) {
        throw PlayOptionsError("a level scene file is named level_<n>.json, got '" + name + "'");
    }
    const int level = std::stoi(match[1].str());
    // The name is built from the parsed number, so leading zeros drop out: level_007.json needs
    // Level7Settings.json in the same folder.
    const auto settings = scene.parent_path() / ("Level" + std::to_string(level) + "Settings.json");
    if (!std::filesystem::is_regular_file(settings, error)) {
        throw PlayOptionsError("the level's record " + settings.string() + " is missing beside its scene");
    }
    options.level = level;
    options.scene = scene;
    options.settings = settings;
}

}  // namespace

PlayOptions ParsePlayOptions(std::span<const std::string_view> arguments) {
    PlayOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--window") {
            options.window = true;
        } else if (argument == "--headless") {
            options.window = false;
        } else if (argument == "--size" || argument.starts_with("--size=")) {
            // "--size=800x600" leaves "=800x600" here and loses its '='; a bare "--size" leaves
            // nothing and takes the next argument, which ++i keeps from being read as a level.
            std::string_view size = argument.substr(std::string_view("--size").size());
            if (size.starts_with('=')) {
                size.remove_prefix(1);
            } else if (i + 1 < arguments.size()) {
                size = arguments[++i];
            }
            try {
                options.windowSize = apps::game::ParseWindowSize(size);
            } catch (const apps::game::GameOptionsError& error) {
                // Rethrown as this parser's own error, the only type main catches around the
                // parsing.
                throw PlayOptionsError(error.what());
            }
        } else if (argument == "--signal-report") {
            options.signalReport = true;
        } else if (argument == "--data") {
            // An empty folder is refused because an empty data path means the game's default
            // folder.
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                throw PlayOptionsError("--data needs the player's data folder");
            }
            options.data = std::string(arguments[++i]);
        } else if (argument.starts_with("-")) {
            throw PlayOptionsError("unknown option '" + std::string(argument) + "'");
        } else if (options.level) {
            throw PlayOptionsError("one level at a time, got '" + std::string(argument) + "' as well");
        } else if (auto number = LevelNumber(argument)) {
            options.level = *number;
        } else {
            ReadScenePath(argument, options);
        }
    }
    // main copies the player's save only when no level is given, so a folder named beside a level
    // would go unused.
    if (options.level && !options.data.empty()) {
        throw PlayOptionsError("--data reads the player's current level: give no level with it");
    }
    return options;
}

// Option names and file name patterns are repeated here by hand, so a change to the parsing above
// needs one here too.
std::string PlayUsageText() {
    return "Usage: play [--window | --headless] [LEVEL | --data DIR]\n"
           "Plays one level headless on the whole game, the test harness tapping one map object a frame,\n"
           "answering each time-out with 15 s of extra time, until the level is won or given up.\n"
           "\n"
           "  LEVEL         a shipped level's number (2: content/packs/levels/level_2.json), or the path of a\n"
           "                level scene file level_<n>.json with its record Level<n>Settings.json beside it;\n"
           "                none: the player's current level, from the save (as the menu's play starts it)\n"
           "  --data DIR    the player's data folder whose save is read (default: the game's own); the\n"
           "                save is copied, never changed\n"
           "  --window      play it yourself in a window: a click is a tap (on the map, or on a window's\n"
           "                button), Ctrl+click two fingers, the wheel zooms, Escape is the back key;\n"
           "                close the window to stop\n"
           "  --size WxH    the window's size in pixels (default: 90 % of the display's height, the\n"
           "                game's shape kept)\n"
           "  --headless    the harness taps (the default)\n"
           "  --signal-report  log the subscriptions of each signal at every level load\n"
           "  --help, -h    show this text and exit\n"
           "\n"
           "Each tap, each time-out and each goal's progress is written to stdout, then one summary line;\n"
           "the game's log goes to stderr. A level not won by twice its time (at least its time and\n"
           "120 s more) is given up as lost. Exit status: 0 won in the level's time, 1 lost, 2 for a bad\n"
           "argument, 3 won only with extra time, 4 when the level could not be played (the game or the\n"
           "level did not load).\n";
}

}  // namespace apps::play
