#pragma once
// Opens the pause window when the app comes back from the background in the
// middle of play. Single of the level scene's context (bound with the
// level's window manager, under the id "GameWindowManager"); listens to
// ApplicationPauseSignal from construction until Dispose. Coming back
// (Flag false) in Gameplay with no window of the level's manager showing
// shows PauseWindow there; going to the background does nothing.

#include "app/flow/GameManager.h"
#include "app/flow/GameSignals.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

namespace app {

class GamePauseHandler : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, GameManager&,
                                        ui::GameWindowManager&>;
    GamePauseHandler(platform::signals::SignalBus& signalBus, GameManager& gameManager,
                     ui::WindowManager& gameWindowManager);

    void Dispose() override;

private:
    void OnApplicationPause(const ApplicationPauseSignal& signal);

    platform::signals::SignalBus& _signalBus;
    GameManager& _gameManager;
    ui::WindowManager& _gameWindowManager;
    bool _subscribed = false;
};

}  // namespace app
