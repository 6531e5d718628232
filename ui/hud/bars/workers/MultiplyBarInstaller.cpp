/*
 * Registers the multiplier bars' manager, its bar pool and its three signals with the container,
 * so the manager can be built with the pool and find its signals declared.
 */
#include "ui/hud/bars/workers/MultiplyBarInstaller.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "ui/hud/bars/common/BarPoolBinding.h"
#include "ui/hud/bars/workers/MultiplyBarManager.h"
#include "app/text/LocalizationSystem.h"

namespace ui {

void MultiplyBarInstaller::InstallBindings() {
    auto& c = Container();
    // Signals and ticks drive the manager, so NonLazy creates it even if no other object asks for
    // it.
    c.BindInterfacesAndSelfTo<MultiplyBarManager>().AsSingle().NonLazy();
    BindBarPool<MultiplyBar::Pool>(c, kAsset, Settings().MultiplyBarPrefab, 5, "MultiplyBar", "MultiplyBar");
    c.DeclareSignal<MultiplyStartSignal>();
    c.DeclareSignal<MultiplyStopSignal>();
    c.DeclareSignal<MultiplySpeedChangedSignal>();
}

}  // namespace ui
