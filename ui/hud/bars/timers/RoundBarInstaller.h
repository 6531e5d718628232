#pragma once
// The installer asset of the round bars: binds RoundBarManager (made at once) and the pool
// (5 bars named "RoundBar" under the HUD canvas child "RoundBar"), and
// declares the round-bar signals. Its template field keeps its designer name.
// Reads content/settings/RoundBarInstaller.json; listed after the HUD canvas's
// installer, whose canvas parents the bars.

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace ui {

struct RoundBarInstallerSettings {
    std::string InteractionBarPrefab;
};
PLATFORM_JSON_RECORD(RoundBarInstallerSettings, InteractionBarPrefab)

class RoundBarInstaller : public platform::di::SettingsInstaller<RoundBarInstallerSettings> {
public:
    static constexpr const char* kAsset = "RoundBarInstaller";

    RoundBarInstaller() : SettingsInstaller(kAsset) {}
    explicit RoundBarInstaller(RoundBarInstallerSettings settings) : SettingsInstaller(kAsset, std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace ui
