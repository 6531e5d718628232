/*
 * Binds both bar pools, then the manager that takes its bars from them, then the signals that
 * carry production and interaction news to it.
 */
#include "ui/hud/bars/workers/DroppableBarInstaller.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "ui/hud/bars/common/BarPoolBinding.h"
#include "ui/hud/bars/workers/DroppableBarManager.h"

namespace ui {

void DroppableBarInstaller::InstallBindings() {
    auto& c = Container();
    BindBarPool<DroppableBar::Pool>(c, kAsset, Settings().DroppableBarPrefab, 5, "DroppableBar", "DroppableBar");
    BindBarPool<SeveralWorkerBar::Pool>(c, kAsset, Settings().SeveralWorkerBarPrefab, 3, "SeveralWorkerBar",
                                        "DroppableBar");
    // Bound to its interfaces so the container can drive Initialize, Tick and Dispose; NonLazy
    // because nothing here asks for the manager, and without an instance no bar would be shown.
    c.BindInterfacesAndSelfTo<DroppableBarManager>().AsSingle().NonLazy();
    c.DeclareSignal<DroppableProducingChangedSignal>();
    c.DeclareSignal<DroppableProducingStartSignal>();
    c.DeclareSignal<DroppableProducingStopSignal>();
    c.DeclareSignal<SeveralWorkerInteractStartSignal>();
    c.DeclareSignal<SeveralWorkerInteractStopSignal>();
    c.DeclareSignal<SeveralWorkerInteractChangedSignal>();
}

}  // namespace ui
