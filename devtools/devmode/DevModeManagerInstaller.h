#pragma once
// Project-context installer of developer mode (asset
// content/settings/DevModeManagerInstaller.json, {"ShowDevModeSwitcher":
// true}): declares DevModeChangedSignal and DevModeCommandSignal, binds the
// switcher's setting for DevModeManager only, DevModeManager (made when the
// container is built) and, in developer builds, DevModeBonusesHandler. The
// context binds the build's GameVersion.

#include "platform/di/SettingsInstaller.h"

namespace devtools {

struct DevModeManagerInstallerSettings {
    bool ShowDevModeSwitcher = true;
};

PLATFORM_JSON_RECORD_WITH_DEFAULT(DevModeManagerInstallerSettings, ShowDevModeSwitcher)

class DevModeManagerInstaller : public platform::di::SettingsInstaller<DevModeManagerInstallerSettings> {
public:
    DevModeManagerInstaller() : SettingsInstaller("DevModeManagerInstaller") {}
    explicit DevModeManagerInstaller(DevModeManagerInstallerSettings settings)
        : SettingsInstaller("DevModeManagerInstaller", settings) {}

    void InstallBindings() override;
};

}  // namespace devtools
