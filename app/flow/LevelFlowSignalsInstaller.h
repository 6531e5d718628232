#pragma once
// Declares the two failure-sound signals the game-flow states fire, where the
// audio installer has not declared them (a scene or test without sound).

#include "fx/audio/AudioSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace app {

class LevelFlowSignalsInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        auto& container = Container();
        // The audio installer declares them where it runs first (the game).
        if (!container.Bus().IsDeclared<fx::UIAudioPlaySignalMusicCrowdingOut>())
            container.DeclareSignal<fx::UIAudioPlaySignalMusicCrowdingOut>();
        if (!container.Bus().IsDeclared<fx::UIAudioStopSignalMusicCrowdingIn>())
            container.DeclareSignal<fx::UIAudioStopSignalMusicCrowdingIn>();
    }
};

}  // namespace app
