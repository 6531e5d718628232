#include "level/tasks/timer/TimeManagerInstaller.h"

#include "level/tasks/timer/DevModeLoseHandler.h"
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
    c.Bind<level::TimeRestoreSettings>().FromInstance(TimeRestoreSettings).WhenInjectedInto<TimeManager>();
    c.Bind<TimeManager::Settings>().FromInstance(TimeManagerSettings).WhenInjectedInto<TimeManager>();
    c.BindInterfacesAndSelfTo<TimeManager>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<TimeoutHandler>().AsSingle().NonLazy();
    if (IsDevModeAllowed) c.BindInterfacesAndSelfTo<DevModeLoseHandler>().AsSingle().NonLazy();
}

}  // namespace level
