// The fireworks strike on a hand-built corridor level (tests/meta/fireworks/
// StrikeLevel.h): the bonus's and the booster's target tables, aim and launch
// times, landings with their tap resources, and the faults the strike keeps
// clear of (destroyed targets, no worker home, no target at all).

#include "fx/effects/player/FXPlayer.h"
#include "fx/effects/player/FXPlayerInstaller.h"
#include "level/interactables/kinds/droppable/ResourceTap.h"
#include "level/interactables/states/tap/ResourceTapState.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "meta/economy/IBonus.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/bonuses/BonusAviabilityHandler.h"
#include "platform/random/Random.h"
#include "tests/meta/fireworks/StrikeLevel.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace meta_test {
namespace {

using platform::engine::SceneObject;
using Ids = std::vector<std::string>;

// Shared fixture for the strike tests. A test lays out a level with Corridor() and Put(), changes
// settings on the level if it needs to, calls Build(), then fires signals and steps the host. From
// Build() on, BonusAppliedSignal targets are gathered by name in applied and strike stops are
// counted in stops, so tests compare names rather than pointers. Settings and placed objects must
// be ready before Build(), which hands both to the container.
class FireworksStrikeTest : public test_support::HostFixture {
protected:
    // A corridor of `width` waypoints; the home on the first unless told not to.
    void Corridor(int width, bool home = true) {
        // Height 1 makes Point(x, 0) equal to x, so positions in the tests read directly as
        // waypoint indices.
        level = std::make_unique<StrikeLevel>(host(), width, 1);
        if (home) Keep(level->Place(StrikeLevel::Home(), 0));
    }
    // Needs Corridor() first, and x below its width, because the waypoint index is not
    // range-checked.
    SceneObject& Put(const std::string& document, int x) {
        return Keep(level->Place(document, level->Point(x, 0)));
    }
    SceneObject& Keep(SceneObject& object) {
        // Keyed by name, so a second object with the same name would replace the first in the map
        // while both stay in the level. Tests give each object its own name.
        placed[object.name()] = &object;
        return object;
    }
    // Throws std::out_of_range for a name that was not placed, "Home" included when the corridor
    // was made without one. The pointer is the one stored at placing and is not refreshed after a
    // destroy.
    SceneObject* Obj(const std::string& name) { return placed.at(name); }
    void Build() {
        // The signals are declared inside the level's Build(), so subscribing has to come after
        // it. Whatever is sent during the build, the three state changes included, is therefore
        // not recorded.
        level->Build();
        tokens.push_back(level->container.Bus().Subscribe<meta::BonusAppliedSignal>(
            [this](const meta::BonusAppliedSignal& s) { applied.push_back(s.Target != nullptr ? s.Target->name() : "?"); }));
        tokens.push_back(level->container.Bus().Subscribe<meta::StopBonusSignal>(
            [this](const meta::StopBonusSignal& s) {
                if (s.BonusType == core::BonusType::FireworksStrikeBonus) ++stops;
            }));
    }
    void StartBonus() {
        level->container.Bus().Fire(meta::StartBonusSignal{core::BonusType::FireworksStrikeBonus});
    }
    // Keeps the strike's own order, which some tests check. Others pass the result through
    // Sorted() when only the set of names matters.
    Ids Chosen() {
        Ids names;
        for (level::StateController* target : level->Strike().ChosenTargets()) names.push_back(target->gameObject().name());
        return names;
    }
    static Ids Sorted(Ids names) {
        std::sort(names.begin(), names.end());
        return names;
    }
    // Settings() on this object gives the live stock count, which the refund test both reads and
    // overwrites.
    meta::IBonus& Bonus() { return *level->container.Resolve<meta::IBonusManager>().GetBonus(core::BonusType::FireworksStrikeBonus); }
    std::vector<level::ResourceTap*> Taps() {
        std::vector<level::ResourceTap*> taps;
        for (auto* tap : platform::engine::Object::FindObjectsOfType<level::ResourceTap>()) taps.push_back(tap);
        return taps;
    }
    // Frames until the strike has no aimed target left.
    int StepUntilLanded(float dt) {
        int frames = 0;
        // The cap ends the loop after 1000 frames, 125 s at 0.125 s a frame, if the strike never
        // finishes. Reaching it is not a failure in itself; the caller's next checks have to show
        // it.
        while (level->Strike().IsAimFirework() && frames < 1000) {
            Step(1, dt);
            ++frames;
        }
        return frames;
    }

    // Declared before the level so that it is still in place while the level is destroyed, members
    // going in reverse order.
    platform::random::ScopedGlobalRandom random{7};
    std::unique_ptr<StrikeLevel> level;
    std::map<std::string, SceneObject*> placed;
    Ids applied;
    int stops = 0;
    // Last member, so the tokens are destroyed before the level and the container whose bus they
    // came from.
    std::vector<platform::signals::SubscriptionToken> tokens;
};

TEST_F(FireworksStrikeTest, TheBonusTakesTheObstaclesOnTheWayAndFillsUpWithTheHeaviestOthers) {
    // Home | . | G1 | . | B | . | G2 | G3: one obstacle, RocketTargets 3.
    Corridor(8);
    Put(StrikeLevel::Giver("G1"), 2);
    Put(StrikeLevel::Obstacle("B"), 4);
    Put(StrikeLevel::Giver("G2"), 6);
    Put(StrikeLevel::Giver("G3"), 7);
    // The layout is complete here. G1 stands between the home and B, and G2 between the home and
    // G3, so this one corridor covers both picking by weight and adding what is on the way.
    Build();
    EXPECT_TRUE(level->Strike().TargetExists());
    StartBonus();
    // B, then the two heaviest givers G3 and G2; each way from the home adds
    // what stands on it, so G1 in front of B is struck too: four for three.
    EXPECT_EQ(Chosen(), (Ids{"G1", "B", "G2", "G3"}));
    EXPECT_EQ(level->Strike().State(), meta::FireworksStrikeHandler::EBonusState::Aim);
    EXPECT_TRUE(level->Strike().IsAimFirework());
    EXPECT_FALSE(level->Strike().TargetExists()) << "aiming";
    // The size check works because a second choice would have to rebuild or extend the list; four
    // names show that the first choice still stands.
    StartBonus();
    EXPECT_EQ(Chosen().size(), 4u) << "a start while aiming is ignored";
}

TEST_F(FireworksStrikeTest, AimsComeEveryAimTimeoutThenTheRocketsLandOneAfterAnother) {
    Corridor(7);
    Put(StrikeLevel::Obstacle("O1"), 2);
    Put(StrikeLevel::Obstacle("O2"), 4);
    Put(StrikeLevel::Obstacle("O3"), 6);
    Build();
    StartBonus();
    ASSERT_EQ(Chosen().size(), 3u);
    // Read after the start, so only a stop sent later, at the launch, counts towards the
    // difference of one.
    const int stopsAtStart = stops;
    // AimTimeout 0.5 at 0.125 s a frame: aims on frames 1, 5 and 9, the launch on 13.
    std::vector<int> aimFrames;
    int launchFrame = 0;
    // Runs one frame past the expected launch on 13, so a launch that comes a frame late is
    // reported as 14 rather than as no launch at all.
    for (int frame = 1; frame <= 14 && launchFrame == 0; ++frame) {
        const std::size_t before = level->Rockets().Aims().size();
        Step(1, 0.125f);
        // A growing list marks an aim. The launch frame adds no entry because the aims are already
        // hidden by then, which is why 13 is missing from the expected frames.
        if (level->Rockets().Aims().size() > before) aimFrames.push_back(frame);
        if (!level->Rockets().Rockets().empty()) launchFrame = frame;
    }
    EXPECT_EQ(aimFrames, (std::vector<int>{1, 5, 9}));
    EXPECT_EQ(launchFrame, 13);
    EXPECT_TRUE(level->Rockets().Aims().empty()) << "hidden before the launch";
    EXPECT_EQ(stops, stopsAtStart + 1) << "back to Ready";
    // Launch delays 0, then each a pause of [0.2, 0.4] s more.
    const auto& rockets = level->Rockets().Rockets();
    ASSERT_EQ(rockets.size(), 3u);
    // The first delay is 0, so the second is a single pause and can be compared with 0.2 and 0.4
    // directly. The third is a sum, between 0.4 and 0.8, and its difference needs the small
    // tolerance for float rounding.
    EXPECT_FLOAT_EQ(rockets[0]->LaunchTimeout(), 0.0f);
    EXPECT_GE(rockets[1]->LaunchTimeout(), 0.2f);
    EXPECT_LE(rockets[1]->LaunchTimeout(), 0.4f);
    EXPECT_GE(rockets[2]->LaunchTimeout() - rockets[1]->LaunchTimeout(), 0.2f - 1e-5f);
    EXPECT_LE(rockets[2]->LaunchTimeout() - rockets[1]->LaunchTimeout(), 0.4f + 1e-5f);
    EXPECT_FALSE(rockets[0]->IsPreLevelBooster());
    StepUntilLanded(0.125f);
    EXPECT_EQ(Sorted(applied), (Ids{"O1", "O2", "O3"}));
    // Still zero although three obstacles were struck: the food of a landing waits in tap
    // resources and reaches the count only when they are collected.
    EXPECT_EQ(level->container.Resolve<level::ResourceManager>().GetResourceCount(level::EResourceType::Food), 0);
}

TEST_F(FireworksStrikeTest, ABonusStrikeStandsStillWhileTheGameIsPaused) {
    Corridor(5);
    Put(StrikeLevel::Obstacle("O1"), 2);
    Build();
    StartBonus();
    level->container.Resolve<app::GamePauseManager>().SetGamePaused(true);
    // 40 frames are 5 s, ten times AimTimeout, so an aim timer that ran during the pause would
    // have shown something by now.
    Step(40, 0.125f);
    EXPECT_TRUE(level->Rockets().Aims().empty());
    level->container.Resolve<app::GamePauseManager>().SetGamePaused(false);
    Step(1, 0.125f);
    // Exactly one aim, on the first frame after the pause, shows that the paused time was not
    // saved up and spent at once.
    EXPECT_EQ(level->Rockets().Aims().size(), 1u);
}

TEST_F(FireworksStrikeTest, LandingsKnockTargetsOnAndDropTapResourcesByTheirResources) {
    // An obstacle wanting food, a giver of bone (not food or wood) and a giver of food.
    Corridor(7);
    // The three targets differ in what a landing yields: the obstacle drops a fixed amount from
    // the settings, while each giver drops its own resource and count.
    Put(StrikeLevel::Obstacle("Rock"), 2);
    Put(StrikeLevel::Giver("Bones", 2, 2), 4);
    Put(StrikeLevel::Giver("Apples", 0, 6), 6);
    Build();
    StartBonus();
    ASSERT_EQ(Chosen().size(), 3u);
    // When each rocket lands, counted from now.
    std::vector<float> landedAt;
    float now = 0.0f;
    // The frames are stepped by hand instead of with StepUntilLanded() because the time of each
    // landing is needed for the collection checks below. The 100 s limit stops a strike that never
    // ends.
    while (level->Strike().IsAimFirework() && now < 100.0f) {
        const std::size_t before = applied.size();
        Step(1, 0.125f);
        now += 0.125f;
        // Adds one time per frame however many landings it had, so the check for three entries
        // also requires the landings to fall on three different frames.
        if (applied.size() > before) landedAt.push_back(now);
    }
    ASSERT_EQ(landedAt.size(), 3u);
    EXPECT_EQ(Sorted(applied), (Ids{"Apples", "Bones", "Rock"}));
    auto& resources = level->container.Resolve<level::ResourceManager>();
    // The bone is in the count as soon as the rocket lands, while its tap resource is still
    // waiting. The food givers show no such early gain.
    EXPECT_EQ(resources.GetResourceCount(level::EResourceType::Bone), 2) << "an ordinary resource comes at once";
    const auto& floating = level->resourceEffects.ShownNumbers();
    // One floating number for three landings: the two that yield food show none at this point.
    ASSERT_EQ(floating.size(), 1u);
    EXPECT_EQ(floating[0].Stacks.front().ResourceType, level::EResourceType::Bone);

    std::vector<std::pair<std::string, int>> carried;
    for (level::ResourceTap* tap : Taps()) {
        // The cast yields null if the tap resource is in some other state, and the assertion then
        // ends the test before the stacks are read.
        auto* state = dynamic_cast<level::ResourceTapState*>(tap->CurrentState());
        ASSERT_NE(state, nullptr);
        const level::ResourceStacks stacks = state->GetResourceStacks();
        ASSERT_EQ(stacks.size(), 1u);
        carried.emplace_back(core::EnumToString(stacks[0].ResourceType), stacks[0].ResourceCount);
    }
    // The order in which the scene returns the taps is not part of the check. Pairs sort by
    // resource name and then by count, giving Bone 2, Food 4, Food 6.
    std::sort(carried.begin(), carried.end());
    // The obstacle's food: ResourcesAfterBlockCleaning; the givers their amount.
    EXPECT_EQ(carried, (std::vector<std::pair<std::string, int>>{{"Bone", 2}, {"Food", 4}, {"Food", 6}}));
    EXPECT_EQ(level->Strike().WaitingTapResources(), 3u);
    for (const char* name : {"Rock", "Bones", "Apples"}) {
        auto* target = Obj(name);
        ASSERT_NE(target, nullptr);
        // Objects begin in state 0, "Blocking" or "Giving", so index 1 means the landing moved
        // them to their second and last state.
        EXPECT_EQ(level->Controller(*target).GetCurrentStateIndex(), 1) << name << " moved on";
    }

    // Not tapped within ResourceGrabTimeout (3 s): collected by themselves,
    // the first landed first (the next ones at least 0.2 s later).
    const int food = resources.GetResourceCount(level::EResourceType::Food);
    // The landing frame counts: the first goes one frame before 3 s have passed.
    StepSeconds(landedAt.front() + 3.0f - now - 0.25f, 0.125f);
    // The clock stands at the first landing plus 2.75 s, one frame before the first collection is
    // due.
    EXPECT_EQ(level->Strike().WaitingTapResources(), 3u);
    // Two frames take the clock from 2.75 s to 3 s after the first landing. The first resource
    // goes at 2.875 s; the second, due at least 0.2 s after that, stays.
    StepSeconds(0.25f, 0.125f);
    EXPECT_EQ(level->Strike().WaitingTapResources(), 2u);
    // Moves the clock on by the gap between the first and last landing, to 3 s after the last one,
    // when none may be left waiting.
    StepSeconds(landedAt.back() - landedAt.front(), 0.125f);
    EXPECT_EQ(level->Strike().WaitingTapResources(), 0u);
    // The strike's count drops first; the tap objects themselves are looked for two frames later.
    Step(2);
    EXPECT_TRUE(Taps().empty());
    // 10 is the obstacle's 4 from ResourcesAfterBlockCleaning plus the 6 of "Apples".
    EXPECT_EQ(resources.GetResourceCount(level::EResourceType::Food), food + 10);
}

TEST_F(FireworksStrikeTest, LeavingPlayCollectsEveryWaitingTapResourceAtOnce) {
    Corridor(5);
    Put(StrikeLevel::Obstacle("Rock"), 2);
    Build();
    StartBonus();
    StepUntilLanded(0.125f);
    ASSERT_EQ(level->Strike().WaitingTapResources(), 1u);
    level->ChangeState(save::GameState::Victory);
    // Checked before any frame is stepped, so the collection has to happen while the state change
    // signal is being handled, not through the 3 s timeout.
    EXPECT_EQ(level->Strike().WaitingTapResources(), 0u);
    Step(2);
    EXPECT_TRUE(Taps().empty());
}

TEST_F(FireworksStrikeTest, ATargetDestroyedBeforeItsAimOrLaunchIsSkipped) {
    Corridor(7);
    Put(StrikeLevel::Obstacle("O1"), 2);
    Put(StrikeLevel::Obstacle("O2"), 4);
    Put(StrikeLevel::Obstacle("O3"), 6);
    Build();
    StartBonus();
    ASSERT_EQ(Chosen(), (Ids{"O1", "O2", "O3"}));
    Step(1, 0.125f);  // O1 aimed at
    // The two destroyed targets cover both sides of the aim: O1 already has an aim on screen that
    // must go away, and O3 is still queued for one.
    level->Controller(*Obj("O1")).SafeDestroy();  // aimed, not launched
    level->Controller(*Obj("O3")).SafeDestroy();  // not aimed yet
    Step(1, 0.125f);
    // One frame is enough for the strike to drop both destroyed targets from its list, leaving the
    // middle one to be aimed at and launched as usual.
    EXPECT_EQ(Chosen(), (Ids{"O2"}));
    StepUntilLanded(0.125f);
    EXPECT_EQ(level->Rockets().Aims().size(), 0u);
    EXPECT_EQ(applied, (Ids{"O2"}));
    EXPECT_FALSE(level->Strike().IsAimFirework());
}

TEST_F(FireworksStrikeTest, ARocketWhoseTargetWentInFlightChangesNothing) {
    Corridor(5);
    Put(StrikeLevel::Obstacle("O1"), 2);
    Put(StrikeLevel::Obstacle("O2"), 4);
    Build();
    StartBonus();
    ASSERT_EQ(Chosen().size(), 2u);
    // With two targets the aims fall on frames 1 and 5 and the launch on 9, four frames apart at
    // 0.125 s.
    Step(9, 0.125f);  // two aims, then the launch
    ASSERT_EQ(level->Rockets().Rockets().size(), 2u);
    // Makes sure the second rocket is still waiting for its launch delay, so its target is
    // destroyed before it can land.
    ASSERT_GT(level->Rockets().Rockets()[1]->LaunchTimeout(), 0.0f);
    auto* late = level->Rockets().Rockets()[1]->Target.Get();
    ASSERT_NE(late, nullptr);
    // Copied before the destroy, because the object may no longer be readable when the name is
    // compared at the end.
    const std::string name = late->name();
    level->Controller(*late).SafeDestroy();
    StepUntilLanded(0.125f);
    // Extra frames give a wrong late landing the chance to show up in applied before the count is
    // checked.
    Step(4, 0.125f);
    EXPECT_EQ(applied.size(), 1u);
    EXPECT_NE(applied.front(), name);
    EXPECT_EQ(level->Strike().WaitingTapResources(), 1u);
}

TEST_F(FireworksStrikeTest, WithoutAWorkerHomeThePickedTargetsAreStruckWithoutAPathStep) {
    Corridor(6, false);
    Put(StrikeLevel::Giver("G1"), 2);
    Put(StrikeLevel::Obstacle("B"), 4);
    // Has to be set before Build(), which binds the settings into the container.
    level->strike.RocketTargets = 1;
    Build();
    StartBonus();
    // The single rocket goes to the obstacle ahead of the giver. G1 stands in front of B just as
    // in the first test, but without a home there is no way to trace, so it is not added.
    EXPECT_EQ(Chosen(), (Ids{"B"}));
}

TEST_F(FireworksStrikeTest, ABonusStrikeWithNoTargetStopsTheBonusAndGivesItsUnitBack) {
    Corridor(3);
    Build();
    // Only the home stands here. Its state is marked CanBeRocketTarget, and still it does not
    // count as a target.
    EXPECT_FALSE(level->Strike().TargetExists());
    StartBonus();
    EXPECT_FALSE(Bonus().IsActive()) << "stopped at once";
    // The stock starts at 2. The start takes one unit, leaving 1, and the refund comes on the next
    // frame, which is why the count is read on both sides of the step.
    EXPECT_EQ(Bonus().Settings().CountBonus, 1);
    Step();
    EXPECT_EQ(Bonus().Settings().CountBonus, 2) << "the unit is back";
    EXPECT_FALSE(Bonus().IsActive());
    EXPECT_EQ(level->Strike().State(), meta::FireworksStrikeHandler::EBonusState::Ready);
    // A start without stock takes nothing and gives nothing.
    Bonus().Settings().CountBonus = 0;
    StartBonus();
    Step();
    // A refund without a matching spend would show up here as 1.
    EXPECT_EQ(Bonus().Settings().CountBonus, 0);
}

TEST_F(FireworksStrikeTest, TheBoosterSparesHomesAndProvidersAndFliesWhilePaused) {
    // A giver (provides), two obstacles (provide nothing); RocketTargets 2.
    Corridor(7);
    Put(StrikeLevel::Giver("G1"), 2);
    Put(StrikeLevel::Obstacle("O1"), 4);
    Put(StrikeLevel::Obstacle("O2"), 6);
    // Changes the booster's settings only; the bonus keeps its own RocketTargets of 3.
    level->booster.RocketTargets = 2;
    Build();
    // Paused before the booster starts, the opposite of the bonus strike, which stands still in a
    // pause.
    level->container.Resolve<app::GamePauseManager>().SetGamePaused(true);
    level->Strike().OnBoosterActivation();
    EXPECT_TRUE(level->Strike().IsBoosterMode());
    // G1 stands between the home and both obstacles, so a bonus strike would have added it on the
    // way. Sorted because the order among equals is not being tested.
    EXPECT_EQ(Sorted(Chosen()), (Ids{"O1", "O2"})) << "no path step, no provider";
    StepUntilLanded(0.125f);
    EXPECT_EQ(Sorted(applied), (Ids{"O1", "O2"}));
    // A bonus start leaves booster mode.
    level->container.Resolve<app::GamePauseManager>().SetGamePaused(false);
    StartBonus();
    EXPECT_FALSE(level->Strike().IsBoosterMode());
}

TEST_F(FireworksStrikeTest, TheBoosterTakesProvidersWhenNothingElseStandsAndFindsNothingWithoutCandidates) {
    Corridor(5);
    Put(StrikeLevel::Giver("G1"), 2);
    level->booster.RocketTargets = 3;
    Build();
    level->Strike().OnBoosterActivation();
    // Three rockets are allowed but one candidate exists, so one target is chosen; the number is
    // an upper limit for the pick, and the home is not used to fill it up.
    EXPECT_EQ(Chosen(), (Ids{"G1"}));
    StepUntilLanded(0.125f);
    // G1 is struck through now: nothing is left for a second booster strike.
    level->Strike().OnBoosterActivation();
    EXPECT_FALSE(level->Strike().IsAimFirework()) << "the show's wait ends at once";
}

TEST_F(FireworksStrikeTest, AStrikeResetBeforeItsLaunchStopsCountingItsTargetsAsAimedAt) {
    Corridor(5);
    Put(StrikeLevel::Obstacle("Rock"), 2);
    Build();
    StartBonus();
    // One frame shows the aim. With a single target the launch would come on frame 5, so the state
    // change below falls between the two.
    Step(1, 0.125f);
    ASSERT_TRUE(level->Strike().IsAimFirework());
    // Leaving play has to clear the chosen targets as well, or whatever waits on IsAimFirework()
    // would go on waiting for rockets that are never launched.
    level->ChangeState(save::GameState::Victory);
    EXPECT_FALSE(level->Strike().IsAimFirework());
    EXPECT_TRUE(Chosen().empty());
}

}  // namespace
}  // namespace meta_test

namespace meta_test {
namespace {

TEST_F(FireworksStrikeTest, TheBoosterShowWaitsForTheLastRocketThenHalfASecond) {
    Corridor(5);
    Put(StrikeLevel::Obstacle("O1"), 2);
    Build();
    int frame = 0;
    int stoppedAt = 0;
    int landedAt = 0;
    // These handlers note the current frame, so they must be subscribed before the start signal is
    // fired. Zero can stand for "not yet" because frame is raised to 1 before the first step.
    tokens.push_back(level->container.Bus().Subscribe<meta::BoostersStopAppliedSignal>(
        [&](const meta::BoostersStopAppliedSignal&) { stoppedAt = frame; }));
    tokens.push_back(level->container.Bus().Subscribe<meta::BonusAppliedSignal>(
        [&](const meta::BonusAppliedSignal&) { landedAt = frame; }));
    level->container.Resolve<app::GamePauseManager>().SetGamePaused(true);
    level->container.Bus().Fire(meta::BoostersStartAppliedSignal{
        std::make_shared<std::vector<core::BoosterType>>(std::vector<core::BoosterType>{core::BoosterType::FireworksStrikeBooster})});
    // Stops after 200 frames, 25 s, if the show never reports its end; the assertions below then
    // fail on the zero.
    while (stoppedAt == 0 && frame < 200) {
        ++frame;
        Step(1, 0.125f);
    }
    ASSERT_GT(landedAt, 0) << "the strike flies while the game is paused";
    // The show hears of the landing on its frame; 0.5 s (4 frames) later the phase ends.
    EXPECT_EQ(stoppedAt, landedAt + 4);
}

}  // namespace
}  // namespace meta_test

namespace meta_test {
namespace {

// Reuses the strike fixture and adds access to the availability table, which is resolved from the
// container and so can be used only after Build().
class FireworksAvailabilityTest : public FireworksStrikeTest {
protected:
    meta::BonusAviabilityHandler& Table() { return level->container.Resolve<meta::BonusAviabilityHandler>(); }
    // Makes a record with one unit in stock for levels that need more than the strike's own bonus.
    static meta::BonusSettings Record(core::BonusType type) {
        meta::BonusSettings record;
        record.PlayerSettings = {1, type, meta::BonusState::Disable};
        return record;
    }
};

TEST_F(FireworksAvailabilityTest, TheStrikeIsAvailableInPlayWhileItHasATarget) {
    Corridor(5);
    auto& rock = Put(StrikeLevel::Obstacle("Rock"), 2);
    Build();
    EXPECT_TRUE(Table().IsAviabilityBonus(core::BonusType::FireworksStrikeBonus));
    // The level's bonuses list is left empty here, so only the strike has a record and the hammer
    // has none.
    EXPECT_FALSE(Table().IsAviabilityBonus(core::BonusType::MultifunctionalHammer)) << "not loaded";
    level->Controller(rock).SafeDestroy();
    Step();
    // Asks for the availability to be worked out again once the rock is gone; the step before it
    // lets the destroy take effect first.
    level->container.Bus().Fire(meta::UpdateBonusSignal{core::BonusType::FireworksStrikeBonus});
    EXPECT_FALSE(Table().IsAviabilityBonus(core::BonusType::FireworksStrikeBonus));
}

TEST_F(FireworksAvailabilityTest, TheHammerFollowsTheObjectsThatTakeItAndIsCancelledWithoutOne) {
    Corridor(5);
    auto& rock = Put(StrikeLevel::Obstacle("Rock"), 2);
    // Filling the list replaces the default single record, so the strike has to be named again
    // beside the hammer.
    level->bonuses = {Record(core::BonusType::FireworksStrikeBonus), Record(core::BonusType::MultifunctionalHammer)};
    Build();
    int cancels = 0;
    // Subscribed after the build, so a cancel sent while the level starts up is not counted and
    // the zero check below is about the update alone.
    tokens.push_back(level->container.Bus().Subscribe<meta::CancelBonusSignal>([&](const meta::CancelBonusSignal& s) {
        if (s.BonusType == core::BonusType::MultifunctionalHammer) ++cancels;
    }));
    level->container.Bus().Fire(meta::UpdateBonusSignal{core::BonusType::MultifunctionalHammer});
    EXPECT_TRUE(Table().IsAviabilityBonus(core::BonusType::MultifunctionalHammer));
    EXPECT_EQ(cancels, 0);
    level->Controller(rock).SafeDestroy();
    Step();
    level->container.Bus().Fire(meta::UpdateBonusSignal{core::BonusType::MultifunctionalHammer});
    EXPECT_FALSE(Table().IsAviabilityBonus(core::BonusType::MultifunctionalHammer));
    // At least one, since the test does not fix how many updates follow the destroy and the signal
    // together.
    EXPECT_GE(cancels, 1);
}

}  // namespace
}  // namespace meta_test

namespace meta_test {
namespace {

// The booster show's sparkles through the level's effect player.
TEST_F(FireworksStrikeTest, ABoosterStepSendsASparkleToItsObjectThatBurstsOnArrival) {
    Corridor(5);
    SceneObject& home = *Obj("Home");
    SceneObject& group = SceneObject::Create("Effects");
    // Calls the level's Build() directly to pass extra bindings, so the fixture's own
    // subscriptions are not made and applied and stops stay empty in this test.
    level->Build([&](platform::di::DiContainer& c) {
        // Builds a one-object effect template whose particles come in a single burst of three. The
        // sphere loops so that it lasts for the whole flight; the burst effect plays once.
        auto effect = [](const std::string& name, const std::string& kind, bool loop) {
            return platform::engine::Template::Parse(
                R"({"objects": [{"name": ")" + name + R"(", "components": [{"type": ")" + kind +
                    R"("}, {"type": "ParticleSystem", "playOnAwake": false, "loop": )" + (loop ? "true" : "false") +
                    R"(, "duration": 0.5, "rateOverTime": 0, "startLifetime": 0.5, "bursts": [{"time": 0, "count": 3}]}]}]})",
                "sparkle:" + name);
        };
        c.Install<fx::FXPlayerInstaller>(
            std::vector<platform::engine::Template>{effect("SparkleSphere", "LoopFXPlayable", true),
                                                    effect("SparkleUp", "FXPlayable", false)},
            &group);
    });
    auto& player = level->container.Resolve<fx::FXPlayer>();
    level->container.Bus().Fire(meta::BoostersStartAppliedSignal{
        std::make_shared<std::vector<core::BoosterType>>(std::vector<core::BoosterType>{core::BoosterType::ProductionVan})});
    // Two frames are needed: one to read the booster list and one to start the step that creates
    // the sphere.
    Step(2, 0.125f);  // the list is read, the step starts
    ASSERT_EQ(player.Playables().size(), 1u);
    fx::FXPlayable* sphere = player.Playables()[0].Get();
    ASSERT_NE(sphere, nullptr);
    // rfind with position 0 equals 0 only when the name starts with the text, so an instance name
    // with a suffix still matches.
    EXPECT_EQ(sphere->gameObject().name().rfind("SparkleSphere", 0), 0u);
    Step(1, 0.125f);
    EXPECT_LT(sphere->transform().position().z, -400.0f) << "from 500 units toward the viewer";
    // 16 frames, enough for the sphere to reach its object and for the burst to be created there.
    StepSeconds(2.0f, 0.125f);
    const auto& playing = player.Playables();
    bool burst = false;
    for (const auto& ref : playing) {
        fx::FXPlayable* effect = ref.Get();
        // The list can hold empty references and other effects, so both are passed over before the
        // position is read.
        if (effect == nullptr || effect->gameObject().name().rfind("SparkleUp", 0) != 0) continue;
        burst = true;
        const platform::engine::Vector3 at = effect->transform().position();
        const platform::engine::Vector3 expected = home.transform().position() + platform::engine::Vector3(0, 0, -2);
        EXPECT_NEAR(at.x, expected.x, 1e-3f);
        EXPECT_NEAR(at.z, expected.z, 1e-3f);
    }
    // Without this flag the test would pass with no burst at all, because the loop's checks run
    // only for effects it finds.
    EXPECT_TRUE(burst);
}

}  // namespace
}  // namespace meta_test
