/*
 * Binds the cooldown manager, its bar pool and the three cooldown signals into the container.
 */
#include "ui/hud/bars/timers/CooldownBarInstaller.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "ui/hud/bars/common/BarPoolBinding.h"
#include "ui/hud/bars/timers/CooldownBarManager.h"

namespace ui {

void CooldownBarInstaller::InstallBindings() {
    auto& c = Container();
    // The manager's constructor looks up a child of the HUD canvas, so the canvas must be
    // available when the manager is made.
    c.BindInterfacesAndSelfTo<CooldownBarManager>().AsSingle().NonLazy();
    BindBarPool<CooldownBar::Pool>(c, kAsset, Settings().CooldownBarPrefab, 3, "CooldownBar", "CooldownBar");
    c.DeclareSignal<CooldownStartSignal>();
    c.DeclareSignal<CooldownStopSignal>();
    c.DeclareSignal<CooldownUpdatedSignal>();
}

}  // namespace ui
