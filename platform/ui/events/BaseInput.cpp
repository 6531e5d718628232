/*
 * Forwards each query to the engine's static Input and keeps no state of its own, so an override
 * can replace a single answer and leave the rest to the engine.
 */
#include "platform/ui/events/BaseInput.h"

#include "platform/engine/input/Input.h"

namespace platform::ui {

engine::Vector2 BaseInput::mousePosition() const {
    // The engine reports three components; z is dropped because callers work with a flat screen
    // point.
    const engine::Vector3 position = engine::Input::mousePosition();
    return {position.x, position.y};
}

bool BaseInput::GetMouseButtonDown(int button) const { return engine::Input::GetMouseButtonDown(button); }

bool BaseInput::GetMouseButtonUp(int button) const { return engine::Input::GetMouseButtonUp(button); }

bool BaseInput::GetMouseButton(int button) const { return engine::Input::GetMouseButton(button); }

engine::Vector2 BaseInput::mouseScrollDelta() const { return engine::Input::mouseScrollDelta(); }

int BaseInput::touchCount() const { return engine::Input::touchCount(); }

engine::Touch BaseInput::GetTouch(int index) const { return engine::Input::GetTouch(index); }

}  // namespace platform::ui
