/*
 * Drives map input from touches: Tick passes its gates, hands touches to HandleTouch and then ages
 * the pressed fingers to find holds. HandleTouch asks Raycast for the object under the finger,
 * keeps it in the finger's entry of _touchStates and reports each step on the signal bus. Filters,
 * the toggle and the delay decide which objects count and when Tick works. A listener can empty
 * _touchStates in the middle of a Fire, so the code copies what it needs beforehand or compares
 * _touchStatesGeneration afterwards.
 */
#include "app/input/TouchInputManager.h"

#include "app/input/IInputProvider.h"
#include "app/input/InputHitTest.h"
#include "app/input/InputProxy.h"
#include "app/input/InputSignals.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/events/EventSystem.h"

#include <limits>
#include <stdexcept>

namespace app {

using platform::engine::Input;
using platform::engine::SceneObject;
using platform::engine::TouchPhase;
using platform::engine::Vector2;
using platform::engine::Vector3;

namespace {
constexpr float kOverTime = 0.5f;

Vector2 Flat(const Vector3& v) { return Vector2(v.x, v.y); }

}  // namespace

TouchInputManager::TouchInputManager(const InputManagerSettings& settings, MainCamera& mainCamera,
                                     platform::signals::SignalBus& signalBus, IGameStateSource& gameManager)
    : InputManager(settings, mainCamera, &signalBus, gameManager) {}

void TouchInputManager::Initialize() {
    InputManager::Initialize();
    if (_signalBus != nullptr) {
        _signalBus->Subscribe<InputFilterSignal>(this, &TouchInputManager::OnInputFilter);
        _signalBus->Subscribe<InputDelaySignal>(this, &TouchInputManager::OnInputDelay);
    }
}

void TouchInputManager::Dispose() {
    InputManager::Dispose();
    if (_signalBus == nullptr) return;
    _signalBus->TryUnsubscribe<InputFilterSignal>(this, &TouchInputManager::OnInputFilter);
    _signalBus->TryUnsubscribe<InputDelaySignal>(this, &TouchInputManager::OnInputDelay);
}

void TouchInputManager::OnInputFilter(const InputFilterSignal& signal) { _filters = signal.GameObjects; }

// A new timeout replaces what is left of the old one and is not added to it, so 0 ends a running
// delay.
void TouchInputManager::OnInputDelay(const InputDelaySignal& signal) { _delay = signal.Timeout; }

void TouchInputManager::OnGameStateChanged(const GameStateChangedSignalPtr& signal) {
    InputManager::OnGameStateChanged(signal);
    if (!signal) return;
    // Raising the generation tells a HandleTouch or Tick that is in the middle of a Fire that its
    // pointers and iterators into the map are dead. A finger still down gets a fresh entry with
    // Pressed false, so it cannot reach a hold before its next Began.
    if (signal->OldGameState == GameState::Gameplay || signal->NewGameState == GameState::Menu) {
        _touchStates.clear();
        ++_touchStatesGeneration;
    }
    if (signal->NewGameState == GameState::PreGameplay) _inputToggle = false;
}

Vector3 TouchInputManager::GetPointerPosition() const {
    if (Input::touchCount() == 0) return Vector3(-std::numeric_limits<float>::max(), 0.0f, 0.0f);
    return ScreenToWorld(Input::GetTouch(0).position);
}

bool TouchInputManager::IsPointerDown() const {
    if (IsUIBlocked()) return false;
    for (const auto& [finger, state] : _touchStates) {
        if (state.IsBegan) return true;
    }
    return false;
}

bool TouchInputManager::IsObjectAllowed(const SceneObject* object) const {
    // The toggle overrules the filters; with it off, an empty filter list lets every object pass.
    if (_inputToggle) return false;
    if (IsInsideFilters(object, _filters)) return true;
    return _filters.empty();
}

bool TouchInputManager::IsPointerOverUI() const {
    if (platform::ui::EventSystem::current() == nullptr) return false;
    // GetPointerPosition answers in world units, while the interface is hit-tested in screen
    // units.
    const Vector3 screen = WorldToScreen(GetPointerPosition());
    return IsInterfaceHit(Flat(screen));
}

void TouchInputManager::SetFilters(std::vector<MapObjectRef> objects) { _filters = std::move(objects); }

bool TouchInputManager::IsFilterObject(const SceneObject* object) const {
    return !_filters.empty() && IsInsideFilters(object, _filters);
}

MapObjectRef TouchInputManager::Raycast(Vector2 screenPosition, bool workersFirst) const {
    if (platform::ui::EventSystem::current() == nullptr || IsInterfaceHit(screenPosition)) return {};
    const platform::engine::Camera* camera = CameraView();
    if (camera == nullptr) return {};
    const Vector2 point = Flat(camera->ScreenPointToRay(Vector3(screenPosition.x, screenPosition.y, 0.0f)).origin);
    std::vector<IInputProvider*> providers =
        SortedProviders(platform::engine::Physics2D::OverlapPointAll(point), workersFirst);
    if (providers.empty()) {
        const float radius = _inputManagerSettings.RaycastRadius;
        if (!(radius > 0.0f)) return {};
        // The radius pick orders the opposite way from the exact hit.
        providers = SortedProviders(platform::engine::Physics2D::OverlapCircleAll(point, radius), !workersFirst);
        if (providers.empty()) return {};
    }
    // Only the first provider counts: if it is not allowed the result is none, even when an
    // allowed one comes after it. The check is on the provider's own object, before a proxy hands
    // over its Target.
    SceneObject& object = providers.front()->GetGameObject();
    if (!IsObjectAllowed(&object)) return {};
    if (const InputProxy* proxy = object.GetComponent<InputProxy>()) return proxy->Target;
    return MapObjectRef(object);
}

TouchInputManager::TouchState* TouchInputManager::StateAfterFire(std::int32_t fingerId, std::uint64_t generation) {
    if (generation != _touchStatesGeneration) return nullptr;
    const auto it = _touchStates.find(fingerId);
    return it == _touchStates.end() ? nullptr : &it->second;
}

bool TouchInputManager::HandleTouch(int fingerId, TouchPhase phase, Vector2 position) {
    if (IsUIBlocked()) return false;
    const std::uint64_t generation = _touchStatesGeneration;
    // Makes a default entry for a finger not seen before. std::map keeps element addresses when
    // others are inserted, so the pointer holds until the map is cleared.
    TouchState* state = &_touchStates[fingerId];
    auto& bus = *_signalBus;
    switch (phase) {
        case TouchPhase::Began: {
            state->Lifetime = 0.0f;
            state->OverActivated = false;
            state->Pressed = true;
            state->Blocked = false;
            state->IsBegan = true;
            const MapObjectRef hit = Raycast(position, true);
            // Raycast checked the provider; this checks the object it returned, which can differ
            // when a proxy passed on its Target.
            if (hit.Get() != nullptr && IsObjectAllowed(hit.Get())) state->ActiveTarget = hit;
            bus.Fire(InputPreDownSignal{state->ActiveTarget, Flat(ScreenToWorld(position))});
            return true;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary: {
            state->IsBegan = false;
            const MapObjectRef hit = Raycast(position, true);
            // With no filters and the toggle off, sliding onto nothing also passes this test and
            // empties the target.
            if (!(hit == state->ActiveTarget) && IsObjectAllowed(hit.Get()) && !state->Blocked) {
                const MapObjectRef old = state->ActiveTarget;
                const bool wasOver = state->OverActivated;
                state->ActiveTarget = hit;
                if (IsWorkerObject(hit.Get())) {
                    state->Blocked = true;
                    state->OverActivated = true;
                    // This is already past kOverTime, and OverActivated is set, so the drag starts
                    // at once and the hold pass in Tick leaves the finger alone.
                    state->Lifetime = 1.0f;
                } else {
                    state->Lifetime = 0.0f;
                    state->OverActivated = false;
                }
                // A target that was held gets its Out when the finger leaves it. After 0.6 s on
                // one object, sliding to a second that is no worker fires Out for the first, and
                // the second starts again from 0.
                if (old.Get() != nullptr && wasOver) {
                    bus.Fire(InputOutSignal{old});
                    if ((state = StateAfterFire(fingerId, generation)) == nullptr) return false;
                }
            }
            // Everything the two signals need is copied first, since a listener of the first may
            // clear the state.
            const Vector2 world = Flat(ScreenToWorld(position));
            const MapObjectRef target = state->ActiveTarget;
            const bool dragging = state->Blocked && state->OverActivated;
            bus.Fire(InputPreMovedSignal{target, world});
            if (dragging) bus.Fire(InputMovedSignal{target, world});
            return false;
        }
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            state->Pressed = false;
            state->Blocked = false;
            state->IsBegan = false;
            if (state->ActiveTarget.Get() == nullptr) {
                state->ActiveTarget.Reset();
                return false;
            }
            const MapObjectRef target = state->ActiveTarget;
            const bool overActivated = state->OverActivated;
            // The finger is done with its target whatever the listeners do.
            state->ActiveTarget.Reset();
            bus.Fire(InputPreUpSignal{target});
            if (overActivated) {
                // A held or dragged touch ends without a tap.
                bus.Fire(InputOutSignal{target});
                return true;
            }
            MapObjectRef tapTarget = target;
            // A pressed worker stays the tap's target. Otherwise the new test may find another
            // object or none, and Down and Up are fired even with an empty target.
            if (!IsWorkerObject(target.Get())) tapTarget = Raycast(position, false);
            bus.Fire(InputDownSignal{tapTarget, IsFilterObject(tapTarget.Get())});
            bus.Fire(InputUpSignal{tapTarget});
            return true;
        }
    }
    throw std::invalid_argument("Unknown touch phase");
}

void TouchInputManager::Tick() {
    if (IsUIBlocked() || IsPointerOverUI()) return;
    const GameState current = _gameManager.GetCurrentState();
    if (current != GameState::PreGameplay && current != GameState::Gameplay) return;
    // The gates above come first, so the delay stands still while they are closed. With 0.5 left
    // and frames of 0.2 it goes to 0.3, 0.1 and -0.1, and touches are handled in the fourth frame.
    if (_delay > 0.0f) {
        _delay -= platform::engine::Time::deltaTime();
        return;
    }
    for (const platform::engine::Touch& touch : Input::touches()) {
        if (HandleTouch(touch.fingerId, touch.phase, touch.position)) break;
    }
    const float dt = platform::engine::Time::deltaTime();
    const std::uint64_t generation = _touchStatesGeneration;
    for (auto& [finger, state] : _touchStates) {
        if (!state.Pressed) continue;
        state.Lifetime += dt;
        // The frame of the press counts too: at 0.2 per frame Lifetime reads 0.2, 0.4, 0.6, so
        // Over fires in the third. OverActivated then prevents a repeat.
        if (state.Lifetime > kOverTime && !state.OverActivated && state.ActiveTarget.Get() != nullptr) {
            state.OverActivated = true;
            if (IsWorkerObject(state.ActiveTarget.Get())) state.Blocked = true;
            const MapObjectRef target = state.ActiveTarget;
            _signalBus->Fire(InputOverSignal{target});
            // A clear during Fire invalidates the iterator of this loop, so it must not take
            // another step.
            if (generation != _touchStatesGeneration) return;
        }
    }
}

}  // namespace app
