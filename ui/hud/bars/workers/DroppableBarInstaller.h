#pragma once
// The installer asset of the droppable and several-worker bars: binds the droppable pool (5
// bars named "DroppableBar") and the several-worker pool (3 named
// "SeveralWorkerBar"), both under the HUD canvas child "DroppableBar", then
// DroppableBarManager (made at once), and declares the six signals.
// Reads content/settings/DroppableBarInstaller.json; listed after the HUD canvas's
// installer, whose canvas parents the bars.

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace ui {

struct DroppableBarInstallerSettings {
    std::string DroppableBarPrefab;
    std::string SeveralWorkerBarPrefab;
};
PLATFORM_JSON_RECORD(DroppableBarInstallerSettings, DroppableBarPrefab, SeveralWorkerBarPrefab)

class DroppableBarInstaller : public platform::di::SettingsInstaller<DroppableBarInstallerSettings> {
public:
    static constexpr const char* kAsset = "DroppableBarInstaller";

    DroppableBarInstaller() : SettingsInstaller(kAsset) {}
    explicit DroppableBarInstaller(DroppableBarInstallerSettings settings) : SettingsInstaller(kAsset, std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace ui
