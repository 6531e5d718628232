/*
 * Takes one level from boot to a result on a LevelRoad and reports it as text lines and a
 * PlaySummary. Run passes a row of gates in a fixed order (level file, boot, menu, load,
 * container, start tap), and the first that fails ends the run through NotPlayed. Only after all
 * of them does Play run the frame loop, where a simulation or a person supplies the taps. Signals
 * raised during the road's steps update the same summary the loop fills, and the last state read
 * decides the outcome.
 */
#include "apps/play/LevelPlay.h"

#include "apps/play/LevelRoad.h"
#include "app/states/LevelLoadFailedSignal.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/timer/TimeManager.h"
#include "platform/engine/input/InputDevice.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/signals/SignalBus.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/windows/level/IncreaseLevelTimeSignal.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iomanip>
#include <map>
#include <sstream>
#include <vector>

namespace apps::play {

namespace {

// "240" for whole seconds, else one decimal: "143.2".
std::string Seconds(double seconds) {
    std::ostringstream text;
    // Rounding comes before the choice of format, so 239.96 becomes 240.0 and prints as "240", not
    // "240.0"; 143.24 prints as "143.2".
    const double rounded = std::round(seconds * 10.0) / 10.0;
    if (rounded == std::floor(rounded)) {
        text << static_cast<long long>(rounded);
    } else {
        text << std::fixed << std::setprecision(1) << rounded;
    }
    return text.str();
}

// An event's time: two decimals, so taps a frame apart read apart.
std::string At(double seconds) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << seconds;
    return text.str();
}

// "goal 2 (wood): 3 of 4": its place in the level's list, its id where it has one.
std::string Progress(level::IGoal& goal, int number) {
    // GetCurrentCount is used as what is still left, so the done count is the difference: a total
    // of 4 with 1 left reads "3 of 4".
    const int total = goal.GetTotalCount();
    const std::string id = goal.GetId();
    return "goal " + std::to_string(number) + (id.empty() ? "" : " (" + id + ")") + ": " +
           std::to_string(total - goal.GetCurrentCount()) + " of " + std::to_string(total);
}

std::string Taps(int taps) { return std::to_string(taps) + (taps == 1 ? " tap" : " taps"); }

}  // namespace

// Overwrites only the road's own scratch copy of the content, never the folder it was copied from.
// It has to come before Boot because Boot packs that content into the bundles from which the level
// is later loaded.
void PlaceLevel(LevelRoad& road, int level, const std::filesystem::path& scene,
                const std::filesystem::path& settings) {
    const auto packs = road.Content() / "packs" / "levels";
    const auto overwrite = std::filesystem::copy_options::overwrite_existing;
    const auto record = packs / ("Level" + std::to_string(level) + "Settings.json");
    std::filesystem::copy_file(scene, road.LevelScenePath(level), overwrite);
    std::filesystem::copy_file(settings, record, overwrite);
    road.FileNames()->Add(road.LevelScenePath(level), road.Content(), scene.string());
    road.FileNames()->Add(record, road.Content(), settings.string());
}

// The statuses are not the enum's values: WonWithExtraTime is 1 in the enum but exits with 3, and
// Lost is 2 but exits with 1. Casting the outcome would report the wrong result.
int ExitStatus(PlayOutcome outcome) {
    switch (outcome) {
        case PlayOutcome::WonInTime: return 0;
        case PlayOutcome::Lost: return 1;
        case PlayOutcome::WonWithExtraTime: return 3;
        case PlayOutcome::NotPlayed: break;
    }
    return 4;
}

// The two bounds meet at a level time of 120 s. Below it the margin wins (30 s gives max(60, 150)
// = 150), above it the doubling does (240 s gives max(480, 360) = 480). A time of zero, as when
// the level has no TimeManager, counts as no limit and gives 600.
double LevelPlay::GiveUpSeconds(double levelSeconds) {
    if (levelSeconds >= kNoLimitSeconds || levelSeconds <= 0.0) return kGiveUpWithoutLimit;
    return std::max(2.0 * levelSeconds, levelSeconds + kGiveUpMargin);
}

// Outcome keeps its default, NotPlayed, so only the line is filled in. The level number is named
// only once _known is set; before that, _level may be just the constructor's 0.
PlaySummary LevelPlay::NotPlayed(const std::string& why) {
    PlaySummary summary;
    summary.Line = (_known ? "play: level " + std::to_string(_level) : std::string("play: the player's level")) +
                   " not played: " + _road.FileNames()->Apply(why);
    _out << summary.Line << std::endl;
    return summary;
}

PlaySummary LevelPlay::Run() {
    std::ostringstream state;
    // Both lambdas read _level when called, so the same check serves an asked level before the
    // boot and the profile's level after it.
    auto shipped = [this] { return std::filesystem::is_regular_file(_road.LevelScenePath(_level)); };
    auto notShipped = [this] {
        return NotPlayed("no " + _road.LevelScenePath(_level).filename().string() +
                         " among the levels in content/packs/levels");
    };
    _known = _asked.has_value();
    if (_known && !shipped()) return notShipped();
    if (!_road.Boot()) return NotPlayed("the game did not start: " + _road.BootError());
    if (!_road.ToMenu()) {
        state << _road.Game().GetCurrentState();
        return NotPlayed("the game did not reach the menu (state " + state.str() + ")");
    }
    // The menu scene's load may still be queued; the level must not be replaced by it.
    _road.Step(120);
    if (_known) {
        // LoadLevel takes its number from the profile, so this is what selects the asked level.
        // The profile lives in the project container and can be reached only after Boot.
        _road.Profile().SetCurrentLevel(_level);
    } else {
        _level = _road.Profile().GetCurrentLevel();
        _known = true;
        if (!shipped()) return notShipped();
    }
    // What the game refuses the level for, as the level loading hears it.
    std::vector<std::string> refusals;
    // The list is declared before the token, so it outlives the subscription that writes to it on
    // every return path.
    platform::signals::SubscriptionToken refused = _road.Project().Bus().Subscribe<app::LevelLoadFailedSignal>(
        [&refusals](const app::LevelLoadFailedSignal& signal) { refusals.push_back(signal.Reason); });
    bool loaded = false;
    try {
        loaded = _road.LoadLevel();
    } catch (const std::exception& error) {
        return NotPlayed(std::string("the level did not load: ") + error.what());
    }
    refused.Reset();
    // Refusals the game gave come first, joined as "a; b"; the state is reported below only when
    // the load failed without any.
    if (!loaded && !refusals.empty()) {
        std::string reasons;
        for (const std::string& reason : refusals) reasons += (reasons.empty() ? "" : "; ") + reason;
        return NotPlayed("the level did not load: " + reasons);
    }
    if (!loaded) {
        state << _road.Game().GetCurrentState();
        return NotPlayed("the level did not load (state " + state.str() + ", " + _road.LevelState() +
                         "); the game's log tells why");
    }
    // Play dereferences the container unchecked, so this gate must stay ahead of it.
    if (_road.LevelContainer() == nullptr) return NotPlayed("no level context: " + _road.LevelState());
    if (!_road.StartLevel()) {
        state << _road.Game().GetCurrentState();
        return NotPlayed("the start tap began no Gameplay (state " + state.str() + ")");
    }
    return Play();
}

PlaySummary LevelPlay::Play() {
    platform::di::DiContainer& level = *_road.LevelContainer();
    platform::signals::SignalBus& bus = level.Bus();
    PlaySummary summary;
    int frames = 0;
    // Game time is counted in steps, not read from a clock, so a slow machine does not change the
    // reported times. The frame counter rises after each step, so an event raised during the first
    // step is stamped 0.00.
    auto now = [&frames] { return frames * static_cast<double>(LevelRoad::kFrame); };
    const std::string name = "play: level " + std::to_string(_level);

    if (auto* timer = level.TryResolve<level::TimeManager>()) summary.LevelSeconds = timer->GetFullTime();
    const double giveUp = GiveUpSeconds(summary.LevelSeconds);

    // Each goal's number in the level's list and the count it last reported done.
    struct Seen {
        int number;
        int done;
    };
    // Keyed by the goal's address, which ties a later signal back to its place in the list.
    std::map<level::IGoal*, Seen> seen;
    std::string start = name + ": " +
                        (summary.LevelSeconds >= kNoLimitSeconds ? std::string("no time limit")
                                                                 : "time " + Seconds(summary.LevelSeconds) + " s");
    if (auto* goals = level.TryResolve<level::GoalManager>()) {
        for (level::IGoal* goal : goals->GetAllGoals()) {
            const int number = static_cast<int>(seen.size()) + 1;
            // Storing the count at the start keeps a first signal that changes nothing from being
            // written as progress.
            seen[goal] = {number, goal->GetTotalCount() - goal->GetCurrentCount()};
            start += "; " + Progress(*goal, number);
        }
    }
    _out << start << std::endl;

    // Both tokens are declared outside their if blocks so that the subscriptions last through the
    // loop. The handlers capture this function's locals by reference.
    platform::signals::SubscriptionToken progress;
    if (bus.IsDeclared<level::GoalProgressUpdatedPtr>()) {
        progress = bus.Subscribe<level::GoalProgressUpdatedPtr>([&](const level::GoalProgressUpdatedPtr& signal) {
            if (signal == nullptr || signal->Goal == nullptr) return;
            level::IGoal& goal = *signal->Goal;
            const int count = goal.GetTotalCount() - goal.GetCurrentCount();
            // A goal that was not in the list gets the next free number and is written at its
            // first report. A known goal is written only when its done count differs from the last
            // one, so two reports of 2 done give one line.
            auto [at, added] = seen.try_emplace(&goal, Seen{static_cast<int>(seen.size()) + 1, count});
            if (!added && at->second.done == count) return;
            at->second.done = count;
            _out << "play: " << Progress(goal, at->second.number) << " at " << At(now()) << " s" << std::endl;
        });
    }
    platform::signals::SubscriptionToken extra;
    if (bus.IsDeclared<ui::IncreaseLevelTimeSignal>()) {
        extra = bus.Subscribe<ui::IncreaseLevelTimeSignal>([&](const ui::IncreaseLevelTimeSignal& signal) {
            // Adds up over several time-outs: two answers of 15 s leave 30. Any sum above zero
            // rules out WonInTime below.
            summary.ExtraSeconds += signal.Value;
            _out << "play: time-out at " << At(now()) << " s answered with " << Seconds(signal.Value)
                 << " s of extra time (" << Seconds(summary.ExtraSeconds) << " s in all)" << std::endl;
        });
    }

    const bool byHand = static_cast<bool>(_pumpFrame);
    // By hand no controller is created, and the null pointer later skips the ticks and
    // StopSimulation.
    devtools::GameSimulationController* simulation = byHand ? nullptr : &_road.Simulate();
    save::GameState state = _road.Game().GetCurrentState();
    bool closed = false;
    // The give-up time binds only the simulation; by hand the loop ends at a final state or when
    // the pump returns false.
    while (state != save::GameState::Victory && state != save::GameState::GameOver && (byHand || now() < giveUp)) {
        if (byHand && !_pumpFrame()) {
            closed = true;
            break;
        }
        if (simulation != nullptr) {
            simulation->Tick();
            // The tap is written before the step, since the step runs the game and may remove the
            // tapped object whose path is read here.
            if (platform::engine::SceneObject* tapped = simulation->LastTapped()) {
                ++summary.Taps;
                _out << "play: tap " << summary.Taps << " at frame " << frames << ", " << At(now())
                     << " s: " << core::GameObjectExtensions::GetScenePath(*tapped) << std::endl;
            }
        }
        _road.Step();
        ++frames;
        // Read after the step because the touches belong to the frame just stepped; the resulting
        // tap is there for the game from the next step on.
        if (byHand) summary.Taps += ForwardPresses();
        state = _road.Game().GetCurrentState();
    }
    if (simulation != nullptr) _road.StopSimulation();
    summary.Seconds = now();

    const std::string levelTime = Seconds(summary.LevelSeconds);
    const std::string extraTime = summary.ExtraSeconds > 0.0 ? Seconds(summary.ExtraSeconds) + " s of extra time"
                                                             : std::string("no extra time");
    std::ostringstream line;
    // Extra time counts as soon as it was granted, even if the win came before it was used up.
    if (state == save::GameState::Victory && summary.ExtraSeconds <= 0.0) {
        summary.Outcome = PlayOutcome::WonInTime;
        line << name << " won in " << Seconds(summary.Seconds) << " s of " << levelTime << " s, " << Taps(summary.Taps)
             << ", no extra time";
    } else if (state == save::GameState::Victory) {
        summary.Outcome = PlayOutcome::WonWithExtraTime;
        line << name << " won with " << extraTime << " (level time " << levelTime << " s), in "
             << Seconds(summary.Seconds) << " s, " << Taps(summary.Taps);
    } else {
        // Covers GameOver, the give-up time and a window closed early; the last two leave another
        // state and so add ", given up" to the line.
        summary.Outcome = PlayOutcome::Lost;
        line << name << " lost at " << Seconds(summary.Seconds) << " s (level time " << levelTime << " s"
             << (state == save::GameState::GameOver ? "" : ", given up") << "), " << Taps(summary.Taps) << ", "
             << extraTime;
    }
    summary.Line = line.str();
    _out << summary.Line << std::endl;
    // The result stays in the window until the person closes it.
    while (byHand && !closed && _pumpFrame()) _road.Step();
    return summary;
}

// Needs a road in harness mode, since LevelRoad::Input throws on a road that runs as the game.
int LevelPlay::ForwardPresses() {
    const platform::engine::Camera* camera = platform::engine::Camera::main();
    if (camera == nullptr) return 0;
    int presses = 0;
    for (const platform::engine::Touch& touch : _road.host().Input().touches()) {
        // Taking only the Began phase makes a held or dragged finger one tap, and a second finger
        // adds none.
        if (touch.fingerId != 0 || touch.phase != platform::engine::TouchPhase::Began) continue;
        platform::engine::Vector3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0.0f});
        // Puts the tap on the plane z = 0, whatever depth the camera's conversion returns; the
        // start tap is on that plane too.
        world.z = 0.0f;
        _road.Input().Click(world);
        ++presses;
    }
    return presses;
}

}  // namespace apps::play
