/*
 * Drives a state that offers a choice among its resource stacks, and checks when the choice opens,
 * what a pick yields and when the state is ready again. Build makes the level, puts the state on a
 * "Tree" as its sole state and empties both signal recordings. The tests then act through Tap,
 * ApplyHammerBonus, OnClick and OnCancel, or through a signal on the level bus, and read the
 * result from the state's flags, the stock and the recordings. Build has to run first in a test,
 * because the state pointer and the recordings are null until then.
 */
#include "level/interactables/states/switch/SwitchRestoreableState.h"
#include "level/workers/ai/DropResources.h"
#include "meta/economy/BonusSignals.h"
#include "tests/level/interactables/states/StateFamilyFixture.h"
#include "tests/support/ProfileSaveManager.h"
#include "ui/hud/bars/timers/RestoreableSignals.h"
#include "ui/hud/chooser/ResourcesSelectingSignals.h"
#include "platform/engine/objects/SceneObject.h"
#include "ui/hud/hints/UIHint.h"

#include <gtest/gtest.h>

namespace states_test {
namespace {

using level::SwitchRestoreableState;

class SwitchRestoreableStateTest : public StateFamilyFixture {
protected:
    void Build(bool returnHome = false) {
        // Level group D: workers drop at the target instead of carrying it home.
        saveManager.profile.SetLevelGroup(returnHome ? core::GameLevelGroup::A : core::GameLevelGroup::D);
        // The signals are declared while the container is set up, ahead of the Record calls below.
        // The save manager is bound as the fixture's own instance, so the level group chosen above
        // is the one the level sees.
        BuildFamilyLevel([this](platform::di::DiContainer& c) {
            c.Bus().DeclareSignal<ui::ResourcesSelectingSignal>();
            c.Bus().DeclareSignal<ui::ResourcesSelectedSignal>();
            c.Bus().DeclareSignal<ui::RestoreableStartRestoreSignal>();
            c.Bus().DeclareSignal<ui::RestoreableStopRestoreSignal>();
            c.Bus().DeclareSignal<ui::RestoreableSpeedChangedSignal>();
            c.Bus().DeclareSignal<meta::StartBonusSignal>();
            c.Bus().DeclareSignal<meta::StopBonusSignal>();
            c.Bind<save::ISaveManager>().FromInstance(saveManager);
        });
        selecting = Record<ui::ResourcesSelectingSignal>();
        selected = Record<ui::ResourcesSelectedSignal>();
        // Food is listed twice on purpose, as 3 and 1. A pick by type has to gather both stacks,
        // so food yields 4 where taking the first match would give 3.
        auto balance = Balanced(5, {}, {ResourceStack(2, EResourceType::Wood), ResourceStack(3, EResourceType::Food),
                                        ResourceStack(1, EResourceType::Food)});
        balance->WorkerCount = 1;
        auto& tree = MakeInteractable<level::StateController>(
            "Tree", {0, 0, 0}, {[balance](SceneObject& object) -> level::BaseState& {
                for (const char* look : {"full", "empty"}) {
                    SceneObject::Create(look).transform().SetParent(&object.transform());
                }
                auto& s = object.AddComponent<SwitchRestoreableState>();
                s.BalanceSettings = balance;
                return s;
            }});
        state = dynamic_cast<SwitchRestoreableState*>(tree.CurrentState());
        // Emptied after the tree exists, so that the counts in the tests start from zero whatever
        // was fired during setup.
        selecting->clear();
        selected->clear();
    }
    static meta::BoosterSceneHandler::Settings StartPack(ResourceStacks stacks) {
        meta::BoosterSceneHandler::Settings settings;
        settings.BoosterType = core::BoosterType::StartPack;
        settings.Resources = std::move(stacks);
        return settings;
    }

    test_support::ProfileSaveManager saveManager;
    SwitchRestoreableState* state = nullptr;
    std::shared_ptr<std::vector<ui::ResourcesSelectingSignal>> selecting;
    std::shared_ptr<std::vector<ui::ResourcesSelectedSignal>> selected;
};

TEST_F(SwitchRestoreableStateTest, ATapOpensTheChooserAndARefusedTaskLeavesItReady) {
    Build();
    state->Tap();
    EXPECT_TRUE(state->IsWaitingCommand());
    EXPECT_EQ(selecting->size(), 1u);
    state->Tap();  // open chooser: nothing
    EXPECT_EQ(selecting->size(), 1u);
    state->OnClick(EResourceType::Food);  // no task system here: refused
    EXPECT_TRUE(state->IsReady());
    EXPECT_EQ(selected->size(), 1u);
    state->Tap();
    state->OnCancel();
    EXPECT_TRUE(state->IsReady());
}

TEST_F(SwitchRestoreableStateTest, AHammerPickYieldsOnlyTheChosenResourceAtOnceThenRestores) {
    Build();
    state->ApplyHammerBonus(2);
    EXPECT_TRUE(state->IsWaitingCommand());
    EXPECT_TRUE(state->IsApplyBonus());
    state->OnClick(EResourceType::Food);
    // The yield is 3 + 1 = 4 although the hammer was applied with 2, and the multiplier reads 1
    // again afterwards.
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Food), 4);  // both food stacks, no wood
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Wood), 0);
    EXPECT_TRUE(state->IsRestore());
    EXPECT_EQ(state->GetMultiplierBonus(), 1);
    EXPECT_FALSE(state->IsApplyBonus());
    state->Tap();  // restoring: nothing
    // The single opening counted here came from ApplyHammerBonus, so the tap during the restore
    // added none.
    EXPECT_EQ(selecting->size(), 1u);
}

TEST_F(SwitchRestoreableStateTest, AHammerHitThenCancelYieldsAtTheNextPick) {
    Build();
    state->ApplyHammerBonus(1);
    state->OnCancel();
    // Cancelling closes the chooser but keeps the bonus pending. The next ordinary tap and pick
    // then pay out at once, with no task needed, and use the bonus up.
    EXPECT_TRUE(state->IsApplyBonus());
    state->Tap();
    state->OnClick(EResourceType::Wood);
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Wood), 2);
    EXPECT_FALSE(state->IsApplyBonus());
}

TEST_F(SwitchRestoreableStateTest, ChoosingTheHammerInTheHudClosesAnOpenChooserSilently) {
    Build();
    state->Tap();
    // Counted after the tap, so the tap's own sounds are already included and an equal count later
    // means that closing added no clip.
    const auto clips = Clips().size();
    LevelBus().Fire(meta::StartBonusSignal{core::BonusType::MultifunctionalHammer});
    EXPECT_TRUE(state->IsReady());
    EXPECT_EQ(Clips().size(), clips);
    // The close is silent for the ear but not for the bus: the selected signal still goes out.
    EXPECT_FALSE(selected->empty());
}

TEST_F(SwitchRestoreableStateTest, AStartPackAddsOnlyTheChosenResourcesBonusAndTheLoadHoldsOnlyIt) {
    Build();
    state->AppliedBooster(StartPack({ResourceStack(4, EResourceType::Wood), ResourceStack(5, EResourceType::Food)}));
    state->ApplyHammerBonus(1);
    state->OnClick(EResourceType::Food);
    // The pack's 5 food is added to both food stacks, (3 + 5) + (1 + 5) = 14, while its 4 wood
    // stays out because wood was not picked.
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Food), 3 + 5 + 1 + 5);
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Wood), 0);
    // The load follows the last pick: of the three stacks in the balance, the two food ones
    // remain.
    auto load = state->GetDropResources();
    ASSERT_EQ(load->ResourceStacks.size(), 2u);
    for (const auto& stack : load->ResourceStacks) EXPECT_EQ(stack.ResourceType, EResourceType::Food);
}

TEST_F(SwitchRestoreableStateTest, TheHintShowsTheAlternativesWithSlashes) {
    Build();
    auto& hint = platform::engine::SceneObject::Create("Hint").AddComponent<ui::UIHint>();
    state->OnHintShown(&hint);
    EXPECT_EQ(hint.GetHintType(), ui::UIHintType::Give);
    // One row holds all three stacks of the balance, so food appears in it twice and is not
    // merged.
    ASSERT_EQ(hint.Rows().size(), 1u);
    EXPECT_EQ(hint.Rows()[0].Kind, ui::UIRowKind::Slash);
    EXPECT_EQ(hint.Rows()[0].Resources.size(), 3u);
}

}  // namespace
}  // namespace states_test
