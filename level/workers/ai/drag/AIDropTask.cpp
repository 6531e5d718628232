/*
 * Settles what happens to a worker on release. Start looks for drop targets under the pointer and
 * offers the nearest to the task manager, keeping the answer in _isDrop. That flag steers the
 * rest: when true, Tick ends at once and Stop disables the worker's collider; when false, Tick
 * slides the worker back to _lastPosition.
 */
#include "level/workers/ai/drag/AIDropTask.h"

#include "app/input/IInputManager.h"
#include "app/input/InputManagerSettings.h"
#include "app/input/InputProxy.h"
#include "app/input/InputSignals.h"
#include "level/interactables/kinds/droppable/DroppableStateController.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/workers/ai/AIStepHelpers.h"
#include "level/workers/worker/IWorker.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/events/EventSystem.h"

#include <algorithm>

namespace level {

using platform::engine::SceneObject;
using platform::engine::Vector2;
using platform::engine::Vector3;

std::vector<SceneObject*> AIDropTask::FindDropTargets(const Vector2& pointer) const {
    std::vector<SceneObject*> found;
    if (platform::ui::EventSystem::current() == nullptr || _inputManager.IsPointerOverUI()) return found;
    // The map camera looks straight down the z axis, so the ray from the
    // pointer starts at its world point.
    for (platform::engine::Collider2D* hit :
         platform::engine::Physics2D::OverlapCircleAll(pointer, _inputManagerSettings.RaycastDropRadius)) {
        SceneObject* object = &hit->gameObject();
        // Workers have colliders too, and the one being dropped may lie right under the pointer.
        if (object->GetComponent<IWorker>() != nullptr) continue;
        // A proxy's collider stands for another object, so the state test, the duplicate test and
        // the sorting below use the proxy's target. That reference may be empty, hence the null
        // test.
        if (auto* proxy = object->GetComponent<app::InputProxy>()) object = proxy->Target.Get();
        if (object == nullptr) continue;
        auto* droppable = object->GetComponent<DroppableStateController>();
        if (droppable == nullptr || !droppable->IsDroppableState()) continue;
        // One object can be hit through several colliders or proxies but is listed once.
        if (std::find(found.begin(), found.end(), object) == found.end()) found.push_back(object);
    }
    // Nearest first. Objects within 0.005 of each other may come in either
    // order; a plain distance order is one of those and a sound comparator.
    std::stable_sort(found.begin(), found.end(), [&pointer](const SceneObject* a, const SceneObject* b) {
        return Vector3::Distance2D(a->transform().position(), pointer) <
               Vector3::Distance2D(b->transform().position(), pointer);
    });
    return found;
}

void AIDropTask::Start(IAIFacade& aiFacade) {
    AITask::Start(aiFacade);
    _signalBus.Fire(app::WorkerDropedSignal{});
    const Vector3 pointer = _inputManager.GetPointerPosition();
    const std::vector<SceneObject*> targets = FindDropTargets(Vector2(pointer.x, pointer.y));
    // Returning here leaves _isDrop false, which makes Tick carry the worker back.
    if (targets.empty() || _taskManager == nullptr) return;
    // Only the nearest object is tried. If it has no ITaskTarget or the manager refuses, the next
    // one is not offered and the worker goes back.
    auto* target = targets.front()->GetComponent<ITaskTarget>();
    auto* worker = dynamic_cast<IWorker*>(&aiFacade);
    if (target != nullptr && worker != nullptr) _isDrop = _taskManager->TryPushDropTask(*target, *worker);
}

bool AIDropTask::Tick(IAIFacade& aiFacade) {
    if (_isDrop) return true;
    SceneObject* object = ai_steps::WorkerObject(aiFacade);
    // With no scene object there is nothing to move, so the step ends rather than waiting forever.
    if (object == nullptr) return true;
    const Vector3 position = object->transform().position();
    // The target borrows the worker's own z, so the whole step is spent in the plane and the depth
    // stays as it was.
    const Vector3 target(_lastPosition.x, _lastPosition.y, position.z);
    // The return runs at 20 units per second whatever the worker's own speed: a frame of 0.02 s
    // moves it up to 0.4 units.
    const Vector3 next = Vector3::MoveTowards(position, target, 20.0f * platform::engine::Time::deltaTime());
    object->transform().SetPosition({next.x, next.y, position.z});
    return Vector3::Distance2D(next, target) < 0.001f;
}

void AIDropTask::Stop(IAIFacade& aiFacade) {
    AITask::Stop(aiFacade);
    // A worker that was carried back keeps its collider as it is.
    if (!_isDrop) return;
    if (auto* facade = dynamic_cast<WorkerFacade*>(&aiFacade)) {
        if (platform::engine::Collider2D* collider = facade->GetCollider()) collider->SetEnabled(false);
    }
}

}  // namespace level
