// Who owns a routine's frame, when a routine stops, and what a failure ends.

#include "RoutineTestSupport.h"

#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/routines/Waits.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <utility>

namespace {

using namespace platform::engine;
using namespace platform::routines;
using platform::log::LogType;
using routines_test::Mark;
using routines_test::Trace;

// Counts its destruction; passed by value it lives in the routine's frame.
class Sentinel {
public:
    // A null function is allowed and gives a sentinel that reports nothing.
    explicit Sentinel(std::function<void()> onDestroy) : _onDestroy(std::move(onDestroy)) {}
    // Empties the source explicitly, since a moved-from std::function may still hold its target.
    // The sentinel is moved on its way into the frame, and each leftover would otherwise report a
    // destruction of its own.
    Sentinel(Sentinel&& other) noexcept : _onDestroy(std::exchange(other._onDestroy, nullptr)) {}
    // A copy would run the callback a second time.
    Sentinel(const Sentinel&) = delete;
    ~Sentinel() {
        if (_onDestroy) _onDestroy();
    }

private:
    std::function<void()> _onDestroy;
};

// The loop never ends, so the sentinel fires only when the frame itself is destroyed. The first
// mark comes before the first suspension and is therefore made inside the start call.
Routine EveryFrame(Trace& trace, std::string label, Sentinel sentinel) {
    (void)sentinel;
    for (;;) {
        Mark(trace, label);
        co_await NextFrame();
    }
}

// An ordinary function, not a coroutine: it returns the other overload's Routine, so only one
// frame is made.
Routine EveryFrame(Trace& trace, std::string label) { return EveryFrame(trace, std::move(label), Sentinel(nullptr)); }

class Lifetime : public routines_test::RoutineTest {
protected:
    // A sentinel that records whether `object` still existed when the frame went.
    Sentinel FrameGone(const std::string& label, SceneObject& object) {
        // An ObjectRef turns false once its object is destroyed, so the callback can ask about the
        // object even when it is gone, which a plain pointer would not allow.
        return Sentinel([this, label, ref = ObjectRef<SceneObject>(&object)] {
            trace.push_back(label + (ref ? " freed, object alive" : " freed, object gone"));
        });
    }
};

TEST_F(Lifetime, TheRoutineObjectOwnsItsFrameUntilStarted) {
    int freed = 0;
    {
        // Calling the function only creates the frame; the body does not run before StartRoutine,
        // which is why the trace stays empty.
        Routine never = EveryFrame(trace, "never", Sentinel([&freed] { ++freed; }));
        Routine other = EveryFrame(trace, "other", Sentinel([&freed] { freed += 10; }));
        never = std::move(other);  // frees the frame it held
        EXPECT_EQ(freed, 1);
        EXPECT_FALSE(static_cast<bool>(other));
    }
    // 1 from the replaced frame and 10 from the one moved into `never`: each frame was freed once,
    // and the moved-from `other` freed nothing.
    EXPECT_EQ(freed, 11);
    EXPECT_TRUE(trace.empty());  // nothing ran
    // An empty Routine is a caller's error and throws, unlike a start refused because of the
    // owner's state, which only warns.
    EXPECT_THROW(runner.StartRoutine(Routine()), std::invalid_argument);
}

TEST_F(Lifetime, StopByHandleFreesTheFrameAtOnce) {
    auto handle = runner.StartRoutine(EveryFrame(trace, "a", FrameGone("a", runnerObject)));
    Step(2);
    EXPECT_TRUE(runner.IsRunning(handle));
    EXPECT_TRUE(runner.StopRoutine(handle));
    // Checked before another Step, so the frame must already be gone when StopRoutine returns.
    EXPECT_EQ(trace.back(), "a freed, object alive");
    EXPECT_FALSE(runner.IsRunning(handle));
    EXPECT_FALSE(IsRunning(handle));
    // Stopping an ended routine is harmless and reports false.
    EXPECT_FALSE(StopRoutine(handle));
    Step(2);
    EXPECT_EQ(trace, (Trace{"a@0:outside", "a@1:Routines", "a@2:Routines", "a freed, object alive"}));
    EXPECT_FALSE(IsRunning(RoutineHandle()));
}

// Takes the handle by reference because it is assigned only after StartRoutine returns. The body
// reads it after its first suspension, when it is filled in; a copy would have stayed empty.
Routine StopsItself(Trace& trace, const RoutineHandle& self, Sentinel sentinel) {
    (void)sentinel;
    co_await NextFrame();
    // The frame cannot be destroyed while its own code runs, so the stop takes effect at the next
    // co_await.
    StopRoutine(self);
    Mark(trace, "goes on to its next suspension");
    co_await NextFrame();
    Mark(trace, "not reached");
}

TEST_F(Lifetime, ARoutineThatStopsItselfEndsAtItsNextSuspension) {
    RoutineHandle handle;
    handle = runner.StartRoutine(StopsItself(trace, handle, FrameGone("self", runnerObject)));
    Step(3);
    EXPECT_EQ(trace, (Trace{"goes on to its next suspension@1:Routines", "self freed, object alive"}));
}

TEST_F(Lifetime, ARunnerStopsOnlyItsOwnRoutines) {
    auto& other = SceneObject::Create("Other").AddComponent<RoutineRunner>();
    auto mine1 = runner.StartRoutine(EveryFrame(trace, "mine1"));
    auto theirs = other.StartRoutine(EveryFrame(trace, "theirs"));
    auto mine2 = runner.StartRoutine(EveryFrame(trace, "mine2"));
    // A handle from another runner is turned down and its routine keeps going. The member
    // IsRunning likewise answers only for the runner's own routines, while the free function
    // answers for any.
    EXPECT_FALSE(runner.StopRoutine(theirs));
    EXPECT_FALSE(runner.IsRunning(theirs));
    EXPECT_TRUE(other.IsRunning(theirs));
    runner.StopAllRoutines();
    EXPECT_FALSE(IsRunning(mine1));
    EXPECT_FALSE(IsRunning(mine2));
    EXPECT_TRUE(IsRunning(theirs));
}

Routine StartsAnother(Trace& trace, RoutineRunner& runner) {
    co_await NextFrame();
    Mark(trace, "b");
    runner.StartRoutine(EveryFrame(trace, "c"));
}

TEST_F(Lifetime, RoutinesResumeInStartOrderAndOnesStartedDuringAPassWaitForTheNext) {
    runner.StartRoutine(EveryFrame(trace, "a"));
    runner.StartRoutine(StartsAnother(trace, runner));
    runner.StartRoutine(EveryFrame(trace, "d"));
    // Drops the marks that a and d made at frame 0 inside their start calls.
    trace.clear();
    Step(2);
    // c's first step runs inside b's start call; its first resumption is in the next pass.
    EXPECT_EQ(trace, (Trace{"a@1:Routines", "b@1:Routines", "c@1:Routines", "d@1:Routines",  //
                            "a@2:Routines", "d@2:Routines", "c@2:Routines"}));
}

// Counts after the suspension, so a start adds nothing and the total equals the number of
// resumptions.
Routine CountsFrames(long& resumptions) {
    for (;;) {
        co_await NextFrame();
        ++resumptions;
    }
}

Routine StartsMany(RoutineRunner& runner, long& resumptions, int count) {
    co_await NextFrame();
    for (int i = 0; i < count; ++i) runner.StartRoutine(CountsFrames(resumptions));
}

// Enough starts inside a pass to grow the entry storage many times over: the
// routines after the starter still run in that pass, once each.
TEST_F(Lifetime, ManyStartsDuringAPassLeaveTheRestOfThePassIntact) {
    long early = 0, started = 0;
    runner.StartRoutine(StartsMany(runner, started, 500));
    // Started after the starter, so these come later in the pass and are the ones at risk when the
    // storage grows under it.
    for (int i = 0; i < 40; ++i) runner.StartRoutine(CountsFrames(early));
    Step(1);
    EXPECT_EQ(early, 40);
    // All 500 have been started by now, but each has only reached its first suspension.
    EXPECT_EQ(started, 0);
    Step(1);
    // 40 routines resumed in two passes give 80; the 500 new ones have resumed once each.
    EXPECT_EQ(early, 80);
    EXPECT_EQ(started, 500);
}

TEST_F(Lifetime, DestroyingTheOwnersObjectFreesTheFrameWhileTheObjectExists) {
    SceneObject& child = SceneObject::Create("Child");
    child.SetParent(&runnerObject);
    auto& childRunner = child.AddComponent<RoutineRunner>();
    auto parentRoutine = runner.StartRoutine(EveryFrame(trace, "parent", FrameGone("parent", runnerObject)));
    auto childRoutine = childRunner.StartRoutine(EveryFrame(trace, "child", FrameGone("child", child)));
    trace.clear();
    // The child goes with its parent and its frame is freed first. Each sentinel still sees its
    // object, so code in a frame's destructors can use the owner.
    Object::DestroyImmediate(&runnerObject);
    EXPECT_EQ(trace, (Trace{"child freed, object alive", "parent freed, object alive"}));
    EXPECT_FALSE(IsRunning(parentRoutine));
    EXPECT_FALSE(IsRunning(childRoutine));
    Step(2);
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(Lifetime, ADeferredDestroyStopsTheRoutineBeforeItRunsAgain) {
    auto& hook = runnerObject.AddComponent<routines_test::UpdateHook>();
    hook.onUpdate = [this] {
        // Destroy is called in Update of frame 2, ahead of that frame's routine pass, so no "a@2"
        // mark may appear.
        if (Time::frameCount() == 2) Object::Destroy(&runnerObject);
    };
    runner.StartRoutine(EveryFrame(trace, "a", FrameGone("a", runnerObject)));
    Step(3);
    EXPECT_EQ(trace, (Trace{"a@0:outside", "a@1:Routines", "a freed, object alive"}));
}

TEST_F(Lifetime, DestroyingOnlyTheOwnerComponentStopsItsRoutines) {
    auto& hook = runnerObject.AddComponent<routines_test::UpdateHook>();
    // The hook is the owner here, although the object also has a RoutineRunner. Destroying the
    // hook must end the routine and leave that runner in place.
    auto handle = StartRoutine(hook, EveryFrame(trace, "a"));
    Step(1);
    Object::Destroy(&hook);
    Step(3);
    EXPECT_EQ(trace, (Trace{"a@0:outside", "a@1:Routines"}));
    EXPECT_FALSE(IsRunning(handle));
    EXPECT_NE(runnerObject.GetComponent<RoutineRunner>(), nullptr);
}

TEST_F(Lifetime, RoutinesStopWhenTheirHostGoes) {
    int freed = 0;
    {
        // Takes over as the current host while it is in scope, so the object created next belongs
        // to it. Leaving the block destroys the host and with it the waiting routine's frame.
        test_support::HostHarness other;
        auto& owner = SceneObject::Create("Elsewhere").AddComponent<RoutineRunner>();
        owner.StartRoutine(EveryFrame(trace, "elsewhere", Sentinel([&freed] { ++freed; })));
        other.Step(2);
    }
    EXPECT_EQ(freed, 1);
    // This fixture's host goes on with its own routines.
    runner.StartRoutine(EveryFrame(trace, "here"));
    Step(1);
    // Frame 1, although the other host has stepped twice: each host counts its own frames.
    EXPECT_EQ(trace.back(), "here@1:Routines");
}

TEST_F(Lifetime, RoutinesOnAKeptObjectSurviveASceneSwitch) {
    Object::DontDestroyOnLoad(&runnerObject);
    auto& inScene = SceneObject::Create("InScene").AddComponent<RoutineRunner>();
    auto kept = runner.StartRoutine(EveryFrame(trace, "kept"));
    auto dropped = inScene.StartRoutine(EveryFrame(trace, "dropped"));
    Scenes::LoadScene("empty");
    // No Step has run since the load, so the switch itself must have stopped the routine.
    EXPECT_FALSE(IsRunning(dropped));
    Step(2);
    EXPECT_TRUE(IsRunning(kept));
    EXPECT_EQ(trace.back(), "kept@2:Routines");
}

// --- deactivation ---

struct DeactivationCase {
    const char* name;
    // A plain function pointer, so the cases can use only lambdas without captures; what they act
    // on comes in as arguments.
    void (*act)(SceneObject& parent, SceneObject& owner, Behaviour& behaviour);
};

// googletest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const DeactivationCase& c, std::ostream* os) { *os << c.name; }

class StopOnDeactivation : public Lifetime, public ::testing::WithParamInterface<DeactivationCase> {};

TEST_P(StopOnDeactivation, StopsARoutineStartedWithTheOption) {
    SceneObject& owner = SceneObject::Create("Owner");
    // Makes the owner a child, so that the case which deactivates the parent reaches it through
    // the hierarchy.
    owner.SetParent(&runnerObject);
    auto& behaviour = owner.AddComponent<RoutineRunner>();
    // Both routines have the same owner, so the lifetime option alone decides which of them stops.
    auto bound = behaviour.StartRoutine(EveryFrame(trace, "bound"), RoutineLifetime::UntilDeactivated);
    auto unbound = behaviour.StartRoutine(EveryFrame(trace, "unbound"));
    Step(1);
    GetParam().act(runnerObject, owner, behaviour);
    trace.clear();
    Step(2);
    EXPECT_FALSE(IsRunning(bound));
    EXPECT_TRUE(IsRunning(unbound));
    // Routines without the option go on, also while the owner is inactive.
    EXPECT_EQ(trace, (Trace{"unbound@2:Routines", "unbound@3:Routines"}));
}

// The last argument turns each case's name into part of the test's name, so the names must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Deactivation, StopOnDeactivation,
    ::testing::Values(
        DeactivationCase{"OwnerInactive", [](SceneObject&, SceneObject& owner, Behaviour&) { owner.SetActive(false); }},
        DeactivationCase{"ParentInactive",
                         [](SceneObject& parent, SceneObject&, Behaviour&) { parent.SetActive(false); }},
        DeactivationCase{"BehaviourDisabled",
                         [](SceneObject&, SceneObject&, Behaviour& behaviour) { behaviour.SetEnabled(false); }},
        DeactivationCase{"OffAndOnBetweenTwoPasses",
                         [](SceneObject&, SceneObject& owner, Behaviour&) {
                             owner.SetActive(false);
                             // The owner is active again before the next pass. A check made only
                             // during passes would miss the change, so the deactivation itself has
                             // to end the bound routine.
                             owner.SetActive(true);
                         }}),
    [](const ::testing::TestParamInfo<DeactivationCase>& info) { return std::string(info.param.name); });

TEST_F(Lifetime, StartsThatCannotRunAreRefusedWithAWarning) {
    runnerObject.SetActive(false);
    auto refused = runner.StartRoutine(EveryFrame(trace, "refused"), RoutineLifetime::UntilDeactivated);
    // An inactive owner does not prevent a start without the option; this routine runs to its
    // first suspension at once.
    auto accepted = runner.StartRoutine(EveryFrame(trace, "accepted"));
    // Active again, so the next refusal can only come from the pending destruction.
    runnerObject.SetActive(true);
    // Destruction is deferred, so `runner` can still be called on the next line, but it accepts no
    // new routines.
    Object::Destroy(&runnerObject);
    auto dying = runner.StartRoutine(EveryFrame(trace, "dying"));

    // A refused start returns an empty handle and never runs the body, so the trace holds only the
    // accepted routine's mark.
    EXPECT_TRUE(refused.IsEmpty());
    EXPECT_TRUE(dying.IsEmpty());
    EXPECT_FALSE(accepted.IsEmpty());
    EXPECT_EQ(trace, (Trace{"accepted@0:outside"}));
    auto warnings = LogsOfType(LogType::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].context, "Runner");
    EXPECT_EQ(warnings[0].message, "Routine not started: its owner is not active and enabled");
    EXPECT_EQ(warnings[1].message, "Routine not started: its owner is being destroyed");
}

// --- failures ---

Routine ThrowsOnFrame(Trace& trace, int frame) {
    for (;;) {
        // Tested before the mark, so the frame that throws leaves no entry in the trace.
        if (Time::frameCount() == frame) throw std::runtime_error("broken at " + std::to_string(frame));
        Mark(trace, "thrower");
        co_await NextFrame();
    }
}

TEST_F(Lifetime, AnExceptionEndsOnlyItsRoutineAndIsLoggedWithTheOwner) {
    auto thrower = runner.StartRoutine(ThrowsOnFrame(trace, 1));
    // Throws during its first step, inside StartRoutine. The exception is logged and does not
    // reach the caller, and it comes first in the log although this routine was started second.
    auto atOnce = runner.StartRoutine(ThrowsOnFrame(trace, 0));
    auto& other = SceneObject::Create("Bystander").AddComponent<RoutineRunner>();
    auto bystander = other.StartRoutine(EveryFrame(trace, "bystander"));
    Step(2);
    EXPECT_FALSE(IsRunning(thrower));
    EXPECT_FALSE(IsRunning(atOnce));
    // Another routine in the same passes is untouched and leaves its mark in both frames.
    EXPECT_TRUE(IsRunning(bystander));
    EXPECT_EQ(trace, (Trace{"thrower@0:outside", "bystander@0:outside", "bystander@1:Routines",
                            "bystander@2:Routines"}));
    auto errors = LogsOfType(LogType::Exception);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].context, "Runner");
    EXPECT_EQ(errors[0].message, "broken at 0");
    EXPECT_EQ(errors[1].context, "Runner");
    EXPECT_EQ(errors[1].message, "broken at 1");
}

// The exception comes from the wait and is raised inside the routine's first step.
Routine ThrowsNaN() { co_await WaitForSeconds(std::nan("")); }

TEST_F(Lifetime, ANaNWaitIsAnErrorInsideTheRoutine) {
    auto handle = runner.StartRoutine(ThrowsNaN());
    // The routine has already ended when StartRoutine returns, so no Step is needed to see the
    // error.
    EXPECT_FALSE(IsRunning(handle));
    ASSERT_EQ(logs().size(), 1u);
    EXPECT_EQ(logs()[0].message, "a routine cannot wait NaN seconds");
}

}  // namespace
