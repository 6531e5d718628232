#pragma once
// What the three interface canvases (the level HUD, the global overlay and
// the menu sub-canvas) answer for layout.

#include "platform/engine/transform/Vector2.h"

namespace platform::ui {
class Canvas;
}

namespace ui {

class ICanvas {
public:
    virtual ~ICanvas() = default;
    // The canvas rectangle's size in layout units, as its scaler makes it
    // (with the default height match, the reference height tall and as wide
    // as the screen's aspect allows).
    virtual platform::engine::Vector2 GetCanvasSize() const = 0;
    // The canvas rectangle's scale: screen pixels per layout unit on each axis.
    virtual platform::engine::Vector2 GetCanvasScale() const = 0;

    // The two answers for a canvas component.
    static platform::engine::Vector2 CanvasSizeOf(const platform::ui::Canvas& canvas);
    static platform::engine::Vector2 CanvasScaleOf(const platform::ui::Canvas& canvas);
};

}  // namespace ui
