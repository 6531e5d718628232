/*
 * Fills a worker's container with the bindings that its facade, view, controllers and handlers are
 * built from. InstallBindings runs a chain of virtual steps, and BindWorkerView in turn runs the
 * comics and animation steps, so a derived kind can swap one step and keep the rest. Designer
 * values reach their classes through bindings told apart by a string id. Parts a template may lack
 * (collider, view, effects, shadow, comics) are bound just when found.
 */
#include "level/workers/worker/WorkerInstaller.h"

#include "level/tasks/settings/SettingsFields.h"
#include "level/workers/ai/AIController.h"
#include "level/workers/handlers/WorkerGameOverHandler.h"
#include "level/workers/handlers/WorkerGameStartHandler.h"
#include "level/workers/handlers/WorkerInputHandler.h"
#include "level/workers/handlers/WorkerPlayingHandler.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/PathSeeker.h"
#include "level/workers/view/ComicsAnimationController.h"
#include "level/workers/view/IWorkerView.h"
#include "level/workers/view/WorkerAnimationController.h"
#include "level/workers/view/WorkerAnimatorEventListener.h"
#include "level/workers/view/WorkerView.h"
#include "level/workers/worker/WorkerController.h"
#include "level/workers/worker/WorkerFacade.h"
#include "level/workers/worker/WorkerModel.h"
#include "level/workers/worker/WorkerMovementController.h"
#include "level/workers/worker/WorkerSignals.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"

#include <nlohmann/json.hpp>

namespace level {

using platform::engine::SceneObject;

namespace {
// A null object gives an empty list, so a view without one of the direction children still gets a
// binding for it. The enabled flag is read once, during installation: a renderer switched on later
// does not join the list.
std::vector<platform::engine::Renderer*> EnabledRenderersUnder(SceneObject* object) {
    std::vector<platform::engine::Renderer*> result;
    if (object == nullptr) return result;
    for (auto* renderer : object->GetComponentsInChildren<platform::engine::Renderer>(true)) {
        if (renderer->enabled()) result.push_back(renderer);
    }
    return result;
}
}  // namespace

void WorkerInstaller::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("Epsilon", Epsilon);
    fields.Field("GoHomeTimeout", GoHomeTimeout);
    fields.Field("RunEffect", RunEffect);
    fields.Field("Speed", Speed);
    fields.Field("TeleportationEffect", TeleportationEffect);
    fields.Field("BoosterEffect", BoosterEffect);
    fields.Field("BoosterInteractEffect", BoosterInteractEffect);
    fields.Field("WorkerAudioSettings", WorkerAudioSettings);
    fields.Field("HideOnExit", HideOnExit);
}

void WorkerInstaller::InstallBindings() {
    auto& c = Container();
    SetupTaskFactories();
    BindFacade();
    BindWorkerView();
    c.Bind<platform::engine::Transform>().FromInstance(gameObject().transform());
    // Without a collider nothing is bound here; the facade takes it as a pointer and GetBounds
    // then falls back to a unit box.
    if (auto* collider = GetComponent<platform::engine::Collider2D>()) c.Bind<platform::engine::Collider2D>().FromInstance(*collider);
    c.Bind<std::vector<platform::engine::Animator*>>().FromInstance(
        gameObject().GetComponentsInChildren<platform::engine::Animator>(true));
    BindWorkerController();
    c.Bind<WorkerModel>().AsSingle();
    // The type comes from the virtual GetWorkerType, so a derived installer changes the model's
    // type by overriding that alone.
    c.Bind<EWorkerType>().FromInstance(GetWorkerType()).WhenInjectedInto<WorkerModel>();
    c.BindInterfacesAndSelfTo<AIController>().AsSingle();
    c.BindInterfacesAndSelfTo<WorkerMovementController>().AsSingle();
    // Speed and epsilon are both floats for the same class, so the id alone tells them apart. It
    // must match the Id<"Speed", float> and Id<"Epsilon", float> entries in the controller's
    // Inject list.
    c.Bind<float>().WithId("Speed").FromInstance(Speed).WhenInjectedInto<WorkerMovementController>();
    c.Bind<float>().WithId("Epsilon").FromInstance(Epsilon).WhenInjectedInto<WorkerMovementController>();
    platform::engine::Transform* transform = &gameObject().transform();
    // The seeker needs this worker's own transform, hence the method binding. The path graph is
    // resolved when the seeker is made, not during installation. The lambda captures the pointer
    // by value because the local is gone by then.
    c.Bind<PathSeeker>()
        .FromMethod([transform](platform::di::DiContainer& container) {
            return std::make_unique<PathSeeker>(container.Resolve<IPathGraph>(), *transform);
        })
        .AsSingle()
        .WhenInjectedInto<WorkerMovementController>();
    DeclareSignals();
    BindHandlers();
}

void WorkerInstaller::BindFacade() {
    Container().Bind<WorkerFacade, IWorker, IAIFacade>().FromComponentOn(gameObject()).AsSingle();
    // Inside this class the name WorkerAudioSettings means the field, so the type has to be
    // written through its alias WorkerAudioSettingsRecord.
    Container().Bind<WorkerAudioSettingsRecord>().FromInstance(WorkerAudioSettings).WhenInjectedInto<WorkerFacade>();
}

void WorkerInstaller::BindWorkerController() {
    auto& c = Container();
    c.Bind<bool>().WithId("HideOnExit").FromInstance(HideOnExit).WhenInjectedInto<WorkerController>();
    c.BindInterfacesAndSelfTo<WorkerController>().AsSingle();
    c.Bind<float>().WithId("GoHomeTimeout").FromInstance(GoHomeTimeout).WhenInjectedInto<WorkerController>();
}

void WorkerInstaller::SetupTaskFactories() {
    auto& c = Container();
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
    c.Bind<WorkerTaskFactories>().AsSingle();
}

// With no WorkerView below the worker this returns early, and the effects, renderer lists, comics
// controller, animation controller and event listener all stay unbound. An override that does not
// call this version must run BindComicsController and BindAnimationController itself if it wants
// them, since InstallBindings does not.
void WorkerInstaller::BindWorkerView() {
    auto& c = Container();
    auto* view = GetComponentInChildren<WorkerView>(true);
    if (view == nullptr) return;
    SceneObject& viewObject = view->gameObject();
    c.Bind<WorkerView, IWorkerView, IAIViewController>().FromComponentInChildren().AsSingle();
    if (RunEffect) c.Bind<platform::engine::Template>().WithId("RunEffect").FromInstance(*RunEffect);
    // The id is "TeleportEffect", shorter than the field's name; a class asking for the template
    // must use the id.
    if (TeleportationEffect) c.Bind<platform::engine::Template>().WithId("TeleportEffect").FromInstance(*TeleportationEffect);
    if (BoosterEffect) c.Bind<platform::engine::Template>().WithId("BoosterEffect").FromInstance(*BoosterEffect);
    if (BoosterInteractEffect) {
        c.Bind<platform::engine::Template>().WithId("BoosterInteractEffect").FromInstance(*BoosterInteractEffect);
    }
    c.Bind<platform::anim::SkeletonAnimation>().FromComponentsInChildren();
    using Renderers = WorkerView::Renderers;
    c.Bind<Renderers>().WithId("TopRightRenderers").FromInstance(EnabledRenderersUnder(viewObject.Find("up_right")));
    c.Bind<Renderers>().WithId("BottomRightRenderers").FromInstance(EnabledRenderersUnder(viewObject.Find("down_right")));
    c.Bind<Renderers>().WithId("BottomRenderers").FromInstance(EnabledRenderersUnder(viewObject.Find("down")));
    if (SceneObject* shadow = viewObject.Find("Shadow")) {
        if (auto* sprite = shadow->GetComponentInChildren<platform::engine::SpriteRenderer>(true)) {
            c.Bind<platform::engine::SpriteRenderer>().WithId("Shadow").FromInstance(*sprite);
        }
    }
    BindComicsController(viewObject);
    BindAnimationController();
    c.Bind<WorkerAnimatorEventListener>().FromNewComponentOn(viewObject).AsSingle();
}

// NonLazy has the handlers made even though no other class asks for them. The playing handler
// depends on this: it makes itself known to the facade when it is made.
void WorkerInstaller::BindHandlers() {
    auto& c = Container();
    c.BindInterfacesAndSelfTo<WorkerGameStartHandler>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<WorkerGameOverHandler>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<WorkerPlayingHandler>().AsSingle().NonLazy();
    BindInputHandler();
}

void WorkerInstaller::BindAnimationController() {
    Container().BindInterfacesAndSelfTo<WorkerAnimationController>().AsSingle().NonLazy();
}

// A view without a "ComicsView" child, or with no renderer under it, gets no comics controller
// from here, so users of the facade's ComicsController() must expect nullptr.
void WorkerInstaller::BindComicsController(SceneObject& view) {
    SceneObject* comics = view.Find("ComicsView");
    if (comics == nullptr) return;
    auto* renderer = comics->GetComponentInChildren<platform::engine::Renderer>(true);
    if (renderer == nullptr) return;
    Container().Bind<platform::engine::Renderer>().WithId("ComicsRenderer").FromInstance(*renderer)
        .WhenInjectedInto<ComicsAnimationController>();
    Container().BindInterfacesAndSelfTo<ComicsAnimationController>().AsSingle().NonLazy();
}

void WorkerInstaller::DeclareSignals() { Container().DeclareSignal<WorkerSkinChangedSignal>(); }

// A step of its own, called from BindHandlers, so that a derived kind can replace input handling
// and keep the start, game-over and playing handlers.
void WorkerInstaller::BindInputHandler() { Container().BindInterfacesAndSelfTo<WorkerInputHandler>().AsSingle().NonLazy(); }

}  // namespace level
