#pragma once
// The content-pack installer asset (content/settings/PackManagerInstaller.json),
// as far as it is built: it binds the service addresses (UrlSettings) and the
// network manager (one instance, created at once, ticked and late-ticked),
// the comics source (a stand-in that finds no picture), and declares the
// network state's three signals.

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
