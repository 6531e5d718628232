// The hint-tutorial bubble and the need-water bubble of interactables,
// through a level with tasks, workers and the stock.

#include "level/interactables/kinds/buttons/ISelectStateProvider.h"
#include "level/workers/paths/IPathGraph.h"
#include "tests/level/interactables/handlers/ComposedHandlersFixture.h"

#include <gtest/gtest.h>

namespace handlers_test {
namespace {

using level::AdditionalTutorialHandler;
using level::EResourceType;
using level::ResourceStack;
using ui::UIHintType;

// Checks when hint bubbles appear, change and vanish as the game state, path, stock, tasks and
// dragged workers change. The tutorial tests build a hut with a cost, then need both the
// PreGameplay change and a path signal before a bubble can show. The need-water tests reuse this
// fixture with a drop target and a select object, and drive the bubble by drag and drop. Objects
// are composed after SetUpLevel and before the level is switched on, since some lookups happen
// only at that switch.
class HintHandlersTest : public ComposedHandlersFixture {
protected:
    void SetUpLevel() {
        Line(3);
        BuildComposedLevel();
        Home({0, 0, 0});
        gameState.state = save::GameState::LevelLoading;
    }
    // The cost goes into a balance shared with the state, and the lambda keeps its own copies of
    // the pointer and the side because it may run after the arguments are gone.
    level::StateController& Hut(const std::string& name, level::ResourceStacks cost, level::EHintPositionType side) {
        auto balance = Costing(std::move(cost));
        return Compose<TutorialInstaller, level::StateController>(
            name, {2, 0, 0}, {State<ProbeState>([balance, side](ProbeState& s) {
                s.BalanceSettings = balance;
                s.HintTutorialSettings.HintPosition = side;
            })});
    }
    // Gives null while the hut shows no bubble, which the tests use as their sign for hidden.
    static ui::UIHint* BubbleOf(level::StateController& c) {
        return ContainerOf(c).Resolve<AdditionalTutorialHandler>().GetHint();
    }
    // The level is on: the availability flags are computed and the path copied.
    void Begin() {
        // Both steps are needed: after the state change alone there is still no bubble, as the
        // first test checks between the two.
        ChangeGameState(save::GameState::PreGameplay);
        LevelBus().Fire(level::PathChangedSignal{});
    }
};

TEST_F(HintHandlersTest, TutorialBubbleTurnsFromRedToGreenInPlaceWhenTheStockArrives) {
    SetUpLevel();
    auto& hut = Hut("Hut", {ResourceStack(2, EResourceType::Wood)}, level::EHintPositionType::Right);
    EXPECT_EQ(BubbleOf(hut), nullptr);
    ChangeGameState(save::GameState::PreGameplay);
    EXPECT_EQ(BubbleOf(hut), nullptr);  // no path copy yet
    LevelBus().Fire(level::PathChangedSignal{});
    ui::UIHint* bubble = BubbleOf(hut);
    ASSERT_NE(bubble, nullptr);
    // The type is a set of flags: one part tells the reason, the other the side on which the
    // bubble stands.
    EXPECT_EQ(bubble->GetHintType(), UIHintType::ErrorNoResources | UIHintType::Right);
    ASSERT_EQ(bubble->Rows().size(), 1u);
    EXPECT_EQ(bubble->Rows()[0].Color, AdditionalTutorialHandler::kNotAvailableColor);
    // Despite its name the field lists what is there, not what is missing: 0 wood with an empty
    // stock, and 2 once the stock has received 2.
    EXPECT_EQ(bubble->Rows()[0].ResourcesNotEnough, (level::ResourceStacks{ResourceStack(0, EResourceType::Wood)}));
    EXPECT_FLOAT_EQ(bubble->Scale(), 0.75f);
    EXPECT_EQ(bubble->Position(), hut.GetHintPosition(level::EHintPositionType::Right));

    Stock().Push({ResourceStack(2, EResourceType::Wood)});
    // An equal pointer does not settle it alone, since a pool may hand the same object out again
    // after a release. The SpawnId of 1 below rules that out.
    ASSERT_EQ(BubbleOf(hut), bubble);
    EXPECT_EQ(bubble->GetHintType(), UIHintType::Require | UIHintType::Right);
    ASSERT_EQ(bubble->Rows().size(), 1u);
    EXPECT_EQ(bubble->Rows()[0].Color, AdditionalTutorialHandler::kAvailableColor);
    EXPECT_EQ(bubble->Rows()[0].ResourcesNotEnough, (level::ResourceStacks{ResourceStack(2, EResourceType::Wood)}));
    EXPECT_EQ(bubble->Rows()[0].Resources, (level::ResourceStacks{ResourceStack(2, EResourceType::Wood)}));
    EXPECT_EQ(bubble->SpawnId(), 1) << "turned green in place, not spawned again";
    EXPECT_EQ(HintPool().NumActive(), 1);
}

TEST_F(HintHandlersTest, ACancelledTaskBringsTheBubbleBackAndAFinishedOneEndsTheTutorial) {
    SetUpLevel();
    auto& hut = Hut("Hut", {ResourceStack(1, EResourceType::Wood)}, level::EHintPositionType::Left);
    Begin();
    ASSERT_NE(BubbleOf(hut), nullptr);
    auto task = TaskFor(hut);
    LevelBus().Fire(level::TaskCreatedSignal{task});
    EXPECT_EQ(BubbleOf(hut), nullptr);
    // The bubble has gone back to the pool and is not merely forgotten by the handler.
    EXPECT_EQ(HintPool().NumActive(), 0);
    LevelBus().Fire(level::TaskStatusChangedSignal{task, level::ETaskStatus::Cancelled});
    ASSERT_NE(BubbleOf(hut), nullptr);
    // Red again, because nothing was pushed and the cost of 1 wood is still not covered.
    EXPECT_EQ(BubbleOf(hut)->GetHintType(), UIHintType::ErrorNoResources | UIHintType::Left);

    LevelBus().Fire(level::TaskCreatedSignal{task});
    LevelBus().Fire(level::TaskStatusChangedSignal{task, level::ETaskStatus::Finished});
    EXPECT_EQ(BubbleOf(hut), nullptr);
    // From here the test repeats the events that could show or recolour the bubble earlier: a
    // cancel, a stock that covers the cost and a new path. After a finished task none of them may
    // bring it back.
    LevelBus().Fire(level::TaskStatusChangedSignal{task, level::ETaskStatus::Cancelled});
    Stock().Push({ResourceStack(1, EResourceType::Wood)});
    LevelBus().Fire(level::PathChangedSignal{});
    EXPECT_EQ(BubbleOf(hut), nullptr);
    EXPECT_EQ(HintPool().NumActive(), 0);
}

TEST_F(HintHandlersTest, NoCostNoBubbleAndTheUpSideCarriesNoSideFlag) {
    SetUpLevel();
    auto& free = Hut("Free", {}, level::EHintPositionType::Right);
    auto& up = Hut("Up", {ResourceStack(1, EResourceType::Bone)}, level::EHintPositionType::Up);
    Begin();
    EXPECT_EQ(BubbleOf(free), nullptr);
    ASSERT_NE(BubbleOf(up), nullptr);
    // An exact comparison, so a stray Left or Right flag would fail it.
    EXPECT_EQ(BubbleOf(up)->GetHintType(), UIHintType::ErrorNoResources);
}

// The select object standing on a hidden drop target's waypoint.
class SelectProbe : public platform::engine::Behaviour, public level::ISelectStateProvider {
public:
    void Blocked() override { blocked = true; }
    void Unblocked() override { blocked = false; }
    bool IsBlocked() override { return blocked; }
    // Does nothing: the interface asks for it, but these tests need only the blocked flag.
    void NextState() override {}
    bool blocked = false;
};

// Deriving from the tutorial fixture shares its helpers only; gtest does not run the base
// fixture's tests again for this class.
class NeedWaterHintTest : public HintHandlersTest {
protected:
    // With withSelect the select object goes on the last waypoint, where the spot stands. Call
    // this before PreGameplay, or the object will not be found.
    level::StateController& Spot(bool withSelect) {
        auto& spot = Compose<NeedWaterInstaller, level::StateController>("Spot", {2, 0, 0}, {State<ProbeState>()});
        if (withSelect) {
            auto& object = SceneObject::Create("Select");
            select = &object.AddComponent<SelectProbe>();
            scene->Resolve<level::IPathGraph>().ToggleGameObjectAttachment(wayPointList[2], &object, true);
        }
        return spot;
    }
    void Drag(level::WorkerFacade& worker) { LevelBus().Fire(app::WorkerDragedSignal{&worker}); }
    void Drop() { LevelBus().Fire(app::WorkerDropedSignal{}); }

    // Null until a test creates a select object. The SceneObject holds the component, and this is
    // only a way to reach its flag.
    SelectProbe* select = nullptr;
};

TEST_F(NeedWaterHintTest, DraggingAMatchingWorkerShowsTheBubbleUntilTheDrop) {
    SetUpLevel();
    auto& spot = Spot(true);
    auto& worker = Worker({0, 0, 0});
    ChangeGameState(save::GameState::PreGameplay);
    Drag(worker);
    ui::UIHint* bubble = HintManager().GetActiveHint(spot);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->GetHintType(), UIHintType::NeedWater);
    EXPECT_TRUE(bubble->IsFitted());
    Drop();
    EXPECT_EQ(HintManager().GetActiveHint(spot), nullptr);
    Drop();  // nothing to remove
    // The second drop must neither fail nor push the count below zero.
    EXPECT_EQ(HintManager().ShownCount(), 0);
}

TEST_F(NeedWaterHintTest, AnotherWorkerTypeABlockedOrMissingSelectObjectShowsNothing) {
    SetUpLevel();
    auto& spot = Spot(false);
    auto& dinosaur = Worker({0, 0, 0}, level::EWorkerType::Dinosaur);
    auto& worker = Worker({0, 0, 0});
    ChangeGameState(save::GameState::PreGameplay);
    Drag(worker);
    EXPECT_EQ(HintManager().GetActiveHint(spot), nullptr);

    auto& object = SceneObject::Create("Select");
    select = &object.AddComponent<SelectProbe>();
    scene->Resolve<level::IPathGraph>().ToggleGameObjectAttachment(wayPointList[2], &object, true);
    Drag(worker);  // the select object is looked up at PreGameplay only
    EXPECT_EQ(HintManager().GetActiveHint(spot), nullptr);
    // Entering PreGameplay again repeats the lookup, so the select object attached above is now
    // found.
    ChangeGameState(save::GameState::PreGameplay);
    // The select object is found and free at this point, so only the worker's type can keep the
    // bubble away.
    Drag(dinosaur);
    EXPECT_EQ(HintManager().GetActiveHint(spot), nullptr);
    // The flag is read at each drag, so setting it needs no new state change.
    select->blocked = true;
    Drag(worker);
    EXPECT_EQ(HintManager().GetActiveHint(spot), nullptr);
    select->blocked = false;
    Drag(worker);
    // The same drag now succeeds with the flag cleared, which shows that the block alone stopped
    // the one before.
    EXPECT_NE(HintManager().GetActiveHint(spot), nullptr);
}

}  // namespace
}  // namespace handlers_test
