/*
 * Sets up the global canvas in the container: first its signal, then the canvas from its template,
 * then the frame-rate counter looked up inside that canvas. The counter's binding resolves the
 * canvas, so it depends on the canvas binding.
 */
#include "ui/framework/canvases/UIGlobalCanvasInstaller.h"

// Complete types of what the components' Construct take.
#include "app/cameras/InterfaceCamera.h"
#include "devtools/diagnostics/ProfilerManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/signals/SignalBus.h"
#include "ui/framework/canvases/UIGlobalCanvas.h"
#include "ui/hud/panels/UIFpsCounter.h"

namespace ui {

void UIGlobalCanvasInstaller::InstallBindings() {
    using platform::di::DiContainer;
    DiContainer& c = Container();
    // Declared ahead of the canvas because UIGlobalCanvas::Construct subscribes only if the signal
    // is already declared; otherwise it would silently never refresh its children.
    c.DeclareSignal<CanvasUpdateSignal>();
    c.Bind<UIGlobalCanvas, app::IUIGlobalCanvas>()
        .FromComponentInNewPrefab(platform::engine::Template::Load(Settings().GlobalCanvasPrefab))
        .AsSingle()
        .NonLazy();
    c.Bind<UIFpsCounter>()
        .FromMethod([](DiContainer& container) -> UIFpsCounter& {
            // The counter is part of the canvas instance, so it is fetched from there and not
            // created separately.
            UIFpsCounter* counter =
                container.Resolve<UIGlobalCanvas>().gameObject().GetComponentInChildren<UIFpsCounter>(true);
            if (counter == nullptr) {
                throw platform::di::DiException("UIGlobalCanvasInstaller: the global canvas holds no UIFpsCounter");
            }
            return *counter;
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace ui
