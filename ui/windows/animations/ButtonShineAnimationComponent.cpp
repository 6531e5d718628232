/*
 * Starts one endless fade loop on the shine picture when the object wakes; with no picture found,
 * it does nothing.
 */
#include "ui/windows/animations/ButtonShineAnimationComponent.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/graphics/Image.h"

namespace ui {

void ButtonShineAnimationComponent::Awake() {
    if (Shine.Get() == nullptr) Shine = gameObject().GetComponent<platform::ui::Image>();
    platform::ui::Image* shine = Shine.Get();
    if (shine == nullptr) return;
    // The second fade ends at 1.0, so the jump back at each restart goes unseen as long as the
    // picture starts out opaque.
    platform::tween::Tween::Sequence()
        .Append(platform::tween::DOFade(*shine, 0.5f, 0.75f))
        .Append(platform::tween::DOFade(*shine, 1.0f, 0.75f))
        .SetLoops(-1, platform::tween::LoopType::Restart);
}

void ButtonShineAnimationComponent::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("Shine", Shine);
}

}  // namespace ui
