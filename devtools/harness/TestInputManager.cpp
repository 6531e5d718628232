/*
 * Turns positions set by a driver into pointer signals on the bus. Both Click forms only store the
 * position and raise marks; Tick does the hit test, updates the object under the pointer and then
 * fires what was marked. A held press spans frames through a routine on the shared runner, which
 * raises the release mark when its time is up.
 */
#include "devtools/harness/TestInputManager.h"

#include "app/async/AsyncManager.h"
#include "app/cameras/MainCamera.h"
#include "app/input/InputHitTest.h"
#include "app/input/InputProxy.h"
#include "app/input/InputSignals.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/host/Time.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"

#include <utility>

namespace devtools {

using platform::engine::SceneObject;
using platform::engine::Vector2;
using platform::engine::Vector3;

TestInputManager::TestInputManager(platform::signals::SignalBus& signalBus, app::MainCamera& mainCamera,
                                   app::AsyncManager& asyncManager)
    : _asyncManager(asyncManager), _signalBus(signalBus), _mainCamera(mainCamera) {}

void TestInputManager::Initialize() {
    (void)_mainCamera.GetView();  // makes sure the camera has its view before the first tap
}

void TestInputManager::Click(const Vector3& position) {
    _pointerPosition = position;
    _isPointerDownOneFrame = true;
    _isPointerUpOneFrame = true;
}

platform::routines::RoutineHandle TestInputManager::Click(float length, const Vector3& position) {
    _pointerPosition = position;
    _isPointerDown = true;
    _isPointerDownOneFrame = true;
    return _asyncManager.StartRoutine(HoldPress(length));
}

platform::routines::Routine TestInputManager::HoldPress(float length) {
    float remaining = length;
    // The current frame's time is taken off before waiting. A length of 0.5 with frames of 0.2
    // goes 0.3, 0.1, -0.1, so the release mark comes after three waits; a length of 0 skips the
    // loop.
    while (remaining > 0.0f) {
        remaining -= platform::engine::Time::deltaTime();
        co_await platform::routines::NextFrame();
    }
    _isPointerDown = false;
    _isPointerUpOneFrame = true;
}

// An object passes when it is a filter or sits below one. Empty references are skipped, so a list
// holding nothing but those allows no object.
bool TestInputManager::IsObjectAllowed(const SceneObject* object) const {
    if (_filters.empty()) return true;
    if (object == nullptr) return false;
    for (const app::MapObjectRef& ref : _filters) {
        const SceneObject* filter = ref.Get();
        if (filter != nullptr && (object == filter || object->IsChildOf(*filter))) return true;
    }
    return false;
}

app::MapObjectRef TestInputManager::HitTest() const {
    const Vector2 point(_pointerPosition.x, _pointerPosition.y);
    // The map first: with no collider under the pointer the answer is none
    // whatever the interface holds, and its ray cast over every graphic is
    // the dearer question.
    platform::engine::Collider2D* collider = platform::engine::Physics2D::OverlapPoint(point);
    if (collider == nullptr || app::IsInterfaceHit(point)) return {};
    SceneObject& object = collider->gameObject();
    // A proxy stands in for another object: its target is reported even when that target is none.
    if (const auto* proxy = object.GetComponent<app::InputProxy>()) return proxy->Target;
    return app::MapObjectRef(object);
}

void TestInputManager::Tick() {
    const app::MapObjectRef target = HitTest();
    // The out signal must carry the old object, so it fires before the assignment. Moving from A
    // to B gives out A, over B; moving from A to bare ground gives only out A.
    if (target.Get() != _activeGameObject.Get()) {
        if (_activeGameObject.Get() != nullptr) _signalBus.Fire(app::InputOutSignal{_activeGameObject});
        _activeGameObject = target;
        if (_activeGameObject.Get() != nullptr) _signalBus.Fire(app::InputOverSignal{_activeGameObject});
    }
    // Each mark is cleared before its signal fires, so a press marked again by a handler is kept
    // for the next tick.
    if (std::exchange(_isPointerDownOneFrame, false)) _signalBus.Fire(app::InputDownSignal{_activeGameObject, false});
    if (std::exchange(_isPointerUpOneFrame, false)) _signalBus.Fire(app::InputUpSignal{_activeGameObject});
}

}  // namespace devtools
