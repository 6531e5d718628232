/*
 * Builds a level container for the controller tests and gives them helpers to change the game
 * state, record signals and prepare balances. The constructor registers the component types, and
 * BuildKindsLevel must then run before the helpers that reach into the container: ChangeGameState,
 * Record and Buildings. Waypoints a test needs are added before that call, because the installer
 * receives them there. Costing and WithBalance are static and work without a container.
 */
#pragma once
// The interactable test level plus what the controller kinds need: the
// building and interactable registries, the game-state change signal, the
// level-wide signals of the kinds, and recorders of level signals.

#include "app/flow/GameSignals.h"
#include "level/interactables/kinds/KindComponents.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/buildings/BuildingManager.h"
#include "tests/level/interactables/InteractableFixture.h"

#include <functional>
#include <memory>
#include <vector>

namespace kinds_test {

using interactables_test::ProbeState;
using interactables_test::SettableGameState;
using platform::engine::SceneObject;
using platform::engine::Vector3;

class KindsTestInstaller final : public platform::di::Installer {
public:
    void InstallBindings() override {
        auto& c = Container();
        c.DeclareSignal<app::GameStateChangedSignalPtr>();
        c.DeclareSignal<level::FrozenStateChangedSignal>();
        c.DeclareSignal<level::FarmTruckStateChangedSignal>();
        c.DeclareSignal<level::CheckFreeTruckSignal>();
        c.DeclareSignal<level::WoodpileStateChangedSignal>();
        c.DeclareSignal<level::CheckFreeWoodpileSignal>();
        c.DeclareSignal<level::TruckStateChangedSignal>();
        c.DeclareSignal<level::IncubatorResetSignal>();
        c.DeclareSignal<level::FlyingStateControllerMoveCompleteSignal>();
        c.DeclareSignal<level::TaskStatusChangedSignal>();
        c.DeclareSignal<level::TaskCreatedSignal>();
        c.DeclareSignal<level::TaskRemovedSignal>();
        c.Bind<level::BuildingManager>().AsSingle();
        // NonLazy has the manager created along with the container instead of at its first
        // Resolve. The building manager above is left to be created on demand.
        c.BindInterfacesAndSelfTo<level::InteractableManager>().AsSingle().NonLazy();
    }
};

class KindsFixture : public interactables_test::InteractableFixture {
protected:
    KindsFixture() { level::RegisterControllerKindComponents(host().Components()); }

    // `more` adds bindings (real workers) before the container is built.
    void BuildKindsLevel(const std::function<void(platform::di::DiContainer&)>& more = {}) {
        // Replaces the container from an earlier call, so references resolved from that one must
        // not be used afterwards.
        scene = std::make_unique<platform::di::DiContainer>();
        installer = std::make_unique<interactables_test::TestLevelInstaller>(gameState, *wayPoints);
        scene->Install(*installer);
        scene->Install(kindsInstaller);
        // An empty function must be skipped, since calling it would throw std::bad_function_call.
        // Extra bindings come after both installers and before Build.
        if (more) more(*scene);
        scene->Build();
    }

    // Changes the game state and tells the level, as the game manager does.
    void ChangeGameState(save::GameState state) {
        auto signal = std::make_shared<app::GameStateChangedSignal>();
        // The old state has to be read before the assignment below overwrites it. That assignment
        // in turn comes before Fire, so handlers that look at the game state already see the new
        // one.
        signal->OldGameState = gameState.state;
        signal->NewGameState = state;
        gameState.state = state;
        LevelBus().Fire(app::GameStateChangedSignalPtr(signal));
    }

    template <class TSignal>
    std::shared_ptr<std::vector<TSignal>> Record() {
        auto log = std::make_shared<std::vector<TSignal>>();
        // The handler holds its own share of the log, so recording stays valid even if the test
        // lets go of the returned pointer. Only signals fired after this call are recorded.
        tokens.push_back(LevelBus().Subscribe<TSignal>([log](const TSignal& s) { log->push_back(s); }));
        return log;
    }

    static std::shared_ptr<level::BalanceSettings> Costing(level::ResourceStacks cost, level::ResourceStacks give = {}) {
        auto balance = std::make_shared<level::BalanceSettings>();
        balance->Cost = std::move(cost);
        balance->Give = std::move(give);
        return balance;
    }

    // The returned function creates the state and then hands it the balance. The pointer is
    // shared, not the contents copied, so two states made with the same balance see each other's
    // changes to it.
    template <class TState>
    static std::function<level::BaseState&(SceneObject&)> WithBalance(std::shared_ptr<level::BalanceSettings> b) {
        return State<TState>([b](TState& s) { s.BalanceSettings = b; });
    }

    level::BuildingManager& Buildings() { return scene->Resolve<level::BuildingManager>(); }

    KindsTestInstaller kindsInstaller;
    // Keeps the subscriptions for the length of the test. As a member of the derived class it is
    // destroyed before the container held by the base.
    std::vector<platform::signals::SubscriptionToken> tokens;
};

}  // namespace kinds_test
