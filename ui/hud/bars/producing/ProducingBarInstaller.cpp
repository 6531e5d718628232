/*
 * Binds the producing-bar manager, its bar pool and the three producing signals into the
 * container.
 */
#include "ui/hud/bars/producing/ProducingBarInstaller.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "ui/hud/bars/common/BarPoolBinding.h"
#include "ui/hud/bars/producing/ProducingBarManager.h"

namespace ui {

void ProducingBarInstaller::InstallBindings() {
    auto& c = Container();
    c.BindInterfacesAndSelfTo<ProducingBarManager>().AsSingle().NonLazy();
    // The two equal strings have different roles: the first names each bar, the second is the
    // canvas child they are parented to.
    BindBarPool<ProducingBar::Pool>(c, kAsset, Settings().ProducingBarPrefab, 5, "ProducingBar", "ProducingBar");
    c.DeclareSignal<ProducingStartSignal>();
    c.DeclareSignal<ProducingStopSignal>();
    c.DeclareSignal<ProducingSpeedChangedSignal>();
}

}  // namespace ui
