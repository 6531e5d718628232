#pragma once
// A scroll view: it moves its `content` rectangle inside its `viewport`
// (its own object's rectangle when unset) along the enabled axes, by a
// pointer's drag, the inertia after it, the mouse wheel, or code setting a
// normalised position. Put a RectMask2D on the viewport so rows outside it
// neither show nor take clicks.
//
// Positions: the content's anchored position (units of the content's
// parent) is what moves. Normalised positions run 0..1 on each axis:
// horizontal 0 = the content's left end in view, 1 = its right end;
// vertical 1 = the top of the content in view, 0 = its bottom. Setting one
// (clamped to 0..1) places the content there, stops the movement on that
// axis and works even on an axis that does not scroll. While the content
// fits the viewport on an axis there is nothing to place: that axis reads
// back the value last set.
//
// Drags (StandaloneInputModule.h): a press on the view or on anything below
// it (a row button) that moves the event system's drag threshold begins a
// drag; the content then follows the pointer's motion since that moment.
// A press stops the inertia at once. movementType: Unrestricted lets the
// content go anywhere; Elastic (the default) lets a drag pull it past its
// ends with growing resistance and springs it back over `elasticity`
// seconds; Clamped keeps it within its bounds (a content smaller than the
// viewport stays where its pivot puts it). After the release, with
// `inertia`, the content goes on at the drag's last velocity (content units
// a second), which keeps `decelerationRate` of itself each second (0.135:
// about a seventh left after one second) and stops below one unit a second
// or at a clamped end. The wheel moves the content `scrollSensitivity`
// units a step (y > 0, away from the player: towards the top of the
// content); a vertical-only view takes horizontal steps too.
//
// Frames: the input module's events arrive in the Update phase; LateUpdate
// springs and coasts by the host's unscaled frame delta (a paused game's
// menu still scrolls), so a run of frames gives the same positions every
// time. Nothing is allocated per frame.
//
// onValueChanged(float): raised each time the scroll view moves the
// content (drag, inertia, spring, wheel) and on every set of a normalised
// position, with the normalised position along the view's axis: the
// vertical one for a vertical-only view, else the horizontal one. Read
// normalizedPosition() in the listener for both axes.
//
// Document fields: "content", "viewport" (scene paths to RectTransforms),
// "horizontal" (true), "vertical" (false), "movementType" ("Unrestricted",
// "Elastic", "Clamped"), "elasticity" (0.1), "inertia" (true),
// "decelerationRate" (0.135), "scrollSensitivity" (1).

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Rect.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/ui/events/IBeginDragHandler.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IEndDragHandler.h"
#include "platform/ui/events/IInitializePotentialDragHandler.h"
#include "platform/ui/events/IScrollHandler.h"
#include "platform/ui/layout/RectTransform.h"

#include <memory>
#include <optional>

namespace platform::engine {
class FieldVisitor;
class SceneObject;
}  // namespace platform::engine

namespace platform::ui {

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public engine::Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    RectTransform* content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    // The viewport set, nullptr when unset (the view's own rectangle is used).
    RectTransform* viewport() const { return _viewport.Get(); }
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }

    bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    MovementType movementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    float elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds < 0.0f ? 0.0f : seconds; }
    bool inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    float decelerationRate() const { return _decelerationRate; }
    // Clamped to 0..1 (0 stops at once, 1 never slows).
    void SetDecelerationRate(float rate);
    float scrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float units) { _scrollSensitivity = units; }

    // Content units a second on each axis.
    engine::Vector2 velocity() const { return _velocity; }
    void SetVelocity(engine::Vector2 velocity) { _velocity = velocity; }
    // Drops the velocity: inertia and the spring stop where the content is.
    void StopMovement() { _velocity = {}; }

    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    engine::Vector2 normalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }
    void SetNormalizedPosition(engine::Vector2 value);

    engine::CallbackList<float>& onValueChanged() { return *_onValueChanged; }

    void OnInitializePotentialDrag(const PointerEventData& eventData) override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    void OnScroll(const PointerEventData& eventData) override;

    void DescribeFields(engine::FieldVisitor& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // The viewport and the (expanded) content in screen pixels, and how many
    // pixels one unit of the content's anchored position is on each axis.
    struct Bounds {
        engine::Rect view;
        engine::Rect content;
        engine::Vector2 unit;
    };
    std::optional<Bounds> Measure() const;
    const engine::SceneObject& ViewObject() const;
    // How far (content units) the content must move back into its bounds
    // after moving by `delta` (content units); zero when Unrestricted.
    engine::Vector2 CalculateOffset(const Bounds& bounds, engine::Vector2 delta) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    // Moves the content along the enabled axes and tells the listeners.
    void SetContentAnchoredPosition(engine::Vector2 position);
    void RaiseValueChanged();

    engine::ObjectRef<RectTransform> _content;
    engine::ObjectRef<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = false;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 1.0f;

    engine::Vector2 _velocity;
    float _setPosition[2] = {0.0f, 0.0f};  // read back while the content fits
    bool _dragging = false;
    int _dragPointer = 0;
    bool _scrolling = false;  // the wheel moved it this frame: a softer spring
    engine::Vector2 _pointerStart;
    engine::Vector2 _contentStart;
    engine::Vector2 _previousPosition;
    std::unique_ptr<engine::CallbackList<float>> _onValueChanged =
        std::make_unique<engine::CallbackList<float>>("ScrollRect.onValueChanged");
};

}  // namespace platform::ui
