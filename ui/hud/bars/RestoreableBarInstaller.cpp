/*
 * Sets up restoreable bars in one container: the manager, the pool of bar objects and the signals
 * about restoring.
 */
#include "ui/hud/bars/RestoreableBarInstaller.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "ui/hud/bars/BarPoolBinding.h"
#include "ui/hud/bars/RestoreableBarManager.h"
#include "ui/framework/IUIIconLocator.h"

namespace ui {

void RestoreableBarInstaller::InstallBindings() {
    auto& c = Container();
    // NonLazy asks for the manager to be created even when nothing requests it.
    c.BindInterfacesAndSelfTo<RestoreableBarManager>().AsSingle().NonLazy();
    BindBarPool<RestoreableBar::Pool>(c, kAsset, Settings().RestoreableBarPrefab, 5, "RestoreableBar",
                                      "RestoreableBar");
    // A further restore signal needs its own declaration beside these.
    c.DeclareSignal<RestoreableStartRestoreSignal>();
    c.DeclareSignal<RestoreableStopRestoreSignal>();
    c.DeclareSignal<RestoreableSpeedChangedSignal>();
}

}  // namespace ui
