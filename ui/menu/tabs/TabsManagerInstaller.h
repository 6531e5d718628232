#pragma once
// The menu scene's installer of the bottom pager (designer data,
// content/settings/TabsManagerInstaller.json): the tabs manager, the
// safe-zone offset of the pages' lists (under "UiSafeZoneOffset"), and the
// pages, each made at once in its own sub-container from its templates:
// the home page, the energy page and the leaderboard page. An empty page
// template binds no page of that row, so tests install only the pages they
// need.

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace ui {

struct TabsManagerInstallerSettings {
    float UiSafeZoneOffset = 40.0f;
    std::string HomeTabWindowPrefab;
    std::string EnergyStorageWindowPrefab;
    std::string EnergyStorageListItemPrefab;
    std::string EnergyStorageListPromoPrefab;
    std::string LeaderboardWindowPrefab;
    std::string LeaderboardItemPrefab;
    std::string LeaderboardTeamItemPrefab;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(TabsManagerInstallerSettings, UiSafeZoneOffset, HomeTabWindowPrefab,
                                  EnergyStorageWindowPrefab, EnergyStorageListItemPrefab, EnergyStorageListPromoPrefab,
                                  LeaderboardWindowPrefab, LeaderboardItemPrefab, LeaderboardTeamItemPrefab)

class TabsManagerInstaller : public platform::di::SettingsInstaller<TabsManagerInstallerSettings> {
public:
    static constexpr const char* kAssetName = "TabsManagerInstaller";
    // No pages (nothing is read).
    TabsManagerInstaller() : SettingsInstaller(kAssetName, TabsManagerInstallerSettings{}) {}
    explicit TabsManagerInstaller(TabsManagerInstallerSettings settings)
        : SettingsInstaller(kAssetName, std::move(settings)) {}
    // The game's: the templates come from the installer asset.
    struct FromAsset {};
    explicit TabsManagerInstaller(FromAsset) : SettingsInstaller(kAssetName) {}

    void InstallBindings() override;
};

}  // namespace ui
