#pragma once
// Turns the frame's touches into input signals about map objects.
//
// Protocol (each frame, in the container's Tick): nothing happens while an
// interface element blocks input, the first finger is over the interface,
// the state is neither PreGameplay nor Gameplay, or the input delay runs (it
// is lowered by the frame time and input resumes in the first frame that
// finds it at or below 0). Otherwise the touches are handled in the host's
// list order until the first one that reports a press start or a release,
// then every pressed finger's hold time grows; a hold of more than half a
// second on a target fires InputOverSignal once (on a worker it also locks
// the touch into a drag).
//
// Signal order per finger:
//   tap          PreDown, PreMoved*, PreUp, Down, Up
//   hold         PreDown, PreMoved*, Over, PreMoved*, PreUp, Out
//   worker drag  PreDown, (Over after the hold | at once on sliding onto a
//                worker), PreMoved+Moved*, PreUp, Out
//   slide off    PreDown, PreMoved* (target lost), no tap at release
// Presses hit-test workers first; the re-test at a tap's release puts them
// last. Listeners may change the game state (and so clear the per-finger
// states) while a signal is fired: the frame's handling then ends.

#include "app/input/IInputManager.h"
#include "app/input/InputManager.h"
#include "platform/di/Inject.h"
#include "platform/engine/input/Touch.h"

#include <cstdint>
#include <map>
#include <vector>

namespace app {

struct InputFilterSignal;
struct InputDelaySignal;

class TouchInputManager : public InputManager, public IInputManager {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::ITickable,
                                                platform::di::IDisposable, IInputManager>;
    using Inject = platform::di::Inject<const InputManagerSettings&, MainCamera&, platform::signals::SignalBus&,
                                        IGameStateSource&>;
    TouchInputManager(const InputManagerSettings& settings, MainCamera& mainCamera,
                      platform::signals::SignalBus& signalBus, IGameStateSource& gameManager);

    // Lives across touches of the same finger.
    struct TouchState {
        MapObjectRef ActiveTarget;
        float Lifetime = 0.0f;
        bool OverActivated = false;
        bool Pressed = false;
        // Dragging a worker: the target no longer changes.
        bool Blocked = false;
        // Went down and has not been reported since.
        bool IsBegan = false;
    };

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

    // One touch; true ends the frame's touch walk. std::invalid_argument
    // "Unknown touch phase" for a phase the host never delivers.
    bool HandleTouch(int fingerId, platform::engine::TouchPhase phase, platform::engine::Vector2 position);
    // The map object under the screen point, or none.
    MapObjectRef Raycast(platform::engine::Vector2 screenPosition, bool workersFirst) const;

    const std::map<std::int32_t, TouchState>& touchStates() const { return _touchStates; }
    float delay() const { return _delay; }

private:
    void OnInputFilter(const InputFilterSignal& signal);
    void OnInputDelay(const InputDelaySignal& signal);
    // The finger's state, nullptr once a listener cleared the states.
    TouchState* StateAfterFire(std::int32_t fingerId, std::uint64_t generation);

    std::map<std::int32_t, TouchState> _touchStates;
    // Raised whenever _touchStates is emptied.
    std::uint64_t _touchStatesGeneration = 0;
    float _delay = 0.0f;
    std::vector<MapObjectRef> _filters;
};

}  // namespace app
