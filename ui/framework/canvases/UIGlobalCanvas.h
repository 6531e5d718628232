#pragma once
// The project-wide overlay canvas (content/prefabs/ui/GlobalCanvas.json):
// the common windows, the item pools, the transitions ("Transitions") and
// the developer frame-rate overlay live below it for the whole run.
//
// Protocol: the container injects it when the template is made (Construct:
// screen-space overlay; the child canvases active at that moment are kept;
// CanvasUpdateSignal is heard where declared). Each CanvasUpdateSignal
// (fired when a window was shown) rebuilds those child canvases by switching
// each off and on. Canvases added or activated later are not rebuilt.
// Destruction ends the subscription.

#include "app/transitions/IUIGlobalCanvas.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/framework/canvases/ICanvas.h"
#include "ui/framework/canvases/CanvasUpdateSignal.h"

#include <vector>

namespace app {
class InterfaceCamera;
}
namespace platform::engine {
class Camera;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Canvas;
class CanvasScaler;
class RectTransform;
}  // namespace platform::ui

namespace ui {

class UIGlobalCanvas : public platform::engine::Behaviour, public ICanvas, public app::IUIGlobalCanvas {
public:
    static constexpr const char* kTransitionsPath = "Transitions";

    void Construct(app::InterfaceCamera* camera, platform::signals::SignalBus& signalBus);

    void OnCanvasUpdate();
    void RefreshChildCanvases();
    // The interface camera's engine camera; nullptr without one.
    platform::engine::Camera* GetCamera() const;
    platform::engine::Vector2 GetCanvasSize() const override;
    platform::engine::Vector2 GetCanvasScale() const override;
    platform::engine::SceneObject& GetTransitions() override;
    const std::vector<platform::engine::ObjectRef<platform::ui::Canvas>>& ChildCanvases() const { return _childCanvases; }

protected:
    void OnDestroy() override;

private:
    app::InterfaceCamera* _camera = nullptr;
    platform::engine::ObjectRef<platform::ui::Canvas> _canvas;
    std::vector<platform::engine::ObjectRef<platform::ui::Canvas>> _childCanvases;
    platform::signals::SignalBus* _signalBus = nullptr;
    platform::engine::ObjectRef<platform::ui::CanvasScaler> _canvasScaler;
    platform::engine::ObjectRef<platform::ui::RectTransform> _rectTransform;
    platform::signals::SubscriptionToken _canvasUpdate;
};

}  // namespace ui
