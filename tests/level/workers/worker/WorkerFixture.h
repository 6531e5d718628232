/*
 * Lets a test set up and steer a small worker level with a few calls. Line, Add and Place lay out
 * the scene, BuildLevel hands the way points and the two fakes to the bindings and builds the
 * container, and MakeWorker and the manager accessors then work from that container, so they come
 * last. Home and Target answer the level's interfaces mostly from public fields: a test sets a
 * field to change an answer, and reads inside or log to see what the worker did.
 */
#pragma once
// A level in code for worker tests: a walk graph (waypoints built like the
// paths tests), the level container with the worker registry, buildings,
// stock and game flow, homes and targets as small components, and workers
// made from a template through the container (so each gets its own
// sub-container, as in the game).

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "app/input/InputSignals.h"
#include "app/input/IInputManager.h"
#include "app/input/InputManagerSettings.h"
#include "app/pause/GamePauseManager.h"
#include "level/interactables/providers/IBalanceSettingsProvider.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/interactables/providers/IResourceProvider.h"
#include "level/interactables/providers/ITaskStateProvider.h"
#include "level/interactables/providers/IWorkerPositionProvider.h"
#include "level/tasks/levelsettings/ILevelSettingsProvider.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "online/remote/IABTestManager.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "save/ISaveManager.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/ai/DropResources.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/manager/WorkerCreatedSignal.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/PathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/view/WorkerSkinType.h"
#include "level/workers/view/WorkerView.h"
#include "level/workers/worker/WorkerFacade.h"
#include "tests/level/workers/worker/WorkerLevelBindings.h"
#include "level/workers/worker/WorkerComponents.h"
#include "level/workers/worker/WorkerController.h"
#include "level/workers/worker/WorkerInstaller.h"
#include "level/workers/worker/WorkerSignals.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "tests/support/HostFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace worker_test {

using platform::engine::SceneObject;
using platform::engine::Vector3;

// Input that never reports a press and allows every object. Filters are dropped, so setting them
// doesn't change what IsObjectAllowed answers; a test can only move the pointer.
class FakeInputManager : public app::IInputManager {
public:
    Vector3 GetPointerPosition() const override { return pointer; }
    bool IsPointerDown() const override { return false; }
    bool IsObjectAllowed(const SceneObject*) const override { return true; }
    bool IsPointerOverUI() const override { return false; }
    void SetFilters(std::vector<app::MapObjectRef>) override {}
    Vector3 pointer;
};

// The state is read on each call, so a test can write it after the level is built, as the skin
// tests do with LevelLoading.
class FixedGameState : public app::IGameStateSource {
public:
    save::GameState GetCurrentState() const override { return state; }
    save::GameState state = save::GameState::Gameplay;
};

// A worker home: takes workers in and out; its workers stand on its own spot.
class Home : public platform::engine::Behaviour,
             public level::IWorkerProviderBuilding,
             public level::ITaskTarget,
             public level::IWorkerPositionProvider {
public:
    // Answers both GetProvidedWorkerType and GetWorkerType, so a home provides the same type that
    // it asks for as a task target.
    level::EWorkerType type = level::EWorkerType::Worker;
    level::ESubLevelType subLevel = level::ESubLevelType::Main;
    // Workers in the order they entered. The pointers aren't owned, and nothing here filters
    // duplicates: a worker that enters twice is counted twice until it exits.
    std::vector<level::IWorker*> inside;

    // The two GetGameObject overloads differ in const: this one gives a reference, the one below a
    // pointer. A call on a non-const Home picks the pointer.
    SceneObject& GetGameObject() const override { return gameObject(); }
    bool IsProvideWorkers() const override { return true; }
    level::EWorkerType GetProvidedWorkerType() const override { return type; }
    void WorkerEnter(level::IWorker& worker) override {
        // The worker is listed before it is told, so a count it asks for during the call already
        // includes it.
        inside.push_back(&worker);
        worker.WorkerEnter(this);
    }
    // Removes every entry of this worker and does nothing if it isn't inside. Unlike WorkerEnter,
    // it doesn't call the worker back.
    void WorkerExit(level::IWorker& worker) override { std::erase(inside, &worker); }
    // The home's size is fixed at 1 and doesn't follow the workers inside, which
    // WorkerInBuildingCount reports.
    int WorkerCount() const override { return 1; }
    int WorkerInBuildingCount() const override { return static_cast<int>(inside.size()); }
    level::WorkerSkinType GetWorkerSkinType() const override { return level::WorkerSkinType::Simple; }

    SceneObject* GetGameObject() override { return &gameObject(); }
    level::EWorkerType GetWorkerType() override { return type; }
    level::EHandleType GetHandleType() override { return level::EHandleType::Tap; }
    level::ESubLevelType GetSubLevelType() override { return subLevel; }
    std::int32_t GetWorkerCount() override { return 1; }
    level::ResourceStacks GetRequireResourceStack() override { return {}; }
    bool IsInputAvailable() override { return true; }
    std::string GetAchievementTag() override { return {}; }

    std::vector<Vector3> GetWorkerPositions() override { return {transform().position()}; }
    Vector3 GetWorkerPosition(int) override { return transform().position(); }
    Vector3 GetWorkerPosition(level::IWorker&) override { return transform().position(); }
};

// A map object to work at: gives `give`, costs `cost`, works `interactionTime` seconds.
class Target : public platform::engine::Behaviour,
               public level::ITaskTarget,
               public level::IInteractableTarget,
               public level::IBalanceSettingsProvider,
               public level::Game::Interfaces::IResourceProvider,
               public level::ITaskStateProvider {
public:
    // Cost and reward both come from this object, so a test fills in its fields to set up the
    // target. GetBalanceSettings shares the same object, and later edits show through pointers
    // already handed out.
    std::shared_ptr<level::BalanceSettings> balance = std::make_shared<level::BalanceSettings>();
    // Interaction calls in the order they came, as plain text: OnInteractionFinished(2) adds
    // "finished 2". Comparing the whole list checks order and repeats together.
    std::vector<std::string> log;
    int workers = 1;

    SceneObject* GetGameObject() override { return &gameObject(); }
    level::EWorkerType GetWorkerType() override { return level::EWorkerType::Worker; }
    level::EHandleType GetHandleType() override { return level::EHandleType::Tap; }
    level::ESubLevelType GetSubLevelType() override { return level::ESubLevelType::Main; }
    std::int32_t GetWorkerCount() override { return workers; }
    level::ResourceStacks GetRequireResourceStack() override { return balance->Cost; }
    bool IsInputAvailable() override { return true; }
    std::string GetAchievementTag() override { return {}; }

    void OnInteractionStarted() override { log.push_back("started"); }
    void OnInteractionProcessed(std::string_view name) override { log.push_back("processed " + std::string(name)); }
    void OnInteractionFinished(int multiplier) override { log.push_back("finished " + std::to_string(multiplier)); }
    // Each availability question is answered yes, so if a task is refused, the reason lies in the
    // level around the target.
    bool IsLightAvailable() override { return true; }
    bool IsInteractable() override { return true; }
    bool IsAvailable() override { return true; }
    bool IsAvailableForDeadlockManager() override { return true; }
    bool IsInteractableOrWorking() override { return true; }
    bool IsInteractableOrWorkingForDeadlockManager() override { return true; }
    // With no custom pipeline offered, before or after the work, the two Provision methods have
    // nothing to add and stay empty.
    bool IsProvideCustomPipeline() override { return false; }
    void ProvisionCustomPipeline(level::AIController&, level::Task&, level::IAIFacade&, bool) override {}
    bool IsProvideCustomPostPipeline() override { return false; }
    void ProvisionCustomPostPipeline(level::AIController&, level::Task&, level::IAIFacade&, bool) override {}
    void OnInteractionCancelled() override { log.push_back("cancelled"); }

    std::shared_ptr<const level::BalanceSettings> GetBalanceSettings() override { return balance; }

    level::ResourceStacks GetProvidedResources() override { return balance->Give; }
    level::ResourceStacks GetCostResources() override { return balance->Cost; }
    // Refers into the current balance object, unlike GetCostResources, which returns a copy. While
    // a caller holds the reference, change the object's fields rather than pointing balance at a
    // new one.
    const level::ResourceStacks& ReadCostResources() override { return balance->Cost; }
    // Makes a new object with its own copy of the reward on each call, so changes to the drop
    // don't reach balance.
    std::shared_ptr<level::DropResources> GetDropResources() override {
        auto drop = std::make_shared<level::DropResources>();
        drop->ResourceStacks = balance->Give;
        return drop;
    }
    level::ResourceStacks GetProvidedResourcesForDeadlockManager() override { return balance->Give; }

    bool IsAllWorkersAtOnce() override { return true; }
    level::ECancelCommandType GetCancelType() override { return level::ECancelCommandType::Task; }
    bool IsCheckPathToTarget() override { return checkPath; }
    bool IsCheckCustomAbilityCreateTask() override { return false; }
    bool CheckCustomAbilityCreateTask() override { return true; }
    // Set to false for a target that shouldn't ask for a path check.
    bool checkPath = true;
};

class WorkerFixture : public test_support::HostFixture {
protected:
    // Templates name their components as strings, so the types must be registered before a worker
    // is made. Doing it in the constructor keeps it working for derived fixtures that override
    // SetUp without calling the base.
    WorkerFixture() {
        auto& registry = host().Components();
        platform::di::RegisterContextComponents(registry);
        level::RegisterWorkerComponents(registry);
    }

    level::WayPoint& Add(Vector3 position) {
        // The parent object is made with the first way point and shared by the later ones.
        if (root == nullptr) root = &SceneObject::Create("Paths");
        // The number is the point's index in points: the first is wp0, at points[0].
        SceneObject& object = SceneObject::Create("wp" + std::to_string(points.size()));
        object.SetParent(root);
        object.transform().SetPosition(position);
        auto& wp = object.AddComponent<level::WayPoint>();
        points.push_back(&wp);
        return wp;
    }
    // Line(3) puts wp0, wp1 and wp2 at x = 0, 1 and 2 and links wp0 to wp1 and wp1 to wp2. Each
    // link is listed on the earlier point only. The linking loop starts at points[0], so call this
    // before any Add; a count of 1 gives a point with no link.
    void Line(int count, float step = 1.0f) {
        for (int i = 0; i < count; ++i) Add(Vector3(i * step, 0, 0));
        for (int i = 1; i < count; ++i) points[i - 1]->ConnectedWayPoints.emplace_back(points[i]);
    }
    // Attached objects block the way, worker homes excepted.
    template <class T>
    T& Place(int wayPoint, const std::string& name, bool attach = true) {
        SceneObject& object = SceneObject::Create(name);
        object.transform().SetPosition(points[wayPoint]->transform().position());
        if (attach) points[wayPoint]->ConnectedGameObjects.emplace_back(&object);
        return object.AddComponent<T>();
    }

    // Builds the level container; call after the graph, homes and targets exist.
    void BuildLevel() {
        // Bindings have to be in place before Build. A test that needs one more, such as a save
        // manager, adds it before calling BuildLevel.
        tests::BindWorkerLevel(container, points, gameState, input);
        container.Build();
    }

    // Needs a built level. The worker has no parent object, and each call makes a separate one, so
    // a test can have several.
    level::WorkerFacade& MakeWorker(Vector3 position, float speed = 2.0f) {
        SceneObject& made = container.InstantiatePrefab(WorkerTemplate(speed), nullptr, position);
        return *made.GetComponent<level::WorkerFacade>();
    }

    static platform::engine::Template WorkerTemplate(float speed) {
        // The speed is spliced into the JSON as text: 2.0f becomes "2.000000", and digits past the
        // sixth decimal are lost. The template carries a collider but no comics figure.
        return platform::engine::Template::Parse(R"({"objects": [{"name": "Worker",
            "components": [{"type": "ObjectContext"}, {"type": "WorkerInstaller", "Speed": )" + std::to_string(speed) +
            R"(}, {"type": "WorkerFacade"}, {"type": "BoxCollider2D"}],
            "children": [{"name": "view", "components": [{"type": "WorkerView"}], "children": [
                {"name": "up_right", "components": [{"type": "SkeletonAnimation"}, {"type": "MeshRenderer"}, {"type": "Animator"}]},
                {"name": "down_right", "components": [{"type": "SkeletonAnimation"}, {"type": "MeshRenderer"}, {"type": "Animator"}]},
                {"name": "down", "components": [{"type": "SkeletonAnimation"}, {"type": "MeshRenderer"}, {"type": "Animator"}]}]}]}]})",
                                                                                  "worker");
    }

    // This and the next two resolve from the level container, so they are for use after
    // BuildLevel.
    level::WorkerManager& Workers() { return container.Resolve<level::WorkerManager>(); }
    level::BuildingManager& Buildings() { return container.Resolve<level::BuildingManager>(); }
    level::ResourceManager& Stock() { return container.Resolve<level::ResourceManager>(); }

    std::shared_ptr<level::Task> TaskFor(level::ITaskTarget& target, level::IWorker& worker) {
        // The task is made directly and assigned to the worker, without going through a manager.
        // Its resource stacks are empty even if the target has a cost, and the caller has to keep
        // the returned pointer for as long as the task is needed.
        auto task = std::make_shared<level::Task>(target, level::ResourceStacks{}, 0.0f, level::ETaskPriority::Low,
                                                  false, level::ETaskType::Sync);
        task->AssignWorker(worker);
        return task;
    }

    FixedGameState gameState;
    FakeInputManager input;
    SceneObject* root = nullptr;
    std::vector<level::WayPoint*> points;
    // Declared last, so it is destroyed first, while the points, input and game state given to its
    // bindings still exist. Keep new members that the bindings use above it.
    platform::di::DiContainer container;
};

}  // namespace worker_test
