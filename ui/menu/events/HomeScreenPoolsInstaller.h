#pragma once
// The project's installer asset of the home screen's pooled buttons
// (content/settings/HomeScreenPoolsInstaller.json names the two templates
// under prefabs/): the pools of HSSaleButton and HSEventButton, empty at
// first, their buttons made from one template each and parked under the
// global canvas's "UI2022/Pools/HomeScreen" (no parent without that canvas).
// The buttons live for the whole run; the menu's events scroll spawns them.

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace ui {

struct HomeScreenPoolsInstallerSettings {
    std::string HSSaleButton;
    std::string HSEventButton;
};
PLATFORM_JSON_RECORD(HomeScreenPoolsInstallerSettings, HSSaleButton, HSEventButton)

class HomeScreenPoolsInstaller : public platform::di::SettingsInstaller<HomeScreenPoolsInstallerSettings> {
public:
    static constexpr const char* kPoolPath = "UI2022/Pools/HomeScreen";

    HomeScreenPoolsInstaller() : SettingsInstaller("HomeScreenPoolsInstaller") {}
    explicit HomeScreenPoolsInstaller(HomeScreenPoolsInstallerSettings settings)
        : SettingsInstaller("HomeScreenPoolsInstaller", std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace ui
