// The goal highlight: when sweeps come (3 s of unpaused play, then every
// period), the left-to-right order 0.1 s apart, what breaks a sweep off, and
// the goal sounds the goal manager asks for.

#include "app/async/AsyncManager.h"
#include "app/pause/GamePauseManager.h"
#include "tests/support/AudioRig.h"
#include "tests/support/FakeAudioLoader.h"
#include "level/interactables/providers/IPlayerNotifyController.h"
#include "level/tasks/goals/GoalCount.h"
#include "level/tasks/goals/GoalEvent.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/goals/GoalTask.h"
#include "level/tasks/highlight/GoalAudioHandler.h"
#include "level/tasks/highlight/GoalHighlightHandler.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManagerInstaller.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/log/Debug.h"
#include "tests/level/tasks/support/TaskDoubles.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tasks_test {
namespace {

using platform::engine::SceneObject;

// One recorded flash. The time is the engine's clock read as a double, so gaps between two entries
// can be checked to 1e-6.
struct Flash {
    std::string name;
    double time;
};

// One component plays the task target, the goal target and the notify controller, so the object a
// goal names is also the one that records being flashed. The other notifications are ignored.
class HighlightTarget final : public FakeTarget, public level::IGoalTarget, public level::IPlayerNotifyController {
public:
    // Must point at a live list before a sweep reaches the object: NotifyHighlightGoal writes
    // through it without a check. Target() sets it right after adding the component.
    std::vector<Flash>* log = nullptr;
    bool fails = false;

    SceneObject* GetGameObject() override { return &gameObject(); }
    bool IsCountGoals() override { return true; }
    std::string GetGoalTag() override { return gameObject().name(); }
    void NotifyStartTask() override {}
    void NotifyPathBlocked() override {}
    void NotifyCanProvideResources(bool) override {}
    void NotifyFailedTask(level::ETaskFailedReason) override {}
    // The throw comes before the push, so a failing target leaves no entry in the log and a
    // missing name means that the flash did not complete.
    void NotifyHighlightGoal() override {
        if (fails) throw std::runtime_error("no flash for " + gameObject().name());
        log->push_back({gameObject().name(), platform::engine::Time::timeAsDouble()});
    }
    void NotifyHighlightEntity() override {}
    const level::HighlightSettings* GetHighlightSettings() override { return nullptr; }
};

// An open goal naming fixed targets; it reports progress on request.
class TargetsGoal final : public level::IGoal {
public:
    explicit TargetsGoal(std::vector<level::IGoalTarget*> targets) : _targets(std::move(targets)) {}
    int GetTotalCount() override { return 2; }
    // Counts what is left rather than what is done: 1 while open, 0 once complete, in step with
    // IsComplete.
    int GetCurrentCount() override { return complete ? 0 : 1; }
    bool IsComplete() override { return complete; }
    bool IsCompleteTarget(level::IGoalTarget*) override { return false; }
    bool HasTarget(level::IGoalTarget*) override { return false; }
    // Refuses the removal and leaves the list alone, so the goal names the same targets for its
    // whole life, even after a signal says that one was destroyed.
    bool RemoveTarget(SceneObject*) override { return false; }
    // Gives the same list as GetGoalTargets, so all the targets pass as alive. The pointers are
    // not owned; the objects belong to the scene.
    std::vector<level::IGoalTarget*> GetAliveGoalTargets() override { return _targets; }
    std::vector<level::IGoalTarget*> GetGoalTargets() override { return _targets; }
    std::string GetGoalIcon() override { return {}; }
    std::string GetId() override { return "goal"; }
    level::EGoalMultiplier GetGoalMultiplier() override { return level::EGoalMultiplier::Small; }
    bool IsHidden() override { return false; }
    void Visible(bool) override {}
    // Switched by hand; the goal does not work it out from its targets or counts.
    bool complete = false;

private:
    std::vector<level::IGoalTarget*> _targets;
};

// Twenty ticks a second: the 3 s wait is 60 ticks and the 0.1 s between two flashes is two ticks.
constexpr float kDt = 0.05f;

// Announces the end of a task on the given target. Only target and status vary; the task needs no
// resources and takes no time. The status is set before Fire so that the signal carries the final
// one.
void FireRemoved(platform::signals::SignalBus& bus, level::ITaskTarget& target, level::ETaskStatus status) {
    auto task = std::make_shared<level::Task>(target, level::ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false,
                                              level::ETaskType::Sync);
    task->SetStatus(status);
    bus.Fire(level::TaskRemovedSignal{task});
}

class GoalHighlightTest : public test_support::HostFixture {
protected:
    // The goal manager, the audio handler and the highlight handler are the real ones, joined by
    // one bus. All signals and bindings must be in place before Build, which closes the list.
    GoalHighlightTest() {
        runner = &SceneObject::Create("AsyncManager").AddComponent<app::AsyncManager>();
        auto& c = container;
        c.DeclareSignal<level::ResourceChangedSignal>();
        c.DeclareSignal<level::LevelSettingsInitializedSignal>();
        c.DeclareSignal<level::GoalProgressUpdatedPtr>();
        c.DeclareSignal<level::GoalCreatedSignal>();
        c.DeclareSignal<level::GoalCompleteSignal>();
        c.DeclareSignal<level::AllGoalsCompletedSignal>();
        c.DeclareSignal<level::HighlightGoalsSignal>();
        c.DeclareSignal<level::WorkerMovingToHomeSignal>();
        c.DeclareSignal<level::WorkerMovedToHomeSignal>();
        c.DeclareSignal<level::GoalEventSignalPtr>();
        c.DeclareSignal<level::InteractableDestroyedSignal>();
        c.DeclareSignal<level::TaskRemovedSignal>();
        c.DeclareSignal<app::GamePauseChangedSignal>();
        c.Bind<app::AsyncManager>().FromInstance(*runner);
        c.Bind<app::GamePauseManager>().AsSingle();
        c.Bind<fx::AudioManager>().FromInstance(audio.Manager());
        c.Bind<fx::IAudioLoader>().FromInstance(loader);
        c.Bind<level::LevelSettingsManager>().AsSingle();
        c.Install<level::ResourceManagerInstaller>();
        c.BindFactory<level::GoalTaskFactory>().To<level::GoalTask>();
        c.BindFactory<level::GoalEventFactory>().To<level::GoalEvent>();
        c.BindFactory<level::GoalCountFactory>().To<level::GoalCount>();
        c.BindInterfacesAndSelfTo<level::GoalAudioHandler>().AsSingle().NonLazy();
        c.BindInterfacesAndSelfTo<level::GoalManager>().AsSingle().NonLazy();
        // The sweep period, 25 s, is bound under an id and for the highlight handler alone, so no
        // other class that takes a float receives it.
        c.Bind<float>().WithId("GoalsHighlightTime").FromInstance(25.0f).WhenInjectedInto<level::GoalHighlightHandler>();
        c.BindInterfacesAndSelfTo<level::GoalHighlightHandler>().AsSingle().NonLazy();
        c.Build();
    }
    // Disposed while the highlighted objects live, before the scene goes.
    void TearDown() override {
        container.Dispose();
        HostFixture::TearDown();
    }

    // The name becomes the goal tag and the name in the log; x gives the object its place in the
    // left-to-right order, with y and z kept at 0.
    HighlightTarget& Target(const char* name, float x) {
        auto& object = SceneObject::Create(name);
        object.transform().SetPosition({x, 0.0f, 0.0f});
        auto& target = object.AddComponent<HighlightTarget>();
        target.log = &flashes;
        return target;
    }
    // Registers a goal and hands back a reference for later changes. The reference is taken before
    // the move, since the unique_ptr is empty afterwards; from then on the goal manager owns the
    // goal.
    TargetsGoal& Goal(std::vector<level::IGoalTarget*> targets) {
        auto goal = std::make_unique<TargetsGoal>(std::move(targets));
        TargetsGoal& raw = *goal;
        Goals().RegisterGoal(std::move(goal));
        return raw;
    }
    level::GoalManager& Goals() { return container.Resolve<level::GoalManager>(); }
    level::GoalHighlightHandler& Highlight() { return container.Resolve<level::GoalHighlightHandler>(); }
    void Pause(bool paused) { container.Resolve<app::GamePauseManager>().SetGamePaused(paused); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Flash& flash : flashes) names.push_back(flash.name);
        return names;
    }

    app::AsyncManager* runner = nullptr;
    test_support::AudioRig audio;
    test_support::FakeAudioLoader loader;
    // Declared after the audio rig and the loader, which it holds by instance, so it is destroyed
    // before them.
    platform::di::DiContainer container;
    std::vector<Flash> flashes;
};

// The targets are created and registered in the order 5, -2, 3, so the expected order can come
// from neither; it has to come from the positions.
TEST_F(GoalHighlightTest, FirstSweepAfterThreeSecondsFlashesLeftToRight) {
    auto& right = Target("x5", 5.0f);
    auto& left = Target("x-2", -2.0f);
    auto& middle = Target("x3", 3.0f);
    Goal({&right, &left, &middle});

    // 58 ticks, two short of the 3 s.
    StepSeconds(2.9f, kDt);
    EXPECT_TRUE(flashes.empty());
    // Brings the clock to 3.9 s, room enough for a start just after 3 s and two more flashes 0.1 s
    // apart.
    StepSeconds(1.0f, kDt);
    ASSERT_EQ(Names(), (std::vector<std::string>{"x-2", "x3", "x5"}));
    // The tick that finds 3 s counted starts it.
    EXPECT_GT(flashes[0].time, 3.0);
    EXPECT_LT(flashes[0].time, 3.0 + 3 * kDt);
    EXPECT_NEAR(flashes[1].time - flashes[0].time, 0.1, 1e-6);
    EXPECT_NEAR(flashes[2].time - flashes[1].time, 0.1, 1e-6);

    // The next sweep comes a full period after this one began.
    flashes.clear();
    // The clock ends at 3.9 + 24 = 27.9 s, just before 3 + 25 = 28 s. The half second after it
    // reaches 28.4 s and takes in the start of the second sweep.
    StepSeconds(24.0f, kDt);
    EXPECT_TRUE(flashes.empty());
    StepSeconds(0.5f, kDt);
    ASSERT_FALSE(flashes.empty());
    EXPECT_EQ(Names().front(), "x-2");
}

TEST_F(GoalHighlightTest, PauseNeitherCountsNorSweeps) {
    auto& only = Target("only", 0.0f);
    Goal({&only});
    StepSeconds(2.0f, kDt);
    Pause(true);
    StepSeconds(60.0f, kDt);
    EXPECT_TRUE(flashes.empty());
    Pause(false);
    StepSeconds(0.9f, kDt);
    EXPECT_TRUE(flashes.empty());
    StepSeconds(0.2f, kDt);
    EXPECT_EQ(Names(), (std::vector<std::string>{"only"}));
}

TEST_F(GoalHighlightTest, ProgressOnAGoalTargetBreaksTheSweepOff) {
    struct Case {
        const char* name;
        bool breaks;
        // A plain function pointer, so the lambdas below may capture nothing; bus and targets
        // reach them as arguments.
        void (*fire)(platform::signals::SignalBus&, HighlightTarget& goalTarget, HighlightTarget& other);
    };
    const std::vector<Case> cases{
        {"finished task", true,
         [](auto& bus, auto& target, auto&) { FireRemoved(bus, target, level::ETaskStatus::Finished); }},
        {"done task", true, [](auto& bus, auto& target, auto&) { FireRemoved(bus, target, level::ETaskStatus::Done); }},
        {"cancelled task", false,
         [](auto& bus, auto& target, auto&) { FireRemoved(bus, target, level::ETaskStatus::Cancelled); }},
        {"goal event on the target", true,
         [](auto& bus, auto& target, auto&) {
             // Sent as a shared pointer because the bus was given GoalEventSignalPtr as the
             // signal's type; the other signals fired in this table are sent by value.
             bus.Fire(std::make_shared<level::GoalEventSignal>(level::GoalEventSignal{"ev", &target, true}));
         }},
        {"target destroyed", true,
         [](auto& bus, auto& target, auto&) { bus.Fire(level::InteractableDestroyedSignal{&target}); }},
        {"another object's task", false,
         [](auto& bus, auto&, auto& other) { FireRemoved(bus, other, level::ETaskStatus::Finished); }},
    };
    auto& a = Target("a", 1.0f);
    auto& b = Target("b", 2.0f);
    auto& c = Target("c", 3.0f);
    // Leftmost of all but not named by the goal, so it never flashes, and a finished task on it
    // must leave the sweep running.
    auto& stranger = Target("stranger", 0.0f);
    Goal({&a, &b, &c});
    StepSeconds(25.0f, kDt);  // past the first sweep
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        flashes.clear();
        // Run up to the next sweep's first flash.
        while (flashes.empty()) Step(1, kDt);
        // The signal has to arrive in mid-sweep, after a has flashed and before b. With no sweep
        // running, the cases would show nothing about breaking one off.
        ASSERT_TRUE(Highlight().IsHighlighting());
        test.fire(container.Bus(), b, stranger);
        StepSeconds(1.0f, kDt);
        // A broken sweep keeps the one flash of a; an unbroken one goes on to b and c within 0.2
        // s, well inside the second just played.
        EXPECT_EQ(flashes.size(), test.breaks ? 1u : 3u);
        // With the second above this makes 21 s, short of the 25 s period. The loop at the top of
        // the next case waits out the rest, however long it is.
        StepSeconds(20.0f, kDt);
    }
}

TEST_F(GoalHighlightTest, AFailingFlashIsLoggedAndTheSweepGoesOn) {
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    auto& broken = Target("broken", 1.0f);
    broken.fails = true;
    auto& fine = Target("fine", 2.0f);
    Goal({&broken, &fine});
    // The first sweep starts just after 3 s, and 3.5 s leaves time for the second target, 0.1 s
    // behind the failing one.
    StepSeconds(3.5f, kDt);
    EXPECT_EQ(Names(), (std::vector<std::string>{"fine"}));
    std::vector<std::string> lines;
    for (const auto& entry : log->entries) {
        // Other classes may log during these seconds, so only the handler's own lines are
        // compared.
        if (entry.message.find("GoalHighlightHandler") != std::string::npos) lines.push_back(entry.message);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"[Debug] [GoalHighlightHandler] no flash for broken"}));
}

// The path runs from the progress signal through the goal manager to the audio handler. An open
// goal gives the update sound, a complete one the completion sound and not both, as the list holds
// exactly two clips. No targets are needed.
TEST_F(GoalHighlightTest, GoalManagerPlaysTheGoalSounds) {
    auto& goal = Goal({});
    container.Bus().Fire(std::make_shared<level::GoalProgressUpdated>(level::GoalProgressUpdated{&goal}));
    // Set before the second signal, which carries only a pointer to the goal; the goal itself has
    // to say that it is complete.
    goal.complete = true;
    container.Bus().Fire(std::make_shared<level::GoalProgressUpdated>(level::GoalProgressUpdated{&goal}));
    std::vector<std::string> clips;
    for (const auto& sound : audio.Playing()) clips.push_back(sound.Clip);
    EXPECT_EQ(clips, (std::vector<std::string>{"Goal/Updated", "Goal/Completed"}));
}

class GoalAudioHandlerTest : public test_support::HostFixture {};

TEST_F(GoalAudioHandlerTest, ClipsStillLoadingPlayNothing) {
    test_support::AudioRig audio;
    test_support::FakeAudioLoader loader;
    // Set before the handler is built, so that no clip can be ready when GoalUpdated is called.
    loader.HoldCallbacks = true;
    level::GoalAudioHandler handler(&audio.Manager(), &loader);
    handler.Initialize();
    handler.GoalUpdated();
    EXPECT_EQ(audio.PlayCount(), 0);
    loader.Release();
    handler.GoalCompleted();
    // A count of one also shows that the early update was dropped and not kept for later: a kept
    // one would have played after Release and made two.
    ASSERT_EQ(audio.PlayCount(), 1);
    EXPECT_EQ(audio.Playing()[0].Clip, "Goal/Completed");
}

}  // namespace
}  // namespace tasks_test
