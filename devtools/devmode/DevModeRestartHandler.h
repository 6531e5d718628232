#pragma once
// Developer command Restart (project context, bound by the game manager's
// installer in developer builds): closes the pause window and loads the
// level again (the abandoned game is charged as any restart). Other
// commands: nothing.

#include "devtools/devmode/DevModeCommandListener.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

namespace app {
class AsyncManager;
class GameManager;
}  // namespace app
namespace ui {
class GameWindowManagerMirror;
}

namespace devtools {

class DevModeRestartHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<app::AsyncManager*, app::GameManager&, platform::signals::SignalBus&,
                                        ui::GameWindowManagerMirror*>;

    DevModeRestartHandler(app::AsyncManager* asyncManager, app::GameManager& gameManager,
                          platform::signals::SignalBus* signalBus, ui::GameWindowManagerMirror* windowManagerMirror)
        : _asyncManager(asyncManager),
          _gameManager(gameManager),
          _signalBus(signalBus),
          _windowManagerMirror(windowManagerMirror) {}
    DevModeRestartHandler(app::AsyncManager* asyncManager, app::GameManager& gameManager,
                          platform::signals::SignalBus& signalBus, ui::GameWindowManagerMirror* windowManagerMirror)
        : DevModeRestartHandler(asyncManager, gameManager, &signalBus, windowManagerMirror) {}

    void Initialize() override;
    void Dispose() override { _listener.Stop(); }

private:
    void OnDevModeCommand(const DevModeCommandSignal& signal);

    [[maybe_unused]] app::AsyncManager* _asyncManager;
    app::GameManager& _gameManager;
    platform::signals::SignalBus* _signalBus;
    ui::GameWindowManagerMirror* _windowManagerMirror;
    DevModeCommandListener _listener;
};

}  // namespace devtools
