/*
 * Registers the developer-mode signals, setting and objects with the container.
 */
#include "devtools/devmode/DevModeManagerInstaller.h"

#include "devtools/DevModeChangedSignal.h"
#include "devtools/DevModeCommandSignal.h"
#include "devtools/devmode/DevModeBonusesHandler.h"
#include "devtools/devmode/DevModeManager.h"
#include "devtools/devmode/DeveloperBuild.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "platform/di/DiContainer.h"
#include "platform/signals/SignalBus.h"
#include "ui/windows/managers/GameWindowManagerMirror.h"

namespace devtools {

void DevModeManagerInstaller::InstallBindings() {
    platform::di::DiContainer& c = Container();
    // Listeners ask IsDeclared before they subscribe, so without these declarations they would
    // stay deaf.
    c.DeclareSignal<DevModeChangedSignal>();
    c.DeclareSignal<DevModeCommandSignal>();
    // The id must match the one in DevModeManager::Inject; the condition keeps this plain bool
    // from reaching other classes.
    c.Bind<bool>().WithId("ShowDevModeSwitcher").FromInstance(Settings().ShowDevModeSwitcher).WhenInjectedInto<DevModeManager>();
    c.BindInterfacesAndSelfTo<DevModeManager>().AsSingle().NonLazy();
    if (IsDeveloperBuild()) c.BindInterfacesAndSelfTo<DevModeBonusesHandler>().AsSingle().NonLazy();
}

}  // namespace devtools
