// The shipped levels and two larger copies of the busy one, each played by
// the harness's simulation on a seeded game (to its win; the copy four times
// as large for its first 20 s only, as its frames still cost tens of
// milliseconds once its queue fills), write a trace of
// what the task system decided: every task made (with its target), each
// change of its status (with the worker it was given to), its removal,
// every goal's progress, and the frame of the win. The trace must match the one kept in
// tests/fixtures/traces/ byte for byte: work on the task system, the workers
// or the walk graph may make a frame cheaper, never change a decision.
//
// After a deliberate change of content or rules, UPDATE_TRACES=1 rewrites
// the kept traces instead of failing (then read the diff).

#include "tests/apps/game/LevelRoad.h"

#include "core/scene/GameObjectExtensions.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/workers/worker/IWorker.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using save::GameState;

bool Updating() {
    const char* update = std::getenv("UPDATE_TRACES");
    return update != nullptr && std::string(update) == "1";
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes what the level's bus tells of tasks and goals, one line per event,
// each led by the frame of play it happened in.
class TraceRecorder {
public:
    explicit TraceRecorder(platform::signals::SignalBus& bus) {
        _tokens.push_back(bus.Subscribe<level::TaskCreatedSignal>([this](const level::TaskCreatedSignal& s) {
            const int id = _nextTask++;
            _tasks[s.Task.get()] = id;
            level::ITaskTarget* target = s.Task != nullptr ? s.Task->FindTarget() : nullptr;
            platform::engine::SceneObject* object = target != nullptr ? target->GetGameObject() : nullptr;
            Line() << "created t" << id << " "
                   << (object != nullptr ? core::GameObjectExtensions::GetScenePath(*object) : "-") << "\n";
        }));
        _tokens.push_back(bus.Subscribe<level::TaskFirstWorkerAssignedSignal>(
            [this](const level::TaskFirstWorkerAssignedSignal& s) {
                level::IWorker* worker = s.Task != nullptr ? s.Task->GetFirstWorker() : nullptr;
                Line() << "assigned " << Task(s.Task) << " " << Worker(worker) << "\n";
            }));
        // A worker's steps set the status: the worker named is the one it was given to.
        _tokens.push_back(bus.Subscribe<level::TaskStatusChangedSignal>([this](const level::TaskStatusChangedSignal& s) {
            level::IWorker* worker = s.Task != nullptr ? s.Task->GetFirstWorker() : nullptr;
            Line() << Status(s.ETaskStatus) << " " << Task(s.Task) << " " << Worker(worker) << "\n";
        }));
        _tokens.push_back(bus.Subscribe<level::TaskRemovedSignal>([this](const level::TaskRemovedSignal& s) {
            Line() << "removed " << Task(s.Task) << "\n";
            _tasks.erase(s.Task.get());
        }));
        _tokens.push_back(bus.Subscribe<level::GoalProgressUpdatedPtr>([this](const level::GoalProgressUpdatedPtr& s) {
            if (s == nullptr || s->Goal == nullptr) return;
            const auto [it, added] = _goals.emplace(s->Goal, static_cast<int>(_goals.size()));
            Line() << "goal g" << it->second << " " << s->Goal->GetCurrentCount() << " of "
                   << s->Goal->GetTotalCount() << "\n";
        }));
    }

    void SetFrame(int frame) { _frame = frame; }
    void Won() { Line() << "won\n"; }
    std::string Text() const { return _text.str(); }

private:
    std::ostream& Line() { return _text << _frame << " "; }
    std::string Task(const std::shared_ptr<level::Task>& task) const {
        const auto it = _tasks.find(task.get());
        return it == _tasks.end() ? "t?" : "t" + std::to_string(it->second);
    }
    static const char* Status(level::ETaskStatus status) {
        switch (status) {
            case level::ETaskStatus::Pending: return "pending";
            case level::ETaskStatus::Preparing: return "preparing";
            case level::ETaskStatus::WaitingOthers: return "waiting-others";
            case level::ETaskStatus::WaitingAction: return "waiting-action";
            case level::ETaskStatus::Running: return "running";
            case level::ETaskStatus::Finished: return "finished";
            case level::ETaskStatus::Cancelled: return "cancelled";
            case level::ETaskStatus::Done: return "done";
            case level::ETaskStatus::WaitingCancel: return "waiting-cancel";
        }
        return "?";
    }
    // Workers by the order in which the trace first names them, with their object's path.
    std::string Worker(level::IWorker* worker) {
        if (worker == nullptr) return "-";
        auto [it, added] = _workers.emplace(worker, static_cast<int>(_workers.size()));
        std::string text = "w" + std::to_string(it->second);
        if (added) text += " " + core::GameObjectExtensions::GetScenePath(worker->GetGameObject());
        return text;
    }

    int _frame = 0;
    int _nextTask = 0;
    std::map<const level::Task*, int> _tasks;
    std::map<const level::IWorker*, int> _workers;
    std::map<const level::IGoal*, int> _goals;
    std::ostringstream _text;
    std::vector<platform::signals::SubscriptionToken> _tokens;
};

// Plays the level to its win (at most twice its time, or `frames` when
// given) and answers the trace.
std::string Play(game_test::LevelRoad& road, int level, int frames) {
    if (!road.Boot() || !road.ToMenu()) return "no menu\n";
    road.Step(120);
    road.Profile().SetCurrentLevel(level);
    if (!road.LoadLevel() || road.LevelContainer() == nullptr) return "not loaded: " + road.LevelState() + "\n";
    TraceRecorder trace(road.LevelContainer()->Bus());
    if (!road.StartLevel()) return "not started\n";
    devtools::GameSimulationController& simulation = road.Simulate();
    const int limit = frames > 0 ? frames : 60 * 1200;
    for (int frame = 0; frame < limit && !simulation.IsSimulationFinished(); ++frame) {
        trace.SetFrame(frame);
        simulation.Tick();
        road.Step();
        if (road.Game().GetCurrentState() == GameState::Victory) {
            trace.Won();
            break;
        }
    }
    if (frames > 0) trace.SetFrame(frames);
    return frames > 0 ? trace.Text() + std::to_string(frames) + " stopped\n" : trace.Text();
}

// Runs the busy level's script with `options`, writing into `folder`.
bool RunLevelScript(const std::string& options, const std::filesystem::path& folder) {
    const std::filesystem::path script = test_support::ContentDir().parent_path() / "scripts" / "levels" /
                                         "make_busy_level.py";
    const std::string command =
        "python3 '" + script.string() + "' " + options + " --out '" + folder.string() + "' > /dev/null";
    return std::system(command.c_str()) == 0;
}

// A copy of the busy level `scale` times as large, written by its script into `folder`.
bool MakeScaled(int scale, const std::filesystem::path& folder) {
    return RunLevelScript("--scale " + std::to_string(scale), folder);
}

// The traces of the larger copies hold only while the script, left at its
// defaults, writes the shipped busy level itself.
TEST(BusyLevelScriptTest, WithItsDefaultsItWritesTheShippedLevelByteForByte) {
    for (const std::string options : {"", "--scale 1", "--columns 10 --rows 10 --homes 4 --workers-per-home 5"}) {
        SCOPED_TRACE(options);
        test_support::TempDir folder;
        ASSERT_TRUE(RunLevelScript(options, folder.path()));
        for (const char* file : {"level_2.json", "Level2Settings.json"}) {
            EXPECT_TRUE(ReadFile(folder.path() / file) == ReadFile(test_support::ContentDir() / "packs" / "levels" / file))
                << file << " differs from the shipped one";
        }
    }
}

TEST(BusyLevelScriptTest, ACopyTwiceAsLargeHasTwiceTheCrewAndTheObjects) {
    test_support::TempDir folder;
    ASSERT_TRUE(MakeScaled(2, folder.path()));
    const nlohmann::json scene = nlohmann::json::parse(ReadFile(folder.path() / "level_2.json"));
    int homes = 0, objects = 0;
    for (const auto& object : scene["objects"]) {
        const std::string name = object["name"];
        if (name.rfind("Home", 0) == 0) ++homes;
        else if (object.contains("components") && object["components"].size() > 1 &&
                 object["components"][1]["type"] == "InteractableInstaller") ++objects;
    }
    EXPECT_EQ(homes, 8);
    EXPECT_EQ(objects, 688);
    EXPECT_FALSE(RunLevelScript("--count nothing=3", folder.path())) << "an unknown kind is refused";
}

struct TraceCase {
    const char* name;
    int level;
    int scale;  // 1: as shipped
    int frames = 0;  // played to the win when 0
};

void CheckTrace(const TraceCase& c) {
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    game_test::LevelRoad road;
    if (c.scale != 1) {
        test_support::TempDir folder;
        ASSERT_TRUE(MakeScaled(c.scale, folder.path()));
        for (const char* file : {"level_2.json", "Level2Settings.json"}) {
            road.Write(std::filesystem::path("packs") / "levels" / file, ReadFile(folder.path() / file));
        }
    }
    const std::string trace = Play(road, c.level, c.frames);
    if (c.frames == 0) {
        ASSERT_NE(trace.find(" won\n"), std::string::npos) << "the level is not won:\n" << trace.substr(0, 2000);
    }
    const std::filesystem::path kept = test_support::FixtureDir("traces") / (std::string(c.name) + ".trace");
    if (Updating()) {
        std::filesystem::create_directories(kept.parent_path());
        std::ofstream(kept, std::ios::binary) << trace;
        return;
    }
    const std::string expected = ReadFile(kept);
    ASSERT_FALSE(expected.empty()) << kept << " is missing: run UPDATE_TRACES=1";
    if (trace == expected) return;
    // The first line that differs tells more than two whole traces.
    std::istringstream got(trace), want(expected);
    std::string a, b;
    int line = 1;
    while (std::getline(got, a) && std::getline(want, b) && a == b) ++line;
    FAIL() << c.name << " differs from " << kept << " at line " << line << ":\n  kept: " << b << "\n  now:  " << a;
}

TEST(LevelTraceTest, TheFirstLevel) { CheckTrace({"level_0", 0, 1}); }
TEST(LevelTraceTest, TheMediumLevel) { CheckTrace({"level_1", 1, 1}); }
TEST(LevelTraceTest, TheBusyLevel) { CheckTrace({"level_2", 2, 1}); }
TEST(LevelTraceTest, TheBusyLevelTwiceAsLarge) { CheckTrace({"level_2_x2", 2, 2}); }
TEST(LevelTraceTest, TheBusyLevelFourTimesAsLargeForTwentySeconds) {
#ifdef GAME_SANITIZED_TESTS
    // Over fifteen minutes under the sanitizers: the smaller copies guard the
    // same code there.
    GTEST_SKIP() << "too slow in a sanitized build";
#endif
    CheckTrace({"level_2_x4", 2, 4, 60 * 20});
}

}  // namespace
