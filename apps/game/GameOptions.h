#pragma once
// The game program's command line. ParseGameOptions reads the arguments
// after the program name; a bad argument throws GameOptionsError with a
// message for the user. Options take their value as the next argument or
// after '=' (--frames=10); a next argument that begins with "--" is another
// option, not a value (a value of that form goes after '='). A repeated
// option keeps its last value.

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace apps::game {

class GameOptionsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the defaults are made from: the user's environment.
struct GameEnvironment {
    std::optional<std::string> xdgDataHome;  // $XDG_DATA_HOME
    std::optional<std::string> home;         // $HOME

    static GameEnvironment FromProcess();
};

// Where the game is shown: a window when a display is there (Auto), or as asked.
enum class DisplayChoice { Auto = 0, Window = 1, Headless = 2 };

// A window's size in pixels, as --size WxH gives it.
struct WindowSize {
    int width = 0;
    int height = 0;
};

// "540x960": both sides whole numbers from 1 to 16384. GameOptionsError
// naming the option otherwise.
WindowSize ParseWindowSize(std::string_view text);

struct GameOptions {
    bool help = false;
    DisplayChoice display = DisplayChoice::Auto;
    // The window's size; none: fitted to the display (DesktopWindow).
    std::optional<WindowSize> windowSize;
    // The per-signal subscription counts at each level load, in the log.
    bool signalReport = false;
    // Step frames of 1/60 s as fast as possible (else paced to real time).
    bool fixedStep = false;
    std::optional<long> frames;     // stop after this many frames
    std::optional<double> seconds;  // stop after this much game (scaled) time
    // The autoplay bot plays every shipped level (AutoplayRun.h): headless,
    // fixed step, a fresh data folder; --data and --window do not go with it.
    bool autoplay = false;
    std::filesystem::path dataPath;
    std::filesystem::path contentPath;
};

// The folder named after the game under the user's data home:
// $XDG_DATA_HOME/game when that is an absolute path, else $HOME/.local/share/game.
// GameOptionsError when neither is usable.
std::filesystem::path DefaultDataPath(const GameEnvironment& environment);
// The content folder of the source tree, found from the program's own
// folder (the build records the way from there), so the program holds no
// build machine's path and finds the content wherever the tree is.
std::filesystem::path DefaultContentPath(const std::filesystem::path& programFile);
// The same for the running program.
std::filesystem::path DefaultContentPath();

GameOptions ParseGameOptions(std::span<const std::string_view> arguments, const GameEnvironment& environment);

// Whether to open the window: --window always, --headless never, else when
// a display is present.
bool ShowsWindow(DisplayChoice choice, bool displayPresent);

std::string UsageText();

}  // namespace apps::game
