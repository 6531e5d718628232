#pragma once
// The installer asset of the interaction bars: binds InteractionBarManager (made at once) and
// the pool (5 bars named "InteractionBar" under the child of that name); it
// hears the task signals and declares none.
// Reads content/settings/InteractionBarInstaller.json; listed after the HUD canvas's
// installer, whose canvas parents the bars.

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace ui {

struct InteractionBarInstallerSettings {
    std::string InteractionBarPrefab;
};
PLATFORM_JSON_RECORD(InteractionBarInstallerSettings, InteractionBarPrefab)

class InteractionBarInstaller : public platform::di::SettingsInstaller<InteractionBarInstallerSettings> {
public:
    static constexpr const char* kAsset = "InteractionBarInstaller";

    InteractionBarInstaller() : SettingsInstaller(kAsset) {}
    explicit InteractionBarInstaller(InteractionBarInstallerSettings settings) : SettingsInstaller(kAsset, std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace ui
