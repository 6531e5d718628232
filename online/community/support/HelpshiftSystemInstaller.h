#pragma once
// The support service's installer asset (content/settings/HelpshiftSystemInstaller.json):
// declares HelpshiftNotificationUpdatedSignal; binds the support SDK (the
// local one: its questions screen is the help centre at HelpCenterUrl,
// opened through the link opener) with its device log under
// platform::support::ISupportDeviceLog (the buffered log handler's), the
// player's backend session for the tickets, the settings record under
// "HelpshiftSettings" and the object name under "HelpshiftObjectName" for
// HelpshiftSystem only; then HelpshiftSystem under its own type and
// IHelpshiftSystem, one instance, made when the container is built, as a
// component on a new object of that name (under the project context, so it
// survives scene loads). Every field of the asset must be present.

#include "online/community/support/HelpshiftSettings.h"
#include "online/community/support/HelpshiftSettingsJson.h"
#include "platform/di/SettingsInstaller.h"

#include <string>

namespace online {

struct HelpshiftSystemInstallerSettings {
    ::online::HelpshiftSettings HelpshiftSettings;
    std::string HelpshiftObjectName = "HelpshiftSystem";
    // The service's web help centre for the game.
    std::string HelpCenterUrl;
};
PLATFORM_JSON_RECORD(HelpshiftSystemInstallerSettings, HelpshiftSettings, HelpshiftObjectName, HelpCenterUrl)

class HelpshiftSystemInstaller : public platform::di::SettingsInstaller<HelpshiftSystemInstallerSettings> {
public:
    HelpshiftSystemInstaller() : SettingsInstaller("HelpshiftSystemInstaller") {}
    explicit HelpshiftSystemInstaller(HelpshiftSystemInstallerSettings settings)
        : SettingsInstaller("HelpshiftSystemInstaller", std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace online
