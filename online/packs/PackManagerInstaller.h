#pragma once
// The content-pack installer asset (content/settings/PackManagerInstaller.json).
// In this order it declares the content layer's signals; binds the service
// addresses (UrlSettings) and the mail account (EmailSettings); binds the
// remote asset system (the content server's "<pack server><version>/bundles/"
// and the bundle cache under "bundles" in the data folder) and the remote
// asset manager with its catalog name; the list of available configurations
// (declaring AvailableConfigsUpdatedSignal); the level-group handler, the
// network manager and the remote settings; the screen handler, the
// first-pack preloader, the common bundle provider (over the resource guard
// of ResourceGuardInstaller), the icon locator and the free-space manager; the
// factories of the three pack kinds; the pack facade; the level pack
// collector (pack list, loader, level settings, comics) and the pack counts
// and lengths by identifier. Every single is created at once.
//
// A content server address (UrlGcdnPackServer, UrlPackServer) that is not
// https (or http to this machine), or does not end with "/", is refused at
// load: an error names the field and the address is left empty, so nothing
// talks to it.

#include "online/packs/PackManagerSettings.h"
#include "platform/di/SettingsInstaller.h"

namespace online {

class PackManagerInstaller : public platform::di::SettingsInstaller<PackManagerSettings> {
public:
    PackManagerInstaller() : SettingsInstaller("PackManagerInstaller") {}
    explicit PackManagerInstaller(PackManagerSettings settings)
        : SettingsInstaller("PackManagerInstaller", std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace online
