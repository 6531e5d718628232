#pragma once
// Menu scene: the achievement window, made at once from WindowPrefab under
// the menu canvas's "UI2022/Windows"; the pool of its rows, made from
// ListItemPrefab under the window's "Window/Content/Scroll View/Viewport/Content"
// when the first show asks for them; and the menu canvas as the context's
// ICanvas. Asset: content/settings/AchievementWindowInstaller.json.

#include "platform/di/SettingsInstaller.h"
#include "platform/json/Json.h"

#include <string>

namespace ui {

struct AchievementWindowInstallerSettings {
    std::string WindowPrefab;
    std::string ListItemPrefab;
};
PLATFORM_JSON_RECORD(AchievementWindowInstallerSettings, WindowPrefab, ListItemPrefab)

class AchievementWindowInstaller : public platform::di::SettingsInstaller<AchievementWindowInstallerSettings> {
public:
    static constexpr const char* kWindowsPath = "UI2022/Windows";
    static constexpr const char* kContentPath = "Window/Content/Scroll View/Viewport/Content";

    AchievementWindowInstaller() : SettingsInstaller("AchievementWindowInstaller") {}
    explicit AchievementWindowInstaller(AchievementWindowInstallerSettings settings)
        : SettingsInstaller("AchievementWindowInstaller", std::move(settings)) {}
    void InstallBindings() override;
};

}  // namespace ui
