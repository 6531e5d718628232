#pragma once
// Opens the fail window when time runs out in Gameplay, with the number of
// time-outs so far in this level. Subscribes on Initialize, unsubscribes on
// Dispose.

#include "app/flow/IGameStateSource.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

namespace platform::signals {
class SignalBus;
}

namespace level {

class TimeoutHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    // The fail window belongs to the level scene's window manager.
    using Inject = platform::di::Inject<app::IGameStateSource&, platform::signals::SignalBus&,
                                        ui::GameWindowManager&>;
    TimeoutHandler(app::IGameStateSource& gameManager, platform::signals::SignalBus& signalBus,
                   ui::WindowManager& windowManager)
        : _gameManager(gameManager), _signalBus(signalBus), _windowManager(windowManager) {}

    void Initialize() override;
    void Dispose() override;
    void OnTimeoutSignal();

private:
    app::IGameStateSource& _gameManager;
    platform::signals::SignalBus& _signalBus;
    ui::WindowManager& _windowManager;
    int _timeoutCount = 0;
    bool _subscribed = false;
};

}  // namespace level
