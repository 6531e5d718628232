#pragma once
// One resource icon over an accumulator, with its outline (a second sprite
// renderer showing the same sprite). Designer data.

#include "level/tasks/records/EResourceType.h"

namespace platform::engine {
class SpriteRenderer;
}

namespace level {

struct AccumulatorIconSet {
    EResourceType ResourceType{};
    platform::engine::SpriteRenderer* SpriteRenderer = nullptr;
    platform::engine::SpriteRenderer* OutlineRenderer = nullptr;
};

}  // namespace level
