#pragma once
// The installer asset of the multiplier bars: binds MultiplyBarManager (made at once) and the
// pool (5 bars named "MultiplyBar" under the child of that name), and
// declares the multiplier signals.
// Reads content/settings/MultiplyBarInstaller.json; listed after the HUD canvas's
// installer, whose canvas parents the bars.

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace ui {

struct MultiplyBarInstallerSettings {
    std::string MultiplyBarPrefab;
};
PLATFORM_JSON_RECORD(MultiplyBarInstallerSettings, MultiplyBarPrefab)

class MultiplyBarInstaller : public platform::di::SettingsInstaller<MultiplyBarInstallerSettings> {
public:
    static constexpr const char* kAsset = "MultiplyBarInstaller";

    MultiplyBarInstaller() : SettingsInstaller(kAsset) {}
    explicit MultiplyBarInstaller(MultiplyBarInstallerSettings settings) : SettingsInstaller(kAsset, std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace ui
