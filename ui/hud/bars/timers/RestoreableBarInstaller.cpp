/*
 * Wires the restore bars into the container: the manager, its bar pool and the signals the manager
 * subscribes to.
 */
#include "ui/hud/bars/timers/RestoreableBarInstaller.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "ui/hud/bars/common/BarPoolBinding.h"
#include "ui/hud/bars/timers/RestoreableBarManager.h"
#include "ui/framework/locators/IUIIconLocator.h"

namespace ui {

void RestoreableBarInstaller::InstallBindings() {
    auto& c = Container();
    // NonLazy creates the manager without waiting for another object to ask for it; until it
    // exists and is initialized, no start signal can produce a bar.
    c.BindInterfacesAndSelfTo<RestoreableBarManager>().AsSingle().NonLazy();
    BindBarPool<RestoreableBar::Pool>(c, kAsset, Settings().RestoreableBarPrefab, 5, "RestoreableBar",
                                      "RestoreableBar");
    c.DeclareSignal<RestoreableStartRestoreSignal>();
    c.DeclareSignal<RestoreableStopRestoreSignal>();
    c.DeclareSignal<RestoreableSpeedChangedSignal>();
}

}  // namespace ui
