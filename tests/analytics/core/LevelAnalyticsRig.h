/*
 * Puts the real level analytics into a dependency container whose outer services are fakes, and
 * lets a test drive it by signals. The constructor declares the signals and makes the bindings,
 * Build then loads the level settings and starts the container, and anything extra, such as the
 * metrics services, has to be added between the two. After that a test creates map objects, makes
 * tasks and changes the game state, and reads the outcome from the context's getters or from the
 * wire. The fakes are public members which the container shares, so a test can change them to
 * alter what the analytics sees. The rig's destructor disposes of the container while those fakes
 * still exist.
 */
#pragma once
// A level's analytics in a test container: the level timer with what it
// needs, the goal manager, the level analytics installer (context and the two
// quit handlers), a tier-1 wire whose recording sink keeps every report, fake
// events, boosters and remote settings. Tests fire the level's signals on
// the container's bus and step frames.

#include "analytics/core/AnalyticsGlobalContext.h"
#include "analytics/core/AnalyticsLevelContext.h"
#include "analytics/core/AnalyticsLevelContextInstaller.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "analytics/reports/ApplicationLevelContextQuitHandler.h"
#include "analytics/reports/LevelQuitToMenuHandler.h"
#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "level/interactables/providers/IHammerBonusProvider.h"
#include "level/interactables/providers/IPathBlockedProvider.h"
#include "level/interactables/providers/IResourceConsumer.h"
#include "level/tasks/difficulty/DifficultyManager.h"
#include "level/tasks/difficulty/DifficultyManagerInstaller.h"
#include "level/tasks/goals/GoalCount.h"
#include "level/tasks/goals/GoalEvent.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/goals/GoalTask.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/resources/ResourceManagerInstaller.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/tasks/timer/TimeManager.h"
#include "level/tasks/timer/TimeManagerInstaller.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/HammerBonusApplied.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/ICoinMarket.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/economy/wallet/ILevelTimeMarket.h"
#include "meta/store/IPremiumMarket.h"
#include "meta/economy/boosters/BoosterSignals.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/support/FakeBonusManager.h"
#include "tests/support/FakeBoosters.h"
#include "tests/support/FakeChestManager.h"
#include "tests/support/FakeEventManager.h"
#include "tests/support/FakeRemoteSettingsManager.h"
#include "tests/support/StubInteractableTarget.h"
#include "tests/support/StubTaskTarget.h"
#include "tests/support/TestWindows.h"
#include "ui/windows/level/IncreaseLevelTimeSignal.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace analytics_test {

// Answers with a plain field, so a test sets the state directly or through Enter. It starts as
// Gameplay before any signal has been fired.
class RigGameState final : public app::IGameStateSource {
public:
    save::GameState GetCurrentState() const override { return state; }
    save::GameState state = save::GameState::Gameplay;
};

// A default economy, there to satisfy the binding. A test that needs other values can change the
// public field.
class RigEconomy final : public meta::IEconomicSystem {
public:
    const meta::Economy& CurrentEconomy() const override { return economy; }
    meta::Economy economy;
};

// Coin prices of boosters and bonuses, and 40 coins an extra time.
class RigStore final : public meta::IPremiumMarket {
public:
    // The list is empty unless a test fills it, so by default no hard product is on offer.
    const std::vector<meta::HardProduct>& GetHardProducts() const override { return products; }
    std::vector<meta::HardProduct> products;
};
// Has an offer for each type asked about, so the branch for a missing price is not reached through
// this fake. The prices are flat to make sums easy to check: three bonuses cost 3 * 25 = 75 and
// two boosters 2 * 100 = 200.
class RigCoinMarket final : public meta::ICoinMarket {
public:
    std::optional<meta::CoinBonusProduct> GetBonusProduct(core::BonusType type) const override {
        return meta::CoinBonusProduct{type, 1, 25};
    }
    std::optional<meta::CoinBoosterProduct> GetBoosterProduct(core::BoosterType type) const override {
        return meta::CoinBoosterProduct{type, 1, 100};
    }
    // Purchases are refused: what the analytics counts as used comes from signals, not from buying
    // here.
    bool PurchaseBonus(core::BonusType) override { return false; }
    bool PurchaseBooster(core::BoosterType) override { return false; }
};
class RigExtraTime final : public meta::ILevelTimeMarket {
public:
    // The argument is ignored, so the price does not rise with repeated use and each extra time
    // adds the same 40.
    std::int32_t GetAdditionalLevelTimePrice(std::int32_t) const override { return 40; }
    bool PurchaseAdditionalLevelTime(std::int32_t) override { return false; }
    const meta::ExtraTimeSettings& GetExtraTimeSettings() const override { return settings; }
    meta::ExtraTimeSettings settings;
};

// An empty wallet that ignores changes: GetCount stays 0 even after Increase or SetCoins. A test
// that depends on a balance needs another fake.
class RigCoins final : public meta::ICoinManager {
public:
    std::int32_t GetCount() const override { return 0; }
    bool HasCount(std::int32_t) const override { return false; }
    void Increase(std::int32_t, bool) override {}
    void Decrease(std::int32_t) override {}
    void SetCoins(std::int32_t) override {}
    const std::string& CoinIcon() const override { return icon; }
    const std::string& CoinStackIcon() const override { return icon; }
    std::string icon;
};

class RigRemote final : public test_support::FakeRemoteSettingsManager {
public:
    // A fixed text, so a report that carries the patch version can be compared literally.
    std::string GetStrike5PatchVersion() override { return "s5-v2"; }
};

// A map object as the context sees it: it consumes `total` over all its
// states and `current` now, and may block a path that opens during play.
class RigObject : public platform::engine::Behaviour,
                  public test_support::StubInteractableTarget,
                  public test_support::StubTaskTarget,
                  public level::IResourceConsumer,
                  public level::IPathBlockedProvider,
                  public level::IHammerBonusProvider {
public:
    // The two amounts are independent fields and nothing here keeps current within total. A test
    // may set current above total, for example 25 against 10, to check how the estimate is held.
    level::ResourceStacks GetConsumedResources() override { return current; }
    level::ResourceStacks GetAllConsumedResources() override { return total; }
    // One flag answers both path questions, so an object is either a full blocker or none. An
    // object that blocks but does not open during play cannot be built with this class.
    bool IsPathWillUnblocked() override { return blocker; }
    bool IsPathWillBeUnlockedDuringGameplay() override { return blocker; }
    // Gives the scene object this component sits on, the same one a test passes to Destroy when it
    // wants the target freed.
    platform::engine::SceneObject* GetGameObject() override { return &gameObject(); }
    bool IsAvailableBonus() override { return true; }
    void ApplyHammerBonus(float) override {}
    void SetApplyingBonus(bool) override {}
    platform::engine::Vector3 GetHammerBonusIconPosition() override { return {}; }

    // One that no InteractableCreatedSignal announced.
    static RigObject& CreateUnannounced(bool blocker) {
        // The component is created through its scene object and not with new, because gameObject()
        // needs an owner. No signal is fired, and the caller gets a reference that is valid only
        // until the scene object is destroyed.
        auto& object = platform::engine::SceneObject::Create("RigObject");
        auto& target = object.AddComponent<RigObject>();
        target.blocker = blocker;
        return target;
    }

    // Read again on each query, so changing a field after creation changes what later signals
    // commit or take back.
    level::ResourceStacks total;
    level::ResourceStacks current;
    bool blocker = false;
};

// Meant to be made anew for each case: the context adds up resources, blockers and boosters, and
// the wire keeps its events, so reuse would carry counts over.
class LevelAnalyticsRig {
public:
    explicit LevelAnalyticsRig(save::ELevelType type = save::ELevelType::Current) {
        // The level type goes into the saved profile before the container exists for anyone, so
        // whatever is created later finds the right kind of level.
        wire.saves.profile.SetTypeLevel(type);
        auto& c = *container;
        c.DeclareSignal<level::ResourceChangedSignal>();
        c.DeclareSignal<level::LevelSettingsInitializedSignal>();
        c.DeclareSignal<meta::AchievementEventSignal>();
        // This signal travels as a shared pointer, and so does GoalProgressUpdatedPtr. The type
        // passed to Fire must match the declared one, which is why Enter wraps its signal with
        // make_shared.
        c.DeclareSignal<app::GameStateChangedSignalPtr>();
        c.DeclareSignal<core::ApplicationPauseSignal>();
        c.DeclareSignal<meta::StartBonusSignal>();
        c.DeclareSignal<meta::HammerBonusApplied>();
        c.DeclareSignal<meta::BoosterAppliedSignal>();
        c.DeclareSignal<meta::BoosterPromoAppliedSignal>();
        c.DeclareSignal<level::InteractableCreatedSignal>();
        c.DeclareSignal<level::InteractableDestroyedSignal>();
        c.DeclareSignal<level::InteractableDeattachedSignal>();
        c.DeclareSignal<level::BaseBuildingUpgrade>();
        c.DeclareSignal<level::TaskCreatedSignal>();
        c.DeclareSignal<level::TaskStatusChangedSignal>();
        c.DeclareSignal<level::GoalProgressUpdatedPtr>();
        c.DeclareSignal<level::GoalCreatedSignal>();
        c.DeclareSignal<level::GoalCompleteSignal>();
        c.DeclareSignal<level::AllGoalsCompletedSignal>();
        c.DeclareSignal<level::HighlightGoalsSignal>();
        c.DeclareSignal<level::WorkerMovingToHomeSignal>();
        c.DeclareSignal<level::WorkerMovedToHomeSignal>();
        // The instances bound here are members of the rig, not objects the container makes. They
        // have to outlive the container, and the order of the members and the destructor see to
        // that.
        c.Bind<save::ISaveManager>().FromInstance(wire.saves);
        c.Bind<app::IGameStateSource>().FromInstance(state);
        c.Bind<ui::GameWindowManager>().FromInstance(windows.level);
        // Binds the wire's own group, which is how reports made inside the container end up in
        // wire.events() and wire.reports().
        c.Bind<analytics::IGameAnalyticsGroup>().FromInstance(wire.Group());
        c.Bind<meta::IPremiumMarket>().FromInstance(store);
        c.Bind<meta::ICoinMarket>().FromInstance(coinMarket);
        c.Bind<meta::ILevelTimeMarket>().FromInstance(extraTime);
        c.Bind<core::GameVersion>().FromInstance(version);
        c.Bind<meta::ICoinManager>().FromInstance(coins);
        test_support::InstallFakeBonusManager(c);
        c.Bind<analytics::AnalyticsGlobalContext>().AsSingle();
        c.Bind<meta::IEventManager>().FromInstance(events);
        c.Bind<meta::IChestManager>().FromInstance(chests);
        c.Bind<meta::IEconomicSystem>().FromInstance(economy);
        c.Bind<online::IRemoteSettingsManager>().FromInstance(remote);
        c.Bind<meta::IBoosterManager>().FromInstance(boosters);
        c.Bind<level::LevelSettingsManager>().AsSingle();
        c.Install<level::ResourceManagerInstaller>();
        c.Install<level::DifficultyManagerInstaller>();
        // The goal manager is the real one, so it gets the real factories for its tasks, events
        // and counts. No goal exists until a test causes one.
        c.BindFactory<level::GoalTaskFactory>().To<level::GoalTask>();
        c.BindFactory<level::GoalEventFactory>().To<level::GoalEvent>();
        c.BindFactory<level::GoalCountFactory>().To<level::GoalCount>();
        c.BindInterfacesAndSelfTo<level::GoalManager>().AsSingle().NonLazy();
        // The installer needs its settings as a constructor argument, so it is built here in an
        // optional member and passed as an object, unlike the installers named only by type.
        timerInstaller.emplace(level::TimeRestoreSettings{});
        c.Install(*timerInstaller);
        // Brings in the code under test; the services bound above are the ones it works with.
        c.Install<analytics::AnalyticsLevelContextInstaller>();
    }
    // Dispose runs in the destructor's body, when each member is still alive, so objects in the
    // container can still reach the fakes while they shut down.
    ~LevelAnalyticsRig() { container->Dispose(); }

    // What designer metrics listen to besides the context's signals: the
    // interactable registry and the signals of drops, enemies, interactions,
    // goals and floors (call before Build).
    void AddMetricsServices() {
        // Kept apart from the constructor so that tests of the context alone run without the
        // registry and these signals.
        container->BindInterfacesAndSelfTo<level::InteractableManager>().AsSingle().NonLazy();
        container->DeclareSignal<level::DroppedResourcesCollectedSignal>();
        container->DeclareSignal<level::SpawnEnemySignal>();
        container->DeclareSignal<level::InteractionFinishedGlobalSignal>();
        container->DeclareSignal<level::GoalEventSignalPtr>();
        container->DeclareSignal<level::SubLevelChangedSignal>();
    }

    // Loads the level settings (unless told not to) and builds the container.
    void Build(bool withSettings = true, std::vector<int> fullTime = {100}) {
        // The settings are handed over before the container is built, so objects that start during
        // Build already find them. With withSettings false the manager stays empty and fullTime is
        // ignored, which is how a level without settings is tested. The numbers differ from each
        // other (100, 200, 90) so that a report shows which one it used.
        if (withSettings) {
            level::LevelSettings settings;
            settings.FullTime = std::move(fullTime);
            settings.Hard = 1;
            settings.ChallengeTime = 200;
            settings.UserTime = 90;
            container->Resolve<level::LevelSettingsManager>().SetLevelSettings(settings);
        }
        container->Build();
    }

    analytics::AnalyticsLevelContext& Context() { return container->Resolve<analytics::AnalyticsLevelContext>(); }
    platform::signals::SignalBus& Bus() { return container->Bus(); }
    // The state is stored before the signal goes out, so a handler that asks IGameStateSource
    // during the signal already sees the new state. The previous state is taken from the caller
    // and not compared with the stored one, so a test must pass a sensible pair.
    void Enter(save::GameState to, save::GameState from) {
        state.state = to;
        Bus().Fire(std::make_shared<app::GameStateChangedSignal>(app::GameStateChangedSignal{to, from}));
    }
    // A map object with its own scene object, announced as created.
    RigObject& Create(level::ResourceStacks total, bool blocker = false, level::ResourceStacks current = {}) {
        // The scene object is made by the engine and not owned by the rig. The returned reference
        // ends when a test destroys that object.
        auto& object = platform::engine::SceneObject::Create("RigObject");
        auto& target = object.AddComponent<RigObject>();
        target.total = std::move(total);
        target.current = std::move(current);
        target.blocker = blocker;
        // Fired last, once the amounts and the blocker flag are set: a handler reads them from the
        // target during the signal, and firing earlier would register an object that consumes and
        // blocks nothing.
        Bus().Fire(level::InteractableCreatedSignal{&target});
        return target;
    }
    // Only makes the task; the test announces it with TaskCreatedSignal. Its own resource list is
    // empty on purpose of no effect: the committed amount comes from the target's current stacks.
    // The cast names the ITaskTarget base among the several that RigObject has.
    std::shared_ptr<level::Task> TaskOn(RigObject& target) {
        return std::make_shared<level::Task>(static_cast<level::ITaskTarget&>(target), level::ResourceStacks{}, 0.0f,
                                             level::ETaskPriority::Low, false, level::ETaskType::Sync);
    }
    // Reads the wire's reports, not its events, and keeps their order and repeats, so a test can
    // compare the whole sequence of operations.
    std::vector<std::string> Operations() const {
        std::vector<std::string> names;
        for (const auto& report : wire.reports()) names.push_back(report.Operation);
        return names;
    }

    test_support::AnalyticsWire wire;
    RigGameState state;
    test_support::StandaloneWindows windows;
    test_support::FakeEventManager events;
    test_support::FakeChestManager chests;
    // Tests may change a booster in this fake after it has been applied, and the context's answers
    // follow.
    test_support::FakeBoosterManager boosters;
    RigEconomy economy;
    RigRemote remote;
    RigStore store;
    RigCoinMarket coinMarket;
    RigExtraTime extraTime;
    core::GameVersion version;
    RigCoins coins;
    std::optional<level::TimeManagerInstaller> timerInstaller;
    // Declared last, so it is created after the fakes it refers to and destroyed before them.
    // Moving it up would let the fakes go first.
    std::unique_ptr<platform::di::DiContainer> container = std::make_unique<platform::di::DiContainer>();
};

}  // namespace analytics_test
