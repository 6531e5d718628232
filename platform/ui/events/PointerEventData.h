#pragma once
// What a pointer handler is told: where the pointer is (screen pixels,
// origin bottom left), which pointer, and the camera of the canvas the press
// landed on (nullptr for a screen-space overlay canvas). Drags add where the
// press was and how far the pointer moved since the module's last event for
// that pointer; a wheel event carries the wheel's steps (y > 0: turned away
// from the player).

#include "platform/engine/transform/Vector2.h"
#include "platform/ui/events/BaseInputModule.h"

namespace platform::engine {
class Camera;
}

namespace platform::ui {

struct PointerEventData {
    engine::Vector2 position;
    int pointerId = BaseInputModule::kMousePointerId;
    engine::Camera* pressEventCamera = nullptr;
    engine::Vector2 pressPosition;
    engine::Vector2 delta;
    engine::Vector2 scrollDelta;
};

}  // namespace platform::ui
