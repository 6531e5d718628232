#pragma once
// The installer asset of the producing bars: binds ProducingBarManager (made at once) and
// the pool (5 bars named "ProducingBar" under the HUD canvas child
// "ProducingBar"), and declares the producing signals.
// Reads content/settings/ProducingBarInstaller.json; listed after the HUD canvas's
// installer, whose canvas parents the bars.

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace ui {

struct ProducingBarInstallerSettings {
    std::string ProducingBarPrefab;
};
PLATFORM_JSON_RECORD(ProducingBarInstallerSettings, ProducingBarPrefab)

class ProducingBarInstaller : public platform::di::SettingsInstaller<ProducingBarInstallerSettings> {
public:
    static constexpr const char* kAsset = "ProducingBarInstaller";

    ProducingBarInstaller() : SettingsInstaller(kAsset) {}
    explicit ProducingBarInstaller(ProducingBarInstallerSettings settings) : SettingsInstaller(kAsset, std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace ui
