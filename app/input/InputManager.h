#pragma once
// Base of the touch manager and of the mouse variant: interface blockers,
// the script toggle and the game-state rules they share.
//
// Protocol: the container calls Initialize (subscribes InputUIBlockedSignal,
// InputUIUnblockedSignal, GameStateChangedSignal and InputToggleSignal when
// there is a bus, then takes the main camera's view), Tick every frame and
// Dispose (unsubscribes, tolerating missing subscriptions). Blockers are kept
// by identity (none counts like any other) and forgotten when play leaves
// Gameplay.

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "app/input/InputManagerSettings.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/engine/transform/Vector3.h"

#include <vector>

namespace platform::engine {
class Camera;
}
namespace platform::signals {
class SignalBus;
}
namespace ui {
class IUIElement;
}

namespace app {

class MainCamera;
struct InputUIBlockedSignal;
struct InputUIUnblockedSignal;
struct InputToggleSignal;

class InputManager : public platform::di::IInitializable,
                     public platform::di::ITickable,
                     public platform::di::IDisposable {
public:
    InputManager(const InputManagerSettings& settings, MainCamera& mainCamera,
                 platform::signals::SignalBus* signalBus, IGameStateSource& gameManager);
    ~InputManager() override = default;

    void Initialize() override;
    void Tick() override = 0;
    void Dispose() override;
    virtual void OnGameStateChanged(const GameStateChangedSignalPtr& signal);

    bool IsUIBlocked() const { return !_uiElements.empty(); }
    bool inputToggle() const { return _inputToggle; }

protected:
    // Screen pixels to a world point of the main camera with z = 0 (the
    // screen point itself, z 0, once the camera is gone).
    platform::engine::Vector3 ScreenToWorld(platform::engine::Vector2 screen) const;
    platform::engine::Vector3 WorldToScreen(platform::engine::Vector3 world) const;
    platform::engine::Camera* CameraView() const { return _mainCameraView.Get(); }

    const InputManagerSettings& _inputManagerSettings;
    MainCamera& _mainCamera;
    platform::signals::SignalBus* _signalBus;
    IGameStateSource& _gameManager;
    std::vector<ui::IUIElement*> _uiElements;
    platform::engine::ObjectRef<platform::engine::Camera> _mainCameraView;
    bool _inputToggle = false;

private:
    void OnInputUIBlocked(const InputUIBlockedSignal& signal);
    void OnInputUIUnblocked(const InputUIUnblockedSignal& signal);
    void OnInputToggle(const InputToggleSignal& signal);
    void OnGameStateChangedSignal(const GameStateChangedSignalPtr& signal) { OnGameStateChanged(signal); }
};

}  // namespace app
