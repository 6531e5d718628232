/*
 * Builds a small level around a real dependency container so that tests can drive interactables
 * through signals and frames. The constructor registers the component types and creates the
 * waypoint root; a test then adds waypoints, calls BuildLevel, and makes interactables that are
 * injected from that container. Tests steer the level through gameState and Pause() and watch it
 * through LevelBus(). Teardown disposes the container first and the scene objects after it.
 */
#pragma once
// A level-like container for interactable tests: the level signals the
// interactables fire, the pause manager, a settable game state, the
// sub-level manager and a walk graph over the waypoints under "WayPoints".
// Interactables are built in code (root with ObjectContext, installer and
// controller; one child object per state) and injected by the container.

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "app/input/InputSignals.h"
#include "app/pause/GamePauseManager.h"
#include "level/interactables/InjectionDeps.h"
#include "level/interactables/InteractableComponents.h"
#include "app/input/InputProxy.h"
#include "level/interactables/installers/InteractableInstaller.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/PathGraph.h"
#include "level/workers/paths/PathServiceInstaller.h"
#include "level/workers/paths/WayPoint.h"
#include "meta/economy/BonusSignals.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "platform/di/ObjectContext.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/fsm/StateMachineComponent.h"
#include "platform/signals/SignalBus.h"
#include "tests/level/interactables/ProbeState.h"
#include "tests/support/HostFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace interactables_test {

using platform::engine::SceneObject;
using platform::engine::Vector3;

// The state is a plain public field, so a test can change it between two frames or taps and the
// next GetCurrentState call returns the new value.
class SettableGameState final : public app::IGameStateSource {
public:
    save::GameState GetCurrentState() const override { return state; }
    save::GameState state = save::GameState::Gameplay;
};

class TestLevelInstaller final : public platform::di::Installer {
public:
    // Keeps references only, so the game state and the waypoint root must outlive the installer
    // and whatever it binds.
    TestLevelInstaller(SettableGameState& gameState, SceneObject& wayPoints)
        : _gameState(gameState), _wayPoints(wayPoints) {}
    void InstallBindings() override {
        auto& c = Container();
        c.DeclareSignal<app::GamePauseChangedSignal>();
        c.DeclareSignal<app::InputDownSignal>();
        c.DeclareSignal<app::InputOverSignal>();
        c.DeclareSignal<app::WorkerDragedSignal>();
        c.DeclareSignal<app::WorkerDropedSignal>();
        c.DeclareSignal<level::PathChangedSignal>();
        c.DeclareSignal<level::InteractableCreatedSignal>();
        c.DeclareSignal<level::InteractableDestroyedSignal>();
        c.DeclareSignal<level::InteractableDeattachedSignal>();
        c.DeclareSignal<level::StateChangedGlobalSignal>();
        c.DeclareSignal<level::InteractionFinishedGlobalSignal>();
        c.DeclareSignal<level::BaseBuildingUpgrade>();
        c.DeclareSignal<meta::UpdateBonusSignal>();
        c.DeclareSignal<meta::CancelBonusSignal>();
        c.Bind<app::GamePauseManager>().AsSingle();
        c.Bind<level::SubLevelManager>().AsSingle();
        // Binds the fixture's own object, which is why a test's later writes to gameState reach
        // the interactables.
        c.Bind<app::IGameStateSource>().FromInstance(_gameState);
        // The lambda below takes this pointer by value because it is stored in the binding and can
        // run after InstallBindings has returned. The waypoints are collected when the graph is
        // made, not when it is bound.
        SceneObject* root = &_wayPoints;
        c.Bind<level::PathGraph, level::IPathGraph>()
            .FromMethod([root](platform::di::DiContainer& container) {
                return std::make_unique<level::PathGraph>(level::PathServiceInstaller::CollectWayPoints(*root),
                                                          container.Bus());
            })
            .AsSingle();
    }

private:
    SettableGameState& _gameState;
    SceneObject& _wayPoints;
};

// Records the named events a visual state machine hears.
class InteractableFixture : public test_support::HostFixture {
protected:
    InteractableFixture() {
        level::RegisterInteractableComponents(host().Components());
        // The test states are registered by name next to the level's own components, as they are
        // ordinary components too.
        platform::di::RegisterComponent<ProbeState>(host().Components(), "ProbeState");
        platform::di::RegisterComponent<RecoveringState>(host().Components(), "RecoveringState");
        platform::di::RegisterComponent<DiscountState>(host().Components(), "DiscountState");
        platform::di::RegisterContextComponents(host().Components());
        // Created here and not in BuildLevel, because AddWayPoint needs the parent before the
        // container exists.
        wayPoints = &SceneObject::Create("WayPoints");
    }
    // The level's container ends before the scene objects it uses, as a scene's context does.
    void TearDown() override {
        // A test that never calls BuildLevel has no container, so the pointer can be null here.
        if (scene) scene->Dispose();
        HostFixture::TearDown();
    }
    // Frees the disposed container while the host base class is still alive, since base
    // destructors run after this body.
    ~InteractableFixture() override { scene.reset(); }

    // Adds a waypoint at the position (call before BuildLevel).
    level::WayPoint& AddWayPoint(const Vector3& position) {
        // Names follow the order of the calls: the first waypoint is wp0, the second wp1.
        auto& object = SceneObject::Create("wp" + std::to_string(wayPointCount++));
        object.transform().SetParent(&wayPoints->transform());
        object.transform().SetPosition(position);
        return object.AddComponent<level::WayPoint>();
    }

    // `more` adds bindings (a task system) before the container is built.
    void BuildLevel(const std::function<void(platform::di::DiContainer&)>& more = {}) {
        scene = std::make_unique<platform::di::DiContainer>();
        installer = std::make_unique<TestLevelInstaller>(gameState, *wayPoints);
        scene->Install(*installer);
        // Runs after the standard bindings and before Build, so extra signals and services are
        // part of the same container. An empty function has to be skipped, as calling it would
        // throw std::bad_function_call.
        if (more) more(*scene);
        scene->Build();
    }

    // An interactable with controller TController and one child per state
    // kind (made by the callables, in order); injected and initialised.
    template <class TController>
    TController& MakeInteractable(const std::string& name, const Vector3& position,
                                  std::vector<std::function<level::BaseState&(SceneObject&)>> states,
                                  const std::function<void(TController&, SceneObject&)>& configure = {}) {
        auto& root = SceneObject::Create(name);
        // The root stays inactive while components, children and settings are put together, and is
        // switched on only when configure has run.
        root.SetActive(false);
        root.transform().SetPosition(position);
        root.AddComponent<platform::di::ObjectContext>();
        root.AddComponent<level::InteractableInstaller>();
        auto& controller = root.AddComponent<TController>();
        int index = 0;
        for (auto& make : states) {
            // The children are made in the order of the callables, so "Bell" with two states gets
            // Bell_state0 and Bell_state1.
            auto& child = SceneObject::Create(name + "_state" + std::to_string(index++));
            child.transform().SetParent(&root.transform());
            child.transform().SetPosition(position);
            make(child);
        }
        // Comes after the children exist, so it can reach them through the root, and before
        // injection, so that settings such as StartState are in place when the controller
        // initialises.
        if (configure) configure(controller, root);
        root.SetActive(true);
        // Injection brings the interactable to life and announces it on the level bus; a test that
        // wants to hear that must subscribe before calling MakeInteractable.
        scene->InjectGameObject(root);
        return controller;
    }

    template <class TState>
    static std::function<level::BaseState&(SceneObject&)> State(std::function<void(TState&)> setup = {}) {
        // The setup is copied into the callable, which outlives this call. The written return type
        // is needed: without it the lambda would return a copy of the state and not a reference to
        // the component.
        return [setup](SceneObject& object) -> level::BaseState& {
            auto& state = object.AddComponent<TState>();
            if (setup) setup(state);
            return state;
        };
    }

    // Returned as a shared pointer so that a test can keep hold of the record it gives to a state
    // and check it afterwards.
    static std::shared_ptr<level::BalanceSettings> Balance(float floatParam0 = 0) {
        auto balance = std::make_shared<level::BalanceSettings>();
        balance->FloatParam0 = floatParam0;
        return balance;
    }

    // Puts a recording visual state machine on the object.
    static platform::fsm::StateMachineComponent& AddFsm(SceneObject& object) {
        auto& fsm = object.AddComponent<platform::fsm::StateMachineComponent>();
        // A single state without transitions is enough, because the tests read the events received
        // and not the state reached.
        fsm.SetDocument(platform::fsm::StateMachineDocument::ParseText(R"({"states": [{"name": "Idle"}]})", "test"));
        return fsm;
    }
    static std::vector<std::string> Events(platform::fsm::StateMachineComponent& fsm) {
        // An absent machine reads as an empty list, so callers need no null check.
        return fsm.Machine() == nullptr ? std::vector<std::string>{} : fsm.Machine()->ReceivedEvents();
    }

    // Reads through the container, so it is valid only after BuildLevel; the same goes for
    // Pause().
    platform::signals::SignalBus& LevelBus() { return scene->Bus(); }
    app::GamePauseManager& Pause() { return scene->Resolve<app::GamePauseManager>(); }

    // Members are destroyed in reverse order of declaration: scene must stay below installer and
    // gameState, because its bindings refer to them.
    SettableGameState gameState;
    SceneObject* wayPoints = nullptr;
    int wayPointCount = 0;
    std::unique_ptr<TestLevelInstaller> installer;
    std::unique_ptr<platform::di::DiContainer> scene;
};

}  // namespace interactables_test
