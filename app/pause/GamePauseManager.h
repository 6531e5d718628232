#pragma once
// The one pause flag of the game. Every write stores the value and then fires
// GamePauseChangedSignal with it, also when the value does not change;
// listeners run inside the write. The flag is off at start and survives state
// changes and scene loads. Main thread only.

#include "app/flow/GameSignals.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"

namespace app {

class GamePauseManager {
public:
    using Inject = platform::di::Inject<platform::signals::SignalBus&>;
    explicit GamePauseManager(platform::signals::SignalBus& signalBus) : _signalBus(signalBus) {}

    bool GamePaused() const { return _gamePaused; }
    void SetGamePaused(bool paused) {
        _gamePaused = paused;
        _signalBus.Fire(GamePauseChangedSignal{paused});
    }
    bool IsPaused() const { return _gamePaused; }

private:
    platform::signals::SignalBus& _signalBus;
    bool _gamePaused = false;
};

}  // namespace app
