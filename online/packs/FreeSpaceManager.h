#pragma once
// Whether the device still has room for downloads (more than 10 MB free in
// whole megabytes; a query that fails counts as room), and the dialog
// "ui.common.error.no_free_space" when a download failed for want of
// storage while the game is in the menu (elsewhere it is only logged).
// Initialize subscribes SpaceErrorSignal, Dispose unsubscribes.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"

#include <cstdint>

namespace app {
class GameManager;
}
namespace core {
class LogSystem;
}
namespace platform::signals {
class SignalBus;
}
namespace ui {
class WindowManager;
}

namespace online {

class FreeSpaceManager final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr std::int64_t kNeededMegabytes = 10;

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, ui::WindowManager*, app::GameManager*,
                                        core::LogSystem&>;
    FreeSpaceManager(platform::signals::SignalBus& signalBus, ui::WindowManager* windowManager,
                     app::GameManager* gameManager, core::LogSystem& logSystem);

    void Initialize() override;
    void Dispose() override { _spaceError = {}; }

    bool IsAviabilityFreeSpace() const;
    bool AviabilityNeedSpace(std::int64_t bytes) const;

private:
    void OnSpaceError();

    platform::signals::SignalBus& _signalBus;
    ui::WindowManager* _windowManager;
    app::GameManager* _gameManager;
    core::LogSystem& _logSystem;
    platform::signals::SubscriptionToken _spaceError;
};

}  // namespace online
