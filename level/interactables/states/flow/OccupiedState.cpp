/*
 * Checks the occupied flag once per tick, after the base tick, so Occupied itself never changes
 * the state.
 */
#include "level/interactables/states/flow/OccupiedState.h"

#include "platform/engine/objects/FieldVisitor.h"

namespace level {

void OccupiedState::Tick() {
    BaseState::Tick();
    if (WaitForOccupied && _isOccupied) _stateController->NextState();
}

void OccupiedState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("WaitForOccupied", WaitForOccupied);
}

}  // namespace level
