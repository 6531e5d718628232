#pragma once
// The content-pack installer asset (content/settings/PackManagerInstaller.json),
// as far as it is built. In this order it declares the content layer's
// signals (the network state's three, RemoteSettingsLoadedSignal,
// SomeRemoteSettingsLoadedSignal, LevelGroupChangedSignal); binds the
// service addresses (UrlSettings) and the mail account (EmailSettings); binds
// the list of available configurations (AvailableConfigsManager, declaring
// AvailableConfigsUpdatedSignal), the network manager (ticked and
// late-ticked) and the remote settings (RemoteSettingsManager), each once,
// under its interfaces and its own type, created at once; then the comics
// source (a stand-in that finds no picture).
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
