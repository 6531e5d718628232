#pragma once
// Binds, as singles of the project context, the stand-ins the game-flow
// states need until their subsystems are built: the game-flow analytics
// (LocalGameAnalyticsGroup);
// and declares the signals the states fire for those subsystems
// (AchievementEventSignal, and the two failure-sound signals unless the
// audio installer declared them before). The boosters and bonuses are the
// economy's booster installer's.

#include "analytics/IGameAnalyticsGroup.h"
#include "fx/audio/AudioSignals.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace app {

class LevelFlowStandInsInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        auto& container = Container();
        container.Bind<analytics::IGameAnalyticsGroup, analytics::LocalGameAnalyticsGroup>()
            .To<analytics::LocalGameAnalyticsGroup>()
            .AsSingle();
        container.DeclareSignal<meta::AchievementEventSignal>();
        // The audio installer declares them where it runs first (the game).
        if (!container.Bus().IsDeclared<fx::UIAudioPlaySignalMusicCrowdingOut>())
            container.DeclareSignal<fx::UIAudioPlaySignalMusicCrowdingOut>();
        if (!container.Bus().IsDeclared<fx::UIAudioStopSignalMusicCrowdingIn>())
            container.DeclareSignal<fx::UIAudioStopSignalMusicCrowdingIn>();
    }
};

}  // namespace app
