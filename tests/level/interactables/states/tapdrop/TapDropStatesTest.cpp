// The tap-drop states: resource objects thrown out of the interactable and
// collected by a tap, the garden bed worked only while a truck is free, and
// the ticket tap rewarded by its timing.

#include "level/interactables/components/counters/TruckCounterComponent.h"
#include "level/interactables/kinds/droppable/ResourceTap.h"
#include "level/interactables/states/tap/ResourceTapState.h"
#include "level/interactables/states/tapdrop/DropRandomTapResourcesState.h"
#include "level/interactables/states/tapdrop/DropTapResourceState.h"
#include "level/interactables/states/tapdrop/GardenBedGrowState.h"
#include "level/interactables/states/tapdrop/GardenBedTapState.h"
#include "level/interactables/states/tapdrop/TicketTapState.h"
#include "level/tasks/registry/InteractableManager.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/transform/Transform.h"
#include "tests/level/interactables/states/waiting/TaskLevelStatesFixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>

namespace waiting_test {
namespace {

using level::AdditionalResourceDropSettings;
using level::AdditionalResourceDropSettingsWeighed;
using level::StateController;

class TapDropStatesTest : public TaskLevelStatesFixture {
protected:
    // The level is built here for the whole family, derived fixtures included, so a test can make
    // its interactables at once.
    void SetUp() override {
        Line(3);
        BuildTaskLevel();
    }
    // The smallest object that works as a thrown tap: a ResourceTap root with one ResourceTapState
    // child. TapState below relies on that child being the current state.
    static platform::engine::Template TapTemplate() {
        return platform::engine::Template::Parse(R"({"objects": [{"name": "Tap",
            "components": [{"type": "ObjectContext"}, {"type": "InteractableInstaller"}, {"type": "ResourceTap"}],
            "children": [{"name": "tap_state", "components": [{"type": "ResourceTapState"}]}]}]})",
                                                 "tap");
    }
    // Serves both entry types. The weight is written just where the type has a RandomWeight field,
    // and is silently ignored for the others. The prefab name "tap" has to match the one the tests
    // pass to SetResourcePrefab.
    template <class TEntry>
    static TEntry Entry(EResourceType type, int count, const Vector3& end = {}, int weight = 1) {
        TEntry entry;
        entry.ResourcePrefab = "tap";
        entry.ResourceType = type;
        entry.Count = count;
        entry.EndDropPosition = end;
        if constexpr (requires { entry.RandomWeight; }) entry.RandomWeight = weight;
        return entry;
    }
    // The resource taps lying on the map now, in creation order.
    std::vector<level::ResourceTap*> Taps() {
        // Asks the manager for its targets and keeps the ones that are resource taps, so the chest
        // or bush that threw them is left out. The pointers are borrowed from the scene.
        std::vector<level::ResourceTap*> taps;
        for (auto* target : scene->Resolve<level::InteractableManager>().GetInteractableTargets()) {
            if (auto* tap = dynamic_cast<level::ResourceTap*>(target)) taps.push_back(tap);
        }
        return taps;
    }
    static level::ResourceTapState& TapState(level::ResourceTap& tap) {
        return *dynamic_cast<level::ResourceTapState*>(tap.CurrentState());
    }
    static ResourceStacks StacksOf(level::ResourceTap& tap) { return TapState(tap).GetResourceStacks(); }
    static Vector3 Position(level::ResourceTap& tap) { return tap.transform().position(); }
};

// ---- DropTapResourceState ----

TEST_F(TapDropStatesTest, DroppingOnEntryThrowsEachEntryAndMovesOnWithoutATask) {
    auto& chest = MakeInteractable<StateController>(
        "Chest", {1, 0, 0},
        {WithBalance<ProbeState>(Costing({})), State<level::DropTapResourceState>([](level::DropTapResourceState& s) {
             s.BalanceSettings = Costing({});
             s.SpawnResourceOnEnterAndNextState = true;
             s.SetResourcePrefab("tap", TapTemplate());
             s.ResourceDropSettings = {Entry<AdditionalResourceDropSettings>(EResourceType::Wood, 2, {2, 0, 0}),
                                       Entry<AdditionalResourceDropSettings>(EResourceType::Food, 5, {0, 2, 0})};
         }),
         WithBalance<ProbeState>(Costing({}))});
    // Entering state 1 throws the resources and moves on within the same call, so a single
    // NextState goes from 0 to 2.
    chest.NextState();
    EXPECT_EQ(chest.GetCurrentStateIndex(), 2);
    EXPECT_EQ(Tasks().GetTaskForTarget(chest), nullptr);
    auto taps = Taps();
    ASSERT_EQ(taps.size(), 2u);
    // The taps appear in the order of the entries, which lets the checks pair them by index.
    EXPECT_EQ(StacksOf(*taps[0]), (ResourceStacks{ResourceStack(2, EResourceType::Wood)}));
    EXPECT_EQ(StacksOf(*taps[1]), (ResourceStacks{ResourceStack(5, EResourceType::Food)}));
    // The taps have no parent, so they are not tied to the chest that threw them.
    EXPECT_EQ(taps[0]->transform().parent(), nullptr);
    StepSeconds(0.5f, 0.05f);
    // End positions are offsets from the chest at (1, 0, 0): (2, 0, 0) lands at (3, 0, 0) and (0,
    // 2, 0) at (1, 2, 0). The half second before gives the throw time to land.
    EXPECT_NEAR(Vector3::Distance(Position(*taps[0]), {3, 0, 0}), 0, 1e-3);
    EXPECT_NEAR(Vector3::Distance(Position(*taps[1]), {1, 2, 0}), 0, 1e-3);
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Food), 0);  // only a tap collects
    taps[1]->OnInteractionFinished(1);
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Food), 5);
}

TEST_F(TapDropStatesTest, AnEntryWithoutItsTemplateIsLoggedAndTheOthersStillDrop) {
    auto& chest = MakeInteractable<StateController>(
        "Chest", {1, 0, 0}, {State<level::DropTapResourceState>([](level::DropTapResourceState& s) {
            s.BalanceSettings = Costing({});
            s.SetResourcePrefab("tap", TapTemplate());
            // The broken entry comes first, so the bone still dropping shows that the loop goes on
            // after a failure.
            auto broken = Entry<AdditionalResourceDropSettings>(EResourceType::Wood, 1);
            broken.ResourcePrefab = "no/such_tap";
            s.ResourceDropSettings = {broken, Entry<AdditionalResourceDropSettings>(EResourceType::Bone, 1)};
        })});
    chest.OnInteractionFinished(1);
    auto taps = Taps();
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(StacksOf(*taps[0]), (ResourceStacks{ResourceStack(1, EResourceType::Bone)}));
    // The error has to name both the state's path and the missing prefab, and has to appear
    // exactly once.
    EXPECT_EQ(Errors("/Chest/Chest_state0", "no/such_tap"), 1);
}

// ---- DropRandomTapResourcesState ----

struct RandomCase {
    // The number asked for, which may be negative or larger than the list.
    int dropCount;
    int entries;
    int offsets;
    // Expected taps: the smaller of the size of dropCount and the number of entries. For example 9
    // of 5 gives 5, and -3 of 4 gives 3.
    int drops;
};
// GoogleTest finds this by argument lookup in the struct's namespace and prints the case in words
// instead of raw bytes.
void PrintTo(const RandomCase& c, std::ostream* out) {
    *out << "count " << c.dropCount << ", entries " << c.entries << ", offsets " << c.offsets;
}

class RandomDropTest : public TapDropStatesTest, public ::testing::WithParamInterface<RandomCase> {};

TEST_P(RandomDropTest, DistinctEntriesLandOnTheGivenOffsetsOrAroundTheInteractable) {
    const RandomCase c = GetParam();
    auto& bush = MakeInteractable<StateController>(
        "Bush", {1, 0, 0}, {State<level::DropRandomTapResourcesState>([c](level::DropRandomTapResourcesState& s) {
            s.BalanceSettings = Costing({});
            s.SetResourcePrefab("tap", TapTemplate());
            // A fixed seed makes the picks repeat from run to run. The checks below do not depend
            // on which entries are picked.
            s.SetRandom(std::make_unique<platform::random::SeededRandom>(7));
            s.ResourcesDropCount = c.dropCount;
            for (int i = 0; i < c.entries; ++i) {
                // The entries differ in count, 1, 2, 3 and so on, so the count tells which entry a
                // tap came from. The duplicate check at the end relies on this.
                s.ResourceDropSettings.push_back(Entry<AdditionalResourceDropSettingsWeighed>(EResourceType::Wood, i + 1, {}, i + 1));
            }
            for (int i = 0; i < c.offsets; ++i) s.ResourceDropEndPositions.push_back({0, static_cast<float>(i + 1), 0});
        })});
    bush.OnInteractionFinished(1);
    StepSeconds(0.5f, 0.05f);
    auto taps = Taps();
    ASSERT_EQ(static_cast<int>(taps.size()), c.drops);
    std::vector<int> counts;
    for (int i = 0; i < c.drops; ++i) {
        counts.push_back(StacksOf(*taps[i]).front().ResourceCount);
        Vector3 expected;
        // The given offsets are used when there are enough for all drops, as with 2 for 2. With 2
        // for 5 none of them is used, not even for the first two drops.
        if (c.offsets >= c.drops) {
            expected = {0, static_cast<float>(i + 1), 0};
        } else {
            // Without enough offsets the drops go half a unit to the left, right, below and above,
            // then start over. The fifth drop has i = 4, and 4 % 4 = 0 puts it on the left again,
            // at (0.5, 0, 0) in the world.
            const Vector3 around[] = {{-0.5f, 0, 0}, {0.5f, 0, 0}, {0, -0.5f, 0}, {0, 0.5f, 0}};
            expected = around[i % 4];
        }
        EXPECT_NEAR(Vector3::Distance(Position(*taps[i]), Vector3(1, 0, 0) + expected), 0, 1e-3) << "drop " << i;
    }
    // Sorted first, because std::unique finds equal values just when they are neighbours. An
    // unchanged end means that no count occurred twice.
    std::sort(counts.begin(), counts.end());
    EXPECT_EQ(std::unique(counts.begin(), counts.end()), counts.end());  // no entry twice
}

INSTANTIATE_TEST_SUITE_P(Counts, RandomDropTest,
                         ::testing::Values(RandomCase{2, 3, 2, 2},   // the given offsets
                                           RandomCase{9, 5, 2, 5},   // more asked than listed; around, repeating
                                           RandomCase{-3, 4, 0, 3},  // a negative count acts as its size
                                           RandomCase{4, 0, 0, 0})); // nothing listed

TEST_F(TapDropStatesTest, ARandomDropBoostsTheFirstWorkerOfTheInteractablesTask) {
    auto& bush = MakeInteractable<StateController>(
        "Bush", {1, 0, 0}, {State<level::DropRandomTapResourcesState>([](level::DropRandomTapResourcesState& s) {
            s.BalanceSettings = Costing({});
            s.SetResourcePrefab("tap", TapTemplate());
            s.ResourcesDropCount = 1;
            s.ResourceDropSettings = {Entry<AdditionalResourceDropSettingsWeighed>(EResourceType::EnergyDrink, 3)};
        })});
    Home({0, 0, 0});
    auto& worker = FakeWorker();
    ASSERT_TRUE(Tasks().TryPushTask(bush, level::ETaskPriority::Low, false));
    // The worker is assigned by hand before the finish, because the drop takes its target from the
    // task that exists at that moment.
    Tasks().GetTaskForTarget(bush)->AssignWorker(worker);
    bush.OnInteractionFinished(1);
    auto taps = Taps();
    ASSERT_EQ(taps.size(), 1u);
    // The tap keeps the worker as its target when it is thrown, before anyone has collected it.
    EXPECT_EQ(TapState(*taps[0]).TargetWorker, &worker);
}

// ---- Garden bed ----

class GardenBedTest : public TapDropStatesTest {
protected:
    // Makes a bed with three states: growing, watering and a probe that shows the bed has moved
    // on. It starts without a free truck, so a test has to call Truck(false) before the bed
    // accepts work.
    StateController& Bed() {
        auto grow = Costing({});
        // The watering state gets a balance of its own, so the duration set on it does not reach
        // the growing state.
        auto tap = Costing({});
        tap->FloatParam0 = 2;  // each watering lasts 2 s
        auto& bed = MakeInteractable<StateController>(
            "Bed", {1, 0, 0},
            {WithBalance<level::GardenBedGrowState>(grow), State<level::GardenBedTapState>([this, tap](level::GardenBedTapState& s) {
                 s.BalanceSettings = tap;
                 // Played in list order, one for each counted tap. With two names the bed moves on
                 // after the second watering.
                 s.AnimationNames = {"water1", "water2"};
                 // The animations last 1 s in the data while the balance asks for 2 s, so the
                 // tests can tell a stretched watering from one played at its natural length.
                 auto& skeleton = s.gameObject().AddComponent<platform::anim::SkeletonAnimation>();
                 skeleton.SetSkeletonDataAsset(platform::anim::SkeletonDataAsset::FromData(platform::anim::SkeletonData::FromJson(
                     nlohmann::json::parse(R"({"animations": {"sprout": {"duration": 1}, "gryadka_idle": {"duration": 1},
                         "water1": {"duration": 1}, "water2": {"duration": 1}}})"))));
                 skeleton.SetAnimationName("sprout");
                 auto& sprite = SceneObject::Create("water");
                 sprite.transform().SetParent(&s.transform());
                 // Kept as a plain pointer so the tests can read and change the sprite. The scene
                 // object owns it.
                 water = &sprite.AddComponent<platform::engine::SpriteRenderer>();
                 s._waterSprite = water;
             }),
             WithBalance<ProbeState>(Costing({}))},
            [](StateController&, SceneObject& root) { root.AddComponent<level::TruckCounterComponent>(); });
        ChangeGameState(save::GameState::Gameplay);  // the tally counts from here on
        return bed;
    }
    // The order matters: the first signal brings the truck's new state, and the second asks for
    // the check that is based on it.
    void Truck(bool full) {
        LevelBus().Fire(level::FarmTruckStateChangedSignal{full});
        LevelBus().Fire(level::CheckFreeTruckSignal{});
    }
    // Reads slot 1 directly, so it gives the watering state whichever state the bed is in.
    level::GardenBedTapState& Watering(StateController& bed) {
        return *dynamic_cast<level::GardenBedTapState*>(bed.States[1]);
    }
    std::string Playing(StateController& bed) {
        auto* entry = Watering(bed).GetAnimator()->animationState()->GetCurrent(0);
        // With nothing playing this gives an empty name, so a comparison fails cleanly instead of
        // following a null pointer.
        return entry != nullptr ? entry->animationName() : "";
    }
    platform::engine::SpriteRenderer* water = nullptr;
};

TEST_F(GardenBedTest, TheGrowingBedTurnsTappableOnceATruckIsFree) {
    auto& bed = Bed();
    EXPECT_FALSE(bed.IsInteractable());  // no truck has announced itself yet
    Truck(false);
    EXPECT_TRUE(bed.IsInteractable());
    Truck(true);
    EXPECT_FALSE(bed.IsInteractable());
    // The truck has to be free again before the finish, so that the growing bed can move on to
    // watering.
    Truck(false);
    bed.OnInteractionFinished(1);
    EXPECT_EQ(bed.GetCurrentStateIndex(), 1);
}

TEST_F(GardenBedTest, TwoTapsEachWaitForTheirWateringThenTheBedMovesOn) {
    auto& bed = Bed();
    Truck(false);
    bed.OnInteractionFinished(1);
    auto& tap = Watering(bed);
    // Entering leaves the running animation alone, shows the water and accepts a tap at once, as
    // the truck is still free.
    EXPECT_EQ(Playing(bed), "sprout");
    EXPECT_TRUE(water->enabled());
    EXPECT_TRUE(bed.IsInteractable());

    Tap(tap.gameObject());
    EXPECT_EQ(Playing(bed), "water1");
    EXPECT_FALSE(water->enabled());
    EXPECT_FALSE(bed.IsInteractable());
    Tap(tap.gameObject());  // while watering: not counted
    EXPECT_EQ(tap.GetTapCount(), 1);
    // At 1.9 s the natural 1 s is long over, yet taps are still refused. The next 0.2 s brings the
    // total to 2.1 s, past the stretched end, and opens the bed again.
    StepSeconds(1.9f, 0.1f);
    EXPECT_FALSE(tap.IsTapAllowed());  // stretched to 2 s
    StepSeconds(0.2f, 0.1f);
    EXPECT_TRUE(tap.IsTapAllowed());
    EXPECT_TRUE(water->enabled());

    Tap(tap.gameObject());
    EXPECT_EQ(Playing(bed), "water2");
    // After the last watering has run its 2 s the bed goes on to state 2 by itself, without a
    // further finish.
    StepSeconds(2.1f, 0.1f);
    EXPECT_EQ(bed.GetCurrentStateIndex(), 2);
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Wood), 0);  // nothing dropped
}

TEST_F(GardenBedTest, ATapWhileTheTruckIsBusyOnlyHidesTheWater) {
    auto& bed = Bed();
    Truck(false);
    bed.OnInteractionFinished(1);
    auto& tap = Watering(bed);
    Truck(true);
    // Losing the free truck while the bed waits for a tap changes the animation and hides the
    // water, with no tap involved.
    EXPECT_EQ(Playing(bed), "gryadka_idle");
    EXPECT_FALSE(water->enabled());
    // Switched on by hand, because the busy truck has already hidden it. Just the finish can then
    // explain why it is off in the next check.
    water->SetEnabled(true);
    bed.OnInteractionFinished(1);
    EXPECT_FALSE(water->enabled());
    EXPECT_EQ(tap.GetTapCount(), 0);
    // A free truck restores the water and the tapping, and the refused tap has left no trace in
    // the count.
    Truck(false);
    EXPECT_TRUE(water->enabled());
    EXPECT_TRUE(bed.IsInteractable());
}

TEST_F(GardenBedTest, AMissingWateringAnimationIsLoggedAndTheTapIsNotCounted) {
    auto& bed = Bed();
    Truck(false);
    bed.OnInteractionFinished(1);
    auto& tap = Watering(bed);
    // Cleared after the state was entered, so the failure happens at the tap. No tap has been
    // counted yet, so index 0 is the one reported, and the bed stays tappable.
    tap.AnimationNames = {};
    bed.OnInteractionFinished(1);
    EXPECT_EQ(tap.GetTapCount(), 0);
    EXPECT_TRUE(tap.IsTapAllowed());
    EXPECT_EQ(Errors("/Bed/Bed_state1", "No watering animation 0"), 1);
}

// ---- TicketTapState ----

struct TicketCase {
    float tapAt;  // seconds into a swing of 2 s
    // What the base reward of 2 wood is multiplied by.
    int factor;
};
void PrintTo(const TicketCase& c, std::ostream* out) { *out << "tap at " << c.tapAt << " s"; }

class TicketTapTest : public TapDropStatesTest, public ::testing::WithParamInterface<TicketCase> {
protected:
    StateController& Ticket() {
        auto give = Costing({});
        give->Give = {ResourceStack(2, EResourceType::Wood)};
        // StartState 1 puts the ticket straight on its tap state. The probe in slot 0 is where it
        // returns after the reward.
        auto& ticket = MakeInteractable<StateController>(
            "Ticket", {1, 0, 0},
            {WithBalance<ProbeState>(Costing({})), State<level::TicketTapState>([give](level::TicketTapState& s) {
                 s.BalanceSettings = give;
                 // One reward animation for each of the factors 1 to 3. They last 0.5 s, which the
                 // waiting time in the test has to exceed.
                 s.AnimationNames = {"x1", "x2", "x3"};
                 auto& skeleton = s.gameObject().AddComponent<platform::anim::SkeletonAnimation>();
                 skeleton.SetSkeletonDataAsset(platform::anim::SkeletonDataAsset::FromData(platform::anim::SkeletonData::FromJson(
                     nlohmann::json::parse(R"({"animations": {"swing": {"duration": 2}, "x1": {"duration": 0.5},
                         "x2": {"duration": 0.5}, "x3": {"duration": 0.5}}})"))));
                 skeleton.SetAnimationName("swing");
             })},
            [](StateController& c, SceneObject&) { c.StartState = 1; });
        return ticket;
    }
};

TEST_P(TicketTapTest, TheTapsTimingSetsTheRewardAndTheTicketReturnsToStateZero) {
    auto& ticket = Ticket();
    auto& state = *dynamic_cast<level::TicketTapState*>(ticket.CurrentState());
    // The swing starts with the state, so the time stepped here is the point of the swing that the
    // tap hits. For the last case it is 0 and no time passes.
    StepSeconds(GetParam().tapAt, 0.05f);
    Tap(state.gameObject());
    Tap(state.gameObject());  // one tap per entry
    // Longer than the 0.5 s reward animation, after which the ticket pays out and goes back to
    // state 0.
    StepSeconds(0.6f, 0.05f);
    EXPECT_EQ(ticket.GetCurrentStateIndex(), 0);
    // For the factors 3, 2 and 1 this is 6, 4 and 2 wood. Had the second tap counted, there would
    // be more.
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Wood), 2 * GetParam().factor);
    // From state 0 this enters the tap state again. It is the same object, so the reference taken
    // earlier still holds.
    ticket.NextState();  // the next entry allows the next tap
    EXPECT_TRUE(state.IsTapAllowed());
}

// E is the 2 s swing, so the window for factor 2 is 1 s plus or minus 0.67 s, about 0.33 to 1.67.
// A tap at 0.5 lies inside and one at 0 outside, which leaves factor 1. The exact middle gives 3.
INSTANTIATE_TEST_SUITE_P(Timing, TicketTapTest,
                         ::testing::Values(TicketCase{1.0f, 3},    // the middle of the swing
                                           TicketCase{0.5f, 2},    // a quarter: inside E/2 +- E/3
                                           TicketCase{0.0f, 1}));  // the very start

TEST_F(TapDropStatesTest, ATicketWithoutTheRewardAnimationIsLoggedAndKeepsItsTap) {
    auto give = Costing({});
    give->Give = {ResourceStack(2, EResourceType::Wood)};
    auto& ticket = MakeInteractable<StateController>(
        "Ticket", {1, 0, 0}, {State<level::TicketTapState>([give](level::TicketTapState& s) {
            s.BalanceSettings = give;
            s.AnimationNames = {};
            auto& skeleton = s.gameObject().AddComponent<platform::anim::SkeletonAnimation>();
            skeleton.SetSkeletonDataAsset(platform::anim::SkeletonDataAsset::FromData(
                platform::anim::SkeletonData::FromJson(nlohmann::json::parse(R"({"animations": {"swing": {"duration": 2}}})"))));
            skeleton.SetAnimationName("swing");
        })});
    auto& state = *dynamic_cast<level::TicketTapState*>(ticket.CurrentState());
    // No time has been stepped, so the swing is at its start and the factor is 1, the one named in
    // the error. Without an animation for it the tap is not used up.
    ticket.OnInteractionFinished(1);
    EXPECT_TRUE(state.IsTapAllowed());
    EXPECT_EQ(Errors("/Ticket/Ticket_state0", "No reward animation for factor 1"), 1);
}

}  // namespace
}  // namespace waiting_test
