#include "ui/framework/canvases/ICanvas.h"

#include "platform/ui/canvas/Canvas.h"

namespace ui {

platform::engine::Vector2 ICanvas::CanvasSizeOf(const platform::ui::Canvas& canvas) {
    // A root canvas's rectangle is its pixel rectangle in layout units.
    const platform::engine::Vector2 pixels = canvas.pixelRect().size();
    const float scale = canvas.scaleFactor();
    return {pixels.x / scale, pixels.y / scale};
}

platform::engine::Vector2 ICanvas::CanvasScaleOf(const platform::ui::Canvas& canvas) {
    const float scale = canvas.scaleFactor();
    return {scale, scale};
}

}  // namespace ui
