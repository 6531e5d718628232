#pragma once
// The installer asset of the restore bars: binds RestoreableBarManager (made at once) and the
// pool (5 bars named "RestoreableBar" under the child of that name), and
// declares the restore signals.
// Reads content/settings/RestoreableBarInstaller.json; listed after the HUD canvas's
// installer, whose canvas parents the bars.

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace ui {

struct RestoreableBarInstallerSettings {
    std::string RestoreableBarPrefab;
};
PLATFORM_JSON_RECORD(RestoreableBarInstallerSettings, RestoreableBarPrefab)

class RestoreableBarInstaller : public platform::di::SettingsInstaller<RestoreableBarInstallerSettings> {
public:
    static constexpr const char* kAsset = "RestoreableBarInstaller";

    RestoreableBarInstaller() : SettingsInstaller(kAsset) {}
    explicit RestoreableBarInstaller(RestoreableBarInstallerSettings settings) : SettingsInstaller(kAsset, std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace ui
