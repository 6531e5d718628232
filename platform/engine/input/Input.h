#pragma once
// The input latched for the current frame of the current Host (see
// InputDevice for how it is fed). Screen pixels, origin bottom left.

#include "platform/engine/input/KeyCode.h"
#include "platform/engine/input/Touch.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/engine/transform/Vector3.h"

#include <span>

namespace platform::engine {

class Input {
public:
    static int touchCount();
    static const Touch& GetTouch(int index);  // std::out_of_range
    static std::span<const Touch> touches();
    // Buttons 0 (left), 1 (right), 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    // This frame's scroll-wheel steps (y > 0: the wheel turned away from the player).
    static Vector2 mouseScrollDelta();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
};

}  // namespace platform::engine
