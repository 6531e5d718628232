#pragma once
// `game --autoplay`: the autoplay bot plays every shipped level from the
// menu, as CI's end-to-end player. The run makes a fresh data folder and a
// copy of the content whose game settings end the main line after the
// shipped levels (MaxLevel = their number, so the bot's own end of the game
// ends the run), runs the game headless with a fixed step on them, fires
// `Autoplay` in full-game mode once the menu is ready, and watches: each
// level's start, its win (Victory) or give-up (BotLevelFailedSignal), with
// its game and CPU time. A level still in play past twice its time plus
// 120 s of game time is given up as the bot's own time-out does. The run
// ends when the bot stops (or when no level begins for 600 s of game time:
// a failure); then a line per level and the session id go to `out`:
//   autoplay: level 0 won in 35.4 s of game time, 1.92 s of CPU time
//   autoplay: level 1 given up after 480.0 s of game time, 9.10 s of CPU time
//   autoplay: session 0f1e...-...
// Exit status: kAutoplayAllWon, kAutoplayGivenUp when a level was given up
// (or the bot stopped before the last level), kAutoplayNotLoaded when the
// game did not load (no menu, no bot), kExitBadArguments-style failures of
// the folders as kAutoplayNotLoaded too. The folders are removed at the end.

#include "apps/game/GameOptions.h"

#include <atomic>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace apps::game {

inline constexpr int kAutoplayAllWon = 0;
inline constexpr int kAutoplayGivenUp = 1;
inline constexpr int kAutoplayNotLoaded = 4;

// Game time past which a level of that time is given up.
double AutoplayGiveUpSeconds(double levelSeconds);

// The number of shipped levels (level_<n>.json in packs/levels, numbered from 0).
int ShippedLevelCount(const std::filesystem::path& content);

// What a run played, as its lines tell it, for a caller that reads it (the
// benchmark): each level in the order played, and the report session.
struct AutoplayRecord {
    struct Level {
        int level = 0;
        bool won = false;
        double gameSeconds = 0.0;
        double cpuSeconds = 0.0;
    };
    std::vector<Level> levels;
    std::string session;
};

int RunAutoplay(const GameOptions& options, const std::atomic<bool>& stopRequested, std::ostream& out);
// The same run; `record` gets what it played.
int RunAutoplay(const GameOptions& options, const std::atomic<bool>& stopRequested, std::ostream& out,
                AutoplayRecord& record);

}  // namespace apps::game
