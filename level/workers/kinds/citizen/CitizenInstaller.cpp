/*
 * Sets up a citizen's container by overriding steps of the worker installation: the controller
 * with its extra dependencies, a single handler, and a comics controller when the template has a
 * view for it. Values from the document fields go into bindings tagged with ids, and the
 * constructors' Inject lists pick them up by the same ids, so the two sides have to be changed
 * together.
 */
#include "level/workers/kinds/citizen/CitizenInstaller.h"

#include "level/workers/kinds/KindBindings.h"
#include "level/workers/kinds/citizen/CitizenComicsAnimationController.h"
#include "level/workers/kinds/citizen/CitizenController.h"
#include "level/workers/kinds/citizen/CitizenPlayingHandler.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Renderer.h"


namespace level {

void CitizenInstaller::DescribeFields(platform::engine::FieldVisitor& fields) {
    WorkerInstaller::DescribeFields(fields);
    fields.Field("ComicsCount", ComicsCount);
    fields.Field("NameSkin", NameSkin);
}

void CitizenInstaller::InstallBindings() {
    WorkerInstaller::InstallBindings();
    // Detaching comes last, so the bindings are made while the citizen still sits under its
    // original parent.
    kinds::DetachFromSpawningController(transform());
}

void CitizenInstaller::BindWorkerController() {
    auto& c = Container();
    // The skeletons are gathered once, here, and the controller keeps its own copy of the list, so
    // one added later is not paused.
    c.Bind<CitizenController::Animations>()
        .WithId("CitizenAnimations")
        .FromInstance(gameObject().GetComponentsInChildren<platform::anim::SkeletonAnimation>(true))
        .WhenInjectedInto<CitizenController>();
    // The citizen keeps the worker's hide-on-exit default.
    c.Bind<bool>().WithId("HideOnExit").FromInstance(true).WhenInjectedInto<CitizenController>();
    c.BindInterfacesAndSelfTo<CitizenController, WorkerController, IWorkerController, platform::di::IInitializable,
                              IWorkerTapProvider>()
        .AsSingle();
    c.Bind<float>().WithId("GoHomeTimeout").FromInstance(GoHomeTimeout).WhenInjectedInto<CitizenController>();
    c.Bind<std::string>().WithId("NameSkin").FromInstance(NameSkin).WhenInjectedInto<CitizenController>();
    // The rescue route in GoHomeTask calls both factories without testing the pointers, so it
    // relies on these bindings.
    c.BindFactory<AIWaitAviabilityPathTask::Factory>();
    c.BindFactory<AIWaitAviabilityOneOfSeveralPathsTask::Factory>();
}

void CitizenInstaller::BindHandlers() {
    Container().BindInterfacesAndSelfTo<CitizenPlayingHandler>().AsSingle().NonLazy();
}

void CitizenInstaller::BindComicsController(platform::engine::SceneObject& view) {
    platform::engine::SceneObject* comics = view.Find("ComicsView");
    // A template without "ComicsView", or without a renderer under it, gets no comics controller.
    if (comics == nullptr) return;
    auto* renderer = comics->GetComponentInChildren<platform::engine::Renderer>(true);
    if (renderer == nullptr) return;
    auto& c = Container();
    c.Bind<platform::engine::Renderer>().WithId("ComicsRenderer").FromInstance(*renderer)
        .WhenInjectedInto<CitizenComicsAnimationController>();
    c.Bind<int>().WithId("ComicsCount").FromInstance(ComicsCount).WhenInjectedInto<CitizenComicsAnimationController>();
    // The constructor hides the renderer and hands itself to the facade, so it has to run even if
    // nothing asks for the object.
    c.BindInterfacesAndSelfTo<CitizenComicsAnimationController>().AsSingle().NonLazy();
}

}  // namespace level
