/*
 * Turns anchors, offsets and pivots into rectangles by walking from an object up to its outermost
 * canvas and placing each level on the way back down. FrameOf does that walk, and the screen,
 * world and local point queries are built on the Frame it returns: the pivot's place on the
 * screen, the pixels per local unit, and the rectangle around the pivot. A FrameCache handed in by
 * the caller lets several queries share their common parents while nothing changes. The setters
 * here write through Assign, which advances LayoutValueCounter so that layout's change check
 * notices.
 */
#include "platform/ui/layout/RectTransform.h"

#include "platform/engine/scene/SceneJson.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform::ui {

// The pivot stays as it is: with zero offset and zero size delta the edges equal the parent's for
// any pivot.
void RectTransform::SetFullStretch() {
    Assign(_anchorMin, {0.0f, 0.0f});
    Assign(_anchorMax, {1.0f, 1.0f});
    Assign(_anchoredPosition, {0.0f, 0.0f});
    Assign(_sizeDelta, {0.0f, 0.0f});
}

// With a parent from -400 to 400 in x, centred anchors, anchored x 10, size delta 100 and pivot
// 0.5, the edges are -40 and 60. With anchors 0 and 1, anchored x 0 and size delta -20 they are
// -390 and 390, an inset of 10 on each side.
engine::Rect RectTransform::Place(const engine::Rect& parent) const {
    const float anchorLeft = parent.x + parent.width * _anchorMin.x;
    const float anchorBottom = parent.y + parent.height * _anchorMin.y;
    const float anchorRight = parent.x + parent.width * _anchorMax.x;
    const float anchorTop = parent.y + parent.height * _anchorMax.y;
    // The pivot sits at the anchored position from the pivot's point of the
    // anchor rectangle; the size is the anchor rectangle's plus sizeDelta.
    const float left = anchorLeft + _anchoredPosition.x - _sizeDelta.x * _pivot.x;
    const float bottom = anchorBottom + _anchoredPosition.y - _sizeDelta.y * _pivot.y;
    const float right = anchorRight + _anchoredPosition.x + _sizeDelta.x * (1.0f - _pivot.x);
    const float top = anchorTop + _anchoredPosition.y + _sizeDelta.y * (1.0f - _pivot.y);
    return engine::Rect::MinMaxRect(left, bottom, right, top);
}

namespace {

// Canvas::scaleFactor for a canvas with no canvas above it, without its
// walk up to find the outermost one: the frames start at the outermost.
float OutermostCanvasScale(const Canvas& canvas, const engine::Rect& pixels) {
    const CanvasScaler* scaler = canvas.GetComponent<CanvasScaler>();
    if (scaler == nullptr) return 1.0f;
    const float scale = scaler->ScaleFor(pixels.size());
    // The caller divides by this, so a zero, negative, infinite or NaN scale becomes 1.
    return scale > 0.0f && std::isfinite(scale) ? scale : 1.0f;
}

// `canvas` has no canvas above it.
RectTransform::Frame CanvasFrame(const Canvas& canvas) {
    const engine::Rect pixels = canvas.pixelRect();
    const float scale = OutermostCanvasScale(canvas, pixels);
    const engine::Vector2 size{pixels.width / scale, pixels.height / scale};
    // The origin is the middle of the canvas in pixels, and the rectangle is centred on it in
    // layout units. At 1920 x 1080 pixels and scale 2 the rectangle is 960 x 540 and starts at
    // (-480, -270).
    return {pixels.center(), {scale, scale}, {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}};
}

// Moves the frame one level down, from the parent's units to those of `layout`.
void PlaceChild(RectTransform::Frame& frame, const RectTransform& layout) {
    const engine::Rect placed = layout.PlaceIn(frame.rect);
    const engine::Vector2 pivot = layout.pivot();
    const engine::Vector2 pivotPoint{placed.x + placed.width * pivot.x, placed.y + placed.height * pivot.y};
    const engine::Vector3 localScale = layout.gameObject().transform().localScale();
    // Uses the parent's scale, so it must come before the next line multiplies in the object's
    // own. With origin 960, scale 2 and a pivot point at 60 the new origin is 1080. A local scale
    // of 0.5 then shrinks the object around that point without moving it.
    frame.origin = frame.origin + engine::Vector2::Scale(frame.scale, pivotPoint);
    frame.scale = engine::Vector2::Scale(frame.scale, {localScale.x, localScale.y});
    frame.rect = {-placed.width * pivot.x, -placed.height * pivot.y, placed.width, placed.height};
}

// Deeper chains than this go through the recursive form.
constexpr int kMaxDepth = 48;

// Asks the parent first, so the topmost canvas starts the frame and sets `root`. A canvas further
// down finds a frame already there and is placed like any other object.
std::optional<RectTransform::Frame> FrameByRecursion(const engine::SceneObject& object, Canvas*& root) {
    const engine::SceneObject* parent = object.parent();
    std::optional<RectTransform::Frame> frame;
    Canvas* own = object.GetComponent<Canvas>();
    if (parent != nullptr) frame = FrameByRecursion(*parent, root);
    if (!frame) {
        if (own == nullptr) return std::nullopt;
        root = own;
        return CanvasFrame(*own);
    }
    if (const RectTransform* layout = object.GetComponent<RectTransform>()) PlaceChild(*frame, *layout);
    return frame;
}

}  // namespace

const RectTransform::FrameCache::Entry* RectTransform::FrameCache::Find(const engine::SceneObject* object) const {
    std::size_t slot = Slot(object);
    for (int probe = 0; probe < kSize; ++probe, slot = (slot + 1) % kSize) {
        // An empty slot ends the search, which holds because entries are never removed.
        if (_entries[slot].object == nullptr) return nullptr;
        if (_entries[slot].object == object) return &_entries[slot];
    }
    return nullptr;
}

void RectTransform::FrameCache::Add(const Entry& entry) {
    // The limit is 96 of 128 slots. The free ones left over guarantee that the loop below ends.
    if (_count >= kSize * 3 / 4) return;  // full enough: later objects are worked out each time
    // Does not look for an existing entry: FrameOf adds objects that Find has just missed. The
    // object must not be null, as null marks an empty slot.
    std::size_t slot = Slot(entry.object);
    while (_entries[slot].object != nullptr) slot = (slot + 1) % kSize;
    _entries[slot] = entry;
    ++_count;
}

std::size_t RectTransform::FrameCache::Slot(const engine::SceneObject* object) {
    // Drops the low four bits, which alignment tends to make alike, so that neighbouring objects
    // spread over the table. Address 0x1230 gives 291, and slot 35.
    return (reinterpret_cast<std::uintptr_t>(object) >> 4) % kSize;
}

// Empty when neither the object nor anything above it has a canvas. `nearestEnabled` is written in
// that case too.
std::optional<RectTransform::Frame> RectTransform::FrameOf(const engine::SceneObject& object, Canvas** nearestEnabled,
                                                           FrameCache* cache) {
    // Up until the scene root or an object already worked out, asking each
    // object once for its canvas and rect transform; then down, placing.
    // Asked per graphic per ray cast: no allocation, and a cache shared by a
    // cast's graphics works out their common parents once.
    struct Step {
        const engine::SceneObject* object;
        const RectTransform* layout;
        Canvas* canvas;
    };
    Step steps[kMaxDepth];
    int depth = 0;
    const FrameCache::Entry* base = nullptr;
    for (const engine::SceneObject* o = &object; o != nullptr; o = o->parent()) {
        // The entry already covers this object, so `steps` holds what lies below it. If the object
        // asked about is itself cached, the loop down has nothing to do.
        if (cache != nullptr && (base = cache->Find(o)) != nullptr) break;
        // Reached when 48 uncached objects are stored and another remains. Nothing is added to the
        // cache on this path.
        if (depth == kMaxDepth) {
            Canvas* deepRoot = nullptr;
            if (nearestEnabled != nullptr) {
                *nearestEnabled = nullptr;
                // The recursion reports the outermost canvas and not the nearest enabled one, so
                // that needs a walk of its own.
                for (const engine::SceneObject* a = &object; a != nullptr && *nearestEnabled == nullptr; a = a->parent()) {
                    Canvas* c = a->GetComponent<Canvas>();
                    if (c != nullptr && c->enabled()) *nearestEnabled = c;
                }
            }
            return FrameByRecursion(object, deepRoot);
        }
        steps[depth++] = {o, o->GetComponent<RectTransform>(), o->GetComponent<Canvas>()};
    }
    // A cached entry may hold no frame, for an object with no canvas at or above it. The loop then
    // still waits for the first canvas.
    std::optional<Frame> frame = base != nullptr ? base->frame : std::nullopt;
    Canvas* nearest = base != nullptr ? base->nearest : nullptr;
    for (int i = depth - 1; i >= 0; --i) {
        const Step& step = steps[i];
        if (!frame) {
            // The outermost canvas sets the frame; its own rect transform is not read.
            if (step.canvas != nullptr) frame = CanvasFrame(*step.canvas);
        } else if (step.layout != nullptr) {
            PlaceChild(*frame, *step.layout);
        }
        // Overwritten on the way down, so the canvas closest to the object remains. A disabled
        // canvas can start the frame above but is passed over here.
        if (step.canvas != nullptr && step.canvas->enabled()) nearest = step.canvas;
        // Levels without a frame are stored as well, so a later query from a sibling can stop at
        // them.
        if (cache != nullptr) cache->Add({step.object, frame, nearest});
    }
    if (nearestEnabled != nullptr) *nearestEnabled = nearest;
    return frame;
}

engine::Rect RectTransform::PlaceIn(const engine::Rect& parent) const { return Place(parent); }

engine::Rect RectTransform::ScreenRect(const Frame& frame) {
    const engine::Vector2 a = frame.origin + engine::Vector2::Scale(frame.scale, frame.rect.min());
    const engine::Vector2 b = frame.origin + engine::Vector2::Scale(frame.scale, frame.rect.max());
    // A negative scale swaps the corners. Origin 100, scale -1 and a rectangle from -50 to 50 give
    // 150 and 50, which are sorted back to 50 and 150.
    return engine::Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

std::optional<engine::Rect> RectTransform::ScreenRectOf(const engine::SceneObject& object, FrameCache* cache) {
    const std::optional<Frame> frame = FrameOf(object, nullptr, cache);
    if (!frame) return std::nullopt;
    return ScreenRect(*frame);
}

engine::Rect RectTransform::screenRect() const {
    return ScreenRectOf(gameObject()).value_or(engine::Rect{});
}

// Needs a canvas although the units are local, because stretched anchors take their size from the
// parents up to it. On the outermost canvas itself this is the canvas's rectangle, not one made
// from its own anchors.
engine::Rect RectTransform::rect() const {
    const std::optional<Frame> frame = FrameOf(gameObject());
    return frame ? frame->rect : engine::Rect{};
}

bool RectTransform::GetWorldCorners(engine::Vector3 (&corners)[4]) const {
    const std::optional<Frame> frame = FrameOf(gameObject());
    if (!frame) return false;
    const Canvas* canvas = nullptr;
    for (const engine::SceneObject* o = &gameObject(); o != nullptr; o = o->parent()) {
        // Keeps overwriting to end at the outermost canvas, the one that set the frame. A frame
        // was found, so at least one canvas exists and the pointer is set when used below.
        if (const Canvas* found = o->GetComponent<Canvas>()) canvas = found;
    }
    const engine::Rect& r = frame->rect;
    const engine::Vector2 local[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (int i = 0; i < 4; ++i) {
        corners[i] = canvas->ScreenToWorldPoint(frame->origin + engine::Vector2::Scale(frame->scale, local[i]));
    }
    return true;
}

std::optional<engine::Vector2> RectTransform::ScreenToLocalPoint(engine::Vector2 screen) const {
    const std::optional<Frame> frame = FrameOf(gameObject());
    // A zero scale squeezes the rectangle to a line or point, and the division below would have no
    // answer. Otherwise origin 960 and scale 2 turn screen x 1000 into local 20.
    if (!frame || frame->scale.x == 0.0f || frame->scale.y == 0.0f) return std::nullopt;
    const engine::Vector2 d = screen - frame->origin;
    return engine::Vector2{d.x / frame->scale.x, d.y / frame->scale.y};
}

std::optional<engine::Vector2> RectTransform::LocalToScreenPoint(engine::Vector2 local) const {
    const std::optional<Frame> frame = FrameOf(gameObject());
    // Multiplying by zero would work, but refusing it keeps both directions answering for the same
    // objects.
    if (!frame || frame->scale.x == 0.0f || frame->scale.y == 0.0f) return std::nullopt;
    return frame->origin + engine::Vector2::Scale(frame->scale, local);
}

void RectTransform::ReadFields(const nlohmann::json& fields) {
    // Starts from the current value and stores it when ReadField succeeds, so a field that is not
    // read keeps its value and leaves the layout counter still.
    const auto read = [&fields](std::string_view name, engine::Vector2& field) {
        engine::Vector2 value = field;
        if (engine::ReadField(fields, name, value)) Assign(field, value);
    };
    read("anchorMin", _anchorMin);
    read("anchorMax", _anchorMax);
    read("anchoredPosition", _anchoredPosition);
    read("sizeDelta", _sizeDelta);
    read("pivot", _pivot);
}

// The left and bottom edges as Place computes them, without the anchor part.
engine::Vector2 RectTransform::offsetMin() const {
    return _anchoredPosition - engine::Vector2::Scale(_sizeDelta, _pivot);
}

void RectTransform::SetOffsetMin(engine::Vector2 value) {
    // Both offsets depend on size delta and anchored position, so the shift is taken before either
    // is written. From anchored 0, size 100 and pivot 0.5, moving the minimum from -50 to -30
    // gives size 80 and anchored 10. The maximum stays at 10 + 40 = 50.
    const engine::Vector2 shift = value - offsetMin();
    Assign(_sizeDelta, _sizeDelta - shift);
    Assign(_anchoredPosition, _anchoredPosition + engine::Vector2::Scale(shift, engine::Vector2{1.0f, 1.0f} - _pivot));
}

engine::Vector2 RectTransform::offsetMax() const {
    return _anchoredPosition + engine::Vector2::Scale(_sizeDelta, engine::Vector2{1.0f, 1.0f} - _pivot);
}

void RectTransform::SetOffsetMax(engine::Vector2 value) {
    const engine::Vector2 shift = value - offsetMax();
    Assign(_sizeDelta, _sizeDelta + shift);
    // The mirror of SetOffsetMin: the pivot's share of the shift holds the lower-left corner
    // still. From the same start, moving the maximum from 50 to 70 gives size 120 and anchored 10,
    // and the minimum stays at 10 - 60 = -50.
    Assign(_anchoredPosition, _anchoredPosition + engine::Vector2::Scale(shift, _pivot));
}

}  // namespace platform::ui
