#pragma once
// The kinds level plus a real worker registry: workers are made from a
// template through the level container (each with its own sub-container),
// as in the game. The template's original sits under an inactive holder, so
// it never runs while its copies do.

#include "level/tasks/cancel/CancelCommandFactory.h"
#include "level/tasks/cancel/CancelSignals.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/manager/WorkerManagerTaskWorkers.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/manager/WorkerCreatedSignal.h"
#include "level/workers/manager/WorkerFromPrefabFactory.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/worker/WorkerComponents.h"
#include "level/workers/worker/WorkerFacade.h"
#include "level/workers/worker/WorkerSignals.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scene/Template.h"
#include "tests/level/interactables/kinds/KindsFixture.h"
#include "tests/level/workers/worker/WorkerFixture.h"

#include <functional>

namespace kinds_test {

class RealWorkersFixture : public KindsFixture {
protected:
    RealWorkersFixture() {
        auto& registry = host().Components();
        // A fixture is constructed for each test, and the registry may already hold the worker
        // components by then. One name is checked for the whole set, as they are registered
        // together.
        if (!registry.Contains("WorkerInstaller")) level::RegisterWorkerComponents(registry);
    }

    // Members of this class are destroyed before those of its bases, so without the reset the
    // scene would outlive input and its workers would refer to a dead object. The tokens are
    // cleared first, while the scene still exists.
    ~RealWorkersFixture() override {
        tokens.clear();
        scene.reset();  // the workers hold the input stand-in
    }

    void BuildWorkersLevel(const std::function<void(platform::di::DiContainer&)>& more = {}) {
        // The extra bindings run after the worker ones and can build on them. The callback may be
        // empty, and calling an empty std::function throws, hence the test.
        BuildKindsLevel([this, more](platform::di::DiContainer& c) {
            BindWorkers(c);
            if (more) more(c);
        });
    }
    // The same with the task manager and the signals of its refusals.
    void BuildWorkersLevelWithTasks(const std::function<void(platform::di::DiContainer&)>& more = {}) {
        // Passed on as the extra step of BuildWorkersLevel, so the order is worker bindings, task
        // bindings, then the caller's own.
        BuildWorkersLevel([more](platform::di::DiContainer& c) {
            auto& bus = c.Bus();
            bus.DeclareSignal<level::TaskCreationFailedNotEnoughWorkersSignal>();
            bus.DeclareSignal<level::TaskCreationFailedNotEnoughFreeWorkersSignal>();
            bus.DeclareSignal<level::TaskCreationFailedPathBlockedSignal>();
            bus.DeclareSignal<level::TaskCreationFailedNotEnoughResourcesSignal>();
            bus.DeclareSignal<level::CancelCommandCreatedSignal>();
            c.BindInterfacesAndSelfTo<level::WorkerManagerTaskWorkers>().AsSingle();
            // A bare float says nothing about its use, so it is bound under an id; whoever injects
            // it has to ask for exactly this one.
            c.Bind<float>().WithId("PredictionTimeForNewTask").FromInstance(1.0f);
            c.Bind<level::CancelCommandFactory>().AsSingle();
            c.BindInterfacesAndSelfTo<level::TaskManager>().AsSingle();
            if (more) more(c);
        });
    }

    // The original of a worker template, never active itself.
    SceneObject& WorkerOriginal() {
        // The holder is made on first use and shared by later originals. It is switched off before
        // anything is put under it, so a worker placed there does not become active even for a
        // moment.
        if (prefabs == nullptr) {
            prefabs = &SceneObject::Create("Prefabs");
            prefabs->SetActive(false);
        }
        // Parsed anew on every call, so each call yields a separate original. The root carries the
        // context, the installer and the facade; the view has one animated child for each of the
        // three directions.
        auto worker = platform::engine::Template::Parse(R"({"objects": [{"name": "Worker",
            "components": [{"type": "ObjectContext"}, {"type": "WorkerInstaller", "Speed": 2},
                           {"type": "WorkerFacade"}, {"type": "BoxCollider2D"}],
            "children": [{"name": "view", "components": [{"type": "WorkerView"}], "children": [
                {"name": "up_right", "components": [{"type": "SkeletonAnimation"}, {"type": "MeshRenderer"}, {"type": "Animator"}]},
                {"name": "down_right", "components": [{"type": "SkeletonAnimation"}, {"type": "MeshRenderer"}, {"type": "Animator"}]},
                {"name": "down", "components": [{"type": "SkeletonAnimation"}, {"type": "MeshRenderer"}, {"type": "Animator"}]}]}]}]})",
                                                        "worker");
        // The original is inactive through its parent and not through its own flag, which is why a
        // copy placed elsewhere can run.
        return platform::engine::Object::Instantiate(worker, prefabs);
    }

    level::WorkerManager& Workers() { return scene->Resolve<level::WorkerManager>(); }

    // A worker made from the template at (x, 0), given nothing to do.
    level::WorkerFacade& NewWorker(float x) {
        // Goes through the scene and not through Object::Instantiate, so that the copy gets its
        // dependencies injected.
        auto& made = scene->InstantiatePrefab(WorkerOriginal());
        made.transform().SetPosition({x, 0, 0});
        // Dereferenced without a check: the template puts a WorkerFacade on the root object.
        return *made.GetComponent<level::WorkerFacade>();
    }

    // Bound as an existing instance, so it has to live as long as the scene does.
    worker_test::FakeInputManager input;

private:
    void BindWorkers(platform::di::DiContainer& c) {
        auto& bus = c.Bus();
        bus.DeclareSignal<level::WorkerBusySignal>();
        bus.DeclareSignal<level::WorkerFreeSignal>();
        bus.DeclareSignal<level::WorkerCreatedSignal>();
        bus.DeclareSignal<level::WorkerSpeedUpdatedSignal>();
        bus.DeclareSignal<level::WorkerMovingToHomeSignal>();
        bus.DeclareSignal<level::WorkerMovedToHomeSignal>();
        bus.DeclareSignal<level::ResourceChangedSignal>();
        bus.DeclareSignal<app::InputPreDownSignal>();
        c.Bind<app::IInputManager>().FromInstance(input);
        c.Bind<app::InputManagerSettings>().FromInstance(app::InputManagerSettings{});
        c.Bind<level::LevelSettingsManager>().AsSingle();
        c.Bind<level::ResourceManager>().AsSingle();
        c.Bind<level::WorkerFromPrefabFactory>().AsSingle();
        c.BindInterfacesAndSelfTo<level::WorkerManager>().AsSingle();
    }

protected:
    // Null until the first original is asked for; a plain pointer that does not own the holder.
    SceneObject* prefabs = nullptr;
};

}  // namespace kinds_test
