#pragma once
// What a pointer handler is told: where the pointer is (screen pixels,
// origin bottom left), which pointer, and the camera of the canvas the press
// landed on (nullptr for a screen-space overlay canvas).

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
};

}  // namespace platform::ui
