/*
 * Turns the object's canvas into a screen overlay, remembers the canvases below it that are in
 * effect active, and toggles those when the update signal arrives. Construct fills the weak
 * references that the size, scale and refresh methods read later, so it has to run first. A
 * reference whose target is gone is skipped or answered with a neutral value.
 */
#include "ui/framework/canvases/UIGlobalCanvas.h"

#include "app/cameras/CameraView.h"
#include "app/cameras/InterfaceCamera.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/layout/RectTransform.h"

namespace ui {

void UIGlobalCanvas::Construct(app::InterfaceCamera* camera, platform::signals::SignalBus& signalBus) {
    _camera = camera;
    _signalBus = &signalBus;
    _canvas = gameObject().GetComponent<platform::ui::Canvas>();
    _rectTransform = gameObject().GetComponent<platform::ui::RectTransform>();
    _canvasScaler = gameObject().GetComponent<platform::ui::CanvasScaler>();
    platform::ui::Canvas* own = _canvas.Get();
    if (own != nullptr) own->SetRenderMode(platform::ui::RenderMode::ScreenSpaceOverlay);
    _childCanvases.clear();
    // The template is injected before it is switched on, so "active" is
    // each object's own flag up to this one.
    for (platform::ui::Canvas* child : gameObject().GetComponentsInChildren<platform::ui::Canvas>(true)) {
        // The root's own canvas is not a child to rebuild, so it is left out if the search returns
        // it.
        if (child == own) continue;
        bool active = true;
        // Walks from the canvas up to, but not including, this object. One inactive link is enough
        // to drop it: a canvas switched on under a switched-off panel ends with active == false.
        for (const platform::engine::SceneObject* object = &child->gameObject(); object != nullptr && object != &gameObject();
             object = object->parent()) {
            active = active && object->activeSelf();
        }
        if (active) _childCanvases.emplace_back(child);
    }
    if (signalBus.IsDeclared<CanvasUpdateSignal>()) {
        _canvasUpdate = signalBus.Subscribe<CanvasUpdateSignal>([this](const CanvasUpdateSignal&) { OnCanvasUpdate(); });
    }
}

// The handler captures this, so the subscription must not outlive the object.
void UIGlobalCanvas::OnDestroy() { _canvasUpdate.Reset(); }

void UIGlobalCanvas::OnCanvasUpdate() { RefreshChildCanvases(); }

void UIGlobalCanvas::RefreshChildCanvases() {
    for (const auto& ref : _childCanvases) {
        platform::ui::Canvas* canvas = ref.Get();
        if (canvas == nullptr) continue;
        // The two flips cancel out: an enabled canvas goes off and on again, while one disabled
        // since Construct goes on and off and so stays disabled.
        canvas->SetEnabled(!canvas->enabled());
        canvas->SetEnabled(!canvas->enabled());
    }
}

platform::engine::Camera* UIGlobalCanvas::GetCamera() const {
    app::CameraView* view = _camera != nullptr ? _camera->GetView() : nullptr;
    return view != nullptr ? view->GetEngineView() : nullptr;
}

platform::engine::Vector2 UIGlobalCanvas::GetCanvasSize() const {
    const platform::ui::Canvas* canvas = _canvas.Get();
    return canvas != nullptr ? CanvasSizeOf(*canvas) : platform::engine::Vector2{};
}

// Without a canvas the scale is 1, not 0, so multiplying or dividing by it changes nothing.
platform::engine::Vector2 UIGlobalCanvas::GetCanvasScale() const {
    const platform::ui::Canvas* canvas = _canvas.Get();
    return canvas != nullptr ? CanvasScaleOf(*canvas) : platform::engine::Vector2{1.0f, 1.0f};
}

platform::engine::SceneObject& UIGlobalCanvas::GetTransitions() {
    // Made when a template lacks it, so the transitions always have a parent.
    if (platform::engine::SceneObject* transitions = gameObject().Find(kTransitionsPath)) return *transitions;
    // The new object carries the name that the lookup above searches for, so the next call finds
    // it instead of making a second one.
    platform::engine::SceneObject& made = platform::engine::SceneObject::Create(kTransitionsPath);
    made.SetParent(&gameObject(), false);
    return made;
}

}  // namespace ui
