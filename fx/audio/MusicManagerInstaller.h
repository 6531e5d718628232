#pragma once
// The music installer asset (content/settings/MusicManagerInstaller.json):
// binds its MusicSettings for MusicManager only, and MusicManager, made at
// start. It must sit where the music sees both the Menu and the
// PreGameplay changes (the project context), with the audio installer.

#include "fx/audio/MusicSettings.h"
#include "platform/di/SettingsInstaller.h"

namespace fx {

PLATFORM_JSON_RECORD_WITH_DEFAULT(MusicManagerInstallerRecords::MusicSettings, Enabled, GameplayMusic, MenuMusic)

class MusicManagerInstaller : public MusicManagerInstallerRecords,
                              public platform::di::SettingsInstaller<MusicManagerInstallerRecords::MusicSettings> {
public:
    MusicManagerInstaller() : SettingsInstaller("MusicManagerInstaller") {}
    explicit MusicManagerInstaller(MusicSettings settings) : SettingsInstaller("MusicManagerInstaller", std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace fx
