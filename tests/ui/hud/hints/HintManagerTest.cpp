// The hint manager: one hint per provider, replacement by type (need-water
// signs excepted), the removals, and the level's ends, HideAllHintSignal and
// sub-level changes emptying it, each bubble back in its pool after its fade.

#include "tests/ui/hud/hints/HintsFixture.h"

#include "ui/hud/hints/HideAllHintSignal.h"

#include <gtest/gtest.h>

#include <functional>

namespace hints_test {
namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class HintManagerTest : public HintsFixture {};

TEST_F(HintManagerTest, ANewHintTakesThePlaceOfOneOfItsTypeButNeedWaterSignsStand) {
    Provider& a = MakeProvider("A");
    Provider& b = MakeProvider("B");
    // Both providers ask for the same type, so the second request has to remove the first
    // provider's bubble.
    Hints().GetHint(a, UIHintType::Give);
    Hints().GetHint(b, UIHintType::Give);
    EXPECT_EQ(Hints().GetActiveHint(a), nullptr);
    EXPECT_NE(Hints().GetActiveHint(b), nullptr);

    Hints().RemoveAllHint();
    Hints().GetHint(a, UIHintType::NeedWater);
    ui::UIHint& bWater = Hints().GetHint(b, UIHintType::NeedWater);
    EXPECT_EQ(Hints().ShownCount(), 2);
    ui::UIHint& again = Hints().GetHint(b, UIHintType::NeedWater);
    EXPECT_EQ(Hints().ShownCount(), 2);
    // The replaced sign is still fading and not yet back in the pool, so the new one has to be
    // another object.
    EXPECT_NE(&again, &bWater) << "the provider's first sign is replaced";

    // A flipped error hint still counts as its kind.
    ui::UIHint& noPath = Hints().GetHint(a, UIHintType::ErrorNoPath);
    // RemoveHint by type is called without the Down flag, so it has to match on the kind and not
    // on the exact flag value.
    noPath.SetType(UIHintType::ErrorNoPath | UIHintType::Down);
    Hints().RemoveHint(UIHintType::ErrorNoPath);
    EXPECT_EQ(Hints().GetActiveHint(a), nullptr);
    // Long enough for the short fades to end. What stays active in the pool must then equal what
    // the manager lists, here b's water sign.
    StepSeconds(0.2f);
    EXPECT_EQ(HintPool().NumActive(), Hints().ShownCount());
}

TEST_F(HintManagerTest, ADelayedRemovalLeavesANewerHintOfTheProviderAlone) {
    Provider& a = MakeProvider("A");
    ui::UIHint& first = Hints().GetHint(a, UIHintType::ErrorNoPath);
    Hints().RemoveHint(a);
    StepSeconds(0.2f);  // back in the pool
    ui::UIHint& newer = Hints().GetHint(a, UIHintType::Give);
    const ui::UIHint* older = &first;
    // The pool may hand the same bubble out again. Then first and newer are one object and
    // removing it would be correct, so the check makes sense only when they differ.
    if (&newer != older) {
        Hints().RemoveHint(a, first);
        EXPECT_EQ(Hints().GetActiveHint(a), &newer);
    }
    Provider& b = MakeProvider("B");
    Hints().RemoveHint(b, newer);  // not b's
    EXPECT_EQ(Hints().GetActiveHint(a), &newer);
    Hints().RemoveHint(a, newer);
    // The manager forgets the hint at once, while its bubble stays active in the pool until the
    // fade ends: still there after 0.2 s, returned by 0.4 s.
    EXPECT_EQ(Hints().GetActiveHint(a), nullptr);
    StepSeconds(0.2f);
    EXPECT_LT(newer.Alpha(), 0.5f);
    EXPECT_EQ(HintPool().NumActive(), 1) << "the 0.3 s fade is still running";
    StepSeconds(0.2f);
    EXPECT_EQ(HintPool().NumActive(), 0);
}

// Comics is the counter-case: a change of game state alone must not empty the manager. The state
// set by one case stays for the next, so the hide-all and sub-level cases run in Victory.
TEST_F(HintManagerTest, TheLevelsEndsHideAllAndSubLevelChangesEmptyTheMap) {
    const struct {
        const char* name;
        std::function<void()> fire;
        bool empties;
    } cases[] = {
        {"game over", [&] { ChangeGameState(save::GameState::GameOver); }, true},
        {"victory", [&] { ChangeGameState(save::GameState::Victory); }, true},
        {"hide all", [&] { container.Bus().Fire(ui::HideAllHintSignal{}); }, true},
        {"sub-level", [&] { container.Bus().Fire(level::SubLevelChangedSignal{}); }, true},
        {"comics", [&] { ChangeGameState(save::GameState::Comics); }, false},
    };
    Provider& a = MakeProvider("A");
    Provider& b = MakeProvider("B");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two different types, so neither hint replaces the other and each case starts with two.
        Hints().GetHint(a, UIHintType::Give);
        Hints().GetHint(b, UIHintType::NeedWater);
        c.fire();
        EXPECT_EQ(Hints().ShownCount(), c.empties ? 0 : 2);
        // Two frames are too short for the 0.05 s fade, so both bubbles are active whether they
        // are fading or still shown.
        Step(2);
        EXPECT_EQ(HintPool().NumActive(), c.empties ? 2 : 2) << "fading for 0.05 s";
        StepSeconds(0.1f);
        EXPECT_EQ(HintPool().NumActive(), c.empties ? 0 : 2);
        // Clears what a case left standing and lets it fade, so the next one starts with an empty
        // pool.
        Hints().RemoveAllHint();
        StepSeconds(0.1f);
    }
}

}  // namespace
}  // namespace hints_test
