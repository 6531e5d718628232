#pragma once
// The input an input module reads: the engine's latched input of the current
// frame. A separate component so that tests and tools can put another source
// in its place (derive and override).

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/input/Touch.h"
#include "platform/engine/transform/Vector2.h"

namespace platform::ui {

class BaseInput : public engine::Behaviour {
public:
    virtual engine::Vector2 mousePosition() const;
    virtual bool GetMouseButtonDown(int button) const;
    virtual bool GetMouseButtonUp(int button) const;
    // Held in this frame (pressed in an earlier one or this one, not released).
    virtual bool GetMouseButton(int button) const;
    virtual engine::Vector2 mouseScrollDelta() const;
    virtual int touchCount() const;
    virtual engine::Touch GetTouch(int index) const;
};

}  // namespace platform::ui
