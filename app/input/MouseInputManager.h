#pragma once
// The mouse variant of the pointer input source (the input installer does
// not select it). Same contract and signals as TouchInputManager, for the
// main mouse button.
//
// Protocol (each frame, container Tick): nothing happens while an interface
// element blocks input, outside PreGameplay and Gameplay, or while the input
// delay runs. Otherwise, unless a worker is being dragged, the hovered object
// changes (InputOutSignal for the old one, InputOverSignal for the new one;
// workers and droppable targets in their droppable state are not hovered);
// then the button: down takes a worker or droppable target under the pointer
// (a worker locks the drag) and fires InputPreDownSignal; held fires
// InputPreMovedSignal (and InputMovedSignal while locked) and, unlocked,
// follows the object under the pointer; released fires InputPreUpSignal and
// either ends the drag (InputOutSignal) or taps (Down, Up), the active object
// staying. Hit tests rank colliders by their components: neither 0,
// droppable target 1, worker 2.

#include "app/input/IInputManager.h"
#include "app/input/InputManager.h"
#include "platform/di/Inject.h"

#include <vector>

namespace app {

struct InputFilterSignal;
struct InputDelaySignal;

class MouseInputManager : public InputManager, public IInputManager {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::ITickable,
                                                platform::di::IDisposable, IInputManager>;
    using Inject = platform::di::Inject<const InputManagerSettings&, MainCamera&, platform::signals::SignalBus&,
                                        IGameStateSource&>;
    MouseInputManager(const InputManagerSettings& settings, MainCamera& mainCamera,
                      platform::signals::SignalBus& signalBus, IGameStateSource& gameManager);

    void Initialize() override;
    void Tick() override;
    void Dispose() override;
    void OnGameStateChanged(const GameStateChangedSignalPtr& signal) override;

    platform::engine::Vector3 GetPointerPosition() const override;
    bool IsPointerDown() const override;
    bool IsObjectAllowed(const platform::engine::SceneObject* object) const override;
    bool IsPointerOverUI() const override;
    void SetFilters(std::vector<MapObjectRef> objects) override;
    bool IsFilterObject(const platform::engine::SceneObject* object) const;

    MapObjectRef Raycast(platform::engine::Vector2 screenPosition, bool workersFirst) const;
    const MapObjectRef& activeGameObject() const { return _activeGameObject; }
    bool isWorkerBlocked() const { return _isWorkerBlocked; }

private:
    void OnInputFilter(const InputFilterSignal& signal);
    void OnInputDelay(const InputDelaySignal& signal);
    platform::engine::Vector2 PointerWorld2D() const;

    MapObjectRef _activeGameObject;
    float _delay = 0.0f;
    std::vector<MapObjectRef> _filters;
    bool _isWorkerBlocked = false;
};

}  // namespace app
