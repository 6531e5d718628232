#include "devtools/bot/GoToMenuBotBehavior.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "core/logging/LogSystem.h"
#include "devtools/bot/BotLevelFailedSignal.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/windows/level/ExitWindow.h"
#include "ui/windows/level/PauseWindow.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/GameWindowManagerMirror.h"

#include <string>

namespace devtools {

namespace {

// A clock that only forwards to one the container owns.
class GoToMenuBorrowedClock final : public platform::os::ITimerClock {
public:
    explicit GoToMenuBorrowedClock(platform::os::ITimerClock& clock) : _clock(clock) {}
    std::int64_t NowMilliseconds() const override { return _clock.NowMilliseconds(); }

private:
    platform::os::ITimerClock& _clock;
};

std::shared_ptr<platform::os::ITimerClock> GoToMenuClock(platform::os::ITimerClock* clock) {
    if (clock == nullptr) return nullptr;
    return std::make_shared<GoToMenuBorrowedClock>(*clock);
}

}  // namespace

GoToMenuBotBehavior::GoToMenuBotBehavior(save::ISaveManager& saveManager, app::IGameStateSource& gameManager,
                                         ui::GameWindowManagerMirror& gameWindows, app::GamePauseManager& pauseManager,
                                         platform::signals::SignalBus& signalBus, platform::os::ITimerClock* clock)
    : _saveManager(saveManager),
      _gameManager(gameManager),
      _gameWindows(gameWindows),
      _pauseManager(pauseManager),
      _signalBus(signalBus),
      _timer(kLevelTimeoutMilliseconds, [this](std::uint64_t generation) { OnLevelTimeElapsed(generation); },
             GoToMenuClock(clock)) {}

bool GoToMenuBotBehavior::IsAllowedToRun(save::GameState state) {
    return state == save::GameState::PreGameplay || state == save::GameState::Gameplay || state == save::GameState::Victory;
}

void GoToMenuBotBehavior::OnLevelTimeElapsed(std::uint64_t generation) {
    if (generation != _generation.load()) return;  // a start that a later one replaced
    _elapsed = true;
}

void GoToMenuBotBehavior::Step() {
    const save::GameState state = _gameManager.GetCurrentState();
    if (state != _lastState) {
        // A level whose script shows a bubble or a tutorial at once leaves
        // PreGameplay by itself, before a step sees it: its Gameplay starts
        // its time then, or it would have none (after a win) or the last
        // level's elapsed one (after a give-up).
        const bool startsPlay = state == save::GameState::PreGameplay ||
                                (state == save::GameState::Gameplay && _lastState != save::GameState::PreGameplay);
        _lastState = state;
        if (state == save::GameState::Victory) {
            _elapsed = false;
            _generation = 0;  // nothing of the stopped start counts
            _timer.Stop();
        } else if (startsPlay) {
            _elapsed = false;
            _generation = _timer.Start();
        }
    }
    if (_lastState != save::GameState::Gameplay || !_elapsed.load()) return;
    ui::GameWindowManager* windows = _gameWindows.GetManager();
    // A game paused by another window (a fail window whose offer was taken)
    // gets the pause window too: waiting for a pause window that nothing
    // opens would keep the level for ever.
    const bool exitShows = windows != nullptr && windows->IsShowingWindow<ui::ExitWindow>();
    const bool pauseShows = windows != nullptr && windows->IsShowingWindow<ui::PauseWindow>();
    if (!_pauseManager.IsPaused() || (windows != nullptr && !exitShows && !pauseShows)) {
        _pauseManager.SetGamePaused(true);
        if (windows != nullptr) windows->Show<ui::PauseWindow>();
        return;
    }
    if (windows == nullptr) return;
    if (exitShows) {
        save::ISaveStorage* profile = _saveManager.GetActiveStorage();
        const int level = profile != nullptr ? profile->GetCurrentLevel() : 0;
        core::LogSystem::Error("[Autoplay] Level " + std::to_string(level + 1) + " Scene " + std::to_string(level) +
                               " Failed");
        _signalBus.Fire(BotLevelFailedSignal{});
        if (profile != nullptr) profile->SetCurrentLevel(level + 1);
        _lastState = save::GameState::Empty;  // the level is left
        windows->GetWindow<ui::ExitWindow>().OnYesClick();
        return;
    }
    windows->GetWindow<ui::PauseWindow>().OnExitClick();
}

}  // namespace devtools
