#pragma once
// Shows, once per player, the designer's message for the running version.
//
// Protocol: Initialize (once, when its context starts) takes the first
// message whose Mask is a prefix of the version text and that was not shown
// to this profile ("upmsg:" + key); the later ones are not looked at. When
// the current level lies in [MinLevel, MaxLevel] it opens the generic dialog
// (header "ui.common.error", the message key, localised, no close button, one
// green "ui.common.ok" button). Either way the message is marked shown and a
// save at the end of the frame is requested, so a message whose range misses
// the player's level when it first applies is never shown.

#include "core/runtime/GameVersion.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace save {
class ISaveManager;
}
namespace ui {
class WindowManager;
}

namespace app {

class UpdateMessageManager : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    struct VersionMessage {
        // A version prefix.
        std::string Mask;
        std::string MessageLocKey;
        std::int32_t MinLevel = 0;
        std::int32_t MaxLevel = 0;
    };
    struct Settings {
        std::vector<VersionMessage> Messages;
    };

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<const Settings&, core::GameVersion, save::ISaveManager&, ui::WindowManager&>;
    UpdateMessageManager(const Settings& settings, core::GameVersion version, save::ISaveManager& saveManager,
                         ui::WindowManager& windowManager);

    void Initialize() override;
    void Dispose() override {}

private:
    Settings _settings;
    core::GameVersion _version;
    save::ISaveManager& _saveManager;
    ui::WindowManager& _windowManager;
};

}  // namespace app
