#pragma once
// The level time-out: ten minutes of wall-clock time from PreGameplay (not
// scaled, not paused), or from Gameplay when the level left PreGameplay
// before a step saw it, stopped by a win. Once elapsed in Gameplay the bot,
// one action per step, pauses and opens the pause window (also over a
// game that another window paused), asks to exit,
// and at the exit window gives the level up: the error line,
// BotLevelFailedSignal, the current level raised by one (the next level is
// played), then the exit is confirmed.
//
// The timer's notice comes from its own thread and only sets an atomic
// flag, for the start it belongs to: a notice of an older start (one that
// lands after PreGameplay restarted the timer for the next level) is
// dropped, so the next level is not given up at once.

#include "devtools/bot/IBotBehaviour.h"
#include "platform/di/Inject.h"
#include "platform/os/WallClockTimer.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace app {
class GamePauseManager;
class IGameStateSource;
}  // namespace app
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}
namespace ui {
class GameWindowManagerMirror;
}

namespace devtools {

class GoToMenuBotBehavior final : public IBotBehaviour {
public:
    static constexpr std::int64_t kLevelTimeoutMilliseconds = 600000;

    using Interfaces = platform::di::Interfaces<IBotBehaviour>;
    using Inject = platform::di::Inject<save::ISaveManager&, app::IGameStateSource&, ui::GameWindowManagerMirror&,
                                        app::GamePauseManager&, platform::signals::SignalBus&,
                                        platform::os::ITimerClock*>;
    // `clock` nullptr: the steady clock.
    GoToMenuBotBehavior(save::ISaveManager& saveManager, app::IGameStateSource& gameManager,
                        ui::GameWindowManagerMirror& gameWindows, app::GamePauseManager& pauseManager,
                        platform::signals::SignalBus& signalBus, platform::os::ITimerClock* clock);

    bool IsAllowedToRun(save::GameState state) override;
    void Step() override;

    // The timer's notice (its thread); public so a late notice can be replayed.
    void OnLevelTimeElapsed(std::uint64_t generation);
    bool IsElapsed() const { return _elapsed.load(); }
    bool IsTimerRunning() const { return _timer.IsRunning(); }
    std::uint64_t TimerGeneration() const { return _generation.load(); }

private:
    save::ISaveManager& _saveManager;
    app::IGameStateSource& _gameManager;
    ui::GameWindowManagerMirror& _gameWindows;
    app::GamePauseManager& _pauseManager;
    platform::signals::SignalBus& _signalBus;
    std::atomic<bool> _elapsed{false};
    std::atomic<std::uint64_t> _generation{0};
    save::GameState _lastState = save::GameState::Empty;
    // Last: its thread may call back into the members above until it is joined.
    platform::os::WallClockTimer _timer;
};

}  // namespace devtools
