/*
 * Registers the level timer with the container: first the signals it and its handlers exchange,
 * then the designer records, then the objects themselves. The records come from the installer's
 * settings and are limited to the class that takes them. NonLazy has the handlers created although
 * nothing here asks for them.
 */
#include "level/tasks/timer/TimeManagerInstaller.h"
#include "devtools/devmode/DeveloperBuild.h"

#include "analytics/core/AnalyticsGlobalContext.h"
#include "analytics/core/AnalyticsLevelContext.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "fx/audio/AudioManager.h"
#include "fx/audio/IAudioLoader.h"
#include "level/tasks/goals/GoalManager.h"
#include "meta/rewards/chests/IChestManager.h"
#include "meta/rewards/IEventManager.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "ui/hud/panels/GamePlayPanel.h"
#include "ui/windows/level/IncreaseLevelTimeSignal.h"
#include "app/async/AsyncManager.h"
#include "app/flow/GameManager.h"
#include "fx/effects/player/FXPlayer.h"

#include "level/tasks/manager/ITaskWorkers.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/timer/AdditionalTimeHandler.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/tasks/timer/DevModeLoseHandler.h"
#include "level/tasks/timer/IncreaseLevelTimeHandler.h"
#include "level/tasks/timer/TimeoutHandler.h"
#include "level/tasks/timer/TimerSignals.h"
#include "platform/di/DiContainer.h"

namespace level {

void TimeManagerInstaller::InstallBindings() {
    auto& c = Container();
    c.DeclareSignal<GoldTimeoutSignal>();
    c.DeclareSignal<GoldTimeRestoreSignal>();
    c.DeclareSignal<ThirtySecondTimeoutSignal>();
    c.DeclareSignal<ThirtySecondTimeRestoreSignal>();
    c.DeclareSignal<BronzeTimeRestoreSignal>();
    c.DeclareSignal<TimeoutSignal>();
    c.DeclareSignal<TimeManagerInitializedSignal>();
    c.DeclareSignal<AdditionalTimeAddedSignal>();
    c.DeclareSignal<LevelTimerStopSignal>();
    // TimeManager takes both records as pointers and copies them in its constructor.
    c.Bind<level::TimeRestoreSettings>().FromInstance(Settings().TimeRestoreSettings).WhenInjectedInto<TimeManager>();
    c.Bind<TimeManager::Settings>().FromInstance(Settings().TimeManagerSettings).WhenInjectedInto<TimeManager>();
    // The interfaces bring it Initialize, Tick and Dispose; its own type is needed too, since
    // IncreaseLevelTimeHandler takes a TimeManager reference.
    c.BindInterfacesAndSelfTo<TimeManager>().AsSingle().NonLazy();
    c.Bind<AdditionalTimeHandler>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<TimeoutHandler>().AsSingle().NonLazy();
    // The fail window grants time with this signal; its framework may have
    // declared it already.
    if (!c.Bus().IsDeclared<ui::IncreaseLevelTimeSignal>()) c.DeclareSignal<ui::IncreaseLevelTimeSignal>();
    // The id must match the one in the Inject list of IncreaseLevelTimeHandler, since a bare
    // string type would not tell which text is meant.
    c.Bind<std::string>()
        .WithId("TimeIncreaseEffect")
        .FromInstance(Settings().TimeIncreaseEffect)
        .WhenInjectedInto<IncreaseLevelTimeHandler>();
    c.BindInterfacesAndSelfTo<IncreaseLevelTimeHandler>().AsSingle().NonLazy();
    // Both conditions must hold at install time; otherwise the handler is not bound at all.
    if (Settings().IsDevModeAllowed && devtools::IsDeveloperBuild()) c.BindInterfacesAndSelfTo<DevModeLoseHandler>().AsSingle().NonLazy();
}

}  // namespace level
