/*
 * Checks states that hand out resources by a tap, by a timer or at the end of a work, through the
 * stock, the round bar signals, the sounds and the time booster. A test first calls Build, which
 * creates the level and starts the recorders, and then Provider, which creates a controller with
 * the state under test in front of a ProbeState. Steps of game time then drive the state, while
 * owner passes on the worker's start, cancel and finish. The order matters, because the recorders
 * must be running before a state is created.
 */
#include "level/interactables/states/providers/MetaResourcesBaseState.h"
#include "level/interactables/states/providers/ResourceGeneratorState.h"
#include "level/interactables/states/providers/ResourceTapProviderState.h"
#include "level/interactables/states/providers/ResourceTapProviderStateSwitchable.h"
#include "level/workers/paths/WayPoint.h"
#include "meta/economy/LevelTimeBoosterManager.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/transform/Transform.h"
#include "tests/level/interactables/states/StateFamilyFixture.h"
#include "ui/hud/bars/producing/ProducingSignals.h"

#include <gtest/gtest.h>

#include <limits>

namespace states_test {
namespace {

// A position on the map plane (the depth belongs to the depth sorting).
platform::engine::Vector3 Flat(platform::engine::Vector3 at) {
    // The argument is a copy, so the caller's position keeps its depth.
    at.z = 0;
    return at;
}

class ResourceProvidersTest : public StateFamilyFixture {
protected:
    // Each test must call this first: until then point and the three recorders are null. The way
    // point lies where Provider puts its object, so freezing it reaches that object.
    void Build() {
        point = &AddWayPoint({0, 0, 0});
        BuildFamilyLevel([this](platform::di::DiContainer& c) {
            c.Bus().DeclareSignal<ui::ProducingStartSignal>();
            c.Bus().DeclareSignal<ui::ProducingStopSignal>();
            c.Bus().DeclareSignal<ui::ProducingSpeedChangedSignal>();
            c.Bus().DeclareSignal<meta::AchievementEventSignal>();
            // The level works on the fixture's own object, which lets a test read Pushes()
            // directly.
            c.Bind<meta::LevelTimeBoosterManager>().FromInstance(timeBooster);
        });
        starts = Record<ui::RoundBarStartSignal>();
        stops = Record<ui::RoundBarStopSignal>();
        speeds = Record<ui::RoundBarSpeedChangedSignal>();
    }
    // The caller names TState. std::type_identity_t keeps setup out of template argument
    // deduction, so a plain lambda converts to the std::function.
    template <class TState>
    TState& Provider(float period, ResourceStacks give, std::type_identity_t<std::function<void(TState&)>> setup = {}) {
        auto balance = Balanced(period, {}, std::move(give));
        auto& controller = MakeInteractable<level::StateController>(
            "Bush", {0, 0, 0}, {State<TState>([balance, setup](TState& s) {
                                    s.BalanceSettings = balance;
                                    s.AudioSettings.Interaction = "tick";
                                    s.AudioSettings.Finish = "pop";
                                    // Runs after the defaults, so a test can replace the settings
                                    // and sounds set above.
                                    if (setup) setup(s);
                                }),
                                State<ProbeState>()});
        owner = &controller;
        // The reference is valid only if the new controller still stands in its first state; in
        // the ProbeState the cast would yield null.
        return *dynamic_cast<TState*>(controller.CurrentState());
    }
    // A template parsed from text in memory, so the tap tests need no asset on disk for the
    // dropped object.
    static platform::engine::Template Berry() {
        return platform::engine::Template::Parse(R"({"objects": [{"name": "Berry"}]})", "berry");
    }

    level::WayPoint* point = nullptr;
    level::StateController* owner = nullptr;
    meta::LevelTimeBoosterManager timeBooster;
    std::shared_ptr<std::vector<ui::RoundBarStartSignal>> starts;
    std::shared_ptr<std::vector<ui::RoundBarStopSignal>> stops;
    std::shared_ptr<std::vector<ui::RoundBarSpeedChangedSignal>> speeds;
};

TEST_F(ResourceProvidersTest, ATapProviderDropsWaitsForCollectionThenTimesTheNextDrop) {
    Build();
    auto& bush = Provider<level::ResourceTapProviderState>(2, {ResourceStack(1, EResourceType::Food)},
                                                           [](level::ResourceTapProviderState& s) {
                                                               s.SetResourcePrefab(Berry());
                                                               s.ResourceDropSettings.EndDropPosition = {2, 0, 0};
                                                           });
    ASSERT_TRUE(bush.IsResourceDrop);
    SceneObject* berry = bush.Resource.Get();
    ASSERT_NE(berry, nullptr);
    // The drop lies at the root of the scene and not under the bush.
    EXPECT_EQ(berry->transform().parent(), nullptr);
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Food), 0);  // the stock gets it only by a tap
    StepSeconds(0.5f, 0.05f);
    EXPECT_NEAR(Vector3::Distance(Flat(berry->transform().position()), {2, 0, 0}), 0, 1e-3);  // the depth is the sorting's
    // 3 s is longer than the period of 2 s, so a timer running beside the waiting drop would have
    // shown itself here.
    StepSeconds(3, 0.1f);  // no timer while it waits
    EXPECT_TRUE(starts->empty());
    EXPECT_EQ(bush.GetLastTime(), std::numeric_limits<float>::max());

    // Destroying the object stands in for its collection. The state finds out from its Resource
    // handle, and the two frames that follow give it time to notice and start the timer.
    platform::engine::Object::Destroy(berry);
    Step(2, 0.1f);
    ASSERT_EQ(starts->size(), 1u);
    EXPECT_FLOAT_EQ(starts->front().Timeout, 2);
    EXPECT_FALSE(bush.IsResourceDrop);
    ASSERT_FALSE(audio.Playing().empty());
    EXPECT_EQ(audio.Playing().back().Clip, "tick");
    EXPECT_TRUE(audio.Playing().back().IsLoop);

    // Goes just past the 2 s period. The new drop is read through bush.Resource again, because
    // berry points to the destroyed object.
    StepSeconds(2.05f, 0.1f);
    EXPECT_EQ(stops->size(), 1u);
    EXPECT_TRUE(bush.IsResourceDrop);
    EXPECT_NE(bush.Resource.Get(), nullptr);
    for (const auto& sound : audio.Playing()) EXPECT_FALSE(sound.IsLoop);  // the waiting sound stopped
}

TEST_F(ResourceProvidersTest, AFrozenTapProviderKeepsItsBarButItsTimerStands) {
    Build();
    auto& bush = Provider<level::ResourceTapProviderState>(1, {ResourceStack(1, EResourceType::Food)},
                                                           [](level::ResourceTapProviderState& s) { s.SetResourcePrefab(Berry()); });
    // The timer starts only once the first drop is gone, so the drop is removed before the ice
    // comes.
    platform::engine::Object::Destroy(bush.Resource.Get());
    Step(2, 0.1f);
    LevelBus().Fire(level::FrozenStateChangedSignal{point, true});
    ASSERT_FALSE(speeds->empty());
    EXPECT_FLOAT_EQ(speeds->back().Speed, 0);
    // Three whole periods pass without a drop, and the missing stop signal shows that the bar
    // stays on screen at speed 0.
    StepSeconds(3, 0.1f);
    EXPECT_FALSE(bush.IsResourceDrop);
    EXPECT_TRUE(stops->empty());
    LevelBus().Fire(level::FrozenStateChangedSignal{point, false});
    // 1.1 s covers the full period of 1 s, so the drop is due however little of it had run before
    // the ice.
    StepSeconds(1.1f, 0.1f);
    EXPECT_TRUE(bush.IsResourceDrop);
}

TEST_F(ResourceProvidersTest, AMissingResourceTemplateLogsAndDropsNothing) {
    Build();
    auto& bush = Provider<level::ResourceTapProviderState>(1, {ResourceStack(1, EResourceType::Food)},
                                                           [](level::ResourceTapProviderState& s) {
                                                               s.ResourceDropSettings.ResourcePrefab = "no/such_berry";
                                                           });
    // With no object to wait for, the state must not claim a drop: the flag and the handle stay
    // empty together.
    EXPECT_FALSE(bush.IsResourceDrop);
    EXPECT_EQ(bush.Resource.Get(), nullptr);
}

TEST_F(ResourceProvidersTest, SwitchingChangesTheSetAndItsObjects) {
    Build();
    auto& first = SceneObject::Create("apples");
    auto& second = SceneObject::Create("pears");
    auto secondary = Balanced(1, {}, {ResourceStack(2, EResourceType::Wood)});
    // Capturing by reference works here because the setup runs inside Provider, while first,
    // second and secondary are alive.
    auto& bush = Provider<level::ResourceTapProviderStateSwitchable>(
        1, {ResourceStack(1, EResourceType::Food)}, [&](level::ResourceTapProviderStateSwitchable& s) {
            s.SetResourcePrefab(Berry());
            s.SecondaryBalanceSettings = secondary;
            s.ResourceDropSettings.OverrideIcon = "apple";
            s.SecondaryOverrideIcon = "pear";
            s.FirstBalanceActivateObject = {&first};
            // The null entry checks that a gap in the list is skipped when the objects are
            // switched on and off.
            s.SecondaryBalanceActivateObject = {&second, nullptr};
        });
    // Entering the state already applies the first set, before any Switch: its object is on and
    // the other one is off.
    EXPECT_TRUE(first.activeSelf());
    EXPECT_FALSE(second.activeSelf());
    EXPECT_EQ(bush.GetOverrideIcon(), "apple");
    bush.Switch();
    EXPECT_TRUE(bush.IsUseSecondarySet());
    EXPECT_EQ(bush.GetProvidedResources(), (ResourceStacks{ResourceStack(2, EResourceType::Wood)}));
    EXPECT_EQ(bush.GetOverrideIcon(), "pear");
    EXPECT_FALSE(first.activeSelf());
    EXPECT_TRUE(second.activeSelf());
}

TEST_F(ResourceProvidersTest, AGeneratorGivesOnATimerUntilAWorkerStarts) {
    Build();
    auto& well = Provider<level::ResourceGeneratorState>(1, {ResourceStack(2, EResourceType::Food)});
    // 2.25 s lies between two and three periods, so small errors in the frame sum cannot change
    // the count. Two gifts of 2 make 4; a gift on entering would have made 6.
    StepSeconds(2.25f, 0.05f);
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Food), 4);
    owner->OnInteractionStarted();
    // Cancelling does not bring the generator back: three more periods add nothing to the 4.
    owner->OnInteractionCancelled();
    StepSeconds(3, 0.05f);
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Food), 4);
    EXPECT_FALSE(well.IsGenerating());
    owner->OnInteractionFinished(1);
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Food), 4);  // the finish gives nothing
}

TEST_F(ResourceProvidersTest, MetaResourcesTurnIntoTimeAndAnEnergyDrinkWithoutWorkersIsLost) {
    Build();
    auto achievements = Record<meta::AchievementEventSignal>();
    Provider<level::MetaResourcesBaseState>(
        0, {ResourceStack(30, EResourceType::Time), ResourceStack(10, EResourceType::EnergyDrink)});
    owner->OnInteractionFinished(1);
    // The 30 units of Time become one push of 30 seconds. The EnergyDrink adds no second push and
    // sends no achievement signal.
    ASSERT_EQ(timeBooster.Pushes().size(), 1u);
    EXPECT_FLOAT_EQ(timeBooster.Pushes().front().Seconds, 30);
    EXPECT_TRUE(achievements->empty());
}

}  // namespace
}  // namespace states_test
