#pragma once
// One finger on the screen in the current frame. Positions are in screen
// pixels, origin at the bottom left.

#include "platform/engine/transform/Vector2.h"

namespace platform::engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;
};

}  // namespace platform::engine
