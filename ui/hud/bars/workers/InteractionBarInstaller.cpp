/*
 * Binds the interaction bar manager and the pool it draws from.
 */
#include "ui/hud/bars/workers/InteractionBarInstaller.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/workers/manager/WorkerManager.h"
#include "ui/hud/bars/common/BarPoolBinding.h"
#include "ui/hud/bars/workers/InteractionBarManager.h"

namespace ui {

void InteractionBarInstaller::InstallBindings() {
    auto& c = Container();
    c.BindInterfacesAndSelfTo<InteractionBarManager>().AsSingle().NonLazy();
    // Five is only the starting stock: on PreGameplay and Gameplay the manager warms the pool by
    // the level's worker count, if it has a worker manager.
    BindBarPool<InteractionBar::Pool>(c, kAsset, Settings().InteractionBarPrefab, 5, "InteractionBar",
                                      "InteractionBar");
}

}  // namespace ui
