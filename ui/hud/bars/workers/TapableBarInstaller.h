#pragma once
// The installer asset of the tap count bars: declares the tap-bar signals, binds
// TapableBarManager (made at once) and the pool (2 bars named "TapableBar"
// under the child of that name).
// Reads content/settings/TapableBarInstaller.json; listed after the HUD canvas's
// installer, whose canvas parents the bars.

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace ui {

struct TapableBarInstallerSettings {
    std::string TapableBarPrefab;
};
PLATFORM_JSON_RECORD(TapableBarInstallerSettings, TapableBarPrefab)

class TapableBarInstaller : public platform::di::SettingsInstaller<TapableBarInstallerSettings> {
public:
    static constexpr const char* kAsset = "TapableBarInstaller";

    TapableBarInstaller() : SettingsInstaller(kAsset) {}
    explicit TapableBarInstaller(TapableBarInstallerSettings settings) : SettingsInstaller(kAsset, std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace ui
