/*
 * Scrolls a content rectangle inside a view by changing its anchored position, and reports where
 * it stands as a normalised value. Measure yields both rectangles in screen pixels plus the pixels
 * per content unit, and CalculateOffset turns them into the way back into bounds; drags, the wheel
 * and LateUpdate build on those two. Pointer events move the content at once, while LateUpdate
 * springs, coasts or samples the drag's speed. The handlers and LateUpdate share _velocity,
 * _dragging and _scrolling, and LateUpdate ends by storing the position its next speed sample
 * starts from.
 */
#include "platform/ui/layout/ScrollRect.h"

#include "platform/engine/host/Time.h"
#include "platform/engine/objects/FieldEnum.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

// The names a document may use for movementType, paired with the enum's numbers. A new
// MovementType value needs an entry here with the same number.
template <>
struct platform::engine::FieldEnum<platform::ui::MovementType> {
    static constexpr FieldEnumMember kMembers[] = {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}};
    static constexpr std::span<const FieldEnumMember> Members{kMembers};
};

namespace platform::ui {

namespace {

// Offsets below this many pixels count as in place.
constexpr float kPixelSlack = 0.001f;

float& At(engine::Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const engine::Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Min(const engine::Rect& r, int axis) { return axis == 0 ? r.xMin() : r.yMin(); }
float Max(const engine::Rect& r, int axis) { return axis == 0 ? r.xMax() : r.yMax(); }
float Size(const engine::Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// How far a drag past the end shows: less and less of the pull, never more
// than the view's size.
float RubberDelta(float overStretching, float viewSize) {
    // The negated test also catches a NaN size, and it keeps the division below from a zero
    // divisor.
    if (!(viewSize > 0.0f)) return 0.0f;
    // With a view of 200 and a pull of 100, 100 * 0.55 / 200 + 1 is 1.275, and (1 - 1 / 1.275) *
    // 200 shows about 43. The curve works on the pull's size, so its sign is put back at the end.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` over about `smoothTime`
// seconds; `velocity` carries from frame to frame.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // An elasticity of 0 is allowed; the floor keeps omega finite, and the spring then arrives
    // practically at once.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x). It stays between 0 and 1 however long the frame, so a large deltaTime
    // cannot throw the spring outwards.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Moving from 10 to 0, an output of -1 makes both sides false, so they match and the value
    // lands on 0.
    if ((target - current > 0.0f) == (output > target)) {  // overshot: stop there
        output = target;
        velocity = 0.0f;
    }
    return output;
}

}  // namespace

void ScrollRect::SetDecelerationRate(float rate) { _decelerationRate = std::clamp(rate, 0.0f, 1.0f); }

const engine::SceneObject& ScrollRect::ViewObject() const {
    const RectTransform* view = _viewport.Get();
    return view != nullptr ? view->gameObject() : gameObject();
}

// A returned value proves that the content exists, so callers dereference _content after it
// without another test.
std::optional<ScrollRect::Bounds> ScrollRect::Measure() const {
    const RectTransform* content = _content.Get();
    if (content == nullptr || content->IsBeingDestroyed()) return std::nullopt;
    const engine::SceneObject* parent = content->gameObject().parent();
    if (parent == nullptr) return std::nullopt;
    const std::optional<engine::Rect> view = RectTransform::ScreenRectOf(ViewObject());
    const std::optional<RectTransform::Frame> own = RectTransform::FrameOf(content->gameObject());
    const std::optional<RectTransform::Frame> placing = RectTransform::FrameOf(*parent);
    if (!view || !own || !placing) return std::nullopt;
    // Anchored positions are in the parent's units, so the parent's scale converts them to pixels,
    // not the content's own.
    const engine::Vector2 unit{std::fabs(placing->scale.x), std::fabs(placing->scale.y)};
    // Callers divide by unit, so a scale of zero gives no bounds at all.
    if (!(unit.x > 0.0f) || !(unit.y > 0.0f)) return std::nullopt;
    Bounds bounds{*view, RectTransform::ScreenRect(*own), unit};
    // A content smaller than the view counts as the view's size, placed by
    // its pivot: that is where it rests.
    const engine::Vector2 pivot = content->pivot();
    engine::Rect& c = bounds.content;
    // For a view of 100, a content of 60 and a pivot of 0.5, x moves by 40 * 0.5 = 20 and the
    // width becomes 100, which splits the spare room evenly.
    if (c.width < view->width) {
        c.x -= (view->width - c.width) * pivot.x;
        c.width = view->width;
    }
    if (c.height < view->height) {
        c.y -= (view->height - c.height) * pivot.y;
        c.height = view->height;
    }
    return bounds;
}

engine::Vector2 ScrollRect::CalculateOffset(const Bounds& bounds, engine::Vector2 delta) const {
    engine::Vector2 offset;
    if (_movementType == MovementType::Unrestricted) return offset;
    const bool scrolls[2] = {_horizontal, _vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls[axis]) continue;
        // delta is in content units and the rectangles are in pixels. The bounds must have been
        // measured at the position that delta starts from.
        const float shift = At(delta, axis) * At(bounds.unit, axis);
        // A negative toMin is a gap at the low end, a positive toMax one at the high end. View
        // 0..100 and content 30..230 give toMin -30 and toMax -130: only the low end is off, and
        // the content goes back 30 pixels.
        const float toMin = Min(bounds.view, axis) - (Min(bounds.content, axis) + shift);
        const float toMax = Max(bounds.view, axis) - (Max(bounds.content, axis) + shift);
        float pixels = 0.0f;
        // Across, the left end wins when both are off; up and down, the top.
        if (axis == 0) {
            if (toMin < -kPixelSlack) pixels = toMin;
            else if (toMax > kPixelSlack) pixels = toMax;
        } else {
            if (toMax > kPixelSlack) pixels = toMax;
            else if (toMin < -kPixelSlack) pixels = toMin;
        }
        At(offset, axis) = pixels / At(bounds.unit, axis);
    }
    return offset;
}

float ScrollRect::NormalizedPosition(int axis) const {
    const std::optional<Bounds> bounds = Measure();
    if (!bounds) return _setPosition[axis];
    const float hidden = Size(bounds->content, axis) - Size(bounds->view, axis);
    if (hidden <= kPixelSlack) return _setPosition[axis];
    // A content of 300 in a view of 100 hides 200; with its low end 50 pixels before the view's,
    // the result is 0.25. It is not clamped, so a content pulled past an end reads below 0 or
    // above 1.
    return (Min(bounds->view, axis) - Min(bounds->content, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(engine::Vector2 value) {
    // Each axis notifies by itself, so listeners are called twice, the first time with the new x
    // and the old y.
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    // std::clamp would let a NaN through into the content's position, so NaN becomes 0.
    value = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    _setPosition[axis] = value;
    At(_velocity, axis) = 0.0f;
    if (const std::optional<Bounds> bounds = Measure()) {
        const float hidden = Size(bounds->content, axis) - Size(bounds->view, axis);
        if (hidden > kPixelSlack) {
            // The inverse of NormalizedPosition: 0.25 with 200 hidden and the view starting at 0
            // wants the content to start at -50. The position is then written directly, because
            // SetContentAnchoredPosition would hold a disabled axis still.
            const float wantedMin = Min(bounds->view, axis) - value * hidden;
            const float shift = (wantedMin - Min(bounds->content, axis)) / At(bounds->unit, axis);
            RectTransform& content = *_content.Get();
            engine::Vector2 position = content.anchoredPosition();
            At(position, axis) += shift;
            content.SetAnchoredPosition(position);
        }
    }
    // Raised even when there was nothing to measure; listeners then receive the kept _setPosition
    // value.
    RaiseValueChanged();
}

void ScrollRect::SetContentAnchoredPosition(engine::Vector2 position) {
    RectTransform* content = _content.Get();
    if (content == nullptr) return;
    const engine::Vector2 now = content->anchoredPosition();
    // A disabled axis keeps its present value, so callers may pass both components. If nothing
    // changes after that, no listener is called.
    if (!_horizontal) position.x = now.x;
    if (!_vertical) position.y = now.y;
    if (position.x == now.x && position.y == now.y) return;
    content->SetAnchoredPosition(position);
    RaiseValueChanged();
}

void ScrollRect::RaiseValueChanged() {
    if (!_onValueChanged->MayHaveCallbacks()) return;
    _onValueChanged->Invoke(_vertical && !_horizontal ? NormalizedPosition(1) : NormalizedPosition(0));
}

void ScrollRect::OnEnable() {
    // The content may have moved while this was disabled; starting from its place now keeps that
    // jump out of the next drag's velocity.
    if (const RectTransform* content = _content.Get()) _previousPosition = content->anchoredPosition();
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _scrolling = false;
    _velocity = {};
}

// Only the velocity goes. An Elastic content past its end still springs back while the pointer is
// down but not yet dragging, as LateUpdate also acts on a non-zero offset.
void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) { _velocity = {}; }

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
    // One pointer owns the drag; a second one is ignored until the first ends it.
    if (!isActiveAndEnabled() || _dragging) return;
    const RectTransform* content = _content.Get();
    if (content == nullptr) return;
    _dragging = true;
    _dragPointer = eventData.pointerId;
    // Both starts are taken together, and OnDrag adds the whole motion since then to them, so
    // rounding does not pile up from event to event.
    _pointerStart = eventData.position;
    _contentStart = content->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    if (!_dragging || eventData.pointerId != _dragPointer || !isActiveAndEnabled()) return;
    const std::optional<Bounds> bounds = Measure();
    if (!bounds) return;
    const engine::Vector2 moved = eventData.position - _pointerStart;
    engine::Vector2 position = _contentStart + engine::Vector2{moved.x / bounds->unit.x, moved.y / bounds->unit.y};
    // The bounds belong to the content's current place, so the delta is taken from there and not
    // from _contentStart.
    const engine::Vector2 offset = CalculateOffset(*bounds, position - _content.Get()->anchoredPosition());
    // This puts the content exactly at its end, and the elastic step lets part of the pull back
    // out. Pulled 100 too far in a view of 200 units, the offset is -100 and the content ends up
    // about 43 past the end.
    position += offset;
    if (_movementType == MovementType::Elastic) {
        // Past an end the content follows less and less of the pull.
        for (int axis = 0; axis < 2; ++axis) {
            if (At(offset, axis) == 0.0f) continue;
            At(position, axis) -= RubberDelta(At(offset, axis), Size(bounds->view, axis) / At(bounds->unit, axis));
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& eventData) {
    if (eventData.pointerId == _dragPointer) _dragging = false;
}

void ScrollRect::OnScroll(const PointerEventData& eventData) {
    if (!isActiveAndEnabled() || _content.Get() == nullptr) return;
    const std::optional<Bounds> bounds = Measure();
    if (!bounds) return;
    engine::Vector2 delta = eventData.scrollDelta;
    delta.y = -delta.y;  // away from the player shows what is above
    if (_vertical && !_horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (_horizontal && !_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    const engine::Vector2 now = _content.Get()->anchoredPosition();
    engine::Vector2 position = now + delta * _scrollSensitivity;
    // Elastic may go past its end here; LateUpdate springs it back, more softly because of
    // _scrolling.
    if (_movementType == MovementType::Clamped) position += CalculateOffset(*bounds, position - now);
    SetContentAnchoredPosition(position);
    _scrolling = true;
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.Get();
    if (content == nullptr) return;
    const float deltaTime = engine::Time::unscaledDeltaTime();
    const std::optional<Bounds> bounds = Measure();
    // The drag's speed is divided by deltaTime below, so a frame of zero length is left out.
    if (bounds && deltaTime > 0.0f) {
        const engine::Vector2 now = content->anchoredPosition();
        const engine::Vector2 offset = CalculateOffset(*bounds, {});
        if (!_dragging && (offset != engine::Vector2{} || _velocity != engine::Vector2{})) {
            engine::Vector2 position = now;
            for (int axis = 0; axis < 2; ++axis) {
                float& speed = At(_velocity, axis);
                if (_movementType == MovementType::Elastic && At(offset, axis) != 0.0f) {
                    // Back into its bounds by the spring.
                    const float smoothTime = _scrolling ? _elasticity * 3.0f : _elasticity;
                    // The target is worked out anew each frame as the present position plus the
                    // way back. After a wheel step an elasticity of 0.1 acts as 0.3 seconds.
                    At(position, axis) = SmoothDamp(At(now, axis), At(now, axis) + At(offset, axis), speed, smoothTime,
                                                    deltaTime);
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                } else if (_inertia) {
                    // The power makes the speed kept independent of the frame rate: at 0.135, two
                    // frames of 0.25 seconds keep as much as one of 0.5, about 0.37.
                    speed *= std::pow(_decelerationRate, deltaTime);
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                    At(position, axis) += speed * deltaTime;
                } else {
                    speed = 0.0f;
                }
            }
            if (_movementType == MovementType::Clamped) {
                // This also brings back, in one step, a content that lies out of bounds without
                // any velocity.
                const engine::Vector2 back = CalculateOffset(*bounds, position - now);
                position += back;
                // Stopped at an end: nothing is left to coast.
                if (back.x != 0.0f) _velocity.x = 0.0f;
                if (back.y != 0.0f) _velocity.y = 0.0f;
            }
            SetContentAnchoredPosition(position);
        }
        if (_dragging && _inertia) {
            // The drag's velocity, smoothed over the last frames.
            const engine::Vector2 moved = content->anchoredPosition() - _previousPosition;
            // At 0.02 seconds a frame the newest speed counts for 0.2, so one jerky frame before
            // the release does not decide the coast, and holding still lets the speed fade.
            _velocity = engine::Vector2::Lerp(_velocity, moved / deltaTime, deltaTime * 10.0f);
        }
    }
    // Stored after this frame's moves, and also when nothing could be measured, so the next
    // difference spans one frame.
    _previousPosition = content->anchoredPosition();
    _scrolling = false;
}

void ScrollRect::DescribeFields(engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("content", _content);
    fields.Field("viewport", _viewport);
    fields.Field("horizontal", _horizontal);
    fields.Field("vertical", _vertical);
    fields.Field("movementType", _movementType);
    // The ranges given here and for decelerationRate repeat the limits their setters keep.
    fields.Field("elasticity", _elasticity, engine::FieldRange{0, std::numeric_limits<double>::infinity()});
    fields.Field("inertia", _inertia);
    fields.Field("decelerationRate", _decelerationRate, engine::FieldRange{0, 1});
    fields.Field("scrollSensitivity", _scrollSensitivity);
}

}  // namespace platform::ui
