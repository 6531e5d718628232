/*
 * Sets up the flying goal icons of a level: it registers the effect components, binds the pool
 * with GoalsParent choosing where its items live, then binds the manager that takes this pool by
 * reference.
 */
#include "fx/effects/goals/FXFlyingGoalInstaller.h"

#include "fx/effects/RegisterEffectComponents.h"
#include "fx/effects/goals/FXFlyingGoal.h"
#include "fx/effects/goals/FXFlyingGoalManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/hud/panels/GamePlayPanel.h"

namespace fx {

namespace {
// The level canvas's child "FXFlyingGoals", made when missing; the
// container's default parent without a level canvas.
platform::engine::SceneObject* GoalsParent(platform::di::DiContainer& container) {
    // TryResolve gives null when no level canvas is bound, and that case uses the fallback parent.
    ui::UIGameCanvas* canvas = container.TryResolve<ui::UIGameCanvas>();
    if (canvas == nullptr) return container.DefaultParent();
    // Looking for the child first keeps a repeated call from adding a second object of the same
    // name.
    if (platform::engine::SceneObject* child = canvas->gameObject().Find("FXFlyingGoals")) return child;
    platform::engine::SceneObject& child = platform::engine::SceneObject::Create("FXFlyingGoals");
    child.SetParent(&canvas->gameObject(), false);
    return &child;
}
}  // namespace

void FXFlyingGoalInstaller::InstallBindings() {
    auto& c = Container();
    RegisterEffectComponents(platform::engine::Host::Current().Components());
    c.BindMemoryPool<FXFlyingGoal::Pool>()
        .WithInitialSize(2)
        .FromComponentInNewPrefab(FlyingGoalTemplate)
        .UnderTransform([](platform::di::DiContainer& container) { return GoalsParent(container); })
        .NonLazy();
    // Bound by its interfaces as well, so it can also be resolved as IDisposable, whose Dispose
    // ends its pause subscription.
    c.BindInterfacesAndSelfTo<FXFlyingGoalManager>().AsSingle().NonLazy();
}

}  // namespace fx
