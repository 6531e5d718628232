/*
 * Keeps the state that gates pointer input, a list of blocking interface elements and a toggle
 * flag, and converts points between screen and world. Signal handlers change that state;
 * Initialize attaches them to the bus and Dispose detaches the same four. Derived managers read
 * the state in their own Tick and use the camera view fetched in Initialize for their hit tests.
 */
#include "app/input/InputManager.h"

#include "app/input/InputSignals.h"
#include "app/cameras/MainCamera.h"
#include "platform/engine/render/Camera.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace app {

using platform::engine::Vector2;
using platform::engine::Vector3;

InputManager::InputManager(const InputManagerSettings& settings, MainCamera& mainCamera,
                           platform::signals::SignalBus* signalBus, IGameStateSource& gameManager)
    : _inputManagerSettings(settings), _mainCamera(mainCamera), _signalBus(signalBus), _gameManager(gameManager) {}

void InputManager::Initialize() {
    if (_signalBus != nullptr) {
        _signalBus->Subscribe<InputUIBlockedSignal>(this, &InputManager::OnInputUIBlocked);
        _signalBus->Subscribe<InputUIUnblockedSignal>(this, &InputManager::OnInputUIUnblocked);
        // The handler is a non-virtual forwarder to the virtual OnGameStateChanged, so an override
        // in a derived class is reached through this one subscription.
        _signalBus->Subscribe<GameStateChangedSignalPtr>(this, &InputManager::OnGameStateChangedSignal);
        _signalBus->Subscribe<InputToggleSignal>(this, &InputManager::OnInputToggle);
    }
    _mainCameraView = _mainCamera.GetView();
}

void InputManager::Dispose() {
    if (_signalBus == nullptr) return;
    _signalBus->TryUnsubscribe<InputUIBlockedSignal>(this, &InputManager::OnInputUIBlocked);
    _signalBus->TryUnsubscribe<InputUIUnblockedSignal>(this, &InputManager::OnInputUIUnblocked);
    _signalBus->TryUnsubscribe<GameStateChangedSignalPtr>(this, &InputManager::OnGameStateChangedSignal);
    _signalBus->TryUnsubscribe<InputToggleSignal>(this, &InputManager::OnInputToggle);
}

void InputManager::OnInputUIBlocked(const InputUIBlockedSignal& signal) {
    // An element is listed once however often it blocks, so blocks do not nest: two from the same
    // element are lifted by a single unblock.
    if (std::find(_uiElements.begin(), _uiElements.end(), signal.Element) == _uiElements.end()) {
        _uiElements.push_back(signal.Element);
    }
}

void InputManager::OnInputUIUnblocked(const InputUIUnblockedSignal& signal) {
    std::erase(_uiElements, signal.Element);
}

void InputManager::OnInputToggle(const InputToggleSignal& signal) { _inputToggle = signal.Toggle; }

void InputManager::OnGameStateChanged(const GameStateChangedSignalPtr& signal) {
    if (signal && signal->OldGameState == GameState::Gameplay) _uiElements.clear();
}

Vector3 InputManager::ScreenToWorld(Vector2 screen) const {
    const platform::engine::Camera* camera = _mainCameraView.Get();
    if (camera == nullptr) return Vector3(screen.x, screen.y, 0.0f);
    Vector3 world = camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0.0f));
    // Whatever depth the camera returns is dropped, which keeps results on the map plane.
    world.z = 0.0f;
    return world;
}

Vector3 InputManager::WorldToScreen(Vector3 world) const {
    const platform::engine::Camera* camera = _mainCameraView.Get();
    if (camera == nullptr) return world;
    return camera->WorldToScreenPoint(world);
}

}  // namespace app
