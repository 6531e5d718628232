/*
 * Plays the shipped levels with the bot on a temporary copy of the content and reports how each
 * one ended. RunAutoplay prepares the folders, starts RunGame and lets AutoplayWatch look at the
 * game once per frame. The watch waits for a ready menu, subscribes to the signals that begin and
 * end a level, and only then starts the bot. Signals fill the list of played levels, while the
 * frame check handles the time limits. When the loop has ended, the list becomes the printed
 * lines, the record and the exit status.
 */
#include "apps/game/AutoplayRun.h"

#include "app/flow/GameManager.h"
#include "app/flow/GameSignals.h"
#include "apps/game/GameLoop.h"
#include "devtools/DevModeCommandSignal.h"
#include "devtools/bot/BotController.h"
#include "devtools/bot/BotLevelFailedSignal.h"
#include "devtools/bot/GoToMenuBotBehavior.h"
#include "devtools/bot/IBotBehaviour.h"
#include "devtools/bot/BotSystem.h"
#include "level/tasks/timer/TimeManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/ProjectContext.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"
#include "platform/signals/SubscriptionToken.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace apps::game {

namespace {

using platform::log::Debug;

// CPU time of the whole process, all threads together, so only the difference of two readings
// tells what a level cost.
double AutoplayCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string AutoplaySeconds(double seconds, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << seconds;
    return text.str();
}

// A folder of its own under the system's temporary folder.
std::filesystem::path AutoplayTemporaryFolder() {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    std::string pattern = (base / "game-autoplay.XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    // mkdtemp replaces the X's in place and needs a writable string with its closing zero, hence
    // the copy into a vector.
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make a folder under " + base.string());
    return std::filesystem::path(name.data());
}

// The copy's main line ends after the shipped levels: MaxLevel of every
// level group's game settings. The challenge levels' range must stay inside
// the main line: it becomes the whole line (they start far past the shipped
// levels, so none is played).
void AutoplayEndMainLine(const std::filesystem::path& content, int levels) {
    const std::filesystem::path file = content / "settings" / "GameManagerInstaller.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    nlohmann::ordered_json settings = nlohmann::ordered_json::parse(in);
    in.close();
    auto& groups = settings["GameSettings"];
    // A missing "GameSettings" key reads as null here, which is no array, so it ends in this error
    // as well.
    if (!groups.is_array() || groups.empty()) throw std::runtime_error(file.string() + " has no GameSettings");
    // Levels are numbered from 0, so with 50 shipped levels MaxLevel becomes 50 and the last one
    // played is 49.
    for (auto& group : groups) group["MaxLevel"] = levels;
    if (settings["ChallengeSettings"].is_array()) {
        for (auto& challenge : settings["ChallengeSettings"]) {
            challenge["MinLevel"] = 0;
            challenge["MaxLevelOffset"] = 0;
        }
    }
    std::ofstream outFile(file, std::ios::binary | std::ios::trunc);
    outFile << settings.dump(2) << "\n";
    if (!outFile) throw std::runtime_error("cannot write " + file.string());
}

// Finds the container of the level scene by its "GameSceneContext" object. Gives null while no
// loaded scene has one with a container, which is normal in the menu and during loading, so
// callers try again on a later frame.
platform::di::DiContainer* AutoplayLevelContainer() {
    for (int i = 0; i < platform::engine::Scenes::sceneCount(); ++i) {
        platform::engine::Scene scene = platform::engine::Scenes::GetSceneAt(i);
        if (!scene.isLoaded()) continue;
        platform::engine::SceneObject* holder = scene.FindObject("GameSceneContext");
        auto* context = holder != nullptr ? holder->GetComponent<platform::di::SceneContext>() : nullptr;
        if (context != nullptr && context->Container() != nullptr) return context->Container();
    }
    return nullptr;
}

// The bot's own level time-out, run out now: the bot gives the level up
// the way it gives up a level that never ends.
void AutoplayElapseTimeout(platform::di::DiContainer& project) {
    auto* controller = project.TryResolve<devtools::BotController>();
    if (controller == nullptr) return;
    for (devtools::IBotBehaviour* behaviour : controller->Behaviours()) {
        if (auto* timeout = dynamic_cast<devtools::GoToMenuBotBehavior*>(behaviour)) {
            timeout->OnLevelTimeElapsed(timeout->TimerGeneration());
        }
    }
}

using AutoplayLevel = AutoplayRecord::Level;

// Watches the game from frame to frame (the loop's frame hook).
class AutoplayWatch {
public:
    explicit AutoplayWatch(int levels) : _levels(levels) {}

    // False once the run is over.
    bool Frame() {
        // Found once: the search walks every object of the scenes, a level's thousands.
        platform::di::ProjectContext* project = _project.Get();
        if (project == nullptr) {
            project = platform::di::ProjectContext::Find();
            _project = project;
        }
        // Until the project context, the game manager and the bot all exist, only the limit on the
        // menu's arrival can end the run.
        if (project == nullptr) return !TimedOut();
        platform::di::DiContainer& container = project->Container();
        auto* game = container.TryResolve<app::GameManager>();
        auto* bot = container.TryResolve<devtools::BotSystem>();
        if (game == nullptr || bot == nullptr) return !TimedOut();
        if (!_started) {
            app::GameStateEntity* state = game->GetCurrentStateEntity();
            if (game->GetCurrentState() != save::GameState::Menu || state == nullptr || !state->IsReady()) {
                return !TimedOut();
            }
            Start(container);
            return true;
        }
        Watch(*game, container);
        // Read on every frame and before the check below, so the report still has the id after the
        // bot has stopped.
        _session = bot->GetSessionId();
        if (!bot->IsEnabled()) return false;
        // Counts only between levels; a running level has its own limit in Watch. If the last
        // level ended at 1000 s and no other began, the run stops once the clock is past 1600 s.
        if (!_current && platform::engine::Time::timeAsDouble() - _lastProgress > kStallSeconds) {
            _stalled = true;
            Debug::LogError("[autoplay] no level began for " + AutoplaySeconds(kStallSeconds, 0) +
                            " s of game time: the run stops");
            return false;
        }
        return true;
    }

    AutoplayRecord Record() const { return AutoplayRecord{_played, _session}; }

    // Prints the lines and picks the exit status from the played levels. A run that never started
    // is reported as not loaded, whatever else happened.
    int Report(std::ostream& out) const {
        for (const AutoplayLevel& level : _played) {
            out << "autoplay: level " << level.level << (level.won ? " won in " : " given up after ")
                << AutoplaySeconds(level.gameSeconds, 1) << " s of game time, "
                << AutoplaySeconds(level.cpuSeconds, 2) << " s of CPU time" << std::endl;
        }
        if (!_started) {
            out << "autoplay: the game did not reach the menu; the log tells why" << std::endl;
            return kAutoplayNotLoaded;
        }
        out << "autoplay: session " << _session << std::endl;
        // True for an empty list too, so the number of levels is checked as well: a bot that stops
        // before its first level gives "stopped after 0" and kAutoplayGivenUp.
        const bool allWon = std::all_of(_played.begin(), _played.end(), [](const AutoplayLevel& l) { return l.won; });
        if (allWon && !_stalled && static_cast<int>(_played.size()) >= _levels) return kAutoplayAllWon;
        if (allWon) out << "autoplay: the bot stopped after " << _played.size() << " of " << _levels << " levels" << std::endl;
        return kAutoplayGivenUp;
    }

private:
    // The menu must come within this much game time of the boot, and the
    // next level within this much of the last one's end.
    static constexpr double kMenuSeconds = 600.0;
    static constexpr double kStallSeconds = 600.0;

    // Compares the engine's clock itself, not the time since the watch was made.
    bool TimedOut() const { return platform::engine::Time::timeAsDouble() > kMenuSeconds; }

    // Subscribes before it fires the commands, so a level that begins while a command is being
    // handled is not missed. The looping of one level is switched off first, then the bot is
    // started.
    void Start(platform::di::DiContainer& container) {
        _started = true;
        _lastProgress = platform::engine::Time::timeAsDouble();
        _saves = container.TryResolve<save::ISaveManager>();
        platform::signals::SignalBus& bus = container.Bus();
        _failed = bus.Subscribe<devtools::BotLevelFailedSignal>([this](const devtools::BotLevelFailedSignal&) {
            End(false);
        });
        _changed = bus.Subscribe<app::GameStateChangedSignalPtr>([this](const app::GameStateChangedSignalPtr& signal) {
            if (signal == nullptr) return;
            if (signal->NewGameState == save::GameState::PreGameplay) Begin();
            if (signal->NewGameState == save::GameState::Victory) End(true);
        });
        bus.Fire(devtools::DevModeCommandSignal{devtools::DevModeCommandSignal::ECommand::AutoplayLoopLevel, {false}});
        bus.Fire(devtools::DevModeCommandSignal{devtools::DevModeCommandSignal::ECommand::Autoplay, {}});
    }

    int CurrentLevel() const {
        save::ISaveStorage* profile = _saves != nullptr ? _saves->GetActiveStorage() : nullptr;
        return profile != nullptr ? profile->GetCurrentLevel() : 0;
    }

    // Stores the clock readings of the start in the two time fields; End turns them into
    // durations. A level that begins again without an End replaces the entry, so the earlier try
    // is not in the report.
    void Begin() {
        _current = AutoplayLevel{CurrentLevel(), false, platform::engine::Time::timeAsDouble(), AutoplayCpuSeconds()};
        _giveUpAt.reset();
        _timedOut = false;
    }

    void End(bool won) {
        // A level is closed once. A second ending signal, such as a failure after the victory,
        // finds no current level and changes nothing.
        if (!_current) return;
        _current->won = won;
        _current->gameSeconds = platform::engine::Time::timeAsDouble() - _current->gameSeconds;
        _current->cpuSeconds = AutoplayCpuSeconds() - _current->cpuSeconds;
        _played.push_back(*_current);
        _current.reset();
        _lastProgress = platform::engine::Time::timeAsDouble();
    }

    void Watch(app::GameManager& game, platform::di::DiContainer& project) {
        if (!_current || game.GetCurrentState() != save::GameState::Gameplay) return;
        // The limit is worked out on the first gameplay frame that finds the level's timer, not in
        // Begin, when the scene may not be loaded yet. It counts from the level's beginning: a
        // start at 50 s and a level time of 180 s give 50 + 480 = 530 s.
        if (!_giveUpAt) {
            platform::di::DiContainer* level = AutoplayLevelContainer();
            auto* timer = level != nullptr ? level->TryResolve<level::TimeManager>() : nullptr;
            if (timer == nullptr) return;
            _giveUpAt = _current->gameSeconds + AutoplayGiveUpSeconds(timer->GetFullTime());
        }
        // The flag makes the time-out run once per level, even if the bot needs more frames to
        // leave it. The entry is closed later, by the signal of the failed level.
        if (!_timedOut && platform::engine::Time::timeAsDouble() > *_giveUpAt) {
            _timedOut = true;
            Debug::LogWarning("[autoplay] level " + std::to_string(_current->level) + " still in play after " +
                              AutoplaySeconds(platform::engine::Time::timeAsDouble() - _current->gameSeconds, 1) +
                              " s of game time: given up");
            AutoplayElapseTimeout(project);
        }
    }

    int _levels;
    platform::engine::ObjectRef<platform::di::ProjectContext> _project;
    bool _started = false;
    save::ISaveManager* _saves = nullptr;
    // Set from PreGameplay to the level's end and empty between levels; both the stall check and
    // Watch depend on that.
    std::optional<AutoplayLevel> _current;
    std::optional<double> _giveUpAt;
    bool _timedOut = false;
    bool _stalled = false;
    double _lastProgress = 0.0;
    std::vector<AutoplayLevel> _played;
    std::string _session;
    // The handlers behind these tokens capture this, so the watch must stay at its place in memory
    // while they are subscribed.
    platform::signals::SubscriptionToken _failed;
    platform::signals::SubscriptionToken _changed;
};

}  // namespace

// For a level of 180 s this is 2 * 180 + 120 = 480 s. A negative level time counts as 0 and leaves
// 120 s.
double AutoplayGiveUpSeconds(double levelSeconds) { return 2.0 * std::max(levelSeconds, 0.0) + 120.0; }

// Stops at the first number without a file: level_0, level_1 and level_3 count as 2 levels.
int ShippedLevelCount(const std::filesystem::path& content) {
    int levels = 0;
    while (std::filesystem::is_regular_file(content / "packs" / "levels" / ("level_" + std::to_string(levels) + ".json"))) {
        ++levels;
    }
    return levels;
}

int RunAutoplay(const GameOptions& options, const std::atomic<bool>& stopRequested, std::ostream& out) {
    AutoplayRecord record;
    return RunAutoplay(options, stopRequested, out, record);
}

int RunAutoplay(const GameOptions& options, const std::atomic<bool>& stopRequested, std::ostream& out,
                AutoplayRecord& record) {
    std::filesystem::path work;
    GameOptions run = options;
    int levels = 0;
    try {
        levels = ShippedLevelCount(options.contentPath);
        if (levels == 0) throw std::runtime_error("no shipped levels in " + options.contentPath.string());
        work = AutoplayTemporaryFolder();
        // The settings are changed in this copy only; the content folder of the caller is just
        // read.
        std::filesystem::copy(options.contentPath, work / "content", std::filesystem::copy_options::recursive);
        AutoplayEndMainLine(work / "content", levels);
        std::filesystem::create_directories(work / "data");
    } catch (const std::exception& error) {
        Debug::LogError(std::string("[autoplay] cannot prepare the run: ") + error.what());
        out << "autoplay: the game did not load: " << error.what() << std::endl;
        if (!work.empty()) std::filesystem::remove_all(work);
        return kAutoplayNotLoaded;
    }
    run.contentPath = work / "content";
    run.dataPath = work / "data";
    run.display = DisplayChoice::Headless;
    run.fixedStep = true;

    AutoplayWatch watch(levels);
    // The caller's flag is const here, so the loop gets one of its own, set by the caller's
    // request or by the end of the watch. Once a stop is requested, Frame is no longer called.
    std::atomic<bool> stop{false};
    const int status = RunGame(run, stop, [&](platform::engine::Host&) {
        if (stopRequested.load() || !watch.Frame()) stop.store(true);
    });
    int result = watch.Report(out);
    record = watch.Record();
    // A failed start outranks what the watch reported. The lines are already printed and the
    // record is filled by then.
    if (status == kExitStartFailed) result = kAutoplayNotLoaded;
    std::error_code error;
    // With an error code, a folder that cannot be removed does not change the run's result.
    std::filesystem::remove_all(work, error);
    return result;
}

}  // namespace apps::game
