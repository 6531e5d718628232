/*
 * Adds LastStateOnDownLayer to the fields described by the listener base, which come first in the
 * visiting order.
 */
#include "level/interactables/kinds/buttons/SteeringStateController.h"

#include "platform/engine/objects/FieldVisitor.h"

namespace level {

void SteeringStateController::DescribeFields(platform::engine::FieldVisitor& fields) {
    ButtonListenerController<ButtonController>::DescribeFields(fields);
    fields.Field("LastStateOnDownLayer", LastStateOnDownLayer);
}

}  // namespace level
