/*
 * Puts the object's canvas into overlay mode and answers size and scale queries from it. Construct
 * takes the references once, and the queries look the canvas up through its weak reference each
 * time, so they still answer after it is destroyed.
 */
#include "ui/framework/canvases/UISubCanvas.h"

#include "app/cameras/InterfaceCamera.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/layout/RectTransform.h"

namespace ui {

void UISubCanvas::Construct(app::InterfaceCamera* camera) {
    _camera = camera;
    _canvas = gameObject().GetComponent<platform::ui::Canvas>();
    _rectTransform = gameObject().GetComponent<platform::ui::RectTransform>();
    _canvasScaler = gameObject().GetComponent<platform::ui::CanvasScaler>();
    if (platform::ui::Canvas* canvas = _canvas.Get()) canvas->SetRenderMode(platform::ui::RenderMode::ScreenSpaceOverlay);
}

// Before Construct, or once the canvas is gone, this gives a default vector.
platform::engine::Vector2 UISubCanvas::GetCanvasSize() const {
    const platform::ui::Canvas* canvas = _canvas.Get();
    return canvas != nullptr ? CanvasSizeOf(*canvas) : platform::engine::Vector2{};
}

// The fallback is a scale of 1 on both axes, which leaves scaled values unchanged.
platform::engine::Vector2 UISubCanvas::GetCanvasScale() const {
    const platform::ui::Canvas* canvas = _canvas.Get();
    return canvas != nullptr ? CanvasScaleOf(*canvas) : platform::engine::Vector2{1.0f, 1.0f};
}

}  // namespace ui
