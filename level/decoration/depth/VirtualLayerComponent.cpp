/*
 * Recomputes the world z from _layer in each late update and writes the position back only when z
 * differs.
 */
#include "level/decoration/depth/VirtualLayerComponent.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/transform/Transform.h"

#include <cmath>
#include <limits>

namespace level {

void VirtualLayerComponent::DescribeFields(platform::engine::FieldVisitor& fields) { fields.Field("_layer", _layer); }

void VirtualLayerComponent::LateUpdate() {
    const float target = -100.0f * static_cast<float>(static_cast<int>(_layer));
    platform::engine::Vector3 position = transform().position();
    // The tolerance is the smallest positive float, so in effect only an exact match skips the
    // write.
    if (std::fabs(target - position.z) <= std::numeric_limits<float>::denorm_min()) return;
    position.z = target;
    transform().SetPosition(position);
}

}  // namespace level
