#pragma once
// Developer command HideUI: hides the level's interface (DevHideUISignal
// true: the HUD canvas, the effects, the task markers and their failure
// marks, the outlines and the frame-rate counter follow it) and closes the
// pause window. ShowUI brings the interface back, only when it is hidden;
// the pause panel calls it right after it opens the pause window. Bound
// project-wide (DevModeUIHandlerInstaller), developer builds only.

#include "devtools/devmode/DevModeCommandListener.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

namespace ui {
class GameWindowManagerMirror;
}

namespace devtools {

class DevModeUIHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, ui::GameWindowManagerMirror*>;

    explicit DevModeUIHandler(platform::signals::SignalBus& signalBus,
                              ui::GameWindowManagerMirror* windowManagerMirror = nullptr)
        : _signalBus(signalBus), _windowManagerMirror(windowManagerMirror) {}

    void Initialize() override;
    void Dispose() override { _listener.Stop(); }

    void ShowUI();
    bool IsUIHidden() const { return _uiHided; }

private:
    void OnDevModeCommand(const DevModeCommandSignal& signal);
    void SetHidden(bool hide);

    platform::signals::SignalBus& _signalBus;
    ui::GameWindowManagerMirror* _windowManagerMirror;
    DevModeCommandListener _listener;
    bool _uiHided = false;
};

}  // namespace devtools
