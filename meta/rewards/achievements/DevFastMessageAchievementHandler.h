#pragma once
// While developer mode is on, every unlock shows the toast "Achievement: "
// and the id on the common window manager. Subscribes in its constructor,
// unsubscribes in Dispose. Without a developer-mode manager the mode reads off.

#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"

namespace platform::signals {
class SignalBus;
}
namespace devtools {
class DevModeManager;
}
namespace ui {
class WindowManager;
}

namespace meta {

class DevFastMessageAchievementHandler final : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, ui::WindowManager&, devtools::DevModeManager*>;
    DevFastMessageAchievementHandler(platform::signals::SignalBus& signalBus, ui::WindowManager& windowManager,
                                     devtools::DevModeManager* devModeManager = nullptr);
    void Dispose() override { _token.Reset(); }

private:
    ui::WindowManager& _windowManager;
    devtools::DevModeManager* _devModeManager;
    platform::signals::SubscriptionToken _token;
};

}  // namespace meta
