/*
 * Describes the target state index to the field visitor, after the fields of the tap base.
 */
#include "level/interactables/states/tap/TapableSwitchState.h"

#include "platform/engine/objects/FieldVisitor.h"

namespace level {

void TapableSwitchState::DescribeFields(platform::engine::FieldVisitor& fields) {
    TapableState::DescribeFields(fields);
    fields.Field("NextState", NextState);
}

}  // namespace level
