#pragma once
// The interface layout of an object below a canvas, in screen pixels: the
// anchors pick a part of the parent's rectangle (0..1 on each axis), and the
// anchored position and size delta place the object's rectangle relative to
// them around its pivot, as the engine's rect transforms do. An object under
// a canvas without a RectTransform takes its parent's rectangle whole (a
// full-screen fader needs none); a canvas's own rectangle is its pixelRect.
// The scene Transform is not read: interface rectangles come from here only.

#include "platform/engine/objects/Component.h"
#include "platform/engine/transform/Rect.h"
#include "platform/engine/transform/Vector2.h"

#include <optional>

namespace platform::engine {
class SceneObject;
}

namespace platform::ui {

class RectTransform : public engine::Component {
public:
    engine::Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(engine::Vector2 value) { _anchorMin = value; }
    engine::Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(engine::Vector2 value) { _anchorMax = value; }
    engine::Vector2 anchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(engine::Vector2 value) { _anchoredPosition = value; }
    engine::Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(engine::Vector2 value) { _sizeDelta = value; }
    engine::Vector2 pivot() const { return _pivot; }
    void SetPivot(engine::Vector2 value) { _pivot = value; }
    // The lower-left and upper-right corners relative to the anchors' corners.
    // Setting one moves that corner alone (size delta and anchored position
    // follow), as a squeezed button needs.
    engine::Vector2 offsetMin() const;
    void SetOffsetMin(engine::Vector2 value);
    engine::Vector2 offsetMax() const;
    void SetOffsetMax(engine::Vector2 value);
    // Stretches over the whole parent rectangle.
    void SetFullStretch();

    // This object's rectangle in screen pixels.
    engine::Rect screenRect() const;
    // The screen rectangle of any object at or below a canvas; none when no
    // canvas is above it.
    static std::optional<engine::Rect> ScreenRectOf(const engine::SceneObject& object);

    // "anchorMin", "anchorMax", "anchoredPosition", "sizeDelta", "pivot": [x, y].
    void ReadFields(const nlohmann::json& fields) override;

private:
    engine::Rect Place(const engine::Rect& parent) const;

    engine::Vector2 _anchorMin{0.5f, 0.5f};
    engine::Vector2 _anchorMax{0.5f, 0.5f};
    engine::Vector2 _anchoredPosition{0.0f, 0.0f};
    engine::Vector2 _sizeDelta{100.0f, 100.0f};
    engine::Vector2 _pivot{0.5f, 0.5f};
};

}  // namespace platform::ui
