#pragma once
// The draw records both random restoreable states describe to scene documents.

#include "level/interactables/states/random/RestoreablePlatformRandomState.h"

namespace platform::engine {
class FieldVisitor;
}

namespace level {

void DescribeFields(platform::engine::FieldVisitor& fields, RestoreablePlatformRandomState::RandomPair& record);
void DescribeFields(platform::engine::FieldVisitor& fields, RestoreablePlatformRandomState::RandomPlatformSettings& record);

}  // namespace level
