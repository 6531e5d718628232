/*
 * Covers what a plain state shows and reports around an interaction: marks left by boosters and
 * bonuses, the resource hint, the idle tilt, the hop on each work beat and the anchor points. Most
 * tests build a lone state from a cost and a yield, apply one change, and read the state's answers
 * at once. Those about motion step the tweens in fixed slices and compare against the resting
 * pose. Discounts and extras are computed on top of the balance record, which itself must stay
 * unchanged.
 */
#include "level/interactables/controller/InteractableSignals.h"
#include "platform/engine/transform/Transform.h"
#include "platform/tween/TweenManager.h"
#include "tests/level/interactables/states/StatesFixture.h"
#include "platform/engine/objects/SceneObject.h"
#include "ui/hud/hints/UIHint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace states_test {
namespace {

using level::BaseState;
using Booster = meta::BoosterSceneHandler::Settings;

// Degrees about z in (-180, 180].
float Tilt(BaseState& state) { return std::remainder(state.transform().eulerAngles().z, 360.0f); }

class BaseStateCuesTest : public StatesFixture {
protected:
    // Cost comes first here, while Gives takes the yield first and the cost last. Both lists are
    // captured by value, so the setup does not depend on the caller's temporaries.
    BaseState& Costing(ResourceStacks cost, ResourceStacks give = {}) {
        return Single<BaseState>([cost, give](BaseState& s) { s.BalanceSettings = Gives(give, 0, cost); });
    }
};

TEST_F(BaseStateCuesTest, BoostersMarkTheStateByKind) {
    BuildStatesLevel();
    struct Case {
        const char* name;
        Booster booster;
        bool superWorker, discount, additional, recorded;
    };
    // Each state costs 3 Wood and yields 1 Food. A super worker on Wood therefore gives a
    // discount, while one on Bone still marks the state but matches nothing in the cost.
    // Acceleration is neither recorded nor announced.
    const Case cases[] = {
        {"super worker on the cost", {core::BoosterType::SuperWorker, Stacks({{1, EResourceType::Wood}}), {}},
         true, true, false, true},
        {"super worker elsewhere", {core::BoosterType::SuperWorker, Stacks({{1, EResourceType::Bone}}), {}},
         true, false, false, true},
        {"start pack on the yield", {core::BoosterType::StartPack, Stacks({{2, EResourceType::Food}}), {}},
         false, false, true, true},
        {"acceleration", {core::BoosterType::Acceleration, {}, {2.0f}}, false, false, false, false},
    };
    for (const Case& c : cases) {
        auto& state = Costing(Stacks({{3, EResourceType::Wood}}), Stacks({{1, EResourceType::Food}}));
        // The recorder sits on this controller's own bus and is set up before the booster, so the
        // count covers the current case alone.
        auto applied = RecordOn<level::AppliedBoosterSignal>(ControllerOf(state).GetSignalBus());
        // This is the one effect configured, so a beat that plays something proves the super
        // worker mark.
        state.FXSettings.OnSuperProcessed = "super";
        state.AppliedBooster(c.booster);
        EXPECT_EQ(state.IsDiscountResources(), c.discount) << c.name;
        EXPECT_EQ(state.IsAdditionalResources(), c.additional) << c.name;
        EXPECT_EQ(state.GetAppliedBoosters()->size(), c.recorded ? 1u : 0u) << c.name;
        EXPECT_EQ(applied->size(), c.recorded ? 1u : 0u) << c.name;
        // Played effects pile up over the loop, so only the growth since this point is compared.
        const auto before = effects.Played().size();
        state.OnInteractionProcessed("hit");
        EXPECT_EQ(effects.Played().size() - before, c.superWorker ? 1u : 0u) << c.name;
    }
    // With no yield to add to, a start pack leaves the state unmarked.
    auto& noYield = Costing({});
    noYield.AppliedBooster({core::BoosterType::StartPack, Stacks({{2, EResourceType::Food}}), {}});
    EXPECT_FALSE(noYield.IsAdditionalResources());
}

TEST_F(BaseStateCuesTest, RemovingTheSuperWorkerBonusAlsoRemovesTheBoostersDiscount) {
    BuildStatesLevel();
    auto& state = Costing(Stacks({{3, EResourceType::Wood}}));
    state.AppliedBooster({core::BoosterType::SuperWorker, Stacks({{1, EResourceType::Wood}}), {}});
    ASSERT_TRUE(state.IsDiscountResources());
    // Removing a different bonus must leave the discount alone.
    state.RemoveBonus(core::BonusType::Acceleration);
    EXPECT_TRUE(state.IsDiscountResources());
    state.RemoveBonus(core::BonusType::SuperWorker);
    EXPECT_FALSE(state.IsDiscountResources());
    EXPECT_TRUE(state.GetDiscountResources().empty());
    // A bonus is cut down to what the state costs: Wood is in the cost and stays, Bone is not and
    // drops out.
    state.AppliedBonus(core::BonusType::SuperWorker, Stacks({{2, EResourceType::Wood}, {1, EResourceType::Bone}}));
    EXPECT_EQ(state.GetDiscountResources(), Stacks({{2, EResourceType::Wood}}));
}

TEST_F(BaseStateCuesTest, TheHintShowsTheDiscountedCostAboveTheRaisedYieldAndLeavesTheRecord) {
    BuildStatesLevel();
    auto& state = Costing(Stacks({{3, EResourceType::Wood}}), Stacks({{1, EResourceType::Food}}));
    state.HintSettings.UpPosition = {0, 2, 0};
    // The discount turns the cost of 3 Wood into 2, and the start pack raises the yield of 1 Food
    // to 5.
    state.AppliedBooster({core::BoosterType::SuperWorker, Stacks({{1, EResourceType::Wood}}), {}});
    state.AppliedBooster({core::BoosterType::StartPack, Stacks({{4, EResourceType::Food}}), {}});
    EXPECT_TRUE(state.IsShowingHint());
    auto& hint = platform::engine::SceneObject::Create("Hint").AddComponent<ui::UIHint>();
    state.OnHintShown(&hint);
    EXPECT_EQ(hint.GetHintType(), ui::UIHintType::Give);
    EXPECT_EQ(hint.Position(), Vector3(0, 2, 0));
    ASSERT_EQ(hint.Rows().size(), 2u);
    EXPECT_EQ(hint.Rows()[0].Kind, ui::UIRowKind::Negative);
    EXPECT_EQ(hint.Rows()[0].Resources, Stacks({{2, EResourceType::Wood}}));
    EXPECT_EQ(hint.Rows()[1].Kind, ui::UIRowKind::Plain);
    EXPECT_EQ(hint.Rows()[1].Resources, Stacks({{5, EResourceType::Food}}));
    EXPECT_TRUE(hint.IsFitted());
    // The record still says 3 Wood, so the reduced figure exists only in the hint.
    EXPECT_EQ(state.GetBalanceSettings()->Cost, Stacks({{3, EResourceType::Wood}}));
    EXPECT_FALSE(Costing({}).IsShowingHint());
}

TEST_F(BaseStateCuesTest, TheHammerAppliesOnlyToAnIdleStateWithACost) {
    BuildStatesLevel();
    auto& state = Costing(Stacks({{3, EResourceType::Wood}}));
    EXPECT_TRUE(state.IsAvailableBonus());
    state.OnInteractionStarted();
    EXPECT_FALSE(state.IsAvailableBonus());
    // The interaction is ended first, so that the next refusal can come only from the bonus being
    // applied.
    state.OnInteractionCancelled();
    state.SetApplyingBonus(true);
    EXPECT_FALSE(state.IsAvailableBonus());
    EXPECT_FALSE(Costing({}).IsAvailableBonus());
}

TEST_F(BaseStateCuesTest, JoltingStartsOnceAndStopsBackToRest) {
    BuildStatesLevel();
    auto& state = Costing({});
    // Stopping a state that never started must not create a tween back to rest.
    state.StopJolting();
    EXPECT_FALSE(platform::tween::IsTweening(state.transform()));
    state.StartLighting();
    EXPECT_TRUE(state.IsLight());
    Step(3, 0.05f);
    const float angle = Tilt(state);
    state.StartJolting();
    // A step of zero length lets a restarted tween show its first value without advancing the
    // running one. An unchanged angle means the second start was ignored.
    Step(1, 0.0f);
    EXPECT_FLOAT_EQ(Tilt(state), angle);
    state.StopLighting();
    EXPECT_FALSE(state.IsLight());
    // Returning to rest takes a short tween of its own, which must be finished and gone within 0.2
    // s.
    StepSeconds(0.2f, 0.05f);
    EXPECT_NEAR(Tilt(state), 0.0f, 1e-3);
    EXPECT_FALSE(platform::tween::IsTweening(state.transform()));
}

TEST_F(BaseStateCuesTest, TwoBeatsInQuickSuccessionMakeOneJump) {
    BuildStatesLevel();
    auto& state = Costing({});
    const float rest = state.transform().position().y;
    std::vector<float> heights;
    state.OnInteractionProcessed("hit");
    for (int frame = 0; frame < 12; ++frame) {
        // The second beat comes after 0.1 s, in the middle of the first hop. Added to it, it would
        // push the peak above 0.3; queued behind it, it would lift the object again after 0.275 s.
        if (frame == 2) state.OnInteractionProcessed("hit");
        Step(1, 0.05f);
        heights.push_back(state.transform().position().y - rest);
    }
    EXPECT_NEAR(*std::max_element(heights.begin(), heights.end()), 0.3f, 0.05f);
    // Back at rest after 0.275 s, and no second hop follows.
    for (std::size_t frame = 6; frame < heights.size(); ++frame) EXPECT_NEAR(heights[frame], 0.0f, 1e-4) << frame;
}

TEST_F(BaseStateCuesTest, AMirroredObjectMirrorsOnlyItsOutlineAnchor) {
    BuildStatesLevel();
    auto& state = Costing({});
    state.OutlineSettings.Position = {1, 1, 0};
    state.HintSettings.UpPosition = {1, 1, 0};
    // Flipping x turns the outline anchor (1, 1, 0) into (-1, 1, 0), while the hint anchor with
    // the same offset stays on its side.
    state.transform().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(state.GetOutlinePosition(), Vector3(-1, 1, 0));
    EXPECT_EQ(state.GetHintPosition(level::EHintPositionType::Up), Vector3(1, 1, 0));
}

}  // namespace
}  // namespace states_test
