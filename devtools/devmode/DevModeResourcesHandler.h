/*
 * Connects two developer commands to the level's resource stock. The container builds the handler
 * from the types in Inject; Initialize subscribes through _listener, each command reaches
 * OnDevModeCommand, and Dispose unsubscribes. The pointers are borrowed and never deleted here.
 */
#pragma once
// Developer commands AddFood and AddMaterials (level scene): 15 Food or 15
// Wood into the level stock, then the pause window closes. Other commands:
// nothing.

#include "devtools/devmode/DevModeCommandListener.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

namespace level {
class ResourceManager;
}
namespace ui {
class GameWindowManagerMirror;
}

namespace devtools {

class DevModeResourcesHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, ui::GameWindowManagerMirror*,
                                        level::ResourceManager*>;
    // Shared by both commands, so changing it alters the Food and the Wood amount together.
    static constexpr int kCount = 15;

    // Accepts a null bus, which leaves the handler without a subscription, and a null resource
    // manager, which makes the commands only close the window.
    DevModeResourcesHandler(platform::signals::SignalBus* signalBus, ui::GameWindowManagerMirror* windowManagerMirror,
                            level::ResourceManager* resourceManager)
        : _signalBus(signalBus), _windowManagerMirror(windowManagerMirror), _resourceManager(resourceManager) {}
    // The form that fits Inject, where the bus is a reference; it delegates to the pointer form.
    DevModeResourcesHandler(platform::signals::SignalBus& signalBus, ui::GameWindowManagerMirror* windowManagerMirror,
                            level::ResourceManager* resourceManager)
        : DevModeResourcesHandler(&signalBus, windowManagerMirror, resourceManager) {}

    void Initialize() override;
    void Dispose() override { _listener.Stop(); }

private:
    void OnDevModeCommand(const DevModeCommandSignal& signal);

    platform::signals::SignalBus* _signalBus;
    ui::GameWindowManagerMirror* _windowManagerMirror;
    level::ResourceManager* _resourceManager;
    DevModeCommandListener _listener;
};

}  // namespace devtools
