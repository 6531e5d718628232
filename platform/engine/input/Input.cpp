/*
 * Forwards each query to the current Host's InputDevice and keeps no state itself. Host::Step
 * latches queued input before the Update phase.
 */
#include "platform/engine/input/Input.h"

#include "platform/engine/host/Host.h"
#include "platform/engine/input/InputDevice.h"

namespace platform::engine {

namespace {
// Looked up on each call, not cached, because the current host changes as hosts come and go.
// Throws EngineException when none is alive.
InputDevice& Device() { return Host::Current().Input(); }
}  // namespace

int Input::touchCount() { return Device().touchCount(); }
const Touch& Input::GetTouch(int index) { return Device().GetTouch(index); }
std::span<const Touch> Input::touches() { return Device().touches(); }
bool Input::GetMouseButton(int button) { return Device().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return Device().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return Device().GetMouseButtonUp(button); }
Vector3 Input::mousePosition() { return Device().mousePosition(); }
Vector2 Input::mouseScrollDelta() { return Device().mouseScrollDelta(); }
bool Input::GetKey(KeyCode key) { return Device().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return Device().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return Device().GetKeyUp(key); }

}  // namespace platform::engine
