/*
 * Binds the worker-producing manager, its own pool and its three signals, apart from those of the
 * plain producing bars.
 */
#include "ui/hud/bars/producing/WorkerProducingBarInstaller.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "ui/hud/bars/common/BarPoolBinding.h"
#include "ui/hud/bars/producing/WorkerProducingBarManager.h"

namespace ui {

void WorkerProducingBarInstaller::InstallBindings() {
    auto& c = Container();
    c.BindInterfacesAndSelfTo<WorkerProducingBarManager>().AsSingle().NonLazy();
    // The template path comes from this installer's own settings record, so it can differ from the
    // producing bars' path although the field has the same name.
    BindBarPool<WorkerProducingBar::SecondPool>(c, kAsset, Settings().ProducingBarPrefab, 2, "WorkerProducingBar",
                                                "WorkerProducingBar");
    c.DeclareSignal<WorkerProducingStartSignal>();
    c.DeclareSignal<WorkerProducingStopSignal>();
    c.DeclareSignal<WorkerProducingSpeedChangedSignal>();
}

}  // namespace ui
