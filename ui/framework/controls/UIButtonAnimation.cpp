/*
 * Tweens a rectangle between a rest state and a pressed state. Awake computes both ends for the
 * chosen type, pointer events make DoAnimation run towards one of them, and OnDisable writes the
 * rest values back directly. Awake, DoAnimation and OnDisable each switch over the type, so a new
 * type needs a case in all three or it throws. A missing target turns all of them into no-ops.
 */
#include "ui/framework/controls/UIButtonAnimation.h"

#include "core/runtime/Exceptions.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/layout/RectTransform.h"

#include <string>

namespace ui {

namespace {

std::string TypeText(UIButtonAnimationType type) { return std::to_string(static_cast<int>(type)); }

// Drops z, since anchored positions have two axes while the stored move values have three.
platform::engine::Vector2 Xy(const platform::engine::Vector3& v) { return {v.x, v.y}; }

}  // namespace

void UIButtonAnimation::Awake() {
    // A target set in the fields wins; otherwise the object's own rectangle is animated.
    if (_targetTransform == nullptr) _targetTransform = gameObject().GetComponent<platform::ui::RectTransform>();
    if (_targetTransform == nullptr) return;
    switch (_animationType) {
        case UIButtonAnimationType::None:
            break;
        case UIButtonAnimationType::Scale:
            _defaultLocalScale = _targetTransform->transform().localScale();
            // The factor is relative to the rest scale: with the default 0.95, a rest scale of 1
            // is pressed to 0.95 and one of 2 to 1.9.
            _targetLocalScale = _defaultLocalScale * _scale;
            break;
        case UIButtonAnimationType::Move: {
            const platform::engine::Vector2 at = _targetTransform->anchoredPosition();
            _defaultLocalPosition = {at.x, at.y, 0.0f};
            // The offset is added to the rest position: (10, 20) with an offset of (0, -5) is
            // pressed to (10, 15).
            _targetLocalPosition = _defaultLocalPosition + _moveOffset;
            break;
        }
        case UIButtonAnimationType::Squeeze:
            _defaultOffsetMin = _targetTransform->offsetMin();
            _defaultOffsetMax = _targetTransform->offsetMax();
            // Each corner has its own offset. From rest corners of (0, 0), a left-bottom offset of
            // (4, 4) and a right-top offset of (-4, -4) pull every edge in by 4; opposite signs
            // would grow the rectangle.
            _targetOffsetMin = _defaultOffsetMin + _squeezeOffsetLeftBottom;
            _targetOffsetMax = _defaultOffsetMax + _squeezeOffsetRightTop;
            break;
        // None is a valid choice that does nothing; only a value outside the enum ends here.
        default:
            throw core::InvalidOperationException("[UIButtonAnimation] Empty Initialize() for type " +
                                                  TypeText(_animationType));
    }
}

void UIButtonAnimation::OnPointerDown(const platform::ui::PointerEventData&) { DoAnimation(true); }

void UIButtonAnimation::OnPointerUp(const platform::ui::PointerEventData&) { DoAnimation(false); }

// Both directions share this code: down picks the pressed values and the press ease, otherwise the
// rest values and the release ease.
void UIButtonAnimation::DoAnimation(bool down) {
    // Finishes the running sequence first, so two never drive the same rectangle and the new one
    // starts from a settled value. With the default 0.1 duration, a release after 0.04 jumps to
    // the pressed scale of 0.95 and then eases back to 1.
    if (_animationSequence.IsActive()) _animationSequence.Complete(/*withCallbacks=*/true);
    if (_targetTransform == nullptr) return;
    platform::ui::RectTransform& rect = *_targetTransform;
    platform::tween::Sequence sequence;
    switch (_animationType) {
        case UIButtonAnimationType::None:
            // Leaves before a sequence is created, so there is nothing to ease or store.
            return;
        case UIButtonAnimationType::Scale:
            sequence = platform::tween::Tween::Sequence().Append(
                platform::tween::DOScale(rect.transform(), down ? _targetLocalScale : _defaultLocalScale, _duration)
                    .SetEase(platform::tween::Ease::Linear));
            break;
        case UIButtonAnimationType::Move:
            sequence = platform::tween::Tween::Sequence().Append(
                platform::tween::DOAnchorPos(rect, Xy(down ? _targetLocalPosition : _defaultLocalPosition), _duration,
                                             /*snapping=*/false)
                    .SetEase(platform::tween::Ease::Linear));
            break;
        case UIButtonAnimationType::Squeeze:
            // Join runs the second corner alongside the first, so the squeeze takes one _duration;
            // appending it would take two and move the corners one after the other.
            sequence = platform::tween::Tween::Sequence()
                           .Append(platform::tween::DOOffsetMin(rect, down ? _targetOffsetMin : _defaultOffsetMin, _duration)
                                       .SetEase(platform::tween::Ease::Linear))
                           .Join(platform::tween::DOOffsetMax(rect, down ? _targetOffsetMax : _defaultOffsetMax, _duration)
                                     .SetEase(platform::tween::Ease::Linear));
            break;
        default:
            throw core::InvalidOperationException("[UIButtonAnimation] Empty DoAnimation() for type " +
                                                  TypeText(_animationType));
    }
    // The sequence's ease alone shapes the move: the tweens inside run plain.
    _animationSequence = sequence.SetEase(down ? _downEase : _upEase);
}

// Uses the values stored by Awake and no tween, so the button shows its rest state when it is
// enabled again.
void UIButtonAnimation::OnDisable() {
    if (_targetTransform == nullptr) return;
    switch (_animationType) {
        case UIButtonAnimationType::None:
            break;
        case UIButtonAnimationType::Scale:
            _targetTransform->transform().SetLocalScale(_defaultLocalScale);
            break;
        case UIButtonAnimationType::Move:
            _targetTransform->SetAnchoredPosition(Xy(_defaultLocalPosition));
            break;
        case UIButtonAnimationType::Squeeze:
            // Both corners are restored, because a squeeze moves both.
            _targetTransform->SetOffsetMin(_defaultOffsetMin);
            _targetTransform->SetOffsetMax(_defaultOffsetMax);
            break;
        default:
            throw core::InvalidOperationException("[UIButtonAnimation] Empty ResetState() for type " +
                                                  TypeText(_animationType));
    }
}

// Describes only the settings. The rest and pressed values are left out because Awake derives them
// from these and from the rectangle.
void UIButtonAnimation::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_targetTransform", _targetTransform);
    fields.Field("_animationType", _animationType);
    fields.Field("_downEase", _downEase);
    fields.Field("_upEase", _upEase);
    fields.Field("_duration", _duration);
    fields.Field("_scale", _scale);
    fields.Field("_moveOffset", _moveOffset);
    fields.Field("_squeezeOffsetLeftBottom", _squeezeOffsetLeftBottom);
    fields.Field("_squeezeOffsetRightTop", _squeezeOffsetRightTop);
}

}  // namespace ui
