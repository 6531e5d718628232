#pragma once
// The world box of the object, for taps, hints and the camera.

#include "platform/engine/transform/Bounds.h"

namespace level {

class IBounds {
public:
    virtual ~IBounds() = default;
    virtual platform::engine::Bounds GetBounds() = 0;
};

}  // namespace level
