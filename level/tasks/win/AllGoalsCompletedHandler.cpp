/*
 * Runs the win sequence as a coroutine started by the goals signal. WinRoutine waits in steps,
 * each for something the next step relies on, and hands over to RewardAndRecord, which does the
 * bookkeeping in one go without suspending. That method starts PlayEffects as a second routine,
 * and WinRoutine ends only when the effects have. Both routines use this object's members, so
 * Dispose has to stop them.
 */
#include "level/tasks/win/AllGoalsCompletedHandler.h"

#include "fx/audio/AudioSignals.h"
#include "level/tasks/completed/LevelCompletedManager.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "level/tasks/timer/TimerSignals.h"
#include "level/tasks/win/IWinScene.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/NeighbourSignals.h"
#include "save/enums/ELevelType.h"
#include "story/comics/ComicsBubbleWindow.h"
#include "story/dialogues/DialogueWindow.h"
#include "ui/windows/level/WinWindow.h"
#include "ui/windows/managers/WindowManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace level {
namespace {

using platform::routines::NextFrame;
using platform::routines::WaitForSeconds;
using platform::routines::WaitWhile;

}  // namespace

void AllGoalsCompletedHandler::Initialize() {
    _signalBus.Subscribe<AllGoalsCompletedSignal>(this, &AllGoalsCompletedHandler::OnAllGoalsCompleted);
    _subscribed = true;
}

void AllGoalsCompletedHandler::Dispose() {
    if (_subscribed) {
        _subscribed = false;
        _signalBus.TryUnsubscribe<AllGoalsCompletedSignal>(this, &AllGoalsCompletedHandler::OnAllGoalsCompleted);
    }
    // Both routines keep a pointer to this object while they are suspended, so they must not be
    // resumed after it is gone.
    _asyncManager.StopRoutine(_winCoroutine);
    _asyncManager.StopRoutine(_effectsCoroutine);
}

void AllGoalsCompletedHandler::OnAllGoalsCompleted() {
    // A count goal may complete again while the routine waits in Gameplay.
    if (_started || _scene.GetCurrentState() != save::GameState::Gameplay) return;
    // Set before the routine starts and never reset, so a repeated signal cannot begin a second
    // sequence and reward the level twice.
    _started = true;
    // The timer stops before the first wait, so time spent reading a dialogue does not reduce the
    // rest time that RewardAndRecord looks at.
    _signalBus.Fire(LevelTimerStopSignal{true});
    _winCoroutine = _asyncManager.StartRoutine(WinRoutine());
}

platform::routines::Routine AllGoalsCompletedHandler::WinRoutine() {
    // The game is still in Gameplay during this wait. The two kinds of window live in different
    // window managers, so both are asked.
    co_await WaitWhile([this] {
        return _gameWindowManager.IsShowingWindow<story::ComicsBubbleWindow>() ||
               _windowManager.IsShowingWindow<story::DialogueWindow>();
    });

    fx::UIAudioPlaySignalMusicCrowdingOut audio;
    audio.AudioClip = fx::AudioUIHandler::EUIAudioClip::PreVictory;
    audio.PlayMode = fx::AudioManagerEnums::EPlayMode::Loop;
    audio.ReturnMusic = false;
    _signalBus.Fire(audio);
    _scene.ChangeState(save::GameState::Victory);
    co_await WaitForSeconds(0.5);
    co_await NextFrame{};

    // SendWorkersOff handles only the workers of the current sublevel, so nobody may be in transit
    // when it runs. The list is fetched anew on each check.
    co_await WaitWhile([this] {
        const auto workers = _scene.GetAllWorkersOnAllSubLevel();
        return std::any_of(workers.begin(), workers.end(),
                           [this](const IWorker* w) { return w != nullptr && _scene.IsBetweenSubLevel(*w); });
    });

    SendWorkersOff();
    co_await WaitForSeconds(0.5);

    co_await WaitWhile([this] { return _scene.IsFlyingGoalsInProgress(); });

    RewardAndRecord();
    co_await WaitWhile([this] { return _asyncManager.IsRunning(_effectsCoroutine); });
}

void AllGoalsCompletedHandler::SendWorkersOff() {
    const ESubLevelType subLevel = _scene.GetCurrentSubLevel();
    const auto custom = _scene.GetCustomLevels();
    // On a custom level all workers leave through one shared exit; on others each goes to the home
    // object of its own type, and a worker without one gets no exit sequence.
    const bool toExit = std::find(custom.begin(), custom.end(), _scene.GetCurrentLevel()) != custom.end();
    for (IWorker* worker : _scene.GetAllWorkers(subLevel)) {
        if (worker == nullptr) continue;
        if (toExit) {
            worker->StartExitSequence(_scene.GetExitTarget(), 0.5f);
        } else if (auto* home = _scene.GetHomeObject(worker->GetWorkerType(), subLevel)) {
            worker->StartExitSequence(home, 3.0f);
        }
    }
}

void AllGoalsCompletedHandler::RewardAndRecord() {
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    const int level = _scene.GetCurrentLevel();
    const int settingsHard = _scene.GetHard();
    // A negative difficulty is counted in the profile and then treated as 0 for the window and the
    // coins. settingsHard keeps the raw value for the achievement tests.
    int hard = settingsHard;
    if (hard < 0) {
        if (profile) profile->IncreaseLowDifficultyLevelsCount();
        hard = 0;
    }

    _effectsCoroutine = _asyncManager.StartRoutine(PlayEffects());

    const save::ELevelType type = profile ? profile->GetTypeLevel() : save::ELevelType::Current;
    // Stays 0 for challenge and Strike5 levels and for a level whose hard gem was already
    // received. Otherwise 50 coins per level at difficulty 2 give 150.
    int reward = 0;
    if (type != save::ELevelType::Random && type != save::ELevelType::Strike5 &&
        !_levelCompletedManager.IsLevelGetHardGem(level)) {
        // Saturated: the difficulty may come from remote balance unchecked.
        const std::int64_t coins = static_cast<std::int64_t>(_coinManager.GetCoinsPerLevel()) * (std::int64_t{hard} + 1);
        reward = static_cast<int>(
            std::clamp<std::int64_t>(coins, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    _gameWindowManager.Show<ui::WinWindow>({ui::WinWindow::WindowParams{level, hard, reward}});

    auto achievement = [this](meta::EAchievementEventType kind, std::vector<std::string> param = {}) {
        _signalBus.Fire(meta::AchievementEventSignal{kind, 1, std::move(param)});
    };
    const int rest = _scene.GetRestTime();
    if (rest <= 1) achievement(meta::EAchievementEventType::OneSecondRestLevelComplete);
    // Time used counts, not time left: a full time of 100 with 70 left is exactly 30 and
    // qualifies. Level 10 is still excluded, level 11 is the first that can earn it.
    if (_scene.GetFullTime() - static_cast<float>(rest) <= 30.0f && level > 10) achievement(meta::EAchievementEventType::LevelPassedFor30Seconds);
    achievement(meta::EAchievementEventType::LevelComplete, {std::to_string(level)});
    if (settingsHard == 1) achievement(meta::EAchievementEventType::HardLevelComplete);
    if (settingsHard == 2) achievement(meta::EAchievementEventType::SuperHardLevelComplete);
    if (type == save::ELevelType::Random) achievement(meta::EAchievementEventType::ChallengeLevelComplete);

    if (type == save::ELevelType::Random || type == save::ELevelType::Current) {
        _levelCompletedManager.LevelCompleted(level, _scene.IsStar(), true);
    }
    // Only the main line advances; challenge and event levels leave the current level alone. The
    // profile is changed before the signals are fired, so a listener that reads it finds the new
    // number.
    if (type == save::ELevelType::Current && profile) {
        const int next = level + 1;
        profile->SetCurrentLevel(next);
        _signalBus.Fire(save::AnalyticsLevelProgressSignal{next});
        _signalBus.Fire(std::make_shared<LevelProgressSignal>(LevelProgressSignal{next}));
    }
    // Last, so that the save includes the completed level and the new current level.
    _saveManager.Save(false);
}

platform::routines::Routine AllGoalsCompletedHandler::PlayEffects() {
    const std::string scene = _scene.GetActiveSceneName();
    // Capturing the name by reference works because the string and the lambda both live in the
    // coroutine's frame across the waits.
    auto play = [this, &scene](float x, float y) {
        const std::string now = _scene.GetActiveSceneName();
        // The scene may change during a wait; the effect is then skipped, though the routine still
        // runs to its end.
        if (now != scene && now != "notRequired") return;
        _scene.PlayWinEffect(platform::engine::Vector3{x, y, -1000.0f}, 8.0f);
    };
    co_await WaitForSeconds(0.25);
    play(0.0f, 6.0f);
    play(-8.2f, 0.0f);
    co_await WaitForSeconds(0.5);
    play(8.0f, 5.0f);
    co_await WaitForSeconds(0.5);
    play(-8.0f, 5.0f);
    co_await WaitForSeconds(0.5);
    play(8.0f, 0.0f);
}

}  // namespace level
