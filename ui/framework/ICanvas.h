#pragma once
// What the three interface canvases (the level HUD, the global overlay and
// the menu sub-canvas) answer for layout.

#include "platform/engine/transform/Vector2.h"

namespace ui {

class ICanvas {
public:
    virtual ~ICanvas() = default;
    // The canvas rectangle's size scaled so that its height is the scaler's
    // reference height (the width follows the screen's aspect).
    virtual platform::engine::Vector2 GetCanvasSize() const = 0;
    // The x and y of the canvas rectangle's local scale.
    virtual platform::engine::Vector2 GetCanvasScale() const = 0;

    // size / (size.y / reference.y); the size itself when either height is not above 0.
    static platform::engine::Vector2 SizeInReferenceUnits(platform::engine::Vector2 size,
                                                         platform::engine::Vector2 reference) {
        if (!(size.y > 0.0f) || !(reference.y > 0.0f)) return size;
        const float k = size.y / reference.y;
        return {size.x / k, size.y / k};
    }
};

}  // namespace ui
