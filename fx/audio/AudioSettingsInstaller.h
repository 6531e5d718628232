#pragma once
// Declares AudioSettingsUpdatedSignal and binds the player's audio switches.

#include "fx/audio/AudioSettings.h"
#include "fx/audio/AudioSettingsUpdatedSignal.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace fx {

class AudioSettingsInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container().DeclareSignal<AudioSettingsUpdatedSignal>();
        Container().BindInterfacesAndSelfTo<AudioSettings>().AsSingle();
    }
};

}  // namespace fx
