#pragma once
// Turns the window's SDL events into the host's input, as a phone would give
// it: the left mouse button is one finger (fingerId 0), so press, hold, drag
// and release become touches Began, Stationary or Moved, and Ended; the mouse
// buttons and position are queued too. Escape is the back key. A resize of
// the window's drawing area reaches Host::SetScreenSize; minimising and
// restoring reach SetPaused, focus loss and gain SetFocused. The wheel's
// steps are the mouse scroll delta (the game zooms its camera by them).
// A press with Ctrl held puts down two fingers: finger 0 at the pointer and
// finger 1 mirrored through the screen's centre, moving with it, for the
// two-finger cases (pinch, a second touch) until the release.
// Typed text (SDL text input), Backspace and Return go to the text-entry
// router (the on-screen keyboard, else the focused input field); the letter
// keys are queued as keys while nothing takes text. The left Ctrl is queued
// as the held key LeftControl too (released when the window loses focus).
//
// Protocol, once a frame before Host::Step: Handle(event) for each polled
// event, then EndFrame(), which queues the finger's touch for the frame
// (touches are per frame, so a held finger is queued every frame). A press
// and release within one frame give Began in that frame and Ended in the
// next; clicks faster than frames are merged into a
// longer hold once a few are waiting. Positions are window units (origin top
// left) turned into the host's screen pixels (origin bottom left) with the
// pixel scale and the current screen height.

#include "platform/engine/transform/Vector2.h"

#include <cstddef>
#include <deque>

union SDL_Event;

namespace platform::engine {
class Host;
}

namespace platform::window {

class WindowInput {
public:
    explicit WindowInput(engine::Host& host) : _host(host) {}

    // True when the event was a quit request (window closed).
    bool Handle(const SDL_Event& event);
    void EndFrame();
    // Drawing pixels per window unit, where a high-density display draws
    // more pixels than the window's size says (1 otherwise).
    void SetPixelScale(float x, float y) { _scaleX = x, _scaleY = y; }

private:
    struct Edge {
        bool pressed;
        engine::Vector2 position;
        bool twoFingers = false;
    };
    static constexpr std::size_t kMaxEdges = 6;

    void HandleTextKey(const SDL_Event& event);
    engine::Vector2 ToScreen(int x, int y) const;
    engine::Vector2 Mirrored(engine::Vector2 position) const;

    engine::Host& _host;
    bool _held = false;      // the button is down as of the last event
    bool _touching = false;  // a Began has been queued and no Ended yet
    bool _twoFingers = false;  // the touch going on has finger 1 too
    bool _ctrl = false;        // a Ctrl key is down
    bool _leftCtrlKey = false;  // LeftControl is queued as held
    // Presses and releases not yet turned into touches, alternating.
    std::deque<Edge> _edges;
    engine::Vector2 _position;
    engine::Vector2 _lastQueued;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
};

}  // namespace platform::window
