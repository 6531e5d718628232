/*
 * Follows a plain state through entering, working, finishing and leaving, and checks which
 * resources, sounds and effects result. Tests on a lone state mostly call its interaction methods
 * directly, while those about entering and leaving use two states and switch the controller
 * between them. The level group stored in the profile affects both the balance record that answers
 * and whether a finish drops the yield or leaves it to the worker. The last test builds the same
 * kind of state from level data, to show that its settings arrive intact.
 */
#include "core/enums/GameLevelGroup.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/workers/ai/DropResources.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/transform/Transform.h"
#include "tests/level/interactables/states/StatesFixture.h"

#include <gtest/gtest.h>


namespace states_test {
namespace {

using level::BaseState;

class BaseStateTest : public StatesFixture {
protected:
    // Two plain states on one interactable, the first current.
    level::StateController& Pair(std::function<void(BaseState&)> first, std::function<void(BaseState&)> second = {}) {
        // The name takes a running number, and both states share the position (1, 2, 0). The
        // second state exists so that the first can be left and entered again.
        return MakeInteractable<level::StateController>("Pair" + std::to_string(objects++), {1, 2, 0},
                                                        {State<BaseState>(first), State<BaseState>(second)});
    }
    // The index must point at a BaseState, since the result of the cast is dereferenced directly.
    static BaseState& At(level::StateController& c, int index) { return *dynamic_cast<BaseState*>(c.States[index]); }
};

TEST_F(BaseStateTest, TheGroupBRecordAnswersInGroupsBToEOnlyWhenThereIsOne) {
    struct Case {
        core::GameLevelGroup group;
        bool withGroupB;
        bool expectGroupB;
    };
    // The last case has no second record, so group C falls back to the first one. Group A ignores
    // the second record even when it is present.
    const Case cases[] = {{core::GameLevelGroup::A, true, false},
                          {core::GameLevelGroup::B, true, true},
                          {core::GameLevelGroup::E, true, true},
                          {core::GameLevelGroup::C, false, false}};
    BuildStatesLevel();
    for (const Case& c : cases) {
        // The group is set before the state is built, so it is in place for every read the state
        // makes.
        saveManager.profile.SetLevelGroup(c.group);
        auto a = Gives(Stacks({{1, EResourceType::Wood}}));
        auto b = Gives(Stacks({{2, EResourceType::Wood}}));
        auto& state = Single<BaseState>([&](BaseState& s) {
            s.BalanceSettings = a;
            if (c.withGroupB) s.BalanceSettingsGroupB = b;
        });
        EXPECT_EQ(state.GetBalanceSettings(), c.expectGroupB ? b : a) << static_cast<int>(c.group);
    }
}

TEST_F(BaseStateTest, AFinishDropsTheNonMetaYieldWithItsEffectsAndNumbers) {
    BuildStatesLevel();
    // Of the three kinds only Wood is dropped on the ground; HardGem and Time are filtered out of
    // the drop, the count and the number shown.
    auto balance = Gives(Stacks({{3, EResourceType::Wood}, {2, EResourceType::HardGem}, {1, EResourceType::Time}}));
    auto& state = Single<BaseState>([&](BaseState& s) {
        s.BalanceSettings = balance;
        s.AudioSettings.Finish = "chop_done";
    });
    ControllerOf(state).OnInteractionFinished(1);
    EXPECT_EQ(Count(EResourceType::Wood), 3);
    EXPECT_EQ(Count(EResourceType::HardGem), 0);
    EXPECT_EQ(Plays("chop_done"), 1);
    ASSERT_EQ(drops.ResourceDrops().size(), 1u);
    EXPECT_EQ(drops.ResourceDrops()[0].Stacks, Stacks({{3, EResourceType::Wood}}));
    EXPECT_FALSE(drops.ResourceDrops()[0].Gold);
    ASSERT_EQ(floating.ShownNumbers().size(), 1u);
    EXPECT_EQ(floating.ShownNumbers()[0].Position, Vector3(0, 0, 0));
    // The shared record keeps its values.
    EXPECT_EQ(balance->Give.size(), 3u);
}

TEST_F(BaseStateTest, AYieldOfOnlyMetaResourcesDropsNothingAndShowsNoNumbers) {
    BuildStatesLevel();
    auto& state = Single<BaseState>(
        [](BaseState& s) { s.BalanceSettings = Gives(Stacks({{5, EResourceType::EnergyDrink}})); });
    state.OnInteractionFinished(1);
    // Once the filter leaves nothing, the finish must not produce an empty drop or an empty
    // number.
    EXPECT_TRUE(drops.ResourceDrops().empty());
    EXPECT_TRUE(floating.ShownNumbers().empty());
}

TEST_F(BaseStateTest, InReturnHomeModeTheFinishDropsNothingAndTheWorkerCarriesTheWholeYield) {
    BuildStatesLevel();
    // Group A is what switches this level to return home mode. The tests that expect drops on the
    // ground leave the group as the fixture set it up.
    saveManager.profile.SetLevelGroup(core::GameLevelGroup::A);
    auto& state = Single<BaseState>([](BaseState& s) {
        s.BalanceSettings = Gives(Stacks({{3, EResourceType::Wood}, {2, EResourceType::HardGem}}));
        s.AudioSettings.Finish = "done";
    });
    meta::BoosterSceneHandler::Settings pack{core::BoosterType::StartPack, Stacks({{4, EResourceType::Wood}}), {}};
    state.AppliedBooster(pack);
    state.OnInteractionFinished(1);
    // Nothing is credited at the finish, yet the finish sound still plays.
    EXPECT_EQ(Count(EResourceType::Wood), 0);
    EXPECT_EQ(Plays("done"), 1);
    auto carried = state.GetDropResources();
    // The worker carries 3 + 4 = 7 Wood in one stack. HardGem is kept here, unlike in a drop on
    // the ground, where it is filtered out.
    EXPECT_EQ(carried->ResourceStacks, Stacks({{7, EResourceType::Wood}, {2, EResourceType::HardGem}}));
    EXPECT_TRUE(carried->AdditionalResources);
    EXPECT_TRUE(carried->IsDropEffect);
}

TEST_F(BaseStateTest, AStartPackGivesItsExtraAsAGoldDropWithEveryFinish) {
    BuildStatesLevel();
    auto& state = Single<BaseState>([](BaseState& s) { s.BalanceSettings = Gives(Stacks({{3, EResourceType::Wood}})); });
    meta::BoosterSceneHandler::Settings pack{core::BoosterType::StartPack,
                                             Stacks({{2, EResourceType::Wood}, {9, EResourceType::Bone}}), {}};
    state.AppliedBooster(pack);
    state.OnInteractionFinished(1);
    // The pack is not used up by the first finish: two finishes give 2 x (3 + 2) = 10 Wood.
    state.OnInteractionFinished(1);
    EXPECT_EQ(Count(EResourceType::Wood), 10);
    EXPECT_EQ(Count(EResourceType::Bone), 0);
    // Each finish makes two drops, the plain yield and then the gold extra, so index 1 is gold.
    // The number on screen joins them into a single 5.
    ASSERT_EQ(drops.ResourceDrops().size(), 4u);
    EXPECT_TRUE(drops.ResourceDrops()[1].Gold);
    EXPECT_EQ(floating.ShownNumbers()[0].Stacks, Stacks({{5, EResourceType::Wood}}));
}

TEST_F(BaseStateTest, ExitStopsTheIdleLoopSoAReturnPlaysOnlyOne) {
    BuildStatesLevel();
    auto& controller = Pair([](BaseState& s) { s.AudioSettings.Idle = "hum"; });
    EXPECT_EQ(Plays("hum"), 1);
    controller.SetState(1);
    // Plays counts what is sounding now, not what was ever started, so leaving the state brings it
    // to 0. A loop left running would make it 2 after the return.
    EXPECT_EQ(Plays("hum"), 0);
    controller.SetState(0);
    EXPECT_EQ(Plays("hum"), 1);
    EXPECT_TRUE(audio.Playing().back().IsLoop);
}

TEST_F(BaseStateTest, TheIdleLoopWaitsForTheEnterSound) {
    BuildStatesLevel();
    Pair([](BaseState& s) {
        s.AudioSettings.OnEnter = "open";
        s.AudioSettings.Idle = "hum";
    });
    EXPECT_EQ(PlayingClips(), std::vector<std::string>{"open"});
    // Stopping the player stands in for the enter sound reaching its end, which is what the queued
    // loop waits for.
    audio.Manager().Stop(audio.Playing().front().Player);
    audio.Manager().Tick();  // the queued loop joins the playing list
    EXPECT_EQ(PlayingClips(), std::vector<std::string>{"hum"});
}

TEST_F(BaseStateTest, AHammerHitSuppressesTheNextFinishEffectUntilTheStateIsEnteredAgain) {
    BuildStatesLevel();
    auto& controller = Pair([](BaseState& s) {
        s.BalanceSettings = Gives({}, 0, Stacks({{1, EResourceType::Wood}}));
        s.FXSettings.OnFinished = "puff";
        s.FXSettings.OnBonusApplyed = "bang";
    });
    At(controller, 0).ApplyHammerBonus(2);
    // Leaving the state is what normally plays the finish effect. After the hammer only "bang" is
    // present, and its timeout of 2 is the argument passed above.
    controller.SetState(1);
    EXPECT_EQ(EffectTemplates(), std::vector<std::string>{"bang"});
    EXPECT_EQ(effects.Played()[0].Timeout, 2.0f);
    // Entering again clears the suppression, so the next exit plays "puff".
    controller.SetState(0);
    controller.SetState(1);
    EXPECT_EQ(EffectTemplates(), (std::vector<std::string>{"bang", "puff"}));
}

TEST_F(BaseStateTest, WorkBeatsUseTheSuperEffectOnlyWithTheSuperWorkerAndNeverFallBack) {
    BuildStatesLevel();
    auto& state = Single<BaseState>([](BaseState& s) {
        s.BalanceSettings = Gives({}, 0, Stacks({{1, EResourceType::Wood}}));
        s.FXSettings.OnProcessed = "spark";
        s.FXSettings.Position = {0, 1, 0};
    });
    state.OnInteractionProcessed("hit");
    ASSERT_EQ(EffectTemplates(), std::vector<std::string>{"spark"});
    // The offset (0, 1, 0) is applied to a state at the origin, and playing the effect also shifts
    // it to z = -2.
    EXPECT_EQ(effects.Played()[0].Position, Vector3(0, 1, -2));
    // No super effect is configured. With the super worker active the beat stays silent and does
    // not use "spark" instead, so the count remains 1.
    state.AppliedBonus(core::BonusType::SuperWorker, {});
    state.OnInteractionProcessed("hit");
    EXPECT_EQ(effects.Played().size(), 1u);
}

TEST_F(BaseStateTest, ACancelClearsTheInteractionAndNothingElse) {
    BuildStatesLevel();
    auto& state = Single<BaseState>([](BaseState& s) {
        s.BalanceSettings = Gives(Stacks({{3, EResourceType::Wood}}));
        s.AudioSettings.StartInteraction = "go";
        s.AudioSettings.Finish = "done";
    });
    state.OnInteractionStarted();
    EXPECT_TRUE(state.IsInteractaion());
    // Taken after the start, so the comparison isolates the cancel: "go" is not stopped and "done"
    // is not played.
    const auto before = PlayingClips();
    state.OnInteractionCancelled();
    EXPECT_FALSE(state.IsInteractaion());
    EXPECT_EQ(PlayingClips(), before);
    EXPECT_TRUE(drops.ResourceDrops().empty());
    EXPECT_EQ(Count(EResourceType::Wood), 0);
}

TEST_F(BaseStateTest, ResourceQueriesFollowTheRecord) {
    BuildStatesLevel();
    auto& costing = Single<BaseState>([](BaseState& s) {
        s.BalanceSettings = Gives(Stacks({{3, EResourceType::Wood}}), 0, Stacks({{1, EResourceType::Bone}}));
    });
    // A state with a cost reports no give resources, although its record holds 3 Wood. The state
    // without a cost below reports the same yield.
    EXPECT_TRUE(costing.GetGiveResources().empty());
    EXPECT_EQ(costing.GetCostResources(), Stacks({{1, EResourceType::Bone}}));
    auto& free = Single<BaseState>([](BaseState& s) { s.BalanceSettings = Gives(Stacks({{3, EResourceType::Wood}})); });
    EXPECT_EQ(free.GetGiveResources(), Stacks({{3, EResourceType::Wood}}));
    // No balance record is assigned here. Queries must answer with empty lists, the drop object
    // must still exist, and a finish must do nothing.
    auto& none = Single<BaseState>([](BaseState& s) { s.Interactable = false; });
    EXPECT_TRUE(none.GetProvidedResources().empty());
    EXPECT_TRUE(none.GetDropResources()->ResourceStacks.empty());
    none.OnInteractionFinished(1);
    EXPECT_TRUE(drops.ResourceDrops().empty());
}

TEST_F(BaseStateTest, AStateInitialisedAtTheOriginReportsWhereItsObjectIsNow) {
    BuildStatesLevel();
    auto& atOrigin = Single<BaseState>({}, {0, 0, 0});
    atOrigin.transform().SetPosition({4, 5, 0});
    // The state built at (0, 0, 0) follows its object to the new place. The one built at (1, 1, 0)
    // keeps reporting that starting point after the same move.
    EXPECT_EQ(atOrigin.GetPosition(), Vector3(4, 5, 0));
    auto& elsewhere = Single<BaseState>({}, {1, 1, 0});
    elsewhere.transform().SetPosition({4, 5, 0});
    EXPECT_EQ(elsewhere.GetPosition(), Vector3(1, 1, 0));
}

TEST_F(BaseStateTest, LevelDataCarriesTheStatesRecords) {
    BuildStatesLevel();
    // The controller sits on the parent and the state on a child object, the layout that level
    // data uses. Positions leave out z, which is then read as 0.
    const auto prefab = platform::engine::Template::Parse(R"({"objects": [{"name": "Hut", "components": [
        {"type": "ObjectContext"}, {"type": "InteractableInstaller"}, {"type": "StateController"}],
        "children": [{"name": "Built", "components": [{"type": "BaseState",
            "BalanceSettings": {"Give": [{"ResourceType": 1, "ResourceCount": 2}]},
            "AudioSettings": {"Finish": "done", "Idle": "hum"},
            "FXSettings": {"Position": {"x": 0, "y": 2}, "OnFinished": "puff"},
            "OutlineSettings": {"Position": {"x": 1, "y": 0}, "Size": 2, "Thickness": 2},
            "AppearanceSettings": {"UseAnimationForJumping": false},
            "TaskMarkerSettings": {"CancelButtonPosition": {"x": 0, "y": 3}}}]}]}]})",
                                                          "hut");
    auto& made = scene->InstantiatePrefab(prefab, nullptr, Vector3(1, 1, 0));
    auto& state = *made.transform().GetChild(0).gameObject().GetComponent<BaseState>();
    EXPECT_EQ(state.AudioSettings.Finish, "done");
    // The idle loop is already playing, so instantiating the prefab also entered the state.
    EXPECT_EQ(Plays("hum"), 1);
    // Anchors are offsets from the object at (1, 1, 0): the effect offset (0, 2) gives (1, 3, 0),
    // the outline offset (1, 0) gives (2, 1, 0), and the cancel button offset (0, 3) gives (1, 4,
    // 0).
    EXPECT_EQ(state.GetFXPosition(), Vector3(1, 3, 0));
    EXPECT_EQ(state.GetOutlinePosition(), Vector3(2, 1, 0));
    EXPECT_EQ(state.OutlineSettings.Size, 2.0f);
    // The number 2 in the data is converted to the enum value Middle, so reordering that enum
    // would change what existing levels mean.
    EXPECT_EQ(state.OutlineSettings.Thickness, level::EOutlineThickness::Middle);
    EXPECT_FALSE(state.AppearanceSettings.UseAnimationForJumping);
    EXPECT_EQ(state.GetCancelButtonPosition(), Vector3(1, 4, 0));
}

}  // namespace
}  // namespace states_test
