// The availability handler through a level with tasks, workers, stock and
// lights: which signals fire, in which order, and what IsAvailable answers.

#include "tests/support/AudioRig.h"
#include "fx/light/LightSystem.h"
#include "level/interactables/handlers/AviabilityHandler.h"
#include "level/interactables/installers/WorkerBuildingInstaller.h"
#include "level/workers/paths/IPathGraph.h"
#include "tests/level/interactables/handlers/HandlersFixture.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace handlers_test {
namespace {

using level::EResourceType;
using level::ResourceStack;

// The three signals of a gate go into one shared log, so a test checks their order across kinds as
// well as their presence. Take empties the log, and so each expectation covers only what fired
// since the previous Take.
class AviabilityHandlerTest : public HandlersFixture {
protected:
    // The subscriptions start after MakeInteractable returns, so whatever the gate announces while
    // it is being made does not reach the log. Path and stock entries carry the flag as a sign;
    // the overall signal is logged by name alone, and a test asks IsAvailable for its value.
    level::StateController& Gate(const Vector3& at, int wood) {
        auto& gate = MakeInteractable<level::StateController>(
            "Gate", at, {WithBalance<ProbeState>(Costing({ResourceStack(wood, EResourceType::Wood)}))});
        auto& bus = gate.GetSignalBus();
        tokens.push_back(bus.Subscribe<level::PathAviabilityChangedSignal>(
            [this](const level::PathAviabilityChangedSignal& s) { heard.push_back(s.Flag ? "path+" : "path-"); }));
        tokens.push_back(bus.Subscribe<level::ResourcesAviabilityChangedSignal>(
            [this](const level::ResourcesAviabilityChangedSignal& s) { heard.push_back(s.Flag ? "res+" : "res-"); }));
        Hear<level::AviabilityChangedSignal>(bus, heard, "avail");
        return gate;
    }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

TEST_F(AviabilityHandlerTest, PathAndStockChangesAnnounceOnlyWhatChanged) {
    Line(5);
    BuildHandlersLevel();
    Home({0, 0, 0});
    // Set without a signal: the gate is made while the level counts as loading, and starts with
    // path and stock unavailable and light present. The first calculation comes with the next
    // ChangeGameState.
    gameState.state = save::GameState::LevelLoading;
    auto& gate = Gate({4, 0, 0}, 3);
    auto& handler = gate.GetAviabilityHandler();
    EXPECT_FALSE(handler.IsPathAvailable());
    EXPECT_FALSE(handler.IsResourcesAvailable());
    EXPECT_TRUE(handler.IsLightAvailable());

    ChangeGameState(save::GameState::BoosterApplying);
    // The way to the home is open, but the stock is empty against a cost of 3, so the overall
    // answer stays false and no avail follows.
    EXPECT_EQ(Take(), (std::vector<std::string>{"path+"}));
    ChangeGameState(save::GameState::PreGameplay);
    EXPECT_TRUE(Take().empty());  // unchanged results fire nothing

    Stock().Push({ResourceStack(2, EResourceType::Wood)});
    EXPECT_TRUE(Take().empty());
    // 2 + 1 = 3 meets the cost, so this push turns the stock flag. The path is open already, so
    // the overall answer turns with it.
    Stock().Push({ResourceStack(1, EResourceType::Wood)});
    EXPECT_EQ(Take(), (std::vector<std::string>{"res+", "avail"}));
    EXPECT_TRUE(gate.IsAvailable());

    // Something standing on the way between home and gate.
    auto& rock = SceneObject::Create("Rock");
    scene->Resolve<level::IPathGraph>().ToggleGameObjectAttachment(wayPointList[2], &rock, true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"path-", "avail"}));
    EXPECT_FALSE(gate.IsAvailable());
    EXPECT_FALSE(gate.IsAvailableBonus());
}

// Every object checks its cost again on each change of stock: the check
// reads the cost where the state keeps it, without a copy.
TEST_F(AviabilityHandlerTest, AStockCheckReadsTheCostInPlace) {
    Line(5);
    BuildHandlersLevel();
    Home({0, 0, 0});
    auto& gate = Gate({4, 0, 0}, 3);
    auto& handler = gate.GetAviabilityHandler();
    // With 2 of 3 wood the flag is false and stays so, which makes the measured call a plain
    // recheck with nothing to announce.
    Stock().Push({ResourceStack(2, EResourceType::Wood)});
    EXPECT_EQ(test_support::AllocationsDuring([&] { handler.OnResourceChanged(); }), 0);
    EXPECT_FALSE(handler.IsResourcesAvailable());
    Stock().Push({ResourceStack(1, EResourceType::Wood)});
    EXPECT_TRUE(handler.IsResourcesAvailable());
    EXPECT_EQ(test_support::AllocationsDuring([&] { handler.OnResourceChanged(); }), 0);
    EXPECT_TRUE(handler.IsResourcesAvailable());
}

// Spawning states and drops make objects during play: such an object works
// out its flags at once, though it attached itself before its handler listened.
TEST_F(AviabilityHandlerTest, AnObjectMadeDuringPlayIsAvailableAtOnce) {
    Line(5);
    BuildHandlersLevel();
    Home({0, 0, 0});
    Stock().Push({ResourceStack(3, EResourceType::Wood)});
    // No signal goes out here, so the gate can learn that play is running only by reading the
    // state while it is made. Stock and home must exist by then, since nothing later in the test
    // prompts another check.
    gameState.state = save::GameState::Gameplay;
    auto& gate = Gate({4, 0, 0}, 3);
    EXPECT_TRUE(gate.GetAviabilityHandler().IsPathAvailable());
    EXPECT_TRUE(gate.GetAviabilityHandler().IsResourcesAvailable());
    EXPECT_TRUE(gate.IsAvailable());
}

TEST_F(AviabilityHandlerTest, FreezingCancelsTheTaskAndChangesOnlyIsAvailable) {
    Line(5);
    BuildHandlersLevel();
    Home({0, 0, 0});
    Worker({0, 0, 0});
    auto& gate = Gate({4, 0, 0}, 1);
    ChangeGameState(save::GameState::PreGameplay);
    ChangeGameState(save::GameState::Gameplay);
    Stock().Push({ResourceStack(5, EResourceType::Wood)});
    ASSERT_TRUE(gate.IsAvailable());
    ASSERT_TRUE(Tasks().TryPushTask(gate, level::ETaskPriority::Low, false));
    auto task = Tasks().GetTaskForTarget(gate);
    // Drops the signals of the setup; the next Take then also shows that the freeze fired none of
    // the three.
    Take();

    LevelBus().Fire(level::FrozenStateChangedSignal{wayPointList[1], true});  // another object's waypoint
    EXPECT_TRUE(gate.GetAviabilityHandler().IsFrozenAvailable());
    LevelBus().Fire(level::FrozenStateChangedSignal{gate.GetWayPoint(), true});
    EXPECT_EQ(task->GetStatus(), level::ETaskStatus::Cancelled);
    EXPECT_FALSE(gate.IsAvailable());
    EXPECT_FALSE(gate.IsInteractable());

    // Stock arriving while frozen: announced, but the object stays unavailable.
    Stock().Pop({ResourceStack(5, EResourceType::Wood)});
    Stock().Push({ResourceStack(1, EResourceType::Wood)});
    // Popping 5 leaves less than the cost of 1 and pushing 1 meets it again, so the flag turns
    // twice. The avail signal follows it even while IsAvailable stays false, because the freeze is
    // left out of the value whose changes are announced.
    EXPECT_EQ(Take(), (std::vector<std::string>{"res-", "avail", "res+", "avail"}));
    EXPECT_FALSE(gate.IsAvailable());

    LevelBus().Fire(level::FrozenStateChangedSignal{gate.GetWayPoint(), false});
    EXPECT_TRUE(gate.IsAvailable());
    EXPECT_TRUE(Take().empty());
    auto after = Tasks().GetTaskForTarget(gate);  // a release makes no task
    EXPECT_TRUE(after == nullptr || after == task);
}

TEST_F(AviabilityHandlerTest, LightIsReadAtLevelStartAndFollowsOnlyChangedLightSignals) {
    Line(5);
    BuildHandlersLevel();
    Home({0, 0, 0});
    gameState.state = save::GameState::LevelLoading;
    // A cost of 0 wood is met by an empty stock, which leaves light as the one condition missing
    // once the level starts.
    auto& gate = Gate({4, 0, 0}, 0);
    auto& lights = scene->Resolve<fx::LightSystem>();
    lights.RegisterLight(0, 0, 2, gate.gameObject().scene());  // round the home: the gate stands in the dark

    ChangeGameState(save::GameState::PreGameplay);
    EXPECT_FALSE(gate.IsLightAvailable());
    // No avail here: path and stock turned true, but the dark keeps the overall answer false, as
    // it was before.
    EXPECT_EQ(Take(), (std::vector<std::string>{"path+", "res+"}));

    auto& bus = gate.GetSignalBus();
    // The handler already holds false for light, so a signal with the same value changes nothing.
    // The true after it supplies the last condition.
    bus.Fire(level::LightChangedSignal{false});
    EXPECT_TRUE(Take().empty());
    bus.Fire(level::LightChangedSignal{true});
    EXPECT_EQ(Take(), (std::vector<std::string>{"avail"}));
    EXPECT_TRUE(gate.IsAvailable());

    lights.RegisterLight(4, 0, 1, gate.gameObject().scene());  // a lamp at the gate
    ChangeGameState(save::GameState::PreGameplay);
    EXPECT_TRUE(gate.IsLightAvailable());
}

TEST_F(AviabilityHandlerTest, AWorkerBuildingPlaysItsUpgradeSoundOnlyWhenFullyAvailableAndNotLast) {
    Line(5);
    test_support::AudioRig audio;
    levelInstaller = std::make_unique<HandlersLevelInstaller>(input);
    BuildLevel([&](platform::di::DiContainer& c) {
        c.Install(*levelInstaller);
        c.Bind<fx::AudioManager>().FromInstance(audio.Manager());
    });
    auto upgrade = Costing({ResourceStack(2, EResourceType::Wood)});
    auto makeHome = [&](const std::string& name, const Vector3& at, int start) -> level::WorkerBuilding& {
        auto& root = SceneObject::Create(name);
        root.SetActive(false);
        root.transform().SetPosition(at);
        root.AddComponent<platform::di::ObjectContext>();
        root.AddComponent<level::WorkerBuildingInstaller>();
        auto& building = root.AddComponent<level::WorkerBuilding>();
        building.StartState = start;
        for (int i = 0; i < 2; ++i) {
            auto& child = SceneObject::Create(name + std::to_string(i));
            child.transform().SetParent(&root.transform());
            auto& state = child.AddComponent<ProbeState>();
            state.BalanceSettings = upgrade;
            state.AudioSettings.Special1 = "upgrade_" + name;
        }
        root.SetActive(true);
        scene->InjectGameObject(root);
        return building;
    };
    makeHome("low", {0, 0, 0}, 0);
    makeHome("top", {2, 0, 0}, 1);
    ChangeGameState(save::GameState::PreGameplay);
    // 2 wood meets the cost of both buildings at once, so stock cannot tell them apart. Only the
    // state does: of two states, 0 still has a next one to upgrade to and 1 is the last.
    Stock().Push({ResourceStack(2, EResourceType::Wood)});
    ASSERT_EQ(audio.PlayCount(), 1);
    EXPECT_EQ(audio.Playing().back().Clip, "upgrade_low");
}

}  // namespace
}  // namespace handlers_test
