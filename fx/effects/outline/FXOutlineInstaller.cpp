/*
 * Prepares the level's container for outlines: signals first, then the pool, then the manager that
 * spawns from it.
 */
#include "fx/effects/outline/FXOutlineInstaller.h"

#include "fx/OutlineUpdatedSignal.h"
#include "fx/effects/outline/FXOutlineManager.h"
#include "platform/di/DiContainer.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/windows/installers/ComicsSignals.h"

namespace fx {

namespace {
template <class TSignal>
void DeclareOnce(platform::di::DiContainer& c) {
    // Checks first, so a signal another installer has already declared is not declared twice.
    if (!c.Bus().IsDeclared<TSignal>()) c.DeclareSignal<TSignal>();
}
}  // namespace

void FXOutlineInstaller::InstallBindings() {
    auto& c = Container();
    DeclareOnce<OutlineUpdatedSignal>(c);
    // An outline checks for the comics signals only once, in Construct, so they must be declared
    // before the pool makes its first outlines.
    DeclareOnce<ui::ComicsOpenSignal>(c);
    DeclareOnce<ui::ComicsCloseSignal>(c);
    c.BindMemoryPool<FXOutline::Pool>()
        .WithInitialSize(10)
        .FromComponentInNewPrefab(_template)
        .WithGameObjectName("FXOutline")
        .NonLazy();
    c.BindInterfacesAndSelfTo<FXOutlineManager>().AsSingle().NonLazy();
}

}  // namespace fx
