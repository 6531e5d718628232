/*
 * Wires the round bars into the container: the manager, its bar pool and the signals that drive
 * it.
 */
#include "ui/hud/bars/timers/RoundBarInstaller.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "ui/hud/bars/common/BarPoolBinding.h"
#include "ui/hud/bars/timers/RoundBarManager.h"

namespace ui {

void RoundBarInstaller::InstallBindings() {
    auto& c = Container();
    // Nothing has to request the manager: NonLazy creates it up front, so it can listen before the
    // first start.
    c.BindInterfacesAndSelfTo<RoundBarManager>().AsSingle().NonLazy();
    BindBarPool<RoundBar::Pool>(c, kAsset, Settings().InteractionBarPrefab, 5, "RoundBar", "RoundBar");
    c.DeclareSignal<RoundBarStartSignal>();
    c.DeclareSignal<RoundBarStopSignal>();
    c.DeclareSignal<RoundBarSpeedChangedSignal>();
}

}  // namespace ui
