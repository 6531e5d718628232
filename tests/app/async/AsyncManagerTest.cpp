// The project-wide routine host, the main-thread dispatcher and their
// installer.

#include "app/async/AsyncManager.h"
#include "app/async/AsyncProcessorInstaller.h"
#include "app/async/MainThreadDispatcher.h"
#include "platform/di/DiContainer.h"
#include "platform/di/InstallerRegistry.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/host/Time.h"
#include "platform/routines/Waits.h"
#include "tests/app/RecordedLog.h"
#include "tests/support/HostFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using app::AsyncManager;
using app::MainThreadDispatcher;
using platform::engine::Object;
using platform::engine::SceneObject;
using platform::routines::Routine;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class AsyncManagerTest : public test_support::HostFixture {};

TEST_F(AsyncManagerTest, ExecuteAfterSecondsWithoutAnInstanceDropsTheAction) {
    ASSERT_EQ(AsyncManager::Instance(), nullptr);
    int runs = 0;
    // There is no host yet, so the action is dropped, not kept for later: the manager made next
    // never runs it, though a full second passes.
    AsyncManager::ExecuteAfterSeconds(0.1f, [&] { ++runs; });
    auto& manager = SceneObject::Create("AsyncManager").AddComponent<AsyncManager>();
    StepSeconds(1.0f);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(AsyncManager::Instance(), &manager);
}

TEST_F(AsyncManagerTest, ExecuteAfterSecondsWaitsScaledGameTime) {
    SceneObject::Create("AsyncManager").AddComponent<AsyncManager>();
    int normal = 0;
    AsyncManager::ExecuteAfterSeconds(0.5f, [&] { ++normal; });
    // 29 frames of 1/60 s make about 0.483 s, just short of the 0.5 s delay; the 30th frame
    // reaches it.
    Step(29, 1.0f / 60.0f);
    EXPECT_EQ(normal, 0);
    Step(1, 1.0f / 60.0f);
    EXPECT_EQ(normal, 1);

    platform::engine::Time::SetTimeScale(2.0f);
    int fast = 0;
    AsyncManager::ExecuteAfterSeconds(0.5f, [&] { ++fast; });
    Step(15, 1.0f / 60.0f);  // 0.25 s of real time, 0.5 s of game time
    EXPECT_EQ(fast, 1);
    // Many more frames than either delay needs, so a timer that repeated would push the sum over
    // 2.
    Step(60);
    EXPECT_EQ(normal + fast, 2);  // each ran once
}

TEST_F(AsyncManagerTest, TheLastManagerToWakeIsTheInstanceAndADestroyedOneIsNone) {
    auto& first = SceneObject::Create("first").AddComponent<AsyncManager>();
    auto& second = SceneObject::Create("second").AddComponent<AsyncManager>();
    EXPECT_EQ(AsyncManager::Instance(), &second);

    int runs = 0;
    // Goes to `second`, the current instance. Its object is destroyed before the 0.1 s are over,
    // and the waiting action goes with it.
    AsyncManager::ExecuteAfterSeconds(0.1f, [&] { ++runs; });
    Object::Destroy(&second.gameObject());
    Step(30);
    EXPECT_EQ(runs, 0);  // stopped with its host
    EXPECT_EQ(AsyncManager::Instance(), nullptr);
    // `first` is still alive but does not become the instance again, so this call finds no host
    // and is dropped like one made before any manager exists.
    AsyncManager::ExecuteAfterSeconds(0.1f, [&] { ++runs; });
    Step(30);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(first.isActiveAndEnabled());
}

// Counts before it suspends, so starting it already adds one and each later resume adds another.
// It keeps a reference to the counter, which must live for as long as the routine is stepped.
Routine CountFrames(int& frames) {
    while (true) {
        ++frames;
        co_await platform::routines::NextFrame();
    }
}

TEST_F(AsyncManagerTest, InstallerMakesBothHostsOnKeptObjectsAndTheirRoutinesSurviveSceneSwitches) {
    platform::di::InstallerRegistry installers;
    installers.Register<app::AsyncProcessorInstaller>("AsyncProcessorInstaller");
    auto& project = platform::di::ProjectContext::Create(host(), std::move(installers), {"AsyncProcessorInstaller"});

    // Read before anything is resolved from the container, since a Resolve could itself create the
    // manager and hide a lazy binding.
    AsyncManager* manager = AsyncManager::Instance();
    ASSERT_NE(manager, nullptr);  // made at build, nobody asked for it yet
    EXPECT_EQ(manager, &project.Container().Resolve<AsyncManager>());
    EXPECT_EQ(manager->gameObject().name(), "AsyncManager");
    auto& dispatcher = project.Container().Resolve<MainThreadDispatcher>();
    EXPECT_EQ(dispatcher.gameObject().name(), "MainThreadDispatcher");
    // Two separate objects, so destroying the object of one host does not take the other with it.
    EXPECT_NE(&dispatcher.gameObject(), &manager->gameObject());

    int frames = 0;
    manager->StartRoutine(CountFrames(frames));
    Step(2);
    platform::engine::Scenes::LoadScene("empty");
    Step(2);
    platform::engine::Scenes::LoadScene("empty");
    Step(2);
    // 1 from the start plus 2 + 2 + 2 steps. Loading a scene neither stops the routine nor costs
    // or adds a run.
    EXPECT_EQ(frames, 7);  // the start, then one per frame
    EXPECT_EQ(AsyncManager::Instance(), manager);
}

class MainThreadDispatcherTest : public test_support::HostFixture {
protected:
    // Member initialisers run after the base class is constructed, so the host exists by the time
    // the object is created.
    MainThreadDispatcher& dispatcher = SceneObject::Create("MainThreadDispatcher").AddComponent<MainThreadDispatcher>();
};

TEST_F(MainThreadDispatcherTest, RunsActionsFromOtherThreadsOnTheMainThreadInOrder) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> order;
    bool allOnMain = true;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            // `i` is captured by value because the worker's loop is over when the action runs.
            // `order` and `allOnMain` are touched only inside the actions, which run on the main
            // thread, so they need no lock.
            dispatcher.Enqueue([&, i] {
                order.push_back(i);
                allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
            });
        }
    });
    // Joining first makes the pending count exactly 100 and shows that queueing alone runs
    // nothing: the actions wait for a frame.
    worker.join();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(dispatcher.Pending(), 100u);
    Step(1);
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    EXPECT_TRUE(allOnMain);
}

TEST_F(MainThreadDispatcherTest, WorkQueuedWhileTheQueueRunsWaitsForTheNextFrame) {
    std::vector<std::string> journal;
    Step(1);  // the dispatcher has started
    dispatcher.Enqueue([&] {
        journal.push_back("outer");
        // Queued from inside a running action. If the dispatcher drained the queue until it was
        // empty, "inner" would appear in the same frame, and an action that queued itself again
        // would never let the frame end.
        dispatcher.Enqueue([&] { journal.push_back("inner"); });
    });
    Step(1);
    EXPECT_THAT(journal, ElementsAre("outer"));
    Step(1);
    EXPECT_THAT(journal, ElementsAre("outer", "inner"));
}

Routine Ticker(std::vector<int>& ticks) {
    for (int i = 0; i < 5; ++i) {
        ticks.push_back(i);
        co_await platform::routines::NextFrame();
    }
}

TEST_F(MainThreadDispatcherTest, QueuedRoutinesRunOnTheDispatcherAndStopWithIt) {
    std::vector<int> ticks;
    dispatcher.Enqueue(Ticker(ticks));
    Step(1);
    EXPECT_THAT(ticks, ElementsAre(0));
    Step(1);
    EXPECT_THAT(ticks, ElementsAre(0, 1));
    // The ticker has exactly three ticks left, 2, 3 and 4, and three frames follow. None of them
    // may appear, so the routine ended with its host and not by running out.
    Object::Destroy(&dispatcher.gameObject());
    Step(3);
    EXPECT_THAT(ticks, ElementsAre(0, 1));
}

TEST_F(MainThreadDispatcherTest, AFailingActionEndsOnlyItself) {
    app_test::RecordedLog log;
    std::vector<int> ran;
    // The failing action is queued first on purpose: the second must still run in the same frame,
    // and the exception must reach the log instead of leaving Step.
    dispatcher.Enqueue([] { throw std::runtime_error("boom"); });
    dispatcher.Enqueue([&] { ran.push_back(2); });
    Step(1);
    EXPECT_THAT(ran, ElementsAre(2));
    EXPECT_THAT(log.Lines(), Contains(HasSubstr("boom")));
}

}  // namespace
