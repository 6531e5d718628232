#pragma once
// The installer asset of the worker-producing bars: binds WorkerProducingBarManager (made at
// once) and the pool (2 bars named "WorkerProducingBar" under the child of
// that name), and declares the worker-producing signals.
// Reads content/settings/WorkerProducingBarInstaller.json; listed after the HUD canvas's
// installer, whose canvas parents the bars.

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace ui {

struct WorkerProducingBarInstallerSettings {
    std::string ProducingBarPrefab;
};
PLATFORM_JSON_RECORD(WorkerProducingBarInstallerSettings, ProducingBarPrefab)

class WorkerProducingBarInstaller : public platform::di::SettingsInstaller<WorkerProducingBarInstallerSettings> {
public:
    static constexpr const char* kAsset = "WorkerProducingBarInstaller";

    WorkerProducingBarInstaller() : SettingsInstaller(kAsset) {}
    explicit WorkerProducingBarInstaller(WorkerProducingBarInstallerSettings settings) : SettingsInstaller(kAsset, std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace ui
