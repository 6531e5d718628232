// Deadlock detection and relief on the small task level: extra targets stand
// on the tree's and the bush's waypoints and are announced to the registry.

#include "app/async/AsyncProcessorInstaller.h"
#include "app/flow/GameManager.h"
#include "app/flow/GameManagerInstaller.h"
#include "app/flow/GameSignals.h"
#include "app/flow/LevelFlowSignalsInstaller.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/support/CountingAdSystem.h"
#include "tests/support/ReadyBundleProvider.h"
#include "tests/support/FakeBoosters.h"
#include "tests/support/WalletInstall.h"
#include "tests/support/DeviceNetworkTime.h"
#include "level/interactables/kinds/movers/IMovingProvider.h"
#include "level/interactables/providers/IResourceConsumer.h"
#include "level/interactables/providers/IResourceProvider.h"
#include "level/tasks/deadlock/DeadlockHandler.h"
#include "level/tasks/deadlock/DeadlockManager.h"
#include "level/tasks/deadlock/DeadlockManagerInstaller.h"
#include "level/tasks/deadlock/DeadlockSignal.h"
#include "level/tasks/registry/InteractableManagerInstaller.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "online/packs/IBundleProvider.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/installers/WindowManagerInstaller.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/level/tasks/support/TaskLevelFixture.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using level::EResourceType;
using level::ResourceStacks;

// Drives the deadlock manager and its handler on the small task level with targets whose cost and
// yield the tests choose. A path change, a stock change or entering Gameplay asks for a check,
// which runs once a second has passed. If no target can be served, a DeadlockSignal names one of
// them and its missing resource, and the handler pushes the shortfall into the stock. StartLevel
// has to come before Add, because the graph, the registry and the signal listener must exist by
// then.
class DeadlockTarget : public tasks_test::FakeTarget,
                       public level::IResourceConsumer,
                       public level::Game::Interfaces::IResourceProvider {
public:
    // Answers both the general question of what the target yields and the deadlock manager's own,
    // so the two cannot disagree.
    ResourceStacks gives;
    using FakeTarget::GetGameObject;
    ResourceStacks GetConsumedResources() override { return cost; }
    ResourceStacks GetAllConsumedResources() override { return cost; }
    ResourceStacks GetProvidedResources() override { return gives; }
    ResourceStacks GetCostResources() override { return cost; }
    // Hands out a reference to the target's own cost, so it is valid only while the target lives.
    const ResourceStacks& ReadCostResources() override { return cost; }
    std::shared_ptr<level::DropResources> GetDropResources() override { return nullptr; }
    ResourceStacks GetProvidedResourcesForDeadlockManager() override { return gives; }
};

class MovingTarget : public DeadlockTarget, public level::IMovingProvider {
public:
    // The target never really moves; being an IMovingProvider is what sets it apart from its base.
    void SetTargetPoint(const platform::engine::Vector3&) override {}
};

class DeadlockTest : public tasks_test::TaskLevelFixture {
public:
    explicit DeadlockTest(bool withProject = false) : TaskLevelFixture(withProject) {}

    void StartLevel(int level = 5) {
        // Written before the managers are installed and started, so they find the level in place
        // from the outset.
        saves.profile.SetCurrentLevel(level);
        container.Bind<save::ISaveManager>().FromInstance(saves);
        // Declared here only when the level stands alone; under a project context the signal comes
        // from the project's side.
        if (!project) container.DeclareSignal<app::GameStateChangedSignalPtr>();
        container.Install<level::InteractableManagerInstaller>();
        container.Install<level::DeadlockManagerInstaller>();
        AddWorker();
        Start();
        // The token is kept in the fixture, because the subscription has to last for the whole
        // test.
        tokens.push_back(Bus().Subscribe<level::DeadlockSignal>(
            [this](const level::DeadlockSignal& signal) { deadlocks.push_back(signal); }));
    }

    // A target on the waypoint of the named fixture object, registered last.
    template <class T = DeadlockTarget>
    T& Add(const std::string& at, ResourceStacks cost, ResourceStacks gives = {}) {
        // The number of targets added so far keeps the names apart: deadlock0, deadlock1 and so
        // on.
        auto& object = platform::engine::SceneObject::Create("deadlock" + std::to_string(added.size()));
        // Borrowing the fixture object's position makes the waypoint lookup below find that
        // object's waypoint.
        const auto position = Target(at).transform().position();
        object.transform().SetPosition(position);
        auto& target = object.AddComponent<T>();
        target.SetCost(std::move(cost));
        target.gives = std::move(gives);
        Graph().ToggleGameObjectAttachment(Graph().GetWayPoint(position), &object, true);
        // Sent last, so that whoever hears of the target finds its cost, yield and waypoint
        // already set.
        Bus().Fire(level::InteractableCreatedSignal{&target});
        // A plain pointer without ownership: the component belongs to its scene object.
        added.push_back(&target);
        return target;
    }

    // Asks for a check without altering the graph.
    void Change() { Bus().Fire(level::PathChangedSignal{}); }

    test_support::ProfileSaveManager saves;
    std::vector<level::DeadlockSignal> deadlocks;
    std::vector<DeadlockTarget*> added;
};

TEST_F(DeadlockTest, ReachableTargetNeedingWoodNobodyGivesIsRelievedOnce) {
    StartLevel();
    // Attaching the target to the graph is a path change.
    DeadlockTarget& tree = Add("Tree", {{3, EResourceType::Wood}});
    StepSeconds(0.9f);
    EXPECT_TRUE(deadlocks.empty()) << "the check waits for the whole second";
    // 0.9 + 0.15 makes 1.05 seconds, just past the whole second.
    StepSeconds(0.15f);
    ASSERT_EQ(deadlocks.size(), 1u);
    EXPECT_EQ(deadlocks[0].ResourceType, EResourceType::Wood);
    EXPECT_EQ(deadlocks[0].DeadlockTarget, &tree);
    EXPECT_EQ(deadlocks[0].Level, 0) << "no level record loaded";
    EXPECT_EQ(Wood(), 3) << "the handler pushes what the target lacks";

    // The push asks for a new check, which finds the wood in stock.
    StepSeconds(3.0f);
    EXPECT_EQ(deadlocks.size(), 1u);
    // The follow-up check found 3 of 3 wood and cleared the request, so nothing more runs until
    // something changes.
    EXPECT_FALSE(container.Resolve<level::DeadlockManager>().IsNeedToCheck());

    // Taking the wood away is a change: the next second announces again.
    Stock().Pop({{3, EResourceType::Wood}});
    StepSeconds(1.05f);
    EXPECT_EQ(deadlocks.size(), 2u);
    EXPECT_EQ(Wood(), 3);
}

TEST_F(DeadlockTest, HandlerPushesOnlyTheShortfall) {
    StartLevel();
    DeadlockTarget& tree = Add("Tree", {{5, EResourceType::Wood}});
    // The target needs 5 and 2 are in stock, so the handler adds 3. Pushing the full cost would
    // leave 7.
    Stock().Push({{2, EResourceType::Wood}});
    StepSeconds(1.05f);
    ASSERT_EQ(deadlocks.size(), 1u);
    EXPECT_EQ(deadlocks[0].DeadlockTarget, &tree);
    EXPECT_EQ(Wood(), 5);
}

struct NoDeadlockCase {
    const char* name;
    // Runs outside the fixture class, which is why DeadlockTest keeps its helpers and records
    // public.
    std::function<void(DeadlockTest&)> setup;
};

// Each setup starts from a target that would be stuck and adds one circumstance that must keep the
// manager silent, or asks for a resource whose lack is not announced. The worker count and the
// interactable flag are set after Add has already fired the created signal, so the check has to
// read them when it runs and not at registration.
const std::vector<NoDeadlockCase> kNoDeadlockCases = {
    {"a second reachable target in stock",
     [](DeadlockTest& t) {
         t.Add("Tree", {{3, EResourceType::Wood}});
         // A target without cost can always be paid, and one such target is enough to rule out a
         // deadlock.
         t.Add("Bush", {});
     }},
    {"only Potion missing", [](DeadlockTest& t) { t.Add("Tree", {{1, EResourceType::Potion}}); }},
    {"only Powerblock missing", [](DeadlockTest& t) { t.Add("Tree", {{1, EResourceType::Powerblock}}); }},
    {"only FireworksJapan missing",
     [](DeadlockTest& t) { t.Add("Tree", {{1, EResourceType::FireworksJapan}}); }},
    {"wood can still be produced",
     [](DeadlockTest& t) {
         t.Add("Tree", {{3, EResourceType::Wood}});
         // Neither the amount nor the bush's own unpaid food counts: a yield of 2 wood against the
         // 3 needed still makes the bush a source.
         t.Add("Bush", {{1, EResourceType::Food}}, {{2, EResourceType::Wood}});
     }},
    {"the only target needs two workers at once",
     [](DeadlockTest& t) { t.Add("Tree", {{3, EResourceType::Wood}}).workerCount = 2; }},
    {"the only target is not interactable",
     [](DeadlockTest& t) { t.Add("Tree", {{3, EResourceType::Wood}}).interactable = false; }},
    {"an object is still moving",
     [](DeadlockTest& t) {
         t.Add("Tree", {{3, EResourceType::Wood}});
         // The bone is missing as well, so with a plain target here both would be stuck and
         // announced, as in the test with two deadlocked targets.
         t.Add<MovingTarget>("Bush", {{1, EResourceType::Bone}});
     }},
    {"not in Gameplay",
     [](DeadlockTest& t) {
         t.Add("Tree", {{3, EResourceType::Wood}});
         // Only the state changes and no signal is sent; the pending check meets GameOver when it
         // runs.
         t.gameState.state = save::GameState::GameOver;
     }},
};

class NoDeadlockTest : public DeadlockTest, public ::testing::WithParamInterface<NoDeadlockCase> {};

TEST_P(NoDeadlockTest, NothingIsAnnounced) {
    StartLevel();
    GetParam().setup(*this);
    // Asks once more after the setup, since some cases change a target after its path change.
    Change();
    // Long enough for the check to come round twice.
    StepSeconds(2.05f);
    EXPECT_TRUE(deadlocks.empty()) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Cases, NoDeadlockTest, ::testing::ValuesIn(kNoDeadlockCases));

TEST_F(DeadlockTest, TwoDeadlockedTargetsNameTheLastInRegistryOrder) {
    StartLevel();
    Add("Tree", {{3, EResourceType::Wood}});
    DeadlockTarget& bush = Add("Bush", {{1, EResourceType::Food}, {2, EResourceType::Bone}});
    Change();
    StepSeconds(1.05f);
    ASSERT_FALSE(deadlocks.empty());
    // The tree was registered first and the bush last, and both lack something; the later one is
    // named.
    EXPECT_EQ(deadlocks[0].DeadlockTarget, &bush);
    EXPECT_EQ(deadlocks[0].ResourceType, EResourceType::Food) << "its first missing stack";
}

TEST_F(DeadlockTest, LevelZeroIsNeverChecked) {
    // The remaining steps match those that announce a deadlock on level 5, so the level number
    // alone makes the difference.
    StartLevel(0);
    Add("Tree", {{3, EResourceType::Wood}});
    Change();
    StepSeconds(3.0f);
    EXPECT_TRUE(deadlocks.empty());
    // The manager is switched off on this level, rather than checking and finding nothing.
    EXPECT_FALSE(container.Resolve<level::DeadlockManager>().IsWorking());
}

TEST_F(DeadlockTest, EnteringGameplayAsksForACheck) {
    StartLevel();
    gameState.state = save::GameState::PreGameplay;
    Add("Tree", {{3, EResourceType::Wood}});
    StepSeconds(1.05f);
    // Setting the state back by hand sends no signal, so nobody asks for the check that was
    // dropped.
    gameState.state = save::GameState::Gameplay;
    StepSeconds(1.05f);
    EXPECT_TRUE(deadlocks.empty()) << "the pending check ran outside Gameplay and was cleared";

    // The new state comes first and the previous one second, so this pair means leaving Gameplay
    // and the next one entering it. The signal travels as a shared pointer because that is the
    // form the container declares.
    Bus().Fire(std::make_shared<app::GameStateChangedSignal>(
        app::GameStateChangedSignal{save::GameState::PreGameplay, save::GameState::Gameplay}));
    StepSeconds(1.05f);
    EXPECT_TRUE(deadlocks.empty()) << "leaving Gameplay asks for nothing";
    Bus().Fire(std::make_shared<app::GameStateChangedSignal>(
        app::GameStateChangedSignal{save::GameState::Gameplay, save::GameState::PreGameplay}));
    StepSeconds(1.05f);
    EXPECT_EQ(deadlocks.size(), 1u);
}

// The level context under the project-wide context of the real game manager,
// which announces a state change in its shared form.
class DeadlockInGameFlowTest : public DeadlockTest {
public:
    // Asks the base fixture for a project context, which BuildGameFlow then fills.
    DeadlockInGameFlowTest() : DeadlockTest(true) {}

    // Has to run before StartLevel, because the level relies on the project context for the state
    // signal.
    void BuildGameFlow() {
        // The same save manager that StartLevel binds for the level, so both contexts work on one
        // profile.
        project->Bind<save::ISaveManager>().FromInstance(saves);
        project->Install<app::AsyncProcessorInstaller>();
        project->Install<ui::WindowManagerInstaller>();
        project->Install<app::LevelFlowSignalsInstaller>();
        project->DeclareSignal<meta::AchievementEventSignal>();
        test_support::InstallAnalyticsWire(*project);
        project->Bind<meta::IAdSystem, test_support::CountingAdSystem>().To<test_support::CountingAdSystem>().AsSingle();
        test_support::InstallFakeBoosters(*project);
        test_support::InstallWallet(*project);
        project->Bind<online::INetworkTimeManager>().To<test_support::DeviceNetworkTime>().AsSingle();
        project->Bind<online::IBundleProvider>().To<test_support::ReadyBundleProvider>().AsSingle();
        project->DeclareSignal<online::ABTestSettingsChangedSignal>();
        project->DeclareSignal<online::LevelGroupChangedSignal>();
        project->Install<app::GameManagerInstaller>();
        project->Build();
        // Waits for Build, because the window manager is resolved from the finished container.
        for (const char* window : {"LoadingLevelWindow", "InfinityLoadingWindow"}) {
            test_support::RecordingWindowIn(project->Resolve<ui::WindowManager>(), project->Bus(), window);
        }
        Step();
    }
    app::GameManager& Game() { return project->Resolve<app::GameManager>(); }
};

TEST_F(DeadlockInGameFlowTest, TheGameManagerEnteringGameplayAsksForACheck) {
    BuildGameFlow();
    StartLevel();
    Add("Tree", {{3, EResourceType::Wood}});
    StepSeconds(1.05f);
    // Makes sure the silence comes from the game manager's state and not from a check that never
    // came due.
    ASSERT_NE(Game().GetCurrentState(), save::GameState::Gameplay);
    EXPECT_TRUE(deadlocks.empty()) << "the pending check ran outside Gameplay and was cleared";

    // No signal is fired by hand here: the new check depends on the game manager announcing its
    // own change.
    Game().ChangeState(save::GameState::Gameplay);
    StepSeconds(1.05f);
    ASSERT_EQ(Game().GetCurrentState(), save::GameState::Gameplay);
    EXPECT_EQ(deadlocks.size(), 1u);
}

TEST_F(DeadlockTest, ARunningTaskPostponesTheCheckUntilItEnds) {
    StartLevel();
    DeadlockTarget& tree = Add("Tree", {{3, EResourceType::Wood}});
    // A task on an object outside the registry, paid with the only wood, keeps the check waiting.
    Stock().Push({{3, EResourceType::Wood}});
    ASSERT_TRUE(Tasks().TryPushTask(Target("Bush"), level::ETaskPriority::Low, false));
    StepSeconds(3.0f);
    // The bush's task has used up all 3 wood, so the tree is stuck from here on and only the
    // running task holds the announcement back.
    ASSERT_EQ(Wood(), 0);
    EXPECT_TRUE(deadlocks.empty());
    // The request survives, unlike one that comes due outside Gameplay, which is dropped.
    EXPECT_TRUE(container.Resolve<level::DeadlockManager>().IsNeedToCheck());

    // Ending the task is enough: the test asks for no new check, and the waiting one runs within
    // the next second.
    Tasks().SetTaskStatus(Tasks().GetTaskForTarget(Target("Bush")), level::ETaskStatus::Finished);
    StepSeconds(1.05f);
    ASSERT_EQ(deadlocks.size(), 1u);
    EXPECT_EQ(deadlocks[0].DeadlockTarget, &tree);
}

TEST_F(DeadlockTest, SignalWithoutTargetPushesNothing) {
    StartLevel();
    // Without a target there is no cost to compare with the stock, so the handler must leave the
    // stock alone even though a resource is named.
    Bus().Fire(level::DeadlockSignal{EResourceType::Wood, 5, nullptr});
    EXPECT_EQ(Wood(), 0);
}

}  // namespace
