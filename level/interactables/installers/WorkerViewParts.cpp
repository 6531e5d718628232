/*
 * Binds what a worker view needs to be injected with, reading it from the view's own object tree.
 * The view must already exist, since its children are searched during the call and the results are
 * bound as finished instances.
 */
#include "level/interactables/installers/WorkerViewParts.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/workers/view/WorkerView.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/objects/SceneObject.h"

namespace level {

namespace {

WorkerView::Renderers EnabledRenderersUnder(platform::engine::SceneObject& view, const char* child) {
    WorkerView::Renderers result;
    platform::engine::SceneObject* object = view.Find(child);
    if (object == nullptr) {
        core::LogSystem::Error(std::string("[Interactable] worker view without \"") + child + "\": " +
                               core::GameObjectExtensions::GetScenePath(view));
        return result;
    }
    // Renderers on inactive objects are searched too, but the enabled flag is read once, here: a
    // renderer switched on later does not join the array.
    for (auto* renderer : object->GetComponentsInChildren<platform::engine::Renderer>(true)) {
        if (renderer->enabled()) result.push_back(renderer);
    }
    return result;
}

}  // namespace

void BindWorkerViewParts(platform::di::DiContainer& container, WorkerView& view) {
    platform::engine::SceneObject& object = view.gameObject();
    for (auto* animation : object.GetComponentsInChildren<platform::anim::SkeletonAnimation>(true)) {
        // One binding per animation, so a view with three animations gets three bindings of the
        // same type.
        container.Bind<platform::anim::SkeletonAnimation>().FromInstance(*animation).WhenInjectedInto<WorkerView>();
    }
    using Renderers = WorkerView::Renderers;
    // All three arrays have the same type, so only the id tells them apart; each id must match the
    // one the view asks for.
    container.Bind<Renderers>().WithId("TopRightRenderers").FromInstance(EnabledRenderersUnder(object, "up_right"))
        .WhenInjectedInto<WorkerView>();
    container.Bind<Renderers>().WithId("BottomRightRenderers").FromInstance(EnabledRenderersUnder(object, "down_right"))
        .WhenInjectedInto<WorkerView>();
    container.Bind<Renderers>().WithId("BottomRenderers").FromInstance(EnabledRenderersUnder(object, "down"))
        .WhenInjectedInto<WorkerView>();
}

}  // namespace level
