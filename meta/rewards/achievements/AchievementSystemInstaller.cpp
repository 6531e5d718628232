/*
 * Fills the container for the achievement feature in one pass: signals first, then the settings
 * list, then the services that are asked for through an interface, then the system and its
 * handlers. The handlers shown subscribe to signals in their constructors, so creating them is
 * what makes them work; no other object has to hold or call them.
 */
#include "meta/rewards/achievements/AchievementSystemInstaller.h"

#include "devtools/devmode/DevModeManager.h"
#include "devtools/ICheatSystem.h"
#include "meta/economy/lives/EnergyStorageManager.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "meta/rewards/achievements/AchievementSignals.h"
#include "meta/rewards/achievements/AchievementSilentHandler.h"
#include "meta/rewards/achievements/AchievementSystem.h"
#include "meta/rewards/achievements/BonusAchievementHandler.h"
#include "meta/rewards/achievements/BoosterAchievementHandler.h"
#include "meta/rewards/achievements/DevFastMessageAchievementHandler.h"
#include "meta/rewards/achievements/EnergyStorageAchievementHandler.h"
#include "meta/events/EventAchievementHistory.h"
#include "meta/events/EventManager.h"
#include "meta/rewards/achievements/IAchievementEventHistory.h"
#include "meta/rewards/achievements/SocialInterfaceAchievementHandler.h"
#include "platform/di/DiContainer.h"
#include "platform/services/games/LocalGamesAchievementsService.h"
#include "platform/signals/SignalBus.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/PreferenceStore.h"
#include "save/ISaveManager.h"
#include "ui/windows/managers/WindowManager.h"

namespace meta {

void AchievementSystemInstaller::InstallBindings() {
    auto& c = Container();
    // Declared ahead of the bindings because the objects bound below subscribe to these signals or
    // fire them.
    c.DeclareSignal<AchievementEventSignal>();
    c.DeclareSignal<AchievementUnlockedSignal>();
    c.DeclareSignal<AchievementProgressSignal>();
    // Limited to one receiver; the list is exposed to others through
    // IAchievementSystem::GetSettings.
    c.BindInstance(Settings()).WhenInjectedInto<AchievementSystem>();
    // Interface and concrete class share one binding, so a request for either type reaches the
    // same single instance.
    c.Bind<platform::services::games::IGamesAchievementsService,
           platform::services::games::LocalGamesAchievementsService>()
        .To<platform::services::games::LocalGamesAchievementsService>()
        .AsSingle();
    // NoAchievementEventHistory, which reports no events, is not the one bound here.
    c.Bind<IAchievementEventHistory>().To<EventAchievementHistory>().AsSingle();
    c.BindInterfacesAndSelfTo<AchievementSystem>().AsSingle().NonLazy();
    // NonLazy matters from here on: a handler built only on request would miss every signal fired
    // before that.
    c.BindInterfacesAndSelfTo<SocialInterfaceAchievementHandler>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<BoosterAchievementHandler>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<BonusAchievementHandler>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<EnergyStorageAchievementHandler>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<DevFastMessageAchievementHandler>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<AchievementSilentHandler>().AsSingle().NonLazy();
}

}  // namespace meta
