#pragma once
// Declares the signals the game-flow states fire for subsystems not built
// yet (AchievementEventSignal, and the two failure-sound signals unless the
// audio installer declared them before). The boosters and bonuses are the
// economy's booster installer's.

#include "fx/audio/AudioSignals.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace app {

class LevelFlowStandInsInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        auto& container = Container();
        container.DeclareSignal<meta::AchievementEventSignal>();
        // The audio installer declares them where it runs first (the game).
        if (!container.Bus().IsDeclared<fx::UIAudioPlaySignalMusicCrowdingOut>())
            container.DeclareSignal<fx::UIAudioPlaySignalMusicCrowdingOut>();
        if (!container.Bus().IsDeclared<fx::UIAudioStopSignalMusicCrowdingIn>())
            container.DeclareSignal<fx::UIAudioStopSignalMusicCrowdingIn>();
    }
};

}  // namespace app
