#pragma once
// Developer command NextLevel (project context, bound by the game manager's
// installer in developer builds): saves the current level plus one, never
// above MaxLevel (the index one past the last level), closes the pause
// window and loads the new level when it is not past the last one and its
// pack is loaded; otherwise returns to the menu. Other commands: nothing.

#include "devtools/devmode/DevModeCommandListener.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

namespace app {
class GameManager;
}
namespace online {
class PackManager;
}
namespace save {
class ISaveManager;
}
namespace ui {
class GameWindowManagerMirror;
}

namespace devtools {

class DevModeNextLevelHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<app::GameManager&, platform::signals::SignalBus&, ui::GameWindowManagerMirror*,
                                        save::ISaveManager*, online::PackManager*>;

    DevModeNextLevelHandler(app::GameManager& gameManager, platform::signals::SignalBus* signalBus,
                            ui::GameWindowManagerMirror* windowManagerMirror, save::ISaveManager* saveManager,
                            online::PackManager* packManager)
        : _gameManager(gameManager),
          _signalBus(signalBus),
          _windowManagerMirror(windowManagerMirror),
          _saveManager(saveManager),
          _packManager(packManager) {}
    DevModeNextLevelHandler(app::GameManager& gameManager, platform::signals::SignalBus& signalBus,
                            ui::GameWindowManagerMirror* windowManagerMirror, save::ISaveManager* saveManager,
                            online::PackManager* packManager)
        : DevModeNextLevelHandler(gameManager, &signalBus, windowManagerMirror, saveManager, packManager) {}

    void Initialize() override;
    void Dispose() override { _listener.Stop(); }

private:
    void OnDevModeCommand(const DevModeCommandSignal& signal);

    app::GameManager& _gameManager;
    platform::signals::SignalBus* _signalBus;
    ui::GameWindowManagerMirror* _windowManagerMirror;
    save::ISaveManager* _saveManager;
    online::PackManager* _packManager;
    DevModeCommandListener _listener;
};

}  // namespace devtools
