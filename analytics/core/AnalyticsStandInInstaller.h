#pragma once
// Composes the analytics spine in the project context until the analytics
// installer and the outside sinks exist: the global analytics context (made
// at once), one RecordingAnalyticsSystem as the only sink, and the
// GameAnalyticsGroup over every sink bound.

#include "analytics/core/AnalyticsGlobalContext.h"
#include "analytics/core/GameAnalyticsGroup.h"
#include "analytics/core/RecordingAnalyticsSystem.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/ICoinMarket.h"
#include "meta/economy/wallet/ILevelTimeMarket.h"
#include "meta/store/IPremiumMarket.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "save/ISaveManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace analytics {

class AnalyticsStandInInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        auto& container = Container();
        container.Bind<AnalyticsGlobalContext>().AsSingle().NonLazy();
        container.Bind<IGameAnalytics, RecordingAnalyticsSystem>().To<RecordingAnalyticsSystem>().AsSingle();
        container.Bind<IGameAnalyticsGroup, GameAnalyticsGroup>().To<GameAnalyticsGroup>().AsSingle();
    }
};

}  // namespace analytics
