#pragma once
// A person's mouse on the game's window: clicks pushed as SDL events into
// the window's own queue (the offscreen video driver needs no display), so
// they reach the game as the window reads them. A click is the button's
// press in one frame and its release in the next. Call Frame() once at the
// start of every frame (the game's frame hook), before the window reads its
// events.

#include "platform/engine/host/Screen.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/transform/Transform.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/ui/layout/RectTransform.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <algorithm>
#include <optional>
#include <string_view>

namespace game_test {

class WindowMouse {
public:
    // The middle of an interface element, in window pixels.
    static std::optional<platform::engine::Vector2> CentreOf(const platform::engine::SceneObject& object) {
        const auto* rect = object.GetComponent<platform::ui::RectTransform>();
        if (rect == nullptr) return std::nullopt;
        return ToWindow(rect->screenRect().center());
    }
    // Where a map object stands, in window pixels, as the main camera shows it.
    static std::optional<platform::engine::Vector2> OnMap(const platform::engine::SceneObject& object) {
        return OnMapAt(object.transform().position());
    }
    // A point of the map, in window pixels, as the main camera shows it.
    static std::optional<platform::engine::Vector2> OnMapAt(const platform::engine::Vector3& world) {
        const platform::engine::Camera* camera = platform::engine::Camera::main();
        if (camera == nullptr) return std::nullopt;
        const auto screen = camera->WorldToScreenPoint(world);
        return ToWindow({screen.x, screen.y});
    }

    // A click at the window point: pressed now, released in the next frame.
    void Click(platform::engine::Vector2 at) {
        _pending = at;
        _release = false;
    }
    bool Clicking() const { return _pending.has_value(); }
    // Text typed on the keyboard, into the focused field (at most 31 bytes).
    static void Type(std::string_view utf8) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        utf8.copy(event.text.text, std::min(utf8.size(), sizeof(event.text.text) - 1));
        SDL_PushEvent(&event);
    }
    // A key pressed and let go, on the keyboard.
    static void Press(SDL_Keycode key) {
        KeyDown(key);
        KeyUp(key);
    }
    // A key pressed and held (a modifier under the clicks that follow) until KeyUp.
    static void KeyDown(SDL_Keycode key) { PushKey(SDL_KEYDOWN, key); }
    static void KeyUp(SDL_Keycode key) { PushKey(SDL_KEYUP, key); }
    int Clicks() const { return _clicks; }

    void Frame() {
        if (!_pending) return;
        const int x = static_cast<int>(std::lround(_pending->x));
        const int y = static_cast<int>(std::lround(_pending->y));
        if (!_release) {
            SDL_Event motion{};
            motion.type = SDL_MOUSEMOTION;
            motion.motion.x = x;
            motion.motion.y = y;
            SDL_PushEvent(&motion);
            Push(SDL_MOUSEBUTTONDOWN, x, y);
            _release = true;
            return;
        }
        Push(SDL_MOUSEBUTTONUP, x, y);
        _pending.reset();
        ++_clicks;
    }

private:
    // Screen points (origin bottom left) to window pixels (origin top left).
    static platform::engine::Vector2 ToWindow(platform::engine::Vector2 screen) {
        return {screen.x, static_cast<float>(platform::engine::Screen::height() - 1) - screen.y};
    }
    static void PushKey(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
    static void Push(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }

    std::optional<platform::engine::Vector2> _pending;
    bool _release = false;
    int _clicks = 0;
};

}  // namespace game_test
