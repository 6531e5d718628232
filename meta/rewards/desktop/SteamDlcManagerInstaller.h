#pragma once
// Menu scene: the desktop add-on grants (single, made at once) with the
// add-on list of the asset (content/settings/SteamDlcManagerInstaller.json,
// field "SteamDlc") and the desktop store's ownership query (the local
// stand-in reading "desktop_store_owned.txt" of the data folder).

#include "meta/rewards/desktop/SteamDlcManager.h"
#include "platform/di/SettingsInstaller.h"

namespace meta {

class SteamDlcManagerInstaller : public platform::di::SettingsInstaller<SteamDlcSettings> {
public:
    SteamDlcManagerInstaller() : SettingsInstaller("SteamDlcManagerInstaller") {}
    explicit SteamDlcManagerInstaller(SteamDlcSettings settings)
        : SettingsInstaller("SteamDlcManagerInstaller", std::move(settings)) {}
    void InstallBindings() override;
};

}  // namespace meta
