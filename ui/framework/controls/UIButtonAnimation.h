#pragma once
// Animates a button's rectangle while it is pressed: a scale, a move or a
// squeeze of its corners, to the pressed values on pointer down and back on
// pointer up. The rest values are taken once, when the component wakes;
// later layout changes are not picked up. Disabling puts the rest values
// back at once (a running press tween goes on to its end). The animation
// does not look at the interface input block. Moves and squeezes act on the
// rectangle (anchored position, corner offsets), which is what places an
// interface object; the z of a move offset is not used.

#include "core/text/EnumInfo.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"
#include "ui/hud/panels/HudEase.h"

namespace platform::ui {
class RectTransform;
}

namespace ui {

enum class UIButtonAnimationType { None = 0, Scale = 1, Move = 2, Squeeze = 3 };

class UIButtonAnimation : public platform::engine::Behaviour,
                          public platform::ui::IPointerDownHandler,
                          public platform::ui::IPointerUpHandler {
public:
    void OnPointerDown(const platform::ui::PointerEventData& eventData) override;
    void OnPointerUp(const platform::ui::PointerEventData& eventData) override;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    platform::ui::RectTransform* _targetTransform = nullptr;
    UIButtonAnimationType _animationType = UIButtonAnimationType::None;
    platform::tween::Ease _downEase = platform::tween::Ease::Linear;
    platform::tween::Ease _upEase = platform::tween::Ease::Linear;
    float _duration = 0.1f;
    float _scale = 0.95f;
    platform::engine::Vector3 _moveOffset;
    platform::engine::Vector2 _squeezeOffsetLeftBottom;
    platform::engine::Vector2 _squeezeOffsetRightTop;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void DoAnimation(bool down);

    platform::engine::Vector3 _defaultLocalScale{1.0f, 1.0f, 1.0f};
    platform::engine::Vector3 _targetLocalScale{1.0f, 1.0f, 1.0f};
    platform::engine::Vector3 _defaultLocalPosition;
    platform::engine::Vector3 _targetLocalPosition;
    platform::engine::Vector2 _defaultOffsetMin;
    platform::engine::Vector2 _defaultOffsetMax;
    platform::engine::Vector2 _targetOffsetMin;
    platform::engine::Vector2 _targetOffsetMax;
    platform::tween::Sequence _animationSequence;
};

}  // namespace ui

CORE_ENUM_MEMBERS(ui::UIButtonAnimationType, None, Scale, Move, Squeeze)
