/*
 * Recognises horizontal swipes from the host's touches and reports them on the signal bus. Tick
 * checks that the menu is free of windows and overlays, then hands touches to HandleTouch one by
 * one. HandleTouch keeps a start point and time per finger from press to lift, and judges
 * distance, direction and duration only at the lift.
 */
#include "app/input/SwipeInputManager.h"

#include "app/input/SwipeSignals.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/host/Screen.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/managers/WindowManagerMirrors.h"

#include <cmath>
#include <stdexcept>

namespace app {

using platform::engine::TouchPhase;
using platform::engine::Vector2;

// The drag threshold is in pixels: a screen 1080 high gives 1080 * 15 / 100 = 162.
SwipeInputManager::SwipeInputManager(const Settings& settings, platform::signals::SignalBus& signalBus,
                                     IGameStateSource& gameManager, InterfaceCamera& interfaceCamera,
                                     ui::WindowManager& windowManager,
                                     ui::MenuWindowManagerMirror& menuWindowManager,
                                     ICircleFadeUpperground* circleFadeUpperground)
    : _settings(settings),
      _signalBus(signalBus),
      _gameManager(gameManager),
      _interfaceCamera(interfaceCamera),
      _windowManager(windowManager),
      _menuWindowManager(menuWindowManager),
      _circleFadeUpperground(circleFadeUpperground),
      _dragDistance(static_cast<float>(platform::engine::Screen::height()) * 15.0f / 100.0f) {}

void SwipeInputManager::Tick() {
    if (_gameManager.GetCurrentState() != save::GameState::Menu) return;
    if (_windowManager.IsShowingAny()) return;
    // The menu's manager is fetched through the mirror every frame because it may be absent; null
    // counts as no window shown.
    if (const ui::MenuWindowManager* menu = _menuWindowManager.GetManager(); menu != nullptr && menu->IsShowingAny()) return;
    if (_circleFadeUpperground != nullptr && _circleFadeUpperground->IsShowing()) return;
    for (const platform::engine::Touch& touch : platform::engine::Input::touches()) {
        if (HandleTouch(touch.fingerId, touch.phase, touch.position)) break;
    }
}

// Parents are searched as well, so a press on a label or icon inside a button counts as on the
// button. Without an event system no press does, and a swipe may start anywhere.
bool SwipeInputManager::IsOverButton(Vector2 screenPosition) {
    const platform::ui::EventSystem* eventSystem = platform::ui::EventSystem::current();
    if (eventSystem == nullptr) return false;
    for (const platform::ui::RaycastResult& result : eventSystem->RaycastAll(screenPosition)) {
        const platform::engine::SceneObject* object = result.gameObject.Get();
        if (object != nullptr && object->GetComponentInParent<platform::ui::Button>(true) != nullptr) return true;
    }
    return false;
}

bool SwipeInputManager::HandleTouch(int fingerId, TouchPhase phase, Vector2 position) {
    switch (phase) {
        case TouchPhase::Began:
            // A repeated Began for a tracked finger keeps the original start point and time.
            if (_touchStates.contains(fingerId)) return false;
            if (IsOverButton(position)) return false;
            _touchStates[fingerId] = SwipeState{position, platform::engine::Time::realtimeSinceStartup()};
            return true;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // A tracked finger that moves or rests also ends the frame's walk, so touches later in
            // the list are not examined in that frame. An untracked one lets the walk go on.
            return _touchStates.contains(fingerId);
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            const auto it = _touchStates.find(fingerId);
            if (it == _touchStates.end()) return false;
            // Copied because erasing the entry invalidates the iterator. Canceled takes the same
            // path as Ended, so it can complete a swipe too.
            const SwipeState state = it->second;
            _touchStates.erase(it);
            // Lifetime holds the start time, so the difference is the swipe's duration. The limit
            // is exclusive: with SwipeTime 0.5, exactly 0.5 seconds is too slow.
            if (platform::engine::Time::realtimeSinceStartup() - state.Lifetime < _settings.SwipeTime) {
                const float dx = std::fabs(position.x - state.StartPosition.x);
                const float dy = std::fabs(position.y - state.StartPosition.y);
                // With a threshold of 162, a move of 200 across and 150 down fires, while 200
                // across and 220 down does not, nor does exactly 162 across.
                if (dx > _dragDistance && dx > dy) {
                    const ESwipe swipe = position.x > state.StartPosition.x ? ESwipe::Right : ESwipe::Left;
                    _signalBus.Fire(InputSwipeSignal{swipe});
                }
            }
            return true;
        }
    }
    // Reached only by a value matching no case, since every case above returns.
    throw std::invalid_argument("Unknown touch phase");
}

}  // namespace app
