// The win collection's resource side through frames of the headless host:
// the unit pacing, the stock losing each unit as its icon starts, a partial
// count, a count of 0, skipping mid-flight, and taking the rest at once.

#include <gtest/gtest.h>

#include "fx/effects/RegisterEffectComponents.h"
#include "fx/effects/resources/FXDroppableResource.h"
#include "fx/effects/win/FXWin.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/resources/ResourceManagerInstaller.h"
#include "level/tasks/timer/TimeManager.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "analytics/core/AnalyticsGlobalContext.h"
#include "analytics/core/AnalyticsLevelContext.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "app/flow/GameManager.h"
#include "app/pause/GamePauseManager.h"
#include "fx/audio/AudioManager.h"
#include "fx/audio/IAudioLoader.h"
#include "level/tasks/difficulty/DifficultyManager.h"
#include "level/tasks/goals/GoalManager.h"
#include "tests/support/FakeChestManager.h"
#include "meta/rewards/IEventManager.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "save/ISaveManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/routines/Routines.h"
#include "platform/ui/UiComponents.h"
#include "tests/support/FakeAudioLoader.h"
#include "tests/support/HostFixture.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/hud/panels/GamePlayPanel.h"

#include <memory>
#include <vector>

namespace {

using level::EResourceType;
using level::ResourceStack;
using level::ResourceStacks;
using platform::engine::SceneObject;
using platform::engine::Vector3;

// Runs the win collection's routines against a real stock and a real timer. Collect starts the
// routine on the runner, and its callbacks fill three records: the numbers asked for, the units
// reported and the completions. Units leave the stock when their icon starts but are reported when
// it lands, so the tests compare stock and records at chosen frames in between. SkipAnimation
// reaches a running routine through the shared FXWin instance.
class WinCollectionTest : public test_support::HostFixture {
protected:
    WinCollectionTest() {
        platform::ui::RegisterComponents(host().Components());
        fx::RegisterEffectComponents(host().Components());
        runner = &SceneObject::Create("Async").AddComponent<app::AsyncManager>();
        container.DeclareSignal<level::ResourceChangedSignal>();
        container.DeclareSignal<level::LevelSettingsInitializedSignal>();
        container.DeclareSignal<meta::AchievementEventSignal>();
        container.Bind<level::LevelSettingsManager>().AsSingle();
        // The cast picks the interface type, so the binding is for IAudioLoader while the test
        // keeps the fake to read its requests.
        container.Bind<fx::IAudioLoader>().FromInstance(static_cast<fx::IAudioLoader&>(audioLoader));
        container.Install<level::ResourceManagerInstaller>();
        container.BindMemoryPool<fx::FXDroppableResource::Pool>()
            .WithInitialSize(3)
            .FromComponentInNewPrefab(platform::engine::Template::Load("fx/FXDroppableResource"))
            .UnderTransformGroup("Resources");
        // Not ticked: only the collection moves its time.
        container.Bind<level::TimeManager>().AsSingle();
        container.Bind<fx::FXWin>().AsSingle();
        container.Build();
    }
    // Disposes while the host, the runner and the audio loader still exist: a derived destructor's
    // body runs before the members and the base go.
    ~WinCollectionTest() override { container.Dispose(); }
    fx::FXWin& Win() { return container.Resolve<fx::FXWin>(); }
    level::ResourceManager& Stock() { return container.Resolve<level::ResourceManager>(); }
    int Active() { return container.Resolve<fx::FXDroppableResource::Pool>().NumActive(); }
    // The first callback gets the running number of the unit, counted from 1, and answers with a
    // fixed target. The records belong to the fixture, so they outlast the routine.
    void Collect(float duration, int count) {
        platform::routines::StartRoutine(
            *runner, Win().CollectResourcesFromUI(duration, count, [this](int n) { numbers.push_back(n); return Vector3(100, 100, 0); },
                                                  [this](int units) { collected.push_back(units); }, [this] { ++completed; }));
    }

    // Stands before the container so that it is destroyed after it.
    test_support::FakeAudioLoader audioLoader;
    app::AsyncManager* runner = nullptr;
    platform::di::DiContainer container;
    std::vector<int> numbers;
    // One entry per report, not per unit: landings add entries of 1, while a skip adds one entry
    // holding the whole rest.
    std::vector<int> collected;
    int completed = 0;
};

// At 10 ms a frame, the 0.04 s between two starts is 4 frames.
constexpr float kCollectionDt = 1.0f / 100.0f;

TEST_F(WinCollectionTest, FiveUnitsFlyFourHundredthsApartAndTheStockLosesEachAsItsIconStarts) {
    Stock().Push({ResourceStack(3, EResourceType::Wood), ResourceStack(2, EResourceType::Bone)});
    Collect(2.0f, 99);  // u = 0.4 s: each flies 0.36 s, the next 0.04 s later
    // The first unit starts inside Collect, so Wood is down from 3 to 2 before any frame.
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Wood), 2);
    Step(4, kCollectionDt);
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Wood), 1);
    // 20 frames so far, 0.2 s. The fifth unit started at 4 x 0.04 = 0.16 s, so the stock is empty,
    // but the first landing is not due until 0.36 s.
    Step(16, kCollectionDt);
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Wood), 0);
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Bone), 0);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(completed, 0);
    // Now at 0.6 s, past the last landing at 0.16 + 0.36 = 0.52 s.
    Step(40, kCollectionDt);
    EXPECT_EQ(collected, (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Active(), 0);
}

TEST_F(WinCollectionTest, APartialCountEndsAfterItsLastIconStartsAndLeavesTheRest) {
    Stock().Push({ResourceStack(5, EResourceType::Wood)});
    Collect(2.0f, 2);
    // 0.1 s is too short for an icon to land, so the completion counted here cannot be waiting for
    // landings. Three of the five units never start and stay in the stock.
    Step(10, kCollectionDt);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(numbers.size(), 2u);
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Wood), 3);
}

TEST_F(WinCollectionTest, ACountOfZeroFliesNothing) {
    Stock().Push({ResourceStack(5, EResourceType::Wood)});
    // The routine still completes, so a caller waiting for it goes on, but no target is asked for.
    Collect(2.0f, 0);
    Step(10, kCollectionDt);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(numbers.empty());
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Wood), 5);
}

TEST_F(WinCollectionTest, SkippingMidFlightTakesTheRestAtOnceInOneReport) {
    Stock().Push({ResourceStack(4, EResourceType::Wood), ResourceStack(2, EResourceType::Bone)});
    Collect(6.0f, 99);  // u = 1 s
    Step(15, kCollectionDt);      // two icons under way
    // Six units over 6 s start 0.1 s apart, so units 1 and 2 are flying at 0.15 s. Skipping takes
    // effect at the routine's next step, which is why both icons are still active right after the
    // call.
    Win().SkipAnimation();
    EXPECT_EQ(Active(), 2);
    Step(6, kCollectionDt);  // the routine's next step comes at 0.2 s
    EXPECT_EQ(Active(), 0) << "the icons in flight vanish";
    ASSERT_EQ(collected.size(), 1u);
    // 6 units minus the 2 already taken at their start. The two icons that vanish bring no report
    // of their own.
    EXPECT_EQ(collected[0], 4) << "the rest of the stock, reported once";
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Wood), 0);
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Bone), 0);
}

TEST_F(WinCollectionTest, TimeMovesOneSecondPerStepOfDurationOverTheTimeLeft) {
    auto& timer = container.Resolve<level::TimeManager>();
    // 3 s over 30 seconds left gives a step of 0.1 s; the count of 10 limits how many steps are
    // made, not their length.
    timer.SetTime(30.0f);
    int seconds = 0;
    int done = 0;
    platform::routines::StartRoutine(*runner, Win().CollectTime(3.0f, 10, [&] { ++seconds; }, [&] { ++done; }));
    // The first second is taken at once, so steps fall at 0, 0.1 and so on up to 0.9 s. After 0.95
    // s all ten are made, while the wait after the last one runs until 1.0 s and holds the end
    // back.
    EXPECT_EQ(seconds, 1);
    Step(95, kCollectionDt);  // steps 0.1 s apart
    EXPECT_EQ(seconds, 10);
    EXPECT_EQ(done, 0);
    Step(10, kCollectionDt);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(timer.GetRestTime(), 20);

    // Returns what is left and sets the timer to 0, which sets up the case below.
    EXPECT_EQ(Win().CollectRestTime(), 20);
    EXPECT_EQ(timer.GetRestTime(), 0);
    // The empty step callback is never called. The end comes inside StartRoutine, without a frame.
    platform::routines::StartRoutine(*runner, Win().CollectTime(3.0f, 0, {}, [&] { ++done; }));
    EXPECT_EQ(done, 2) << "no time left: no step, no division";
}

TEST_F(WinCollectionTest, AResourceIconCarriesTheSoundOfItsType) {
    auto& pool = container.Resolve<fx::FXDroppableResource::Pool>();
    // Spawned straight from the pool, without FXWin. The sound's name follows the resource type;
    // neither the count of 2 nor Golden appears in it.
    fx::FXDroppableResource* icon = pool.Spawn({}, ResourceStack(2, EResourceType::Wood), fx::FXDroppableResource::EType::Golden);
    ASSERT_NE(icon->GetAudio(), nullptr);
    EXPECT_EQ(audioLoader.Requested().back(), "ResourcesItem/Wood");
}

TEST_F(WinCollectionTest, AnEmptyStockEndsAtOnce) {
    Collect(2.0f, 99);
    Step(1, kCollectionDt);
    EXPECT_EQ(completed, 1);
    // With nothing to take, the direct calls return 0, so a caller can add the result without a
    // special case.
    EXPECT_EQ(Win().CollectRestResources(), 0);
    EXPECT_EQ(Win().CollectRestTime(), 0);
}

}  // namespace
