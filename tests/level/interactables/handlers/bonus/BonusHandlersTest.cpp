// The hammer bonus run across interactables (mark, strike, finish, stop
// everywhere) and the trader that counts hammered sales.

#include "fx/effects/signs/FXHammerManager.h"
#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/handlers/bonus/InteractableBonusHandler.h"
#include "level/interactables/installers/FishingTraderInstaller.h"
#include "level/interactables/installers/HighStrikerInstaller.h"
#include "level/interactables/kinds/storage/TraderStateController.h"
#include "tests/support/FakeBonusManager.h"
#include "meta/economy/HammerBonusApplied.h"
#include "tests/level/interactables/handlers/HandlersFixture.h"

#include <gtest/gtest.h>

namespace handlers_test {
namespace {

using level::EResourceType;
using level::ResourceStack;
constexpr core::BonusType kHammer = core::BonusType::MultifunctionalHammer;

class BonusHandlersTest : public HandlersFixture {
protected:
    void Start() {
        Line(5);
        BuildHandlersLevel();
        Home({2, 0, 0});  // between the two trees: neither blocks the other's way
        Worker({2, 0, 0});
        scene->Resolve<test_support::FakeBonusManager>().Load({{{0, kHammer, meta::BonusState::Disable}, {0, 0, 3, kHammer, {}, {}}}});
    }
    // Two states, so a finish can be seen as a move from 0 to 1. These tests never fill the stock,
    // so the 1 wood is out of reach, and a hammer that works here does not depend on the player
    // being able to pay.
    level::ForwardStateController& Tree(const std::string& name, float x) {
        // A hammer target has a cost to skip.
        auto cost = Costing({ResourceStack(1, EResourceType::Wood)});
        return MakeInteractable<level::ForwardStateController>(name, {x, 0, 0},
                                                                {WithBalance<ProbeState>(cost), State<ProbeState>()});
    }
    void Play() {
        ChangeGameState(save::GameState::PreGameplay);
        ChangeGameState(save::GameState::Gameplay);
    }
    fx::FXHammerManager& Hammers() { return scene->Resolve<fx::FXHammerManager>(); }
    ProbeState& StateOf(level::StateController& c, int i) { return *dynamic_cast<ProbeState*>(c.States[i]); }
};

TEST_F(BonusHandlersTest, TheHammerMarksTargetsStrikesTheTappedOneAndEndsTheRunEverywhere) {
    Start();
    auto& a = Tree("A", 0);
    auto& b = Tree("B", 4);
    Play();
    Step();
    // The listeners start after Play, so the log holds only signals of the hammer run.
    std::vector<std::string> heard;
    Hear<meta::HammerBonusApplied>(LevelBus(), heard, "applied");
    Hear<meta::BonusAppliedSignal>(LevelBus(), heard, "bonus");
    Hear<meta::UpdateBonusSignal>(LevelBus(), heard, "update");
    Hear<meta::StopBonusSignal>(LevelBus(), heard, "stop");

    // Checked first, so that a hammer missing below points at the bonus run and not at a blocked
    // or closed tree.
    ASSERT_TRUE(a.IsPathAvailable());
    ASSERT_TRUE(StateOf(a, 0).IsAvailableBonus());
    ASSERT_TRUE(a.IsInteractable());
    LevelBus().Fire(meta::StartBonusSignal{kHammer});
    EXPECT_TRUE(Hammers().IsShown(a));
    EXPECT_TRUE(Hammers().IsShown(b));
    EXPECT_TRUE(a.IsLight());

    // The tap ends the run at once: stop goes out, b loses its hammer and a its light. The finish
    // of a waits for the strike, so its list is still empty here.
    Tap(a.gameObject());
    EXPECT_EQ(heard, (std::vector<std::string>{"stop"}));
    EXPECT_TRUE(Hammers().IsShown(a));  // striking: it keeps its hammer
    EXPECT_FALSE(Hammers().IsShown(b));
    EXPECT_FALSE(a.IsLight());
    EXPECT_TRUE(StateOf(a, 0).finishes.empty());

    StepSeconds(fx::FXHammerManager::kStrikeDuration + 0.1f);
    // The finish itself fires updates too; the run's own signals keep their order.
    ASSERT_GE(heard.size(), 4u);
    // heard[0] is the stop from the tap. The finish may add updates in the middle, so the run's
    // signals are checked from both ends: applied second, bonus and update last. Four entries are
    // the least that keeps these places distinct.
    EXPECT_EQ(heard[1], "applied");
    EXPECT_EQ(heard[heard.size() - 2], "bonus");
    EXPECT_EQ(heard.back(), "update");
    EXPECT_EQ(StateOf(a, 0).finishes, (std::vector<int>{3}));
    EXPECT_EQ(a.GetCurrentStateIndex(), 1);
    EXPECT_FALSE(Hammers().IsShown(a));

    // Nobody listens any more: an update marks nothing.
    LevelBus().Fire(meta::UpdateBonusSignal{kHammer});
    EXPECT_FALSE(Hammers().IsShown(b));
    EXPECT_EQ(b.GetCurrentStateIndex(), 0);
}

TEST_F(BonusHandlersTest, CancelAndUpdateRearrangeTheMarkedObjects) {
    Start();
    auto& a = Tree("A", 0);
    auto& b = Tree("B", 4);
    Play();
    // Changed before the start, so b is passed over when the marks are handed out.
    StateOf(b, 0).IsHammerBonusAviable = false;
    LevelBus().Fire(meta::StartBonusSignal{kHammer});
    EXPECT_TRUE(Hammers().IsShown(a));
    EXPECT_FALSE(Hammers().IsShown(b));

    // b becomes a target, a stops being one.
    StateOf(b, 0).IsHammerBonusAviable = true;
    StateOf(a, 0).IsHammerBonusAviable = false;
    // The update makes each object look at its flag again, so one signal both removes a mark and
    // adds one.
    LevelBus().Fire(meta::UpdateBonusSignal{kHammer});
    EXPECT_FALSE(Hammers().IsShown(a));
    EXPECT_TRUE(Hammers().IsShown(b));

    LevelBus().Fire(meta::CancelBonusSignal{kHammer});
    EXPECT_FALSE(Hammers().IsShown(b));
    Tap(b.gameObject());  // disarmed: an ordinary tap
    EXPECT_TRUE(StateOf(b, 0).finishes.empty());
    // Another bonus type starting must not bring the hammer marks back.
    LevelBus().Fire(meta::StartBonusSignal{core::BonusType::Acceleration});
    EXPECT_FALSE(Hammers().IsShown(b));
}

TEST_F(BonusHandlersTest, AHighStrikerHasNoBonusHandler) {
    Start();
    auto& striker = Compose<level::HighStrikerInstaller, level::StateController>("Striker", {4, 0, 0},
                                                                                  {State<ProbeState>()});
    Play();
    // TryResolve answers null for a binding that is absent, so the handler can be asked for
    // without an error. The start signal after it checks the same from outside: no mark appears.
    EXPECT_EQ(ContainerOf(striker).TryResolve<level::InteractableBonusHandler>(), nullptr);
    LevelBus().Fire(meta::StartBonusSignal{kHammer});
    EXPECT_FALSE(Hammers().IsShown(striker));
}

TEST_F(BonusHandlersTest, ATraderCountsAHammeredObjectThatNeedsExactlyItsOneGood) {
    Start();
    auto sells = std::make_shared<level::BalanceSettings>();
    // The trader's one good is wood, and the kind is what counts: the hut needs 2 wood and
    // matches, while the barn fails for its second good and the den for its other kind.
    sells->Give = {ResourceStack(1, EResourceType::Wood)};
    auto& trader = Compose<level::FishingTraderInstaller, level::TraderStateController>(
        "Trader", {3, 0, 0}, {WithBalance<ProbeState>(sells), State<ProbeState>()});
    auto& needsWood = MakeInteractable<level::StateController>(
        "Hut", {4, 0, 0}, {WithBalance<ProbeState>(Costing({ResourceStack(2, EResourceType::Wood)}))});
    auto& needsTwo = MakeInteractable<level::StateController>(
        "Barn", {4, 0, 0},
        {WithBalance<ProbeState>(Costing({ResourceStack(2, EResourceType::Wood), ResourceStack(1, EResourceType::Bone)}))});
    auto& needsBone = MakeInteractable<level::StateController>(
        "Den", {4, 0, 0}, {WithBalance<ProbeState>(Costing({ResourceStack(1, EResourceType::Bone)}))});
    // The test sets no starting count, so it compares with the one found here.
    const int start = trader.CountTrading;
    for (level::StateController* hammered : {&needsTwo, &needsBone}) {
        // The signals are fired by hand, so no tap, strike or change of game state is needed, and
        // the three objects can share one position.
        LevelBus().Fire(meta::HammerBonusApplied{hammered});
    }
    EXPECT_EQ(trader.CountTrading, start);
    LevelBus().Fire(meta::HammerBonusApplied{&needsWood});
    // One hammered object lowers the count by 1, though it asked for 2 wood.
    EXPECT_EQ(trader.CountTrading, start - 1);
}

}  // namespace
}  // namespace handlers_test
