#pragma once
// Turns a quick horizontal swipe in the menu into InputSwipeSignal.
//
// Protocol: each frame (container Tick) it acts only in Menu, while neither
// the common nor the menu window manager shows a window and the circle fade
// overlay is not showing; it walks the host's touches in list order until the
// first that starts or ends a swipe. A swipe starts with a press that is not
// over an interface button and fires when the finger is lifted within
// SwipeTime (real time) after moving more than 15 / 100 of the screen height
// horizontally, and more horizontally than vertically: Right when it ended
// right of its start, else Left. _dragDistance is taken at construction.

#include "app/flow/IGameStateSource.h"
#include "app/input/ICircleFadeUpperground.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/engine/input/Touch.h"
#include "platform/engine/transform/Vector2.h"

#include <cstdint>
#include <map>

namespace platform::signals {
class SignalBus;
}
namespace ui {
class WindowManager;
class MenuWindowManagerMirror;
}  // namespace ui

namespace app {

class InterfaceCamera;

class SwipeInputManager : public platform::di::IInitializable,
                          public platform::di::ITickable,
                          public platform::di::IDisposable {
public:
    struct Settings {
        // Seconds of real time.
        float SwipeTime = 0.5f;
    };

    struct SwipeState {
        platform::engine::Vector2 StartPosition;
        // Real time since start-up at which the finger went down.
        float Lifetime = 0.0f;
    };

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::ITickable,
                                                platform::di::IDisposable>;
    using Inject = platform::di::Inject<const Settings&, platform::signals::SignalBus&, IGameStateSource&,
                                        InterfaceCamera&, ui::WindowManager&, ui::MenuWindowManagerMirror&,
                                        ICircleFadeUpperground*>;
    SwipeInputManager(const Settings& settings, platform::signals::SignalBus& signalBus,
                      IGameStateSource& gameManager, InterfaceCamera& interfaceCamera,
                      ui::WindowManager& windowManager, ui::MenuWindowManagerMirror& menuWindowManager,
                      ICircleFadeUpperground* circleFadeUpperground);

    void Initialize() override {}
    void Tick() override;
    void Dispose() override {}

    // One touch; true ends the frame's walk. std::invalid_argument "Unknown
    // touch phase" for a phase the host never delivers.
    bool HandleTouch(int fingerId, platform::engine::TouchPhase phase, platform::engine::Vector2 position);

    float dragDistance() const { return _dragDistance; }
    const std::map<std::int32_t, SwipeState>& touchStates() const { return _touchStates; }

private:
    static bool IsOverButton(platform::engine::Vector2 screenPosition);

    Settings _settings;
    platform::signals::SignalBus& _signalBus;
    IGameStateSource& _gameManager;
    InterfaceCamera& _interfaceCamera;
    ui::WindowManager& _windowManager;
    ui::MenuWindowManagerMirror& _menuWindowManager;
    ICircleFadeUpperground* _circleFadeUpperground;
    float _dragDistance;
    std::map<std::int32_t, SwipeState> _touchStates;
};

}  // namespace app
