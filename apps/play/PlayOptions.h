#pragma once
// The play program's command line: one level, as the number of a shipped
// level ("2": content/packs/levels/level_2.json) or as the path of a level
// scene file named level_<n>.json with its record Level<n>Settings.json
// beside it; none is the player's current level, read from the save in the
// player's data folder (--data DIR, else the game's own); or --help.
// --window plays it by hand in a desktop window (--size WxH its size),
// --headless (the default) with the harness's simulation. A bad argument throws PlayOptionsError
// with a message for the user.

#include "apps/game/GameOptions.h"

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace apps::play {

class PlayOptionsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlayOptions {
    bool help = false;
    bool window = false;
    // The window's size; none: fitted to the display.
    std::optional<apps::game::WindowSize> windowSize;
    // The per-signal subscription counts at each level load, in the log.
    bool signalReport = false;
    // None: the current level of the save in `data`.
    std::optional<int> level;
    // The player's data folder whose save gives the current level; empty:
    // the game's default folder.
    std::filesystem::path data;
    // The scene file to play in place of the shipped one, with its record.
    std::optional<std::filesystem::path> scene;
    std::optional<std::filesystem::path> settings;
};

PlayOptions ParsePlayOptions(std::span<const std::string_view> arguments);

std::string PlayUsageText();

}  // namespace apps::play
