#pragma once
// The ambient installer asset (content/settings/AmbientManagerInstaller.json,
// an AmbientSettings record): binds the pool of two ambient players (each an
// AmbientAudio on a new instance of prefabs/audio/AmbientAudio), the
// settings for AmbientManager only, AmbientManager, made at start, and the
// factory of AmbientClip. Placed in each level scene's context, so every
// level gets its own. The project context gives the loader, the sound group
// ("SoundMixer") and the save manager.

#include "fx/audio/AmbientSettings.h"
#include "platform/di/SettingsInstaller.h"

namespace fx {

PLATFORM_JSON_RECORD_WITH_DEFAULT(Ambient, NameClip, Levels, LevelType)
PLATFORM_JSON_RECORD_WITH_DEFAULT(AmbientSettings, Volume, Sounds)

class AmbientManagerInstaller : public platform::di::SettingsInstaller<AmbientSettings> {
public:
    AmbientManagerInstaller() : SettingsInstaller("AmbientManagerInstaller") {}
    explicit AmbientManagerInstaller(AmbientSettings settings)
        : SettingsInstaller("AmbientManagerInstaller", std::move(settings)) {}

    void InstallBindings() override;

    static constexpr int kPlayerPoolSize = 2;
};

}  // namespace fx
