#pragma once
// The game's own desktop window on SDL's offscreen driver (no display
// needed), for a road that has not booted yet: the window is made with the
// road's host, and every frame the mouse pushes its clicks before the window
// reads its events. It goes before the road's host does.

#include "apps/play/LevelRoad.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/window/DesktopWindow.h"
#include "tests/apps/game/WindowMouse.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <utility>

namespace game_test {

class OffscreenWindow {
public:
    explicit OffscreenWindow(apps::play::LevelRoad& road) : _road(road) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        road.OnHostMade([this](platform::engine::Host& host) {
            platform::window::DesktopWindowOptions options;
            options.width = 360;
            options.height = 640;
            options.textureFolder = _road.Content() / "textures";
            options.resourceFolder = _road.Content() / "resources";
            options.fontFolder = _road.Content() / "fonts";
            options.sound = false;
            _window = std::make_unique<platform::window::DesktopWindow>(host, std::move(options));
        });
        road.OnEachFrame([this] {
            mouse.Frame();
            return _window == nullptr || _window->PumpEvents();
        });
    }
    ~OffscreenWindow() {
        _road.OnEachFrame({});
        _window.reset();
        unsetenv("SDL_VIDEODRIVER");
    }
    OffscreenWindow(const OffscreenWindow&) = delete;
    OffscreenWindow& operator=(const OffscreenWindow&) = delete;

    // Before the road's host goes (a restart): the next boot makes a new one.
    void Close() { _window.reset(); }

    // A person's click at the centre of `target`, which must be on screen,
    // and the frames the click takes to land.
    void ClickOn(const platform::engine::SceneObject& target) {
        ASSERT_TRUE(target.activeInHierarchy()) << target.name() << " is not on screen";
        auto at = WindowMouse::CentreOf(target);
        ASSERT_TRUE(at.has_value()) << target.name();
        mouse.Click(*at);
        _road.Step(3);
    }

    WindowMouse mouse;

private:
    apps::play::LevelRoad& _road;
    std::unique_ptr<platform::window::DesktopWindow> _window;
};

}  // namespace game_test
