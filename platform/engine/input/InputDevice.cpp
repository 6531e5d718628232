#include "platform/engine/input/InputDevice.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace platform::engine {

namespace {
void CheckButton(int button) {
    if (button < 0 || button >= InputDevice::kMouseButtons)
        throw std::out_of_range("mouse button " + std::to_string(button) + " is not 0, 1 or 2");
}
int CheckKey(KeyCode key) {
    int code = static_cast<int>(key);
    if (code < 0 || code >= kKeyCodeLimit) throw std::out_of_range("key code " + std::to_string(code) + " is unknown");
    return code;
}
}  // namespace

void InputDevice::QueueTouch(const Touch& touch) { _queuedTouches.push_back(touch); }

void InputDevice::QueueMouseButton(int button, bool pressed) {
    CheckButton(button);
    _queuedEvents.push_back({true, button, pressed});
}

void InputDevice::QueueMousePosition(Vector2 position) {
    _queuedPosition = position;
    _hasQueuedPosition = true;
}

void InputDevice::QueueMouseScroll(Vector2 delta) {
    if (std::isfinite(delta.x) && std::isfinite(delta.y)) _queuedScroll = _queuedScroll + delta;
}

void InputDevice::QueueKey(KeyCode key, bool pressed) { _queuedEvents.push_back({false, CheckKey(key), pressed}); }

void InputDevice::Latch() {
    if (LatchIsIdle()) return;
    // swap + clear keeps both buffers' capacity: no allocation per frame
    _touches.swap(_queuedTouches);
    _queuedTouches.clear();
    _mouseScrollDelta = _queuedScroll;
    _queuedScroll = Vector2();
    if (_hasQueuedPosition) {
        _mousePosition = _queuedPosition;
        _hasQueuedPosition = false;
    }
    _mouseDown.reset();
    _mouseUp.reset();
    _keyDown.reset();
    _keyUp.reset();
    _eventsLatched = !_queuedEvents.empty();
    for (const Event& event : _queuedEvents) {
        if (event.isMouse) {
            if (event.pressed && !_mouseHeld[event.code]) _mouseDown[event.code] = true;
            if (!event.pressed && _mouseHeld[event.code]) _mouseUp[event.code] = true;
            _mouseHeld[event.code] = event.pressed;
        } else {
            if (event.pressed && !_keyHeld[event.code]) _keyDown[event.code] = true;
            if (!event.pressed && _keyHeld[event.code]) _keyUp[event.code] = true;
            _keyHeld[event.code] = event.pressed;
        }
    }
    _queuedEvents.clear();
}

const Touch& InputDevice::GetTouch(int index) const {
    if (index < 0 || index >= touchCount())
        throw std::out_of_range("touch " + std::to_string(index) + " of " + std::to_string(touchCount()));
    return _touches[static_cast<std::size_t>(index)];
}

bool InputDevice::GetMouseButton(int button) const {
    CheckButton(button);
    return _mouseHeld[button];
}
bool InputDevice::GetMouseButtonDown(int button) const {
    CheckButton(button);
    return _mouseDown[button];
}
bool InputDevice::GetMouseButtonUp(int button) const {
    CheckButton(button);
    return _mouseUp[button];
}
bool InputDevice::GetKey(KeyCode key) const { return _keyHeld[CheckKey(key)]; }
bool InputDevice::GetKeyDown(KeyCode key) const { return _keyDown[CheckKey(key)]; }
bool InputDevice::GetKeyUp(KeyCode key) const { return _keyUp[CheckKey(key)]; }

}  // namespace platform::engine
