#pragma once
// The task markers' installer asset (content/settings/TaskMarkerInstaller.json):
// binds TaskMarkerManager (made at once, with its interfaces) and the marker
// pool (5 markers named "TaskMarker" from TaskMarkerPrefab, made at once).

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace ui {

struct TaskMarkerInstallerSettings {
    std::string TaskMarkerPrefab;
};
PLATFORM_JSON_RECORD(TaskMarkerInstallerSettings, TaskMarkerPrefab)

class TaskMarkerInstaller : public platform::di::SettingsInstaller<TaskMarkerInstallerSettings> {
public:
    static constexpr const char* kAsset = "TaskMarkerInstaller";

    TaskMarkerInstaller() : SettingsInstaller(kAsset) {}
    explicit TaskMarkerInstaller(TaskMarkerInstallerSettings settings) : SettingsInstaller(kAsset, std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace ui
