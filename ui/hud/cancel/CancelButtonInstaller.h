#pragma once
// The cancel buttons' installer asset (content/settings/CancelButtonInstaller.json):
// binds CancelButtonManager (made at once, with its interfaces) and the
// button pool (3 buttons named "CancelButton" from CancelButtonPrefab under
// the HUD canvas child "CancelButton", made at once). Listed after the HUD
// canvas's installer and the task manager's.

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace ui {

struct CancelButtonInstallerSettings {
    std::string CancelButtonPrefab;
};
PLATFORM_JSON_RECORD(CancelButtonInstallerSettings, CancelButtonPrefab)

class CancelButtonInstaller : public platform::di::SettingsInstaller<CancelButtonInstallerSettings> {
public:
    static constexpr const char* kAsset = "CancelButtonInstaller";

    CancelButtonInstaller() : SettingsInstaller(kAsset) {}
    explicit CancelButtonInstaller(CancelButtonInstallerSettings settings)
        : SettingsInstaller(kAsset, std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace ui
