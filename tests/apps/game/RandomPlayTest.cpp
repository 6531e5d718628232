// Random play on every shipped level: taps on random map objects, workers
// and empty ground, held presses, game and application pauses, and the
// level played again whenever it is won or lost. Nothing may crash, throw
// out of a frame, fire an undeclared signal or take a stock below zero.
//
// CI plays a fixed seed. RANDOM_PLAY_SEED=<n> replays a seed, "time" takes
// one from the clock; RANDOM_PLAY_FRAMES=<n> plays longer (the seed is
// printed, so a failure can be replayed).

#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/ShippedLevels.h"

#include "app/pause/GamePauseManager.h"
#include "level/tasks/records/EResourceType.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/worker/IWorker.h"
#include "platform/engine/transform/Transform.h"
#include "tests/support/LogRecorder.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/level/FailWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using save::GameState;
using platform::engine::Vector3;

constexpr std::uint32_t kCiSeed = 20261228;
constexpr int kCiFrames = 20000;

std::uint32_t Seed() {
    const char* text = std::getenv("RANDOM_PLAY_SEED");
    if (text == nullptr || *text == '\0') return kCiSeed;
    if (std::string(text) == "time") {
        return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    }
    return static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10));
}

int Frames() {
    const char* text = std::getenv("RANDOM_PLAY_FRAMES");
    return text != nullptr && *text != '\0' ? std::max(1, std::atoi(text)) : kCiFrames;
}

// Errors that no play can excuse: an exception out of a hook or a frame, a
// signal fired that no bus declares; among the lines from `from` on.
std::string PlayFaults(const test_support::LogRecorder& log, std::size_t from = 0) {
    std::string lines;
    for (std::size_t i = from; i < log.entries.size(); ++i) {
        const test_support::LogEntry& entry = log.entries[i];
        const bool thrown = entry.type == platform::log::LogType::Exception;
        const bool undeclared = entry.message.find("not declared") != std::string::npos;
        if (thrown || undeclared) lines += entry.message + "\n";
    }
    return lines;
}

class RandomPlayer {
public:
    RandomPlayer(game_test::LevelRoad& road, int level, std::uint32_t seed) : _road(road), _level(level), _random(seed) {}

    // Opens the level afresh: from the menu, with the level as the current one.
    bool Open() {
        _road.Step(120);  // the menu scene's load may still be queued
        _road.Profile().SetCurrentLevel(_level);
        if (!_road.LoadLevel() || _road.LevelContainer() == nullptr) return false;
        ++_plays;
        return _road.StartLevel();
    }

    // One frame of random input, then the frame itself.
    void Frame() {
        platform::di::DiContainer* level = _road.LevelContainer();
        if (level == nullptr) return _road.Step();
        const int roll = Uniform(0, 1000);
        if (roll < 300) {
            TapObject(*level);
        } else if (roll < 340) {
            TapWorker(*level);
        } else if (roll < 380) {
            _road.Input().Click(RandomPoint(*level));
        } else if (roll < 390) {
            _road.Input().Click(0.1f + 0.1f * static_cast<float>(Uniform(0, 20)), RandomPoint(*level));
        } else if (roll < 395) {
            auto& pause = _road.Project().Resolve<app::GamePauseManager>();
            pause.SetGamePaused(!pause.GamePaused());
        } else if (roll < 397) {
            _appPaused = !_appPaused;
            _road.host().SetPaused(_appPaused);
        }
        _road.Step();
        CheckStock();
    }

    // Back to a playing level when the last one ended; false when it cannot reopen.
    bool Continue() {
        const GameState state = _road.Game().GetCurrentState();
        platform::di::DiContainer* level = _road.LevelContainer();
        if (state == GameState::Victory) {
            _road.Step(60);
            _road.BackToMenu();
            return Open();
        }
        if (level != nullptr && state == GameState::Gameplay) {
            auto& windows = level->Resolve<ui::GameWindowManager>();
            if (windows.IsShowingWindow<ui::FailWindow>()) {
                windows.Hide<ui::FailWindow>();
                _road.Game().ChangeState(GameState::GameOver);
                _road.Step(30);
                _road.BackToMenu();
                return Open();
            }
        }
        if (state == GameState::GameOver || state == GameState::Menu) {
            _road.BackToMenu();
            return Open();
        }
        return true;
    }

    int Plays() const { return _plays; }
    const std::string& StockFault() const { return _stockFault; }

private:
    int Uniform(int from, int to) { return std::uniform_int_distribution<int>(from, to - 1)(_random); }

    void TapObject(platform::di::DiContainer& level) {
        const auto& targets = level.Resolve<level::InteractableManager>().GetInteractableTargets();
        if (targets.empty()) return;
        platform::engine::SceneObject* object = targets[Uniform(0, static_cast<int>(targets.size()))]->GetGameObject();
        if (object != nullptr) _road.Input().Click(object->transform().position());
    }

    void TapWorker(platform::di::DiContainer& level) {
        const auto workers = level.Resolve<level::WorkerManager>().GetAllWorkersOnAllSubLevel();
        if (workers.empty()) return;
        level::IWorker* worker = workers[Uniform(0, static_cast<int>(workers.size()))];
        _road.Input().Click(worker->GetGameObject().transform().position());
    }

    // A point on the map around the objects, often off every collider.
    Vector3 RandomPoint(platform::di::DiContainer& level) {
        float left = -10, right = 10, bottom = -10, top = 10;
        for (level::IInteractableTarget* target : level.Resolve<level::InteractableManager>().GetInteractableTargets()) {
            if (platform::engine::SceneObject* object = target->GetGameObject()) {
                const Vector3 at = object->transform().position();
                left = std::min(left, at.x - 3);
                right = std::max(right, at.x + 3);
                bottom = std::min(bottom, at.y - 3);
                top = std::max(top, at.y + 3);
            }
        }
        const auto along = [this](float from, float to) {
            return from + (to - from) * static_cast<float>(Uniform(0, 1001)) / 1000.0f;
        };
        return Vector3{along(left, right), along(bottom, top), 0};
    }

    void CheckStock() {
        if (!_stockFault.empty() || _road.LevelContainer() == nullptr) return;
        auto& resources = _road.LevelContainer()->Resolve<level::ResourceManager>();
        for (level::EResourceType type : core::EnumValues<level::EResourceType>()) {
            if (resources.GetResourceCount(type) < 0) {
                _stockFault = std::string(core::EnumName(type)) + " below zero: " +
                              std::to_string(resources.GetResourceCount(type));
                return;
            }
        }
    }

    game_test::LevelRoad& _road;
    int _level;
    std::mt19937 _random;
    int _plays = 0;
    bool _appPaused = false;
    std::string _stockFault;
};

// One case per shipped level, so the levels play side by side under ctest and
// each stays well inside the time limit of one test.
class RandomPlayTest : public ::testing::TestWithParam<int> {};

TEST_P(RandomPlayTest, RandomTapsAndPausesBreakNothing) {
    const int level = GetParam();
    const std::uint32_t seed = Seed();
    const int frames = Frames();
    std::printf("random play: level %d, seed %u, %d frames (RANDOM_PLAY_SEED=%u replays it)\n", level, seed, frames,
                seed);
    SCOPED_TRACE("level_" + std::to_string(level) + ", seed " + std::to_string(seed));
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    game_test::LevelRoad road;
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    RandomPlayer player(road, level, seed + static_cast<std::uint32_t>(level));
    ASSERT_TRUE(player.Open()) << road.LevelState() << "\n" << PlayFaults(*log);
    std::size_t checked = 0;
    for (int frame = 0; frame < frames; ++frame) {
        player.Frame();
        ASSERT_TRUE(player.Continue()) << "the level reopens after frame " << frame << ": " << road.LevelState();
        ASSERT_EQ(player.StockFault(), "") << "at frame " << frame;
        ASSERT_EQ(PlayFaults(*log, checked), "") << "at frame " << frame;
        checked = log->entries.size();
    }
    std::printf("random play: level %d played %d times in %d frames\n", level, player.Plays(), frames);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, RandomPlayTest, ::testing::ValuesIn(game_test::ShippedLevels()),
                         [](const ::testing::TestParamInfo<int>& info) { return "level_" + std::to_string(info.param); });

}  // namespace
