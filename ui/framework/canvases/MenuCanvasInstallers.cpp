/*
 * Binds the menu's sub-canvas, found among the objects of the scene, and the spotlight overlay,
 * instantiated from a template below it. The overlay's parent is looked up through the container,
 * so UISubCanvas must be resolvable there.
 */
#include "ui/framework/canvases/CircleFadeUppergroundInstaller.h"
#include "ui/framework/canvases/UISubCanvasInstaller.h"

// Complete types of what the components' Construct take.
#include "app/cameras/InterfaceCamera.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "ui/framework/canvases/CircleFadeUpperground.h"
#include "ui/framework/canvases/UISubCanvas.h"

namespace ui {

void UISubCanvasInstaller::InstallBindings() {
    // The true argument makes the search include inactive objects.
    Container().Bind<UISubCanvas>().FromComponentInHierarchy(true).AsSingle().NonLazy();
}

void CircleFadeUppergroundInstaller::InstallBindings() {
    using platform::di::DiContainer;
    Container()
        .Bind<CircleFadeUpperground, app::ICircleFadeUpperground>()
        .FromComponentInNewPrefab(platform::engine::Template::Load(Settings().UppergroundGameObject))
        .UnderTransform([](DiContainer& container) { return &container.Resolve<UISubCanvas>().gameObject(); })
        .AsSingle()
        .NonLazy();
}

}  // namespace ui
