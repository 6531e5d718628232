/*
 * Checks how restoreable sources choose their next resource, from a fixed start sequence and then
 * from weighted pairs, and when a hard level holds extra time back. Build or
 * BuildWithSettingsSignal creates the level with a fixture clock, save profile and A/B tests;
 * Source then creates one state with short restore times. In the sequence tests the initialisation
 * handlers are called by hand before the first resource is read, and finished works and elapsed
 * time move the sequence on. The hard level tests draw directly and read the stored first start
 * from the profile. Random numbers come from a fixed seed.
 */
#include "level/interactables/states/random/RestoreablePlatformRandomState.h"
#include "level/interactables/states/random/RestoreableRandomState.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/records/LevelTimeFirstStart.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/timer/TimerSignals.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/remote/IABTestManager.h"
#include "platform/log/Debug.h"
#include "platform/random/Random.h"
#include "save/ISaveStorage.h"
#include "tests/level/interactables/states/StateFamilyFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/ProfileSaveManager.h"
#include "ui/hud/bars/timers/RestoreableSignals.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

namespace states_test {
namespace {

using level::RestoreablePlatformRandomState;
using level::RestoreableRandomState;
using Pair = RestoreablePlatformRandomState::RandomPair;
using Set = RestoreablePlatformRandomState::RandomPlatformSettings;

// A server clock that stands still until a test moves seconds. Its initial 0 counts as no reading,
// which makes the state use the device clock, so tests that depend on server time must set it.
class FixedClock final : public online::INetworkTimeManager {
public:
    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override { return {}; }
    double GetTotalSeconds() const override { return seconds; }
    double seconds = 0;
};

TEST(RandomSetIndexTest, PastTheLastSetTheLastOnesRepeat) {
    struct Case {
        int difficulty, sets, repeat, expected;
    };
    // With 5 sets and a repeat of 3, the indices 2, 3 and 4 go round once the difficulty reaches
    // 5: 5 gives 2, 6 gives 3, 7 gives 4 and 8 gives 2 again. A negative difficulty gives 0, a
    // repeat of 0 stays on the last set, and a repeat larger than the number of sets still gives a
    // valid index.
    for (const Case& c : {Case{-1, 5, 3, 0}, Case{3, 5, 3, 3}, Case{5, 5, 3, 2}, Case{6, 5, 3, 3}, Case{7, 5, 3, 4},
                          Case{8, 5, 3, 2}, Case{9, 2, 3, 1}, Case{7, 5, 0, 4}}) {
        EXPECT_EQ(RestoreablePlatformRandomState::GetSetIndex(c.difficulty, c.sets, c.repeat), c.expected)
            << c.difficulty << " " << c.sets << " " << c.repeat;
    }
}

class RandomRestoreableTest : public StateFamilyFixture {
protected:
    void Build() {
        saveManager.profile.SetLevelGroup(core::GameLevelGroup::D);  // workers drop at the target
        BuildFamilyLevel([this](platform::di::DiContainer& c) {
            c.Bus().DeclareSignal<ui::RestoreableStartRestoreSignal>();
            c.Bus().DeclareSignal<ui::RestoreableStopRestoreSignal>();
            c.Bus().DeclareSignal<ui::RestoreableSpeedChangedSignal>();
            c.Bus().DeclareSignal<level::DroppedResourcesCollectedSignal>();
            c.Bind<save::ISaveManager>().FromInstance(saveManager);
            c.Bind<online::INetworkTimeManager>().FromInstance(clock);
            c.Bind<online::IABTestManager>().FromInstance(abTests);
        });
    }
    // Creates a platform with one state that restores in 2 s. Each call moves owner to the new
    // controller, so works sent through owner reach the latest source.
    template <class TState>
    TState& Source(std::vector<Set> sets, std::type_identity_t<std::function<void(TState&)>> setup = {}) {
        auto balance = Balanced(2, {}, {ResourceStack(1, EResourceType::Food)});
        auto& controller = MakeInteractable<level::StateController>(
            "Platform", {0, 0, 0}, {[balance, sets, setup](SceneObject& object) -> level::BaseState& {
                // The looks are children in a fixed order and exist before the component is added.
                // A restoreable state needs at least two of them, ready and empty.
                for (const char* look : {"full", "empty", "last"}) {
                    SceneObject::Create(look).transform().SetParent(&object.transform());
                }
                auto& s = object.AddComponent<TState>();
                s.BalanceSettings = balance;
                s.RandomSets = sets;
                if (setup) setup(s);
                return s;
            }});
        owner = &controller;
        return *dynamic_cast<TState*>(controller.CurrentState());
    }
    // start is served in order before any draw from pairs, where each pair holds a weight and a
    // resource.
    static Set Sequence(ResourceStacks start, std::vector<Pair> pairs) { return Set{std::move(start), std::move(pairs), ""}; }
    // Gives each listed type its own ready marker. A source should have one for every type it can
    // draw, and a type listed twice is reported as an error.
    static void Markers(RestoreableRandomState& s, std::initializer_list<EResourceType> types) {
        for (EResourceType type : types) s.ReadySettings.push_back({type, &SceneObject::Create("marker")});
    }
    // The platform variant is set up by type through AnimationSettings; the null pointers mean
    // that no animation is attached.
    static void Animations(RestoreablePlatformRandomState& s, std::initializer_list<EResourceType> types) {
        for (EResourceType type : types) s.AnimationSettings.push_back({type, nullptr, nullptr, nullptr});
    }

    test_support::ProfileSaveManager saveManager;
    FixedClock clock;
    online::LocalABTestManager abTests;
    level::StateController* owner = nullptr;
    // Lives as long as the fixture, so each test starts from the same random state and draws the
    // same values in every run.
    platform::random::ScopedGlobalRandom seeded{17};
};

// The three stacks differ in type and count, so a list of held resources shows which entry was
// served.
const ResourceStack kWood(3, EResourceType::Wood);
const ResourceStack kBone(2, EResourceType::Bone);
const ResourceStack kTime(20, EResourceType::Time);

TEST_F(RandomRestoreableTest, TheStartSequenceServesTheFirstReadinessAndTheFirstRestore) {
    Build();
    auto& state = Source<RestoreableRandomState>({Sequence({kWood, kBone}, {{1, kTime}})},
                                                 [](RestoreableRandomState& s) { Markers(s, {EResourceType::Wood, EResourceType::Bone, EResourceType::Time}); });
    auto collected = Record<level::DroppedResourcesCollectedSignal>();
    // The handler is called directly instead of through the bus. The first resource is read only
    // after it.
    state.OnLevelSettingsInitialized(level::LevelSettingsInitializedSignal{});
    EXPECT_TRUE(state.IsReady());
    std::vector<ResourceStack> held{state.GetCurrentResource()};
    for (int i = 0; i < 3; ++i) {
        owner->OnInteractionFinished(1);
        // Read right after the finish, while the source is still restoring, which shows that the
        // next resource is chosen at the collection and not when the restore ends.
        held.push_back(state.GetCurrentResource());
        // Must outlast the 2 s restore but stay below 4 s: a source left ready for another 2 s
        // draws anew, which would shift the sequence.
        StepSeconds(2.1f, 0.1f);
        ASSERT_TRUE(state.IsReady());
    }
    // The first entry serves both the first readiness and the first restore, so wood comes twice,
    // then bone. The third collection finds the start list used up and takes time from the pairs.
    EXPECT_EQ(held, (std::vector<ResourceStack>{kWood, kWood, kBone, kTime}));
    ASSERT_EQ(collected->size(), 3u);
    EXPECT_EQ(collected->front().DroppedResource, kWood);  // what was collected, not the next draw
    EXPECT_EQ((*collected)[1].DroppedResource, kWood);
    EXPECT_EQ((*collected)[2].DroppedResource, kBone);
}

TEST_F(RandomRestoreableTest, AStartPackRaisesTheStatesOwnSetsOnly) {
    Build();
    auto& state = Source<RestoreableRandomState>({Sequence({}, {{1, kWood}}), Sequence({}, {{1, kWood}, {1, kBone}})},
                                                 [](RestoreableRandomState& s) { Markers(s, {EResourceType::Wood, EResourceType::Bone}); });
    meta::BoosterSceneHandler::Settings pack;
    pack.BoosterType = core::BoosterType::StartPack;
    pack.Resources = {ResourceStack(2, EResourceType::Wood)};
    // The pack comes before the initialisation, so the first draw already sees the raised sets.
    // Its 2 wood turn 3 into 5 in both sets and leave the bone at 2.
    state.AppliedBooster(pack);
    EXPECT_EQ(state.GetRandomSets()[0].Resources[0].ResourceStack.ResourceCount, 5);
    EXPECT_EQ(state.GetRandomSets()[1].Resources[0].ResourceStack.ResourceCount, 5);
    EXPECT_EQ(state.GetRandomSets()[1].Resources[1].ResourceStack.ResourceCount, 2);
    EXPECT_EQ(state.RandomSets[0].Resources[0].ResourceStack.ResourceCount, 3);  // the designer data stays
    state.OnLevelSettingsInitialized(level::LevelSettingsInitializedSignal{});
    // The first set has a single pair, so a draw from it has one possible result.
    EXPECT_EQ(state.GetCurrentResource(), ResourceStack(5, EResourceType::Wood));
}

TEST_F(RandomRestoreableTest, AnUntouchedReadySourceDrawsAnewEveryPeriod) {
    Build();
    auto& state = Source<RestoreableRandomState>({Sequence({kWood, kBone, kWood}, {{1, kTime}})},
                                                 [](RestoreableRandomState& s) { Markers(s, {EResourceType::Wood, EResourceType::Bone, EResourceType::Time}); });
    state.OnLevelSettingsInitialized(level::LevelSettingsInitializedSignal{});
    EXPECT_EQ(state.GetCurrentResource(), kWood);
    // Nothing is collected here. Just over 2 s passes each time, which is one redraw per step.
    StepSeconds(2.05f, 0.05f);
    EXPECT_TRUE(state.IsReady());
    EXPECT_EQ(state.GetCurrentResource(), kWood);  // the redraw takes the first entry again, then moves on
    StepSeconds(2.05f, 0.05f);
    EXPECT_EQ(state.GetCurrentResource(), kBone);
}

TEST_F(RandomRestoreableTest, BrokenSetUpDataDrawsNothing) {
    Build();
    auto& state = Source<RestoreableRandomState>({}, [](RestoreableRandomState& s) { Markers(s, {EResourceType::Wood}); });
    state.OnLevelSettingsInitialized(level::LevelSettingsInitializedSignal{});
    // With no sets the state falls back to an empty stack and offers the deadlock check nothing,
    // instead of indexing into an empty list.
    EXPECT_EQ(state.GetCurrentResource(), ResourceStack());
    EXPECT_TRUE(state.GetProvidedResourcesForDeadlockManager().empty());
}

TEST_F(RandomRestoreableTest, BrokenSetUpDataIsLoggedAsOneSentencePerFault) {
    Build();
    auto log = std::make_shared<test_support::LogRecorder>();
    // The recorder must be in place before Source, because the faults are logged while the state
    // is being created.
    platform::log::ScopedLogHandler scope(log);
    // Two faults at once: no random sets, and two markers for wood. Each must give its own line,
    // and neither may hide the other.
    Source<RestoreableRandomState>({}, [](RestoreableRandomState& s) { Markers(s, {EResourceType::Wood, EResourceType::Wood}); });
    std::vector<std::string> errors;
    for (const auto& entry : log->entries) {
        // Keeps the lines of this state only, so other messages logged during creation do not
        // matter.
        if (entry.message.find("[RestoreableRandomState]") != std::string::npos) errors.push_back(entry.message);
    }
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "[Error] [RestoreableRandomState] Needs ready markers and random sets: /Platform/Platform_state0",
                          "[Error] [RestoreableRandomState] Two ready markers for resource 1: /Platform/Platform_state0"}));
}

TEST_F(RandomRestoreableTest, ThePlatformDrawsTheSequenceFromItsSecondEntryOnAfterTheFirst) {
    Build();
    auto& state = Source<RestoreablePlatformRandomState>(
        {Sequence({kWood, kBone}, {{1, kTime}})},
        [](RestoreablePlatformRandomState& s) { Animations(s, {EResourceType::Wood, EResourceType::Bone, EResourceType::Time}); });
    state.OnLevelSettingsInitialized(level::LevelSettingsInitializedSignal{});
    // The platform is given this second handler call as well before its first resource is read.
    state.OnTimeManagerInitialized(level::TimeManagerInitializedSignal{});
    std::vector<ResourceStack> held{state.GetCurrentResource()};
    for (int i = 0; i < 2; ++i) {
        owner->OnInteractionFinished(1);
        held.push_back(state.GetCurrentResource());
        StepSeconds(2.1f, 0.1f);
    }
    // Unlike RestoreableRandomState, the platform does not serve the first entry twice: wood is
    // held at the start, the first finish moves to bone, and the second reaches the pairs.
    EXPECT_EQ(held, (std::vector<ResourceStack>{kWood, kBone, kTime}));
}

class HardLevelTest : public RandomRestoreableTest {
protected:
    // Needs a built level, since the settings manager is resolved from the scene. The settings are
    // stored before the platform is created, so it finds a hard level 12 from the start.
    RestoreablePlatformRandomState& HardPlatform() {
        auto& levels = scene->Resolve<level::LevelSettingsManager>();
        level::LevelSettings settings;
        settings.Level = 12;
        settings.Hard = 1;
        levels.SetLevelSettings(settings);
        return Source<RestoreablePlatformRandomState>(
            {Sequence({}, {{1000, kTime}, {1, kWood}})},
            [](RestoreablePlatformRandomState& s) { Animations(s, {EResourceType::Wood, EResourceType::Time}); });
    }
    // Drawing is not a pure query: it also stores the level's first start time in the profile, so
    // the clock must be set before the first call.
    std::set<level::EResourceType> Draws(RestoreablePlatformRandomState& state, int count) {
        std::set<level::EResourceType> types;
        for (int i = 0; i < count; ++i) types.insert(state.GetRandomResource().ResourceType);
        return types;
    }
    void BuildWithSettingsSignal() {
        saveManager.profile.SetLevelGroup(core::GameLevelGroup::D);  // workers drop at the target
        BuildFamilyLevel([this](platform::di::DiContainer& c) {
            c.Bus().DeclareSignal<ui::RestoreableStartRestoreSignal>();
            c.Bus().DeclareSignal<ui::RestoreableStopRestoreSignal>();
            c.Bus().DeclareSignal<ui::RestoreableSpeedChangedSignal>();
            c.Bus().DeclareSignal<level::DroppedResourcesCollectedSignal>();
            // The one declaration that Build does not have. The tests here go through
            // SetLevelSettings instead of calling the state's handler by hand.
            c.Bus().DeclareSignal<level::LevelSettingsInitializedSignal>();
            c.Bind<save::ISaveManager>().FromInstance(saveManager);
            c.Bind<online::INetworkTimeManager>().FromInstance(clock);
            c.Bind<online::IABTestManager>().FromInstance(abTests);
        });
    }
};

TEST_F(HardLevelTest, ExtraTimeIsHeldBackOnTheFirstDayAndTheStartIsStoredInOneEpoch) {
    clock.seconds = 3'900'000'000.0;  // seconds since 1900
    BuildWithSettingsSignal();
    auto& state = HardPlatform();
    EXPECT_EQ(Draws(state, 20), (std::set<level::EResourceType>{EResourceType::Wood}));
    // The draws above stored the level and the clock's reading unchanged, in seconds since 1900.
    auto first = saveManager.profile.GetFirstStartLevelTime<level::LevelTimeFirstStart>();
    EXPECT_EQ(first.Level, 12);
    EXPECT_DOUBLE_EQ(first.FirstStartTime, 3'900'000'000.0);

    clock.seconds += 86'401.0;  // a day later
    // A day has 86,400 seconds, so the clock now stands one second past the end of the hold. The
    // same state then draws time again, without being created anew.
    EXPECT_TRUE(Draws(state, 20).contains(EResourceType::Time));
}

TEST_F(HardLevelTest, AServerClockReadingZeroFallsBackToTheDeviceClockSince1900) {
    BuildWithSettingsSignal();
    auto& state = HardPlatform();
    const double since1970 =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    // 2208988800 is the number of seconds from 1900 to 1970, which brings the device clock to the
    // epoch of the server clock. The tolerance of 5 s covers the moments between the two readings.
    EXPECT_NEAR(state.GetDateTime(), since1970 + 2208988800.0, 5.0);
    Draws(state, 1);
    // The stored start uses the same epoch. If it were kept since 1970, comparing it with a later
    // server reading would add about 70 years and end the hold at once.
    EXPECT_NEAR(saveManager.profile.GetFirstStartLevelTime<level::LevelTimeFirstStart>().FirstStartTime,
                since1970 + 2208988800.0, 5.0);
}

TEST_F(HardLevelTest, WithTheOldPlatformsTestOnExtraTimeIsAlwaysDrawn) {
    clock.seconds = 3'900'000'000.0;
    // Set before the level is built, so the state sees the test as running from its creation.
    abTests.SetRunningTest("OldPlatformsV2", true);
    BuildWithSettingsSignal();
    auto& state = HardPlatform();
    // The clock has not moved, so this is still the first day: the running test alone lifts the
    // hold.
    EXPECT_TRUE(Draws(state, 20).contains(EResourceType::Time));
}

}  // namespace
}  // namespace states_test
