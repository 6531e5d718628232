#pragma once
// Declares the two failure-sound signals the game-flow states fire unless
// the audio installer declared them before. The boosters and bonuses are the
// economy's booster installer's; the achievement facts are the achievement
// system's installer's.

#include "fx/audio/AudioSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace app {

class LevelFlowStandInsInstaller : public platform::di::Installer {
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
