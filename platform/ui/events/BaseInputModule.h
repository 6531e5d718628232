#pragma once
// What an event system asks its input module: where a pointer is in this
// frame. Pointer ids: negative for the mouse (-1 left, -2 right, -3 middle:
// all at the mouse position), a touch's finger id otherwise.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/transform/Vector2.h"

#include <optional>

namespace platform::ui {

class BaseInputModule : public engine::Behaviour {
public:
    static constexpr int kMousePointerId = -1;

    // Screen pixels; none when that pointer is not on the screen this frame.
    virtual std::optional<engine::Vector2> PointerPosition(int pointerId) const = 0;

protected:
    BaseInputModule() = default;
    BaseInputModule(const BaseInputModule&) = default;
};

}  // namespace platform::ui
