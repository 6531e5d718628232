/*
 * Declares the tap-bar signals and binds both the manager that subscribes to them and the pool its
 * constructor takes, using the prefab named in the settings.
 */
#include "ui/hud/bars/workers/TapableBarInstaller.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "ui/hud/bars/common/BarPoolBinding.h"
#include "ui/hud/bars/workers/TapableBarManager.h"

namespace ui {

void TapableBarInstaller::InstallBindings() {
    auto& c = Container();
    c.DeclareSignal<TapableBarStartedSignal>();
    c.DeclareSignal<TapableBarStopedSignal>();
    c.DeclareSignal<TapableBarUpdatedSignal>();
    // NonLazy because the manager has to be subscribed before the first start signal arrives.
    c.BindInterfacesAndSelfTo<TapableBarManager>().AsSingle().NonLazy();
    BindBarPool<TapableBar::Pool>(c, kAsset, Settings().TapableBarPrefab, 2, "TapableBar", "TapableBar");
}

}  // namespace ui
