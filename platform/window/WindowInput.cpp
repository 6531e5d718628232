/*
 * Translates SDL events into the engine's input and host calls, and plays the left mouse button as
 * a touch. Handle queues mouse, wheel and key changes at once and returns true only for SDL_QUIT;
 * left presses and releases also go into _edges. EndFrame, meant to run once a frame, takes one
 * touch step from there at a time, so a click shorter than a frame still shows as a beginning and
 * an end. A press with Ctrl held adds a second, mirrored finger.
 */
#include "platform/window/WindowInput.h"

#include "platform/engine/host/Host.h"
#include "platform/engine/host/Screen.h"
#include "platform/engine/input/InputDevice.h"
#include "platform/ui/controls/TextEntry.h"

#include <SDL2/SDL.h>

namespace platform::window {

using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;

namespace {

int MouseButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        // For other buttons Handle still updates the pointer position but queues no button.
        default: return -1;
    }
}

}  // namespace

Vector2 WindowInput::ToScreen(int x, int y) const {
    // SDL counts rows from the top, the engine from the bottom: at height 720 and scale 1, row 0
    // becomes 719 and row 719 becomes 0.
    return {static_cast<float>(x) * _scaleX,
            static_cast<float>(engine::Screen::height() - 1) - static_cast<float>(y) * _scaleY};
}

// Reflects through the screen's centre: on 1280 by 720, (100, 50) becomes (1179, 669).
Vector2 WindowInput::Mirrored(Vector2 position) const {
    return {static_cast<float>(engine::Screen::width() - 1) - position.x,
            static_cast<float>(engine::Screen::height() - 1) - position.y};
}

bool WindowInput::Handle(const SDL_Event& event) {
    engine::InputDevice& input = _host.Input();
    switch (event.type) {
        case SDL_QUIT:
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
            _position = ToScreen(event.button.x, event.button.y);
            input.QueueMousePosition(_position);
            const int index = MouseButtonIndex(event.button.button);
            if (index >= 0) input.QueueMouseButton(index, pressed);
            // Only real changes pass, so presses and releases alternate in _edges, which EndFrame
            // relies on.
            if (index == 0 && pressed != _held) {
                _held = pressed;
                // At the limit a new press removes the waiting release instead of adding an entry,
                // so the queue stops growing and the earlier press stays open until the next
                // release.
                if (pressed && _edges.size() >= kMaxEdges && !_edges.back().pressed) {
                    _edges.pop_back();  // release then press again: one longer hold
                } else {
                    // Ctrl is read at the press, so letting go of it during the drag keeps both
                    // fingers.
                    _edges.push_back({pressed, _position, pressed && _ctrl});
                }
            }
            return false;
        }
        case SDL_MOUSEMOTION:
            _position = ToScreen(event.motion.x, event.motion.y);
            input.QueueMousePosition(_position);
            return false;
        case SDL_MOUSEWHEEL: {
            float x = event.wheel.preciseX, y = event.wheel.preciseY;
            // Whole steps stand in when both precise values are zero.
            if (x == 0.0f && y == 0.0f) x = static_cast<float>(event.wheel.x), y = static_cast<float>(event.wheel.y);
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) x = -x, y = -y;
            input.QueueMouseScroll({x, y});
            return false;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_LCTRL || event.key.keysym.sym == SDLK_RCTRL)
                _ctrl = event.type == SDL_KEYDOWN;
            // The left one is a held key of the game too (the developer hammer reads it).
            if (event.key.keysym.sym == SDLK_LCTRL && event.key.repeat == 0) {
                _leftCtrlKey = event.type == SDL_KEYDOWN;
                input.QueueKey(engine::KeyCode::LeftControl, _leftCtrlKey);
            }
            if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0)
                input.QueueKey(engine::KeyCode::Escape, event.type == SDL_KEYDOWN);
            HandleTextKey(event);
            return false;
        case SDL_TEXTINPUT:
            // Typed text goes to the on-screen keyboard or the focused field.
            ui::TextEntryRouter::Type(event.text.text);
            return false;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                // A zero size is ignored, so the last usable one stays.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    if (event.window.data1 > 0 && event.window.data2 > 0)
                        _host.SetScreenSize(static_cast<int>(static_cast<float>(event.window.data1) * _scaleX),
                                            static_cast<int>(static_cast<float>(event.window.data2) * _scaleY));
                    break;
                case SDL_WINDOWEVENT_MINIMIZED: _host.SetPaused(true); break;
                case SDL_WINDOWEVENT_RESTORED: _host.SetPaused(false); break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    _ctrl = false;  // its release goes to another window
                    // Queued only if the key was down, so the game does not keep it held after the
                    // window loses focus.
                    if (_leftCtrlKey) input.QueueKey(engine::KeyCode::LeftControl, false);
                    _leftCtrlKey = false;
                    _host.SetFocused(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: _host.SetFocused(true); break;
                default: break;
            }
            return false;
        default:
            return false;
    }
}

void WindowInput::HandleTextKey(const SDL_Event& event) {
    engine::InputDevice& input = _host.Input();
    const SDL_Keycode sym = event.key.keysym.sym;
    const bool down = event.type == SDL_KEYDOWN;
    // Repeats are not filtered here, so holding the key calls Backspace again and again.
    if (down && sym == SDLK_BACKSPACE) {
        ui::TextEntryRouter::Backspace();
        return;
    }
    if (down && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER)) {
        ui::TextEntryRouter::Submit();
        return;
    }
    // Letters are keys (the developer keys of the game) while no text is typed;
    // a release always goes, so no key stays held.
    if (sym >= SDLK_a && sym <= SDLK_z && event.key.repeat == 0 && (!down || !ui::TextEntryRouter::HasTarget())) {
        // Counts from A, so the c key gives A + 2; this needs the engine's letter codes to be
        // consecutive, as SDL's are.
        input.QueueKey(static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::A) + (sym - SDLK_a)), down);
    }
}

void WindowInput::EndFrame() {
    Touch touch;
    touch.fingerId = 0;
    if (!_touching) {
        while (!_edges.empty() && !_edges.front().pressed) _edges.pop_front();
        if (_edges.empty()) return;
        touch.phase = TouchPhase::Began;
        // The place of the press itself, as the pointer may have moved since.
        touch.position = _edges.front().position;
        _twoFingers = _edges.front().twoFingers;
        _edges.pop_front();
        _touching = true;
    } else if (!_edges.empty()) {
        // Reached only after Began, and edges alternate, so the front edge is the release.
        touch.phase = TouchPhase::Ended;
        touch.position = _edges.front().position;
        touch.deltaPosition = touch.position - _lastQueued;
        _edges.pop_front();
        _touching = false;
    } else {
        touch.position = _position;
        touch.deltaPosition = touch.position - _lastQueued;
        touch.phase = touch.deltaPosition != Vector2{} ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    _lastQueued = touch.position;
    _host.Input().QueueTouch(touch);
    if (_twoFingers) {
        Touch second = touch;
        second.fingerId = 1;
        second.position = Mirrored(touch.position);
        // The mirrored finger moves the opposite way: (3, -2) becomes (-3, 2).
        second.deltaPosition = Vector2{} - touch.deltaPosition;
        _host.Input().QueueTouch(second);
        // Cleared after the second finger's end is queued, so both touches end in the same frame.
        if (touch.phase == TouchPhase::Ended) _twoFingers = false;
    }
}

}  // namespace platform::window
