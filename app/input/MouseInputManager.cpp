/*
 * Turns the main mouse button and the pointer position into the map input signals. Each Tick
 * passes the gates for blockers, game state and delay, then updates hover, then handles one button
 * phase. Raycast finds the object for both steps, applying the toggle and the filters through
 * IsObjectAllowed. The active object and the worker lock carry over between frames, so what a
 * release reports depends on what earlier frames picked.
 */
#include "app/input/MouseInputManager.h"

#include "app/input/InputHitTest.h"
#include "app/input/InputProxy.h"
#include "app/input/InputSignals.h"
#include "core/logging/LogSystem.h"
#include "level/interactables/providers/IDroppableTarget.h"
#include "level/workers/worker/IWorker.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/events/EventSystem.h"

#include <algorithm>

namespace app {

using platform::engine::Collider2D;
using platform::engine::Input;
using platform::engine::SceneObject;
using platform::engine::Vector2;
using platform::engine::Vector3;

namespace {

// The worker test comes first, so an object carrying both components ranks 2, not 1.
int Rank(const SceneObject& object) {
    if (object.GetComponent<level::IWorker>() != nullptr) return 2;
    if (object.GetComponent<level::IDroppableTarget>() != nullptr) return 1;
    return 0;
}

// Sorts by ascending rank, or descending with reverse. Nulls go first because the comparison
// dereferences its arguments. The sort is stable, but reversing also flips equals: ranks A0, B2,
// C0 give A, C, B, and reversed B, C, A.
std::vector<Collider2D*> Ranked(std::vector<Collider2D*> colliders, bool reverse) {
    std::erase(colliders, nullptr);
    std::stable_sort(colliders.begin(), colliders.end(), [](const Collider2D* a, const Collider2D* b) {
        return Rank(a->gameObject()) < Rank(b->gameObject());
    });
    if (reverse) std::reverse(colliders.begin(), colliders.end());
    return colliders;
}

// Accepts null so that callers can pass the Get() of an empty handle directly.
bool IsDroppableNow(const SceneObject* object) {
    if (object == nullptr) return false;
    const auto* target = object->GetComponent<level::IDroppableTarget>();
    return target != nullptr && target->IsDroppableState();
}

}  // namespace

MouseInputManager::MouseInputManager(const InputManagerSettings& settings, MainCamera& mainCamera,
                                     platform::signals::SignalBus& signalBus, IGameStateSource& gameManager)
    : InputManager(settings, mainCamera, &signalBus, gameManager) {}

void MouseInputManager::Initialize() {
    // The base call comes first: it fetches the camera view that Raycast needs and adds the shared
    // subscriptions.
    InputManager::Initialize();
    if (_signalBus != nullptr) {
        _signalBus->Subscribe<InputFilterSignal>(this, &MouseInputManager::OnInputFilter);
        _signalBus->Subscribe<InputDelaySignal>(this, &MouseInputManager::OnInputDelay);
    }
    core::LogSystem::Debug("[MouseInputManager] " + _inputManagerSettings.SimpleCursor);
    core::LogSystem::Debug("[MouseInputManager] " + _inputManagerSettings.TapCursor);
}

void MouseInputManager::Dispose() {
    InputManager::Dispose();
    if (_signalBus == nullptr) return;
    _signalBus->TryUnsubscribe<InputFilterSignal>(this, &MouseInputManager::OnInputFilter);
    _signalBus->TryUnsubscribe<InputDelaySignal>(this, &MouseInputManager::OnInputDelay);
}

// Each signal replaces the whole list, so filters from successive signals do not add up.
void MouseInputManager::OnInputFilter(const InputFilterSignal& signal) { _filters = signal.GameObjects; }

// A new delay overwrites the one still running: 0.5 arriving with 2 seconds left leaves 0.5.
void MouseInputManager::OnInputDelay(const InputDelaySignal& signal) { _delay = signal.Timeout; }

void MouseInputManager::OnGameStateChanged(const GameStateChangedSignalPtr& signal) {
    InputManager::OnGameStateChanged(signal);
    // Entering PreGameplay switches map input back on, even if a toggle signal had turned it off
    // and no opposite one followed.
    if (signal && signal->NewGameState == GameState::PreGameplay) _inputToggle = false;
}

Vector3 MouseInputManager::GetPointerPosition() const {
    const Vector3 mouse = Input::mousePosition();
    return ScreenToWorld(Vector2(mouse.x, mouse.y));
}

Vector2 MouseInputManager::PointerWorld2D() const {
    const Vector3 world = GetPointerPosition();
    return Vector2(world.x, world.y);
}

bool MouseInputManager::IsPointerDown() const { return Input::GetMouseButtonDown(0) && !IsUIBlocked(); }

bool MouseInputManager::IsObjectAllowed(const SceneObject* object) const {
    // The toggle outranks the filters: while it is set, even a filter object is refused.
    if (_inputToggle) return false;
    if (IsInsideFilters(object, _filters)) return true;
    return _filters.empty();
}

bool MouseInputManager::IsPointerOverUI() const {
    const Vector3 mouse = Input::mousePosition();
    return IsInterfaceHit(Vector2(mouse.x, mouse.y));
}

void MouseInputManager::SetFilters(std::vector<MapObjectRef> objects) { _filters = std::move(objects); }

bool MouseInputManager::IsFilterObject(const SceneObject* object) const {
    return !_filters.empty() && IsInsideFilters(object, _filters);
}

// Returns an empty handle when there is no event system or camera, when the interface is hit, or
// when nothing allowed is found. An exact point test runs first; the circle of RaycastRadius is
// tried only if that finds no collider.
MapObjectRef MouseInputManager::Raycast(Vector2 screenPosition, bool workersFirst) const {
    if (platform::ui::EventSystem::current() == nullptr || IsInterfaceHit(screenPosition)) return {};
    const platform::engine::Camera* camera = CameraView();
    if (camera == nullptr) return {};
    const Vector3 origin = camera->ScreenPointToRay(Vector3(screenPosition.x, screenPosition.y, 0.0f)).origin;
    const Vector2 point(origin.x, origin.y);
    std::vector<Collider2D*> hits = Ranked(platform::engine::Physics2D::OverlapPointAll(point), workersFirst);
    if (hits.empty()) {
        const float radius = _inputManagerSettings.RaycastRadius;
        // Written as a negation so that a NaN radius is rejected along with zero and negative
        // ones.
        if (!(radius > 0.0f)) return {};
        hits = Ranked(platform::engine::Physics2D::OverlapCircleAll(point, radius), !workersFirst);
        if (hits.empty()) return {};
    }
    SceneObject& object = hits.front()->gameObject();
    // Only the front collider is considered; if it is refused, the next one is not tried. The
    // check applies to the object actually hit, before a proxy replaces it with its Target.
    if (!IsObjectAllowed(&object)) return {};
    if (const InputProxy* proxy = object.GetComponent<InputProxy>()) return proxy->Target;
    return MapObjectRef(object);
}

void MouseInputManager::Tick() {
    if (IsUIBlocked()) return;
    const GameState current = _gameManager.GetCurrentState();
    if (current != GameState::PreGameplay && current != GameState::Gameplay) return;
    // The delay counts down only in frames that pass the gates above, and the frame that uses it
    // up is skipped too: 0.03 at 0.02 per frame goes to 0.01, then -0.01, and input resumes on the
    // third frame.
    if (_delay > 0.0f) {
        _delay -= platform::engine::Time::deltaTime();
        return;
    }
    // The constructor fills the base's pointer from a reference, hence no null check here, unlike
    // in the base class.
    auto& bus = *_signalBus;
    const Vector3 mouse = Input::mousePosition();
    const Vector2 screen(mouse.x, mouse.y);

    if (!_isWorkerBlocked) {
        const MapObjectRef hit = Raycast(screen, false);
        if (!(hit == _activeGameObject)) {
            const MapObjectRef old = _activeGameObject;
            if (old.Get() != nullptr && !IsWorkerObject(old.Get()) && !IsDroppableNow(old.Get())) {
                bus.Fire(InputOutSignal{old});
            }
            if (!IsWorkerObject(hit.Get()) && !IsDroppableNow(hit.Get())) {
                _activeGameObject = hit;
                if (hit.Get() != nullptr) bus.Fire(InputOverSignal{hit});
            }
        }
    }

    if (Input::GetMouseButtonDown(0)) {
        if (!_isWorkerBlocked) {
            // Here workers rank first, whereas hover above asks for plain objects first, so a
            // press can pick up a worker that overlaps scenery. Any other hit leaves the hovered
            // object active, and InputPreDownSignal then carries that one.
            const MapObjectRef hit = Raycast(screen, true);
            const bool worker = IsWorkerObject(hit.Get());
            if (worker || IsDroppableNow(hit.Get())) {
                _activeGameObject = hit;
                if (worker) _isWorkerBlocked = true;
                bus.Fire(InputOverSignal{hit});
            }
        }
        bus.Fire(InputPreDownSignal{_activeGameObject, PointerWorld2D()});
    } else if (Input::GetMouseButton(0)) {
        const Vector2 world = PointerWorld2D();
        bus.Fire(InputPreMovedSignal{_activeGameObject, world});
        // While locked, no new hit test is made, so the dragged worker stays the reported object
        // whatever the pointer passes over.
        if (_isWorkerBlocked) {
            bus.Fire(InputMovedSignal{_activeGameObject, world});
        } else {
            const MapObjectRef hit = Raycast(screen, true);
            if (!(hit == _activeGameObject)) {
                const MapObjectRef old = _activeGameObject;
                // The new object is stored before InputOutSignal fires, so a receiver that asks
                // for activeGameObject() already sees it. Sliding onto a worker with the button
                // held also locks the drag, and InputMovedSignal starts with the next held frame.
                _activeGameObject = hit;
                if (IsWorkerObject(hit.Get())) _isWorkerBlocked = true;
                if (old.Get() != nullptr) bus.Fire(InputOutSignal{old});
            }
        }
    } else if (Input::GetMouseButtonUp(0)) {
        // This copy still names the worker for InputOutSignal after the member has been reset.
        // Lock and active object are cleared before that signal, so its receivers see the drag as
        // finished.
        const MapObjectRef active = _activeGameObject;
        bus.Fire(InputPreUpSignal{active});
        if (IsWorkerObject(active.Get()) && _isWorkerBlocked) {
            _activeGameObject.Reset();
            _isWorkerBlocked = false;
            bus.Fire(InputOutSignal{active});
        } else {
            bus.Fire(InputDownSignal{active, IsFilterObject(active.Get())});
            bus.Fire(InputUpSignal{active});
        }
    }
}

}  // namespace app
