/*
 * Fills a worker's container with the bindings its kind needs: step factories, movement, view
 * parts and handlers. The Bind functions do not call one another, so an installer can pick those
 * it wants. DetachFromSpawningController is separate and works on the transform alone.
 */
#include "level/workers/kinds/KindBindings.h"

#include "level/interactables/controller/StateController.h"
#include "level/workers/handlers/WorkerGameOverHandler.h"
#include "level/workers/handlers/WorkerGameStartHandler.h"
#include "level/workers/handlers/WorkerPlayingHandler.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/PathSeeker.h"
#include "level/workers/view/WorkerView.h"
#include "level/workers/worker/WorkerController.h"
#include "level/workers/worker/WorkerMovementController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Renderer.h"

#include <cmath>
#include <memory>
#include <vector>

namespace level::kinds {

using platform::engine::SceneObject;

namespace {
// The enabled state is read once, at this call: a renderer enabled later does not join the group.
// A null object gives an empty group.
std::vector<platform::engine::Renderer*> EnabledRenderersUnder(SceneObject* object) {
    std::vector<platform::engine::Renderer*> result;
    if (object == nullptr) return result;
    for (auto* renderer : object->GetComponentsInChildren<platform::engine::Renderer>(true)) {
        if (renderer->enabled()) result.push_back(renderer);
    }
    return result;
}
}  // namespace

void BindWorkerStepFactories(platform::di::DiContainer& c) {
    c.BindFactory<AIMoveToObjectTask::Factory>();
    c.BindFactory<AIMoveToPositionTask::Factory>();
    c.BindFactory<AITimeoutTask::Factory>();
    c.BindFactory<AIInteractTask::Factory>();
    c.BindFactory<AISecondaryInteractTask::Factory>();
    c.BindFactory<AIWaitForOtherWorkers::Factory>();
    c.BindFactory<AIFunctionTask::Factory>();
    c.BindFactory<AIFakeInteractTask::Factory>();
    c.BindFactory<AIDragTask::Factory>();
    c.BindFactory<AIDropTask::Factory>();
    // Bundles the factories bound above, so that a controller such as RunnerController can take
    // them as one argument.
    c.Bind<WorkerTaskFactories>().AsSingle();
}

// Both numbers must outlive the container's use of them. A const reference would also accept a
// literal or a temporary, which is gone after the call.
void BindMovement(platform::di::DiContainer& c, platform::engine::Transform& transform, const float& speed,
                  const float& epsilon) {
    c.BindInterfacesAndSelfTo<WorkerMovementController>().AsSingle();
    // The condition keeps this "Speed" for the movement controller, so other classes do not
    // receive it by accident.
    c.Bind<float>().WithId("Speed").FromInstance(speed).WhenInjectedInto<WorkerMovementController>();
    c.Bind<float>().WithId("Epsilon").FromInstance(epsilon).WhenInjectedInto<WorkerMovementController>();
    // The lambda runs later, when the seeker is made, so it captures this pointer by value; the
    // transform itself must still exist then.
    platform::engine::Transform* moved = &transform;
    c.Bind<PathSeeker>()
        .FromMethod([moved](platform::di::DiContainer& container) {
            // The path graph is resolved only when the seeker is made, so it need not be bound
            // before this function is called.
            return std::make_unique<PathSeeker>(container.Resolve<IPathGraph>(), *moved);
        })
        .AsSingle()
        .WhenInjectedInto<WorkerMovementController>();
}

void BindViewParts(platform::di::DiContainer& c, SceneObject& view) {
    c.Bind<platform::anim::SkeletonAnimation>().FromComponentsInChildren();
    using Renderers = WorkerView::Renderers;
    // The three groups have the same type, so only the id tells them apart. If Find gives null for
    // a part, its group is empty.
    c.Bind<Renderers>().WithId("TopRightRenderers").FromInstance(EnabledRenderersUnder(view.Find("up_right")));
    c.Bind<Renderers>().WithId("BottomRightRenderers").FromInstance(EnabledRenderersUnder(view.Find("down_right")));
    c.Bind<Renderers>().WithId("BottomRenderers").FromInstance(EnabledRenderersUnder(view.Find("down")));
}

void BindPlainHandlers(platform::di::DiContainer& c) {
    // NonLazy matters because WorkerPlayingHandler subscribes in its constructor: if it were made
    // only on request, it would miss the signals sent before that.
    c.BindInterfacesAndSelfTo<WorkerGameStartHandler>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<WorkerGameOverHandler>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<WorkerPlayingHandler>().AsSingle().NonLazy();
}

void DetachFromSpawningController(platform::engine::Transform& transform) {
    platform::engine::Transform* parent = transform.parent();
    // Only the direct parent is examined; a worker at the root or under another kind of parent is
    // left as it is.
    if (parent == nullptr || parent->gameObject().GetComponent<StateController>() == nullptr) return;
    // The position is read before the detach and written back after it, so the worker stays in
    // place however SetParent treats its coordinates.
    const platform::engine::Vector3 at = transform.position();
    transform.SetParent(nullptr);
    transform.SetPosition(at);
    platform::engine::Vector3 scale = transform.localScale();
    // A negative x scale mirrors the worker: -1.5 becomes 1.5, keeping the size, while y and z
    // stay unchanged.
    scale.x = std::fabs(scale.x);
    transform.SetLocalScale(scale);
}

}  // namespace level::kinds
