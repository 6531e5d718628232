/*
 * Steps a host frame by frame and checks what a frame does: the order of its phases, time, latched
 * input, idle frames, quitting and which host is current. Handlers and probes append to the
 * fixture's journal, so order is checked by comparing that list, while exceptions caught by the
 * host are read back from the recorded logs. Changes go in mostly through the host or its input
 * device and are read through the static Time, Input, Screen and Application calls, which answer
 * for the current host. Queued work, input and phase handlers show their effect only after the
 * next Step.
 */
#include "EngineTestSupport.h"

#include "platform/engine/host/Application.h"
#include "platform/engine/objects/EngineErrors.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/InputDevice.h"
#include "platform/engine/host/Screen.h"
#include "platform/engine/host/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include <optional>
#include <stdexcept>

using namespace platform::engine;
using engine_test::EngineTest;
using engine_test::Probe;
using ::testing::ElementsAre;

namespace {

class FrameLoopTest : public EngineTest {};

TEST_F(FrameLoopTest, PhasesRunInTheFixedOrder) {
    std::vector<PhaseHandlerToken> tokens;
    // Handlers are registered from the last phase to the first, so the expected order below cannot
    // come from the order of registration.
    for (int i = kFramePhaseCount - 1; i >= 0; --i) {
        auto phase = static_cast<FramePhase>(i);
        // The token keeps the handler registered; dropping it would remove the handler before the
        // step.
        tokens.push_back(host().AddPhaseHandler(phase, [this, phase] { journal.push_back(std::string(ToString(phase))); }));
    }
    SceneObject& object = SceneObject::Create("object");
    AddProbe(object, "P");
    host().Dispatcher().Enqueue([this] { journal.push_back("dispatched"); });
    // Adding the probe to an active object has already written its Awake and OnEnable; only
    // records of the frame itself should remain.
    journal.clear();

    Step(1);

    // Besides the phase order, this fixes the order inside a phase: the host's own work comes
    // before the handlers. The queued call runs before the Dispatch handler, P.Start and P.Update
    // before the Update handler, and P.LateUpdate before the LateUpdate one.
    EXPECT_THAT(journal, ElementsAre("dispatched", "Dispatch", "Input", "P.Start", "P.Update", "Update", "Routines",
                                     "Tweens", "Tick", "LateTick", "P.LateUpdate", "LateUpdate", "EndOfFrame",
                                     "Render"));
}

TEST_F(FrameLoopTest, HandlersAddedOrRemovedDuringThePassFollowTheRules) {
    std::vector<std::string> calls;
    // Declared ahead of the first handler because its lambda captures both by reference and fills
    // or empties them while the pass is running.
    std::optional<PhaseHandlerToken> late, added;
    PhaseHandlerToken first = host().AddPhaseHandler(FramePhase::Tick, [&] {
        calls.push_back("first");
        late.reset();  // removes a later handler of the same pass
        // The check keeps the handler from being registered anew on each pass, which would replace
        // the token and with it the handler that is due to run in the second frame.
        if (!added) added = host().AddPhaseHandler(FramePhase::Tick, [&] { calls.push_back("added"); });
    });
    late = host().AddPhaseHandler(FramePhase::Tick, [&] { calls.push_back("late"); });

    Step(1);
    // In the first frame the late handler is gone before its turn, and the added one waits for the
    // next pass. The second frame then runs "first" followed by "added".
    EXPECT_THAT(calls, ElementsAre("first"));
    Step(1);
    EXPECT_THAT(calls, ElementsAre("first", "first", "added"));
}

TEST_F(FrameLoopTest, ThrowingHandlerIsLoggedAndTheFrameGoesOn) {
    int renders = 0;
    // Routines comes before Render, so a render count of 2 after two frames shows that the throw
    // ended only its own handler. Two log entries show that the handler stays registered after
    // throwing; the log context is the name of the phase.
    auto bad = host().AddPhaseHandler(FramePhase::Routines, [] { throw std::runtime_error("routine broke"); });
    auto good = host().AddPhaseHandler(FramePhase::Render, [&renders] { ++renders; });
    Step(2);
    EXPECT_EQ(renders, 2);
    ASSERT_EQ(logs().size(), 2u);
    EXPECT_EQ(logs()[0].context, "Routines");
    EXPECT_EQ(logs()[0].message, "routine broke");
}

TEST_F(FrameLoopTest, TimeScalesDeltaOnlyAndIsNeverClamped) {
    EXPECT_EQ(Time::frameCount(), 0);
    // Worked through: 0.5 at scale 1 gives 0.5 scaled, then 0.25 at scale 2 gives another 0.5.
    // Scaled time is therefore 1.0, while unscaled time is 0.5 + 0.25 = 0.75.
    Step(1, 0.5f);
    Time::SetTimeScale(2.0f);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.75f);
    EXPECT_EQ(Time::frameCount(), 2);
    // Real time follows the stepped deltas here, not the wall clock, so the value is exact however
    // long the test takes.
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartupAsDouble(), 0.75);
    // A ten second step is passed on whole: 10 * 2 = 20, with no upper limit on the delta.
    Step(1, 10.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 20.0f);
    EXPECT_THROW(Time::SetTimeScale(-1.0f), std::invalid_argument);
    EXPECT_THROW(host().Step(-0.1f), std::invalid_argument);
}

TEST_F(FrameLoopTest, StepFromInsideAFrameIsRefused) {
    // The inner Step throws inside the handler, and the host logs that like any other handler
    // exception. The outer frame completes and is the only one counted.
    auto token = host().AddPhaseHandler(FramePhase::Tick, [this] { host().Step(0.1f); });
    Step(1);
    ASSERT_EQ(logs().size(), 1u);
    EXPECT_THAT(logs()[0].message, ::testing::HasSubstr("inside a frame"));
    EXPECT_EQ(Time::frameCount(), 1);
}

TEST_F(FrameLoopTest, InputIsLatchedPerFrame) {
    InputDevice& input = host().Input();
    input.QueueTouch({7, TouchPhase::Began, {100, 200}, {}});
    input.QueueMouseButton(0, true);
    input.QueueMousePosition({5, 6});
    // Press and release arrive within one frame. Both edges must be reported although the key ends
    // up not held, otherwise a quick tap would be lost.
    input.QueueKey(KeyCode::Escape, true);
    input.QueueKey(KeyCode::Escape, false);
    EXPECT_EQ(Input::touchCount(), 0);  // nothing before the latch

    Step(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(5, 6, 0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

    // The release gives an up edge in the next frame. Touches and down edges last a single frame,
    // but the mouse position stays until a new one is queued.
    input.QueueMouseButton(0, false);
    Step(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::mousePosition(), Vector3(5, 6, 0));
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
    // An out of range button is refused when it is queued, not at the latch.
    EXPECT_THROW(input.QueueMouseButton(3, true), std::out_of_range);
}

TEST_F(FrameLoopTest, AFrameWithNothingQueuedClearsLastFramesTouchesAndEdges) {
    InputDevice& input = host().Input();
    input.QueueTouch({3, TouchPhase::Began, {1, 2}, {}});
    input.QueueMouseButton(1, true);
    Step(1);
    ASSERT_EQ(Input::touchCount(), 1);
    ASSERT_TRUE(Input::GetMouseButtonDown(1));

    // The latch has to run even without new events: it is what ends the touch and the down edge.
    // The button itself stays held until its release is queued.
    Step(1);  // nothing queued
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));

    input.QueueMouseButton(1, false);
    Step(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    Step(1);
    EXPECT_FALSE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(FrameLoopTest, TheScrollWheelsStepsAreSummedPerFrame) {
    InputDevice& input = host().Input();
    input.QueueMouseScroll({0, 1});
    input.QueueMouseScroll({0, 2});
    // Had the NaN been added, the whole sum would be NaN and the comparison with 3 would fail.
    input.QueueMouseScroll({0, std::numeric_limits<float>::quiet_NaN()});  // dropped
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2());
    Step(1);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
    Step(1);  // nothing queued: no scroll this frame
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2());
    input.QueueMouseScroll({0, -1});
    Step(1);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, -1));
}

// A host with nothing to do skips its phases; whatever arrives later must
// still run in the next frame.
TEST_F(FrameLoopTest, WorkArrivingAtAnIdleHostRunsInTheNextFrame) {
    // Idle frames still count, and the host ends them in the Render phase as it would after a full
    // frame.
    Step(2);
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_EQ(host().currentPhase(), FramePhase::Render);

    std::optional<PhaseHandlerToken> tick = host().AddPhaseHandler(FramePhase::Tick, [this] { journal.push_back("tick"); });
    Step(1);
    tick.reset();
    Step(1);  // its phase is empty again
    PhaseHandlerToken late = host().AddPhaseHandler(FramePhase::LateTick, [this] { journal.push_back("lateTick"); });
    // Registered after the LateTick handler but expected before it, since the phase decides the
    // order and not the registration.
    PhaseHandlerToken again = host().AddPhaseHandler(FramePhase::Tick, [this] { journal.push_back("tick again"); });
    host().Dispatcher().Enqueue([this] { journal.push_back("dispatched"); });
    Step(1);
    EXPECT_THAT(journal, ElementsAre("tick", "dispatched", "tick again", "lateTick"));
    late.Reset();
    again.Reset();
    Step(1);

    journal.clear();
    SceneObject& object = SceneObject::Create("object");
    AddProbe(object, "P");
    journal.clear();
    Step(1);
    EXPECT_THAT(journal, ElementsAre("P.Start", "P.Update", "P.LateUpdate"));
    Object::Destroy(&object);
    // The object's last frame; whatever it records is cleared, so the next step must leave the
    // journal empty.
    Step(1);
    journal.clear();
    Step(1);
    EXPECT_TRUE(journal.empty());
    // Steps so far: 2 idle, 4 with handlers coming and going, 3 with the object, so 9 whether or
    // not a phase was skipped.
    EXPECT_EQ(Time::frameCount(), 9);
}

TEST_F(FrameLoopTest, QuitCallsQuitHooksOnceAndSetsTheFlag) {
    SceneObject& object = SceneObject::Create("object");
    AddProbe(object, "P");
    journal.clear();
    // Quit calls the hooks directly, without a Step. The second call must not reach them again.
    Application::Quit();
    Application::Quit();
    EXPECT_THAT(journal, ElementsAre("P.Quit"));
    EXPECT_TRUE(host().quitRequested());
}

TEST_F(FrameLoopTest, QuittingListenersAreCalledOnceInOrderAfterTheBehaviours) {
    SceneObject& object = SceneObject::Create("object");
    AddProbe(object, "P");
    journal.clear();
    // Captured by reference: the first listener reads the id when Quit runs, by which time the
    // real one has been stored.
    std::uint64_t second = 0;
    Application::AddQuittingListener([&] {
        journal.push_back("first");
        Application::RemoveQuittingListener(second);  // a later one removed meanwhile
    });
    second = Application::AddQuittingListener([&] { journal.push_back("second"); });
    // Sits before "last" so that the journal shows the remaining listeners being called after a
    // throw. The exception is logged once, even though Quit is called twice.
    Application::AddQuittingListener([] { throw std::runtime_error("listener broke"); });
    const std::uint64_t removed = Application::AddQuittingListener([&] { journal.push_back("removed"); });
    Application::AddQuittingListener([&] { journal.push_back("last"); });
    Application::RemoveQuittingListener(removed);
    Application::RemoveQuittingListener(987654);  // unknown: nothing

    Application::Quit();
    Application::Quit();
    EXPECT_THAT(journal, ElementsAre("P.Quit", "first", "last"));
    ASSERT_EQ(logRecorder->Exceptions().size(), 1u);
    EXPECT_EQ(logRecorder->Exceptions()[0].first, "listener broke");
}

TEST_F(FrameLoopTest, RemovingAListenerOfAnEndedHostLeavesTheNextHostsListeners) {
    std::uint64_t old = 0;
    {
        Host ended;
        old = Application::AddQuittingListener([&] { journal.push_back("ended"); });
    }
    Host next;
    Application::AddQuittingListener([&] { journal.push_back("next"); });
    // The old id must match nothing in the new host. If each host numbered its listeners from the
    // same start, this call would remove "next".
    Application::RemoveQuittingListener(old);
    Application::Quit();
    EXPECT_THAT(journal, ElementsAre("next"));
}

TEST_F(FrameLoopTest, HostSettingsReachTheFacades) {
    host().SetScreenSize(1080, 1920);
    host().SetScreenDpi(320);
    host().Application().systemLanguage = "Russian";
    // Set through the static call, unlike the settings above, and read back the same way.
    Application::SetTargetFrameRate(60);
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_FLOAT_EQ(Screen::dpi(), 320.0f);
    EXPECT_EQ(Application::systemLanguage(), "Russian");
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(Application::persistentDataPath(), dataPath());
    EXPECT_EQ(Application::streamingAssetsPath(), test_support::ContentDir());
    EXPECT_THROW(host().SetScreenSize(0, 10), std::invalid_argument);
}

TEST_F(FrameLoopTest, CurrentHostIsTheNewestLiveOne) {
    Host& outer = host();
    {
        // While it lives, the inner host takes over as the current one; its destruction gives the
        // place back to the outer host.
        Host inner;
        EXPECT_EQ(&Host::Current(), &inner);
    }
    EXPECT_EQ(&Host::Current(), &outer);
}

}  // namespace
