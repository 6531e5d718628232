/*
 * Slides its object along local x with tweens: in from beyond the parent's right edge, to the
 * centre at x 0, then out past the left edge and back to the start. Both moves run through one
 * shared tween routine, which spins the wheels for the ride and reports arrival by callback. The
 * tweens on the object's own transform are shared state: a new move first completes what is
 * running there, while a punch gives way to it.
 */
#include "ui/windows/rewards/ChestWindowVan.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/hud/panels/HudEase.h"

namespace ui {

namespace tween = platform::tween;
using platform::engine::Vector3;

Vector3 ChestWindowVan::RewardsTargetPosition() const {
    const platform::engine::SceneObject* target = _rewardsTarget.Get();
    return target != nullptr ? target->transform().position() : transform().position();
}

// Distance from the parent's centre at which the object is fully outside, with 20 units to spare.
// A parent 1080 wide and an own width of 600 give 540 + 300 + 20 = 860, so the ride runs from 860
// to -860.
float ChestWindowVan::HorizontalDistance() const {
    const platform::engine::SceneObject* parent = gameObject().parent();
    const auto* parentRect = parent != nullptr ? parent->GetComponent<platform::ui::RectTransform>() : nullptr;
    const auto* ownRect = gameObject().GetComponent<platform::ui::RectTransform>();
    const float parentHalf = parentRect != nullptr ? parentRect->rect().width / 2.0f : 0.0f;
    const float ownHalf = ownRect != nullptr ? ownRect->rect().width / 2.0f : 400.0f;
    return parentHalf + ownHalf + 20.0f;
}

Vector3 ChestWindowVan::StartPosition() const {
    Vector3 position = transform().localPosition();
    position.x = HorizontalDistance();
    return position;
}

Vector3 ChestWindowVan::EndPosition() const {
    Vector3 position = transform().localPosition();
    position.x = -HorizontalDistance();
    return position;
}

void ChestWindowVan::ResetPosition() { transform().SetLocalPosition(StartPosition()); }

void ChestWindowVan::ToggleWheels(bool on) {
    for (auto& wheel : _wheels) {
        platform::ui::Image* image = wheel.Get();
        if (image == nullptr) continue;
        // The spin loops forever, so it must be killed here both to stop it and to keep a repeated
        // start from stacking a second one.
        tween::Kill(image->transform());
        if (!on) continue;
        tween::DORotate(image->transform(), Vector3{0.0f, 0.0f, -360.0f}, _wheelSpinDuration,
                        tween::RotateMode::FastBeyond360)
            .SetEase(tween::Ease::Linear)
            .SetLoops(-1, tween::LoopType::Incremental);
    }
}

void ChestWindowVan::Drive(float x, std::function<void()> arrived) {
    ToggleWheels(true);
    tween::Complete(transform());
    platform::engine::ObjectRef<ChestWindowVan> self(this);
    tween::DOLocalMoveX(transform(), x, _moveDuration)
        .SetEase(_moveEase)
        .OnComplete([self, arrived = std::move(arrived)] {
            // If the object is destroyed during the ride, arrived is not called.
            ChestWindowVan* van = self.Get();
            if (van == nullptr) return;
            van->ToggleWheels(false);
            if (arrived) arrived();
        });
}

void ChestWindowVan::MoveToCenter(std::function<void()> completion) { Drive(0.0f, std::move(completion)); }

void ChestWindowVan::MoveToEnd(std::function<void()> completion) {
    platform::engine::ObjectRef<ChestWindowVan> self(this);
    Drive(EndPosition().x, [self, completion = std::move(completion)] {
        // The reset comes before completion, so completion can start the next ride from the right.
        if (ChestWindowVan* van = self.Get()) van->ResetPosition();
        if (completion) completion();
    });
}

void ChestWindowVan::Punch() {
    // Overlapping punches would start from an already distorted scale.
    if (tween::IsTweening(transform())) return;
    tween::DOPunchScale(transform(), Vector3{0.025f, 0.025f, 0.025f}, 0.25f, 10, 1.0f);
}

void ChestWindowVan::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_moveDuration", _moveDuration);
    fields.Field("_wheelSpinDuration", _wheelSpinDuration);
    fields.Field("_moveEase", _moveEase);
    fields.Field("_rewardsTarget", _rewardsTarget);
    fields.Field("_wheels", _wheels);
}

}  // namespace ui
