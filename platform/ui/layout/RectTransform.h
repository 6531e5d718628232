#pragma once
// The interface layout of an object below a canvas: the anchors pick a part
// of the parent's rectangle (0..1 on each axis), and the anchored position
// and size delta place the object's rectangle relative to them around its
// pivot, as the engine's rect transforms do. Units are the root canvas's
// layout units (Canvas::scaleFactor pixels each); the scene Transform's
// local scale (x, y) scales the object and everything below it about its
// pivot (a pressed button shrinks, and so does where it is hit). Rotation
// and the Transform's position are not read. An object under a canvas
// without a RectTransform takes its parent's rectangle whole (a full-screen
// fader needs none); a root canvas's rectangle is its pixelRect, measured in
// its layout units, centred.

#include "platform/engine/objects/Component.h"
#include "platform/engine/transform/Rect.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/ui/layout/LayoutValueCounter.h"

#include <cstddef>
#include <optional>

namespace platform::engine {
class SceneObject;
}

namespace platform::ui {

class Canvas;

class RectTransform : public engine::Component {
public:
    class FrameCache;

    engine::Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(engine::Vector2 value) { Assign(_anchorMin, value); }
    engine::Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(engine::Vector2 value) { Assign(_anchorMax, value); }
    engine::Vector2 anchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(engine::Vector2 value) { Assign(_anchoredPosition, value); }
    engine::Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(engine::Vector2 value) { Assign(_sizeDelta, value); }
    engine::Vector2 pivot() const { return _pivot; }
    void SetPivot(engine::Vector2 value) { Assign(_pivot, value); }
    // The lower-left and upper-right corners relative to the anchors' corners.
    // Setting one moves that corner alone (size delta and anchored position
    // follow), as a squeezed button needs.
    engine::Vector2 offsetMin() const;
    void SetOffsetMin(engine::Vector2 value);
    engine::Vector2 offsetMax() const;
    void SetOffsetMax(engine::Vector2 value);
    // Stretches over the whole parent rectangle.
    void SetFullStretch();

    // The object's own rectangle in its layout units, relative to its pivot
    // (as a parent's rectangle its children are placed in).
    engine::Rect rect() const;

    // This object's rectangle in screen pixels (empty when no canvas is above).
    engine::Rect screenRect() const;
    // The screen rectangle of any object at or below a canvas; none when no
    // canvas is above it.
    static std::optional<engine::Rect> ScreenRectOf(const engine::SceneObject& object, FrameCache* cache = nullptr);
    // The four corners in world space (bottom left, top left, top right,
    // bottom right): screen pixels on an overlay canvas, planeDistance in
    // front of the camera on a camera canvas. False (corners untouched) when
    // no canvas is above.
    bool GetWorldCorners(engine::Vector3 (&corners)[4]) const;

    // Between the screen and this rectangle's local units (relative to its
    // pivot, unscaled); none when no canvas is above or a scale is 0.
    std::optional<engine::Vector2> ScreenToLocalPoint(engine::Vector2 screen) const;
    std::optional<engine::Vector2> LocalToScreenPoint(engine::Vector2 local) const;

    // "anchorMin", "anchorMax", "anchoredPosition", "sizeDelta", "pivot": [x, y].
    void ReadFields(const nlohmann::json& fields) override;

    // Where an object's local units land on the screen: screen = origin +
    // scale * local, and the object's rectangle in those units.
    struct Frame {
        engine::Vector2 origin;
        engine::Vector2 scale;
        engine::Rect rect;
    };
    // Frames of objects already worked out, for many questions asked at one
    // moment (a ray cast over all graphics); stale once anything changes, so
    // keep one only for the span of such a pass. Fixed storage: no allocation.
    class FrameCache {
    public:
        struct Entry {
            const engine::SceneObject* object = nullptr;
            std::optional<Frame> frame;
            Canvas* nearest = nullptr;
        };
        const Entry* Find(const engine::SceneObject* object) const;
        void Add(const Entry& entry);

    private:
        static constexpr int kSize = 128;
        static std::size_t Slot(const engine::SceneObject* object);
        Entry _entries[kSize];
        int _count = 0;
    };
    // `nearestEnabled`, when given, receives the nearest enabled canvas at or
    // above the object (nullptr when none), found on the same walk.
    static std::optional<Frame> FrameOf(const engine::SceneObject& object, Canvas** nearestEnabled = nullptr,
                                        FrameCache* cache = nullptr);
    // A frame's rectangle in screen pixels.
    static engine::Rect ScreenRect(const Frame& frame);
    // This object's rectangle placed in a parent rectangle (same units).
    engine::Rect PlaceIn(const engine::Rect& parent) const;

private:
    engine::Rect Place(const engine::Rect& parent) const;
    // Every write of a value goes through here: layout's check trusts
    // LayoutValueCounter to move with them.
    static void Assign(engine::Vector2& field, engine::Vector2 value) {
        if (field.x != value.x || field.y != value.y) LayoutValueCounter::Advance();
        field = value;
    }

    engine::Vector2 _anchorMin{0.5f, 0.5f};
    engine::Vector2 _anchorMax{0.5f, 0.5f};
    engine::Vector2 _anchoredPosition{0.0f, 0.0f};
    engine::Vector2 _sizeDelta{100.0f, 100.0f};
    engine::Vector2 _pivot{0.5f, 0.5f};
};

}  // namespace platform::ui
