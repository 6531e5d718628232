#pragma once
// The input of the host: the program (or a test) queues what happened since
// the last frame; the Input phase of Host::Step latches it, and the Input
// facade reads the latched state for the rest of that frame.
//
// Touches are per frame: the touches latched are exactly those queued for the
// frame (none queued: no touches). Mouse buttons and keys are press and
// release events: held state lasts until released; "down" and "up" are true
// in the frame whose latch saw the press or release. The mouse position stays
// at the last queued position. The scroll wheel's delta is per frame too: the
// sum of what was queued since the last latch.

#include "platform/engine/input/KeyCode.h"
#include "platform/engine/input/Touch.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/engine/transform/Vector3.h"

#include <bitset>
#include <span>
#include <vector>

namespace platform::engine {

class InputDevice {
public:
    static constexpr int kMouseButtons = 3;

    // Queueing, for the next latch.
    void QueueTouch(const Touch& touch);
    void QueueMouseButton(int button, bool pressed);  // std::out_of_range unless 0..2
    void QueueMousePosition(Vector2 position);
    void QueueKey(KeyCode key, bool pressed);  // std::out_of_range for an unknown value
    void QueueMouseScroll(Vector2 delta);        // wheel steps; y > 0 away from the player

    // Called by the host's Input phase.
    void Latch();
    // Whether a latch now would change nothing: nothing queued, and neither
    // touches nor down/up flags of the last latch to clear.
    bool LatchIsIdle() const {
        return _queuedTouches.empty() && _touches.empty() && _queuedEvents.empty() && !_hasQueuedPosition &&
               !_eventsLatched && _queuedScroll == Vector2() && _mouseScrollDelta == Vector2();
    }

    std::span<const Touch> touches() const { return _touches; }
    int touchCount() const { return static_cast<int>(_touches.size()); }
    const Touch& GetTouch(int index) const;  // std::out_of_range
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector3 mousePosition() const { return Vector3(_mousePosition); }
    Vector2 mouseScrollDelta() const { return _mouseScrollDelta; }
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;

private:
    struct Event {
        bool isMouse;
        int code;
        bool pressed;
    };
    std::vector<Touch> _queuedTouches;
    std::vector<Touch> _touches;
    std::vector<Event> _queuedEvents;
    bool _hasQueuedPosition = false;
    bool _eventsLatched = false;  // the last latch may have set down/up flags
    Vector2 _queuedPosition;
    Vector2 _mousePosition;
    Vector2 _queuedScroll;
    Vector2 _mouseScrollDelta;
    std::bitset<kMouseButtons> _mouseHeld, _mouseDown, _mouseUp;
    std::bitset<kKeyCodeLimit> _keyHeld, _keyDown, _keyUp;
};

}  // namespace platform::engine
