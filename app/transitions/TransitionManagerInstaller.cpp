/*
 * Creates the two overlay objects and binds them, with the fade speed, under the ids that the
 * transitions inject. TransitionManager receives the factories, and each transition they create
 * shares these overlays.
 */
#include "app/transitions/TransitionManagerInstaller.h"

#include "app/transitions/CircleTransition.h"
#include "app/transitions/FadeTransition.h"
#include "app/transitions/IUIGlobalCanvas.h"
#include "app/cameras/InterfaceCamera.h"
#include "app/transitions/TransitionManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"

namespace app {

namespace {
// Passed as a callback to both overlay bindings, so the canvas is looked up in the container that
// the callback is given.
platform::engine::SceneObject* TransitionsParent(platform::di::DiContainer& container) {
    return &container.Resolve<IUIGlobalCanvas>().GetTransitions();
}
}  // namespace

void TransitionManagerInstaller::InstallBindings() {
    // Both names are empty by default, so each must be set; one missing name is enough to stop the
    // install before anything is bound.
    if (Settings().FaderPrefab.empty() || Settings().CirclePrefab.empty()) {
        throw platform::di::DiException("installer \"" + AssetName() + "\": FaderPrefab and CirclePrefab must name templates");
    }
    Container()
        .Bind<platform::ui::CanvasGroup>()
        .WithId("TransitionFader")
        .FromComponentInNewPrefab(platform::engine::Template::Load(Settings().FaderPrefab))
        .UnderTransform(&TransitionsParent)
        .AsSingle()
        .NonLazy();
    Container()
        .Bind<platform::ui::Image>()
        .WithId("TransitionCircle")
        .FromComponentInNewPrefab(platform::engine::Template::Load(Settings().CirclePrefab))
        .UnderTransform(&TransitionsParent)
        .AsSingle()
        .NonLazy();
    // Only fades take their speed from the settings; a circle wipe gets its own with each call.
    Container().Bind<float>().WithId("FadeSpeed").FromInstance(Settings().FadeSpeed).WhenInjectedInto<FadeTransition>();
    Container().BindFactory<FadeTransition::Factory>();
    Container().BindFactory<CircleTransition::Factory>();
    Container().BindInterfacesAndSelfTo<TransitionManager>().AsSingle().NonLazy();
}

}  // namespace app
