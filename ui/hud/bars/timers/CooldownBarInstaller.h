#pragma once
// The installer asset of the cooldown bars: binds CooldownBarManager (made at once) and the
// pool (3 bars named "CooldownBar" under the child of that name), and
// declares the cooldown signals.
// Reads content/settings/CooldownBarInstaller.json; listed after the HUD canvas's
// installer, whose canvas parents the bars.

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace ui {

struct CooldownBarInstallerSettings {
    std::string CooldownBarPrefab;
};
PLATFORM_JSON_RECORD(CooldownBarInstallerSettings, CooldownBarPrefab)

class CooldownBarInstaller : public platform::di::SettingsInstaller<CooldownBarInstallerSettings> {
public:
    static constexpr const char* kAsset = "CooldownBarInstaller";

    CooldownBarInstaller() : SettingsInstaller(kAsset) {}
    explicit CooldownBarInstaller(CooldownBarInstallerSettings settings) : SettingsInstaller(kAsset, std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace ui
