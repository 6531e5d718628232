/*
 * Looks at a reference transform once, in Awake, and flips this object's x scale to match; later
 * changes of the reference have no effect.
 */
#include "level/interactables/components/small/ReverseTransformComponent.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"

namespace level {

void ReverseTransformComponent::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("TargetTransform", TargetTransform);
}

void ReverseTransformComponent::Awake() {
    // Only the reference's own local scale counts, not a mirrored parent's.
    if (TargetTransform == nullptr || TargetTransform->localScale().x >= 0) return;
    auto scale = transform().localScale();
    scale.x = -scale.x;
    transform().SetLocalScale(scale);
}

}  // namespace level
