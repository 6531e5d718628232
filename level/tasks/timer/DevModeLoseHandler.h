#pragma once
// The developer lose command: the remaining time becomes 1 s, so the timer's
// own tick runs it out, and the pause window closes. Bound only in builds
// that allow developer mode.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

namespace platform::signals {
class SignalBus;
}
namespace devtools {
struct DevModeCommandSignal;
}

namespace level {

class TimeManager;

class DevModeLoseHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    // The pause window belongs to the level scene's window manager.
    using Inject = platform::di::Inject<platform::signals::SignalBus&, TimeManager&,
                                        ui::GameWindowManager&>;
    DevModeLoseHandler(platform::signals::SignalBus& signalBus, TimeManager& timeManager,
                       ui::WindowManager& windowManager)
        : _signalBus(signalBus), _timeManager(timeManager), _windowManager(windowManager) {}

    void Initialize() override;
    void Dispose() override;

private:
    void OnDevModeCommand(const devtools::DevModeCommandSignal& signal);

    platform::signals::SignalBus& _signalBus;
    TimeManager& _timeManager;
    ui::WindowManager& _windowManager;
    bool _subscribed = false;
};

}  // namespace level
