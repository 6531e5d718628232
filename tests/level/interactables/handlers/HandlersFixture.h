/*
 * Builds a small running level and gives tests short calls to fill and drive it. The installer
 * declares the signals and binds the managers; the fixture builds the container from it, and
 * homes, workers and interactables are then made and injected from that container. Tests lay the
 * waypoints, build the level, add objects, and from there act through ChangeGameState, Tap and the
 * stock, with Hear noting the signals that come back. The installer, the fake input and the tokens
 * live in the fixture and serve the scene, so the destructor drops tokens and scene before these
 * members go.
 */
#pragma once
// The interactable test level with a task system, real workers made from a
// template, the stock, a worker home registry, the stand-in effects and a
// test bonus manager: what the availability, outline, bonus and input
// handlers hear and ask. Workers and homes stand on a line of waypoints one unit apart.

#include "app/flow/GameSignals.h"
#include "fx/FXLevelStandInInstaller.h"
#include "fx/effects/RegisterEffectComponents.h"
#include "fx/effects/outline/FXOutlineInstaller.h"
#include "fx/light/LightSystemInstaller.h"
#include "level/interactables/buildings/WorkerBuilding.h"
#include "level/tasks/cancel/CancelManagerInstaller.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/manager/TaskManagerInstaller.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/manager/WorkerCreatedSignal.h"
#include "level/workers/manager/WorkerFromPrefabFactory.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/worker/WorkerComponents.h"
#include "level/workers/worker/WorkerFacade.h"
#include "level/workers/worker/WorkerSignals.h"
#include "meta/economy/BonusAppliedSignal.h"
#include "tests/support/FakeBonusManager.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/di/ObjectContext.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scene/Template.h"
#include "tests/level/interactables/InteractableFixture.h"
#include "tests/level/workers/worker/WorkerFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace handlers_test {

using interactables_test::ProbeState;
using platform::engine::SceneObject;
using platform::engine::Vector3;

class HandlersLevelInstaller final : public platform::di::Installer {
public:
    explicit HandlersLevelInstaller(app::IInputManager& input) : _input(input) {}
    void InstallBindings() override {
        auto& c = Container();
        c.DeclareSignal<app::GameStateChangedSignalPtr>();
        c.DeclareSignal<level::FrozenStateChangedSignal>();
        c.DeclareSignal<level::ResourceChangedSignal>();
        c.DeclareSignal<level::WorkerBusySignal>();
        c.DeclareSignal<level::WorkerFreeSignal>();
        c.DeclareSignal<level::WorkerCreatedSignal>();
        c.DeclareSignal<level::WorkerSpeedUpdatedSignal>();
        c.DeclareSignal<level::WorkerMovingToHomeSignal>();
        c.DeclareSignal<level::WorkerMovedToHomeSignal>();
        c.DeclareSignal<app::InputPreDownSignal>();
        c.DeclareSignal<app::InputUpSignal>();
        c.DeclareSignal<app::InputToggleSignal>();
        c.DeclareSignal<meta::StartBonusSignal>();
        c.DeclareSignal<meta::StopBonusSignal>();
        c.DeclareSignal<meta::BonusAppliedSignal>();
        c.DeclareSignal<level::TaskCreationFailedNotEnoughResourcesSignal>();
        c.DeclareSignal<level::LevelSettingsInitializedSignal>();
        c.DeclareSignal<meta::AchievementEventSignal>();
        c.Bind<app::IInputManager>().FromInstance(_input);
        c.Bind<app::InputManagerSettings>().FromInstance(app::InputManagerSettings{});
        c.Bind<level::BuildingManager>().AsSingle();
        // NonLazy has the registry made with the container, not at the first request, so it is in
        // place before objects appear in the level.
        c.BindInterfacesAndSelfTo<level::InteractableManager>().AsSingle().NonLazy();
        c.Bind<level::LevelSettingsManager>().AsSingle();
        c.Bind<level::ResourceManager>().AsSingle();
        c.Bind<level::WorkerFromPrefabFactory>().AsSingle();
        c.BindInterfacesAndSelfTo<level::WorkerManager>().AsSingle();
        c.Install<level::CancelManagerInstaller>();
        c.Install(_tasks);
        c.Install<fx::FXLevelStandInInstaller>();
        c.Install<fx::FXOutlineInstaller>(platform::engine::Template::Load("fx/FXOutline"));
        c.Install(_lights);
        test_support::InstallFakeBonusManager(c);
    }

private:
    app::IInputManager& _input;
    level::TaskManagerInstaller _tasks{level::TaskManagerInstallerSettings{1.0f}};
    fx::LightSystemInstaller _lights{fx::LightSystemInstallerSettings{}};
};

class HandlersFixture : public interactables_test::InteractableFixture {
protected:
    HandlersFixture() {
        // The registry comes from the host and may already hold the worker components, so one of
        // their names stands for the whole set. The names must be known before Worker parses its
        // template, which refers to components by type name.
        auto& registry = host().Components();
        if (!registry.Contains("WorkerInstaller")) level::RegisterWorkerComponents(registry);
        fx::RegisterEffectComponents(registry);
    }
    ~HandlersFixture() override {
        // The callbacks write into vectors of the derived fixture or the test body, which are gone
        // by now, so the subscriptions must end before the scene is taken down and can fire
        // anything. The scene belongs to a base class and would otherwise outlive the members
        // below that its objects use.
        tokens.clear();
        scene.reset();
    }

    // Waypoints at x = 0 .. count-1, each joined to the next.
    void Line(int count) {
        std::vector<level::WayPoint*> line;
        for (int i = 0; i < count; ++i) line.push_back(&AddWayPoint({static_cast<float>(i), 0, 0}));
        // A link is a one-way entry, so each pair of neighbours gets two. Line(5) makes points at
        // x = 0 to 4 and joins four pairs; a count of 1 makes a lone point.
        for (int i = 1; i < count; ++i) {
            line[i - 1]->ConnectedWayPoints.emplace_back(line[i]);
            line[i]->ConnectedWayPoints.emplace_back(line[i - 1]);
        }
        // The index equals x, so wayPointList[2] is the point at x = 2. Tests rely on this when
        // they block or freeze a point.
        wayPointList = line;
    }

    void BuildHandlersLevel() {
        levelInstaller = std::make_unique<HandlersLevelInstaller>(input);
        BuildLevel([this](platform::di::DiContainer& c) { c.Install(*levelInstaller); });
    }

    // An interactable composed by TInstaller with controller TController and
    // one child per state; injected and initialised.
    template <class TInstaller, class TController>
    TController& Compose(const std::string& name, const Vector3& position,
                         std::vector<std::function<level::BaseState&(SceneObject&)>> states,
                         const std::function<void(TController&, SceneObject&)>& configure = {}) {
        auto& root = SceneObject::Create(name);
        // The root stays inactive while it is put together, so that its components come alive with
        // every state in place.
        root.SetActive(false);
        root.transform().SetPosition(position);
        root.AddComponent<platform::di::ObjectContext>();
        root.AddComponent<TInstaller>();
        auto& controller = root.AddComponent<TController>();
        int index = 0;
        // The order of `states` becomes the order of the children, and tests address a state by
        // that index.
        for (auto& make : states) {
            auto& child = SceneObject::Create(name + "_state" + std::to_string(index++));
            child.transform().SetParent(&root.transform());
            child.transform().SetPosition(position);
            make(child);
        }
        // Runs with the children already there and before activation and injection, so it can
        // reach a state through the root and add components that are injected with the rest.
        if (configure) configure(controller, root);
        root.SetActive(true);
        scene->InjectGameObject(root);
        return controller;
    }

    // The object's own sub-container.
    static platform::di::DiContainer& ContainerOf(level::StateController& controller) {
        return *controller.GetComponent<platform::di::ObjectContext>()->Container();
    }

    // A home of standard workers (a worker building whose one state is built).
    level::WorkerBuilding& Home(const Vector3& at) {
        return MakeInteractable<level::WorkerBuilding>("Home", at, {State<ProbeState>()});
    }

    // A standard worker standing at the position, registered with the level.
    level::WorkerFacade& Worker(const Vector3& at, level::EWorkerType type = level::EWorkerType::Worker) {
        // The originals hang under one inactive parent, made at the first call, so they stay
        // templates and do not act as workers themselves.
        if (prefabs == nullptr) {
            prefabs = &SceneObject::Create("Prefabs");
            prefabs->SetActive(false);
        }
        auto worker = platform::engine::Template::Parse(R"({"objects": [{"name": "Worker",
            "components": [{"type": "ObjectContext"}, {"type": "WorkerInstaller", "Speed": 2},
                           {"type": "WorkerFacade"}, {"type": "BoxCollider2D"}],
            "children": [{"name": "view", "components": [{"type": "WorkerView"}], "children": [
                {"name": "up_right", "components": [{"type": "SkeletonAnimation"}, {"type": "MeshRenderer"}, {"type": "Animator"}]},
                {"name": "down_right", "components": [{"type": "SkeletonAnimation"}, {"type": "MeshRenderer"}, {"type": "Animator"}]},
                {"name": "down", "components": [{"type": "SkeletonAnimation"}, {"type": "MeshRenderer"}, {"type": "Animator"}]}]}]}]})",
                                                        "worker");
        auto& original = platform::engine::Object::Instantiate(worker, prefabs);
        // The type goes on the original, so the copy has it from the moment it is injected.
        original.GetComponent<level::WorkerFacade>()->WorkerType = type;
        auto& made = scene->InstantiatePrefab(original);
        made.transform().SetPosition(at);
        auto& facade = *made.GetComponent<level::WorkerFacade>();
        Workers().RegisterWorker(facade);
        return facade;
    }

    // Changes the game state and tells the level, as the game manager does.
    void ChangeGameState(save::GameState state) {
        auto signal = std::make_shared<app::GameStateChangedSignal>();
        signal->OldGameState = gameState.state;
        signal->NewGameState = state;
        // The state is stored before the signal goes out, so a listener that reads it from the
        // game state agrees with NewGameState. Tests that want the state without the reaction
        // assign gameState.state directly.
        gameState.state = state;
        LevelBus().Fire(app::GameStateChangedSignalPtr(signal));
    }

    // Names of the signals heard on a bus, in order, through `names`.
    template <class TSignal>
    void Hear(platform::signals::SignalBus& bus, std::vector<std::string>& heard, std::string name) {
        // The callback notes the name and ignores the content. It keeps a reference to `heard`,
        // and the token lives until the fixture is destroyed, so nothing may fire this signal
        // between the end of a test's own vector and that point.
        tokens.push_back(bus.Subscribe<TSignal>([&heard, name] { heard.push_back(name); }));
    }

    static std::shared_ptr<level::BalanceSettings> Costing(level::ResourceStacks cost, int workers = 1) {
        auto balance = std::make_shared<level::BalanceSettings>();
        balance->Cost = std::move(cost);
        balance->WorkerCount = workers;
        return balance;
    }
    template <class TState>
    static std::function<level::BaseState&(SceneObject&)> WithBalance(std::shared_ptr<level::BalanceSettings> b) {
        // States made by the returned function share one settings object, so a later change to it
        // would show in each of them.
        return State<TState>([b](TState& s) { s.BalanceSettings = b; });
    }

    // Resolved anew on each call, so these accessors work only once the level is built and while
    // the scene lives.
    level::WorkerManager& Workers() { return scene->Resolve<level::WorkerManager>(); }
    level::TaskManager& Tasks() { return scene->Resolve<level::TaskManager>(); }
    level::ResourceManager& Stock() { return scene->Resolve<level::ResourceManager>(); }
    fx::FXOutlineManager& Outlines() { return scene->Resolve<fx::FXOutlineManager>(); }
    // Goes straight to the level bus, past the fake input manager.
    void Tap(SceneObject& object) { LevelBus().Fire(app::InputDownSignal{&object, false}); }

    // The outline drawn for the controller: "none", "red" or "green".
    std::string OutlineOf(level::StateController& controller) {
        const auto* outline = Outlines().GetOutline(controller);
        if (outline == nullptr) return "none";
        // A type other than Green reads as red.
        return outline->GetCurrentType() == fx::EOutlineType::Green ? "green" : "red";
    }

    // Declared before levelInstaller, which keeps a reference to it: members are destroyed in
    // reverse order, so the installer goes first.
    worker_test::FakeInputManager input;
    std::unique_ptr<HandlersLevelInstaller> levelInstaller;
    SceneObject* prefabs = nullptr;
    std::vector<level::WayPoint*> wayPointList;
    std::vector<platform::signals::SubscriptionToken> tokens;
};

}  // namespace handlers_test
