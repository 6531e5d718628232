#pragma once
// The developer-mode flag. It starts on in editor runs and QA builds of a
// developer build, off otherwise; it is not saved. Initialize listens to
// DevModeChangedSignal and then announces the current flag once, so every
// listener subscribed by then follows it; afterwards the flag follows the
// signal. A player's build never turns it on: a true announcement is ignored.
// Project context (DevModeManagerInstaller).

#include "core/runtime/GameVersion.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"

namespace platform::signals {
class SignalBus;
}

namespace devtools {

struct DevModeChangedSignal;

class DevModeManager : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, platform::di::Id<"ShowDevModeSwitcher", bool>,
                                        core::GameVersion>;

    // No bus: nothing is heard or announced (a detached flag, set by hand).
    DevModeManager(platform::signals::SignalBus* signalBus, bool showDevModeSwitcher, core::GameVersion gameVersion);
    DevModeManager(platform::signals::SignalBus& signalBus, bool showDevModeSwitcher, core::GameVersion gameVersion)
        : DevModeManager(&signalBus, showDevModeSwitcher, gameVersion) {}
    DevModeManager() : DevModeManager(nullptr, true, core::GameVersion{{}, core::GameVersionType::Prod}) {}

    void Initialize() override;
    void Dispose() override;

    bool IsShowDevModeSwitcher() const { return _showDevModeSwitcher; }
    void OnDevModeChanged(const DevModeChangedSignal& signal);

private:
    platform::signals::SignalBus* _signalBus;
    bool _showDevModeSwitcher;

public:
    bool DevModeFlag = false;

private:
    platform::signals::SubscriptionToken _changed;
};

}  // namespace devtools
