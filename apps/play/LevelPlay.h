#pragma once
// One level played for a designer on a LevelRoad: boot, the menu, the level
// (the shipped one of that number, the profile's current level set to it;
// or, given none, the profile's current level as the menu would play it),
// the start tap, then the harness's simulation until Victory, GameOver or
// the give-up time (twice the level's time, at least its time and 120 s
// more; 600 s for a level without limit). Run writes one line to `out` for
// each simulated tap (its number, the frame and game time since Gameplay
// began, the object's scene path), each time-out answered with extra time,
// and each goal's change of progress, then one summary line:
//   play: level 1 won in 143.2 s of 240 s, 87 taps, no extra time
//   play: level 0 won with 15 s of extra time (level time 3 s), in 17.4 s, 12 taps
//   play: level 1 lost at 480 s (level time 240 s), 87 taps, 240 s of extra time
// A level won only with extra time is no plain win: its outcome says so.
// A level that does not load is not played; the summary line tells why, with
// every reason the game refused it for (its scene, its record, its goals),
// files named as the designer gave them.
//
// By hand (PlayByHand): a person taps instead of the simulation. Each frame
// the given pump runs first (it reads the window's events and paces the
// frames; false once the window is closed), then the road steps, then each
// finger-0 press of that frame becomes a tap at its world point. There is
// no give-up time: the play ends at Victory, GameOver or the window's close
// (a close before the end counts as given up), and after the end the pump
// and the steps go on until the window is closed, so the result stays seen.

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace apps::play {

class LevelRoad;

enum class PlayOutcome : int { WonInTime = 0, WonWithExtraTime = 1, Lost = 2, NotPlayed = 3 };

// Puts a level scene file and its record in the road's content as the
// shipped level of that number (before Boot); throws on a file that cannot
// be copied. Error lines about the copies name the two files as given.
void PlaceLevel(LevelRoad& road, int level, const std::filesystem::path& scene,
                const std::filesystem::path& settings);

// The play program's exit status for an outcome.
int ExitStatus(PlayOutcome outcome);

struct PlaySummary {
    PlayOutcome Outcome = PlayOutcome::NotPlayed;
    double Seconds = 0.0;       // game time from the start of Gameplay to the end
    double LevelSeconds = 0.0;  // the level's own time
    double ExtraSeconds = 0.0;  // extra time taken at time-outs
    int Taps = 0;
    std::string Line;  // the summary line, as written
};

class LevelPlay {
public:
    static constexpr double kNoLimitSeconds = 5000.0;  // a level time this long means no limit
    static constexpr double kGiveUpWithoutLimit = 600.0;
    static constexpr double kGiveUpMargin = 120.0;

    // Without a level: the current level of the profile the road boots on
    // (LevelRoad::UseSaveOf), the one the menu's play would start.
    LevelPlay(LevelRoad& road, std::optional<int> level, std::ostream& out)
        : _road(road), _asked(level), _level(level.value_or(0)), _out(out) {}

    PlaySummary Run();
    void PlayByHand(std::function<bool()> pumpFrame) { _pumpFrame = std::move(pumpFrame); }

    // When a level of that time is given up.
    static double GiveUpSeconds(double levelSeconds);

private:
    PlaySummary NotPlayed(const std::string& why);
    PlaySummary Play();
    // The finger-0 presses of the frame just stepped, as taps; how many.
    int ForwardPresses();

    LevelRoad& _road;
    std::function<bool()> _pumpFrame;
    std::optional<int> _asked;
    int _level;
    bool _known = false;  // _level is the one played
    std::ostream& _out;
};

}  // namespace apps::play
