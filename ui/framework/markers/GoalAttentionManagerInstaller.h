#pragma once
// The goal attention icons' installer asset
// (content/settings/GoalAttentionManagerInstaller.json): the icon template by
// name under prefabs/. Binds GoalAttentionManager (with its interfaces) as a
// single made at once, and the icon pool: 5 icons named "GoalAttentionIcon"
// under the HUD canvas's child "GoalAttentionIcon". Listed after the HUD
// canvas's installer in a level scene, since it needs the canvas.

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace ui {

struct GoalAttentionManagerInstallerSettings {
    std::string GoalAttentionIconPrefab;
};
PLATFORM_JSON_RECORD(GoalAttentionManagerInstallerSettings, GoalAttentionIconPrefab)

class GoalAttentionManagerInstaller : public platform::di::SettingsInstaller<GoalAttentionManagerInstallerSettings> {
public:
    static constexpr const char* kIconParentPath = "GoalAttentionIcon";
    static constexpr const char* kIconName = "GoalAttentionIcon";
    static constexpr int kInitialPoolSize = 5;

    GoalAttentionManagerInstaller() : SettingsInstaller("GoalAttentionManagerInstaller") {}
    explicit GoalAttentionManagerInstaller(GoalAttentionManagerInstallerSettings settings)
        : SettingsInstaller("GoalAttentionManagerInstaller", std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace ui
