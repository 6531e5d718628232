// Goal definitions with their faulty lines, the counting of the three live
// goal kinds, the menu's display-only kinds, the goal manager's completion
// reports and a level whose goals cannot be read.

#include "app/states/LevelLoadFailedSignal.h"
#include "level/tasks/entities/MapEntity.h"
#include "level/tasks/goals/GoalDefinitionReader.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/goals/GoalManagerInstaller.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/resources/ResourceManagerInstaller.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/tasks/timer/TimerSignals.h"
#include "meta/economy/BonusAppliedSignal.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/log/Debug.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"
#include "level/workers/worker/EWorkerType.h"
#include "tests/support/StubTaskTarget.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace tasks_test {
namespace {

using level::EGoalMultiplier;
using level::EResourceType;
using level::GoalDefinition;

// The smallest goal target: a component that is found by its tag and always hands out its scene
// object. Tests switch countGoals to see a target refuse to be dropped.
class TagTarget : public level::MapEntity, public level::IGoalTarget {
public:
    platform::engine::SceneObject* GetGameObject() override { return &gameObject(); }
    bool IsCountGoals() override { return countGoals; }
    std::string GetGoalTag() override { return GoalTag; }
    // While this is false, RemoveTargetFromGoals returns false for the target and leaves the goals
    // as they are.
    bool countGoals = true;
};

// A goal target that is also worked: as the interactable does, it has no
// scene object any more once it is being destroyed.
class WorkedTarget : public TagTarget, public test_support::StubTaskTarget {
public:
    platform::engine::SceneObject* GetGameObject() override { return IsBeingDestroyed() ? nullptr : &gameObject(); }
};

// Messages of type Error in the order they were logged. Warnings and plain messages are left out,
// so tests can compare sizes without regard to them.
std::vector<std::string> Errors(const test_support::LogRecorder& log) {
    std::vector<std::string> errors;
    for (const auto& e : log.entries) {
        if (e.type == platform::log::LogType::Error) errors.push_back(e.message);
    }
    return errors;
}

// Every definition that cannot make its goal is named by its line and
// skipped; the definitions after it are still read.
TEST(GoalDefinitionReaderTest, BadLinesAreNamedAndSkippedAndTheRestIsRead) {
    // The handler sends log output to the recorder for as long as scope lives, so the errors can
    // be counted at the end.
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    // Twelve definitions, numbered from 1 in the messages. Numbers 2, 3, 4, 5, 7, 9 and 12 are
    // faulty, so the five goals read are 1, 6, 8, 10 and 11, in that order.
    const std::vector<std::string> definitions = {
        "type=count\nresource=wood\ncount=25\nicon=\"wood_icon\"",
        "type=Count\nresource=Wood\ncount=1",                 // the type word is exact
        "type=count\nresource = wod\ncount=3",                 // no such resource
        "type=task\nmultiplier=huge\nguids=A",                // no such multiplier
        "type=event\nevent=Gate",                             // an event goal without count
        "; a comment\ntype=event\nevent=Bridge, Gate\ncount=3\nhidden=true\nmultiplier=big",
        "type=count\nresource=Food\ncount=many",              // no number
        "type=task\nguids=A,B,A\ntype=task",
        "hidden=true",                                        // no type
        "type=task\nguids=C",
        "type=count\nresource=Food",                          // no count: the map's fallback
        "type=count\nresource=wood\ncount=2000000",           // beyond the range
    };
    std::vector<std::string> faults;
    // 12 is the level's number for log messages. It equals the number of definitions by chance.
    const auto goals = level::GoalDefinitionReader::Read(definitions, 12, &faults);

    // ASSERT and not EXPECT, because the lines below index up to goals[4].
    ASSERT_EQ(goals.size(), 5u);
    EXPECT_EQ(goals[0].Kind, GoalDefinition::EKind::Count);
    EXPECT_EQ(goals[0].Resource, EResourceType::Wood);
    EXPECT_EQ(goals[0].Count, 25);
    EXPECT_EQ(goals[0].Icon, "wood_icon");
    // The definition names no multiplier, so this is the default.
    EXPECT_EQ(goals[0].Multiplier, EGoalMultiplier::Small);
    EXPECT_EQ(goals[0].TargetTags, (std::vector<std::string>{""}));

    EXPECT_EQ(goals[1].Kind, GoalDefinition::EKind::Event);
    // The event's name is kept as written, comma included, and the same text is split at the comma
    // and trimmed to give the target tags. Signals must carry the whole name to count.
    EXPECT_EQ(goals[1].Event, "Bridge, Gate");
    EXPECT_EQ(goals[1].TargetTags, (std::vector<std::string>{"Bridge", "Gate"}));
    EXPECT_EQ(goals[1].Count, 3);
    EXPECT_TRUE(goals[1].Hidden);
    EXPECT_EQ(goals[1].Multiplier, EGoalMultiplier::Big);

    EXPECT_EQ(goals[2].Kind, GoalDefinition::EKind::Task);
    // A tag named twice is kept twice, as each entry counts on its own. The repeated type line of
    // this definition is no fault.
    EXPECT_EQ(goals[2].TargetTags, (std::vector<std::string>{"A", "B", "A"}));
    EXPECT_EQ(goals[3].TargetTags, (std::vector<std::string>{"C"}));
    EXPECT_EQ(goals[4].Resource, EResourceType::Food);
    // A count goal without a count is kept with an empty optional, while an event goal without one
    // is a fault. The reader logs this case as an error instead of listing it.
    EXPECT_FALSE(goals[4].Count.has_value());

    // A fault with one bad line quotes that line as it was written, blanks included. If something
    // is missing, the whole definition is quoted with its lines joined by "; ", as for goal 5.
    EXPECT_EQ(faults, (std::vector<std::string>{
                          "goal 2 \"type=Count\": no such goal type (event, count or task)",
                          "goal 3 \"resource = wod\": no such resource",
                          "goal 4 \"multiplier=huge\": no such multiplier",
                          "goal 5 \"type=event; event=Gate\": an event goal needs a count",
                          "goal 7 \"count=many\": the count is no whole number",
                          "goal 9 \"hidden=true\": it has no type line",
                          "goal 12 \"count=2000000\": a count is 0 to 1000000",
                      }));
    // The faults are the caller's to report; only the fallback speaks here.
    EXPECT_EQ(Errors(*log).size(), 1u);
    // The one error logged so far belongs to goal 11, the count goal without a count.
    EXPECT_NE(Errors(*log)[0].find(level::GoalDefinitionReader::kCountParseError), std::string::npos);

    // Without a list to take them, each fault is logged naming the level.
    level::GoalDefinitionReader::Read({"hidden=true"}, 12);
    // The recorder still holds the error of the first read, so this one is the second, at index 1.
    ASSERT_EQ(Errors(*log).size(), 2u);
    EXPECT_NE(Errors(*log)[1].find("Level 12, goal 1 \"hidden=true\": it has no type line"), std::string::npos)
        << Errors(*log)[1];
}

// The level's goal bindings without the win sequence (no game manager,
// timer or workers here).
class GoalsOnlyInstaller final : public level::GoalManagerInstaller {
public:
    // Default settings are enough, since no test here uses the developer win.
    GoalsOnlyInstaller() : GoalManagerInstaller(level::GoalManagerInstallerSettings{}) {}

protected:
    void BindWinSequence() override {}
};

// Runs the real settings, resource and goal managers in one container and counts the signals they
// send. A test creates its targets, calls Start once with the definitions, then drives the goals
// by stock changes, events, bonuses or tasks.
class GoalManagerTest : public test_support::HostFixture {
protected:
    // The flag chooses between live and display-only goals. It is a constructor argument because
    // the bindings have to be made before Start builds the container.
    explicit GoalManagerTest(bool menu = false) {
        container.DeclareSignal<level::ResourceChangedSignal>();
        container.DeclareSignal<level::LevelSettingsInitializedSignal>();
        container.DeclareSignal<meta::AchievementEventSignal>();
        container.DeclareSignal<meta::BonusAppliedSignal>();
        container.DeclareSignal<level::TaskStatusChangedSignal>();
        container.DeclareSignal<level::GoalProgressUpdatedPtr>();
        container.DeclareSignal<level::GoalCreatedSignal>();
        container.DeclareSignal<level::GoalCompleteSignal>();
        container.DeclareSignal<level::AllGoalsCompletedSignal>();
        container.DeclareSignal<level::HighlightGoalsSignal>();
        container.DeclareSignal<level::LevelTimerStopSignal>();
        container.DeclareSignal<app::LevelLoadFailedSignal>();
        container.Bind<level::LevelSettingsManager>().AsSingle();
        container.Install<level::ResourceManagerInstaller>();
        if (menu) {
            container.Install<level::MenuGoalManagerInstaller>();
        } else {
            container.Install<GoalsOnlyInstaller>();
        }
    }
    // Disposed while the tokens, counters and lists of this class still exist, so a signal sent
    // during disposal would still find its handlers' data intact.
    ~GoalManagerTest() override { container.Dispose(); }

    // Creates a scene object with a target whose tag equals the object's name. The tests call it
    // before Start, so the targets exist when the goals are built.
    TagTarget& Target(const std::string& tag) {
        auto& object = platform::engine::SceneObject::Create(tag);
        auto& target = object.AddComponent<TagTarget>();
        target.GoalTag = tag;
        return target;
    }
    // The order is needed: settings first, then the subscriptions, then Build. The goals are
    // created during Build, and their creation signals and faults would be missed by a later
    // subscription.
    void Start(std::vector<std::string> definitions) {
        level::LevelSettings settings;
        settings.GoalDefinitions = std::move(definitions);
        // The manager is resolved and filled before Build, so the record is already there when the
        // goal manager starts.
        container.Resolve<level::LevelSettingsManager>().SetLevelSettings(settings);
        created = container.Bus().Subscribe<level::GoalCreatedSignal>([this] { ++createdCount; });
        completed = container.Bus().Subscribe<level::GoalCompleteSignal>(
            [this](const level::GoalCompleteSignal& s) { completions.push_back(s.Goal); });
        all = container.Bus().Subscribe<level::AllGoalsCompletedSignal>([this] { ++allCompleted; });
        progress = container.Bus().Subscribe<level::GoalProgressUpdatedPtr>([this] { ++progressReports; });
        // Having a listener changes the behaviour: a fault that is heard here is not written to
        // the log. A test of the log must therefore do without Start.
        failed = container.Bus().Subscribe<app::LevelLoadFailedSignal>(
            [this](const app::LevelLoadFailedSignal& s) { failures.push_back(s.Reason); });
        // When this returns, the goals exist and createdCount and failures have their values.
        container.Build();
    }
    level::GoalManager& Goals() { return container.Resolve<level::GoalManager>(); }
    level::ResourceManager& Stock() { return container.Resolve<level::ResourceManager>(); }
    // The defaults are an event that reveals hidden goals and names no target. With a target
    // given, that target is also taken from the goal's living ones.
    void Event(const std::string& name, bool unhide = true, level::IGoalTarget* target = nullptr) {
        container.Bus().Fire(std::make_shared<level::GoalEventSignal>(level::GoalEventSignal{name, target, unhide}));
    }

    platform::di::DiContainer container;
    // Kept as members so the subscriptions outlast Start and hold for the rest of the test.
    platform::signals::SubscriptionToken created, completed, all, progress, failed;
    int createdCount = 0;
    int progressReports = 0;
    std::vector<std::string> failures;
    // Goals in the order they completed, compared by address. The pointers are not owned.
    std::vector<level::IGoal*> completions;
    int allCompleted = 0;
};

TEST_F(GoalManagerTest, CountGoalFollowsTheStockAndTheWinIsAnnouncedOnce) {
    Start({"type=count\nresource=wood\ncount=25"});
    level::IGoal* goal = Goals().GetAllGoals().at(0);
    // The current count is what is still missing, not what has been collected, so it begins at 25
    // and falls to 0.
    EXPECT_EQ(goal->GetCurrentCount(), 25);  // the stock is read at the first change only

    // 25 - 10 = 15 are missing; the next 15 complete the goal and, as it is the only one, the
    // level.
    Stock().Push({{10, EResourceType::Wood}});
    EXPECT_EQ(goal->GetCurrentCount(), 15);
    Stock().Push({{15, EResourceType::Wood}});
    EXPECT_TRUE(goal->IsComplete());
    EXPECT_EQ(allCompleted, 1);
    // The stock falls from 25 to 20, so 5 are missing again: a count goal follows the stock down
    // as well as up.
    Stock().Pop({{5, EResourceType::Wood}});
    EXPECT_EQ(goal->GetCurrentCount(), 5);
    // Completing again after a dip reports nothing more: the win starts once.
    Stock().Push({{5, EResourceType::Wood}});
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_EQ(allCompleted, 1);
}

// A stock far below 0 leaves the goal far from complete, not wrapped into done.
TEST_F(GoalManagerTest, ACountGoalUnderADeepDebtStaysOpen) {
    Start({"type=count\nresource=wood\ncount=25"});
    level::IGoal* goal = Goals().GetAllGoals().at(0);
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // Both entries together ask for 4294967294 wood. What is missing would then no longer fit into
    // 32 bits, so the count has to stop at the largest value; wrapped to a negative number it
    // would look complete.
    Stock().Pop({{kMax, EResourceType::Wood}, {kMax, EResourceType::Wood}});
    EXPECT_EQ(goal->GetCurrentCount(), kMax);
    EXPECT_FALSE(goal->IsComplete());
    EXPECT_EQ(allCompleted, 0);
}

TEST_F(GoalManagerTest, EventGoalCountsItsExactNameAndIsRevealedByTheSignal) {
    auto& bridge = Target("Bridge");
    auto& gate = Target("Gate");
    Target("Other");
    // The second goal is there to keep the level open, so that completing the event goal can be
    // told apart from winning.
    Start({"type=event\nevent=Bridge, Gate\ncount=3\nhidden=true", "type=count\nresource=Food\ncount=1"});
    level::IGoal* goal = Goals().GetAllGoals().at(0);
    EXPECT_EQ(goal->GetId(), "Bridge, Gate");
    // Targets come in the order of the tags, and the one tagged Other is not picked up.
    EXPECT_EQ(goal->GetGoalTargets(), (level::GoalTargets{&bridge, &gate}));

    Event("Bridge");  // not the goal's name
    // Counts from 3 to 2 and uses up the bridge, but with unhide false the goal stays hidden.
    Event("Bridge, Gate", false, &bridge);
    EXPECT_TRUE(goal->IsHidden());
    EXPECT_EQ(goal->GetCurrentCount(), 2);
    EXPECT_EQ(goal->GetAliveGoalTargets(), (level::GoalTargets{&gate}));
    // From 2 to 1, and this time the goal is revealed. No target is named, so none is dropped.
    Event("Bridge, Gate");
    EXPECT_FALSE(goal->IsHidden());
    Event("Bridge, Gate");
    // One event more than needed: the count stays at 0 and the completion is not reported a second
    // time.
    Event("Bridge, Gate");
    EXPECT_EQ(goal->GetCurrentCount(), 0);
    EXPECT_EQ(completions, (std::vector<level::IGoal*>{goal}));
    EXPECT_EQ(allCompleted, 0);  // the count goal is still open
    // The last open goal completes, and only now is the win announced.
    Stock().Push({{1, EResourceType::Food}});
    EXPECT_EQ(allCompleted, 1);
}

TEST_F(GoalManagerTest, TaskGoalDropsEveryEntryOfAHitTarget) {
    auto& a = Target("A");
    auto& b = Target("B");
    Start({"type=task\nguids=A,B,A\nhidden=true"});
    level::IGoal* goal = Goals().GetAllGoals().at(0);
    // Entries are counted, not different targets: A, B and A make 3.
    EXPECT_EQ(goal->GetTotalCount(), 3);

    container.Bus().Fire(meta::BonusAppliedSignal{core::BonusType::Acceleration, &a.gameObject()});
    EXPECT_EQ(goal->GetCurrentCount(), 3);  // not a bonus that hits
    // The hammer hits A, and both of its entries go at once, so 3 becomes 1. The hit also reveals
    // the hidden goal.
    container.Bus().Fire(meta::BonusAppliedSignal{core::BonusType::MultifunctionalHammer, &a.gameObject()});
    EXPECT_EQ(goal->GetCurrentCount(), 1);
    EXPECT_FALSE(goal->IsHidden());
    EXPECT_TRUE(goal->IsCompleteTarget(&a));
    EXPECT_FALSE(goal->IsCompleteTarget(&b));

    b.countGoals = false;  // may not be dropped now
    // The result tells whether a target was dropped; here it was not, and B stays in the goal.
    EXPECT_FALSE(Goals().RemoveTargetFromGoals(&b));
    b.countGoals = true;
    // This takes the last entry.
    EXPECT_TRUE(Goals().RemoveTargetFromGoals(&b));
    // RemoveTarget reports no progress; only the next report completes.
    EXPECT_EQ(allCompleted, 0);
}

TEST_F(GoalManagerTest, TaskGoalCountsTheWorkOfTargetsThatEndWithIt) {
    // Target() cannot be used here, as it adds a plain TagTarget. The return type is spelled out
    // so that the lambda returns a reference to the component and not a copy.
    const auto worked = [this](const std::string& tag) -> WorkedTarget& {
        auto& object = platform::engine::SceneObject::Create(tag);
        auto& target = object.AddComponent<WorkedTarget>();
        target.GoalTag = tag;
        return target;
    };
    auto& ending = worked("A");
    auto& gone = worked("B");
    Start({"type=task\nguids=A,B"});
    level::IGoal* goal = Goals().GetAllGoals().at(0);
    // A task without costs or duration; what matters is the target it refers to, because the goal
    // has to recognise that target when the task is done.
    const auto taskOf = [](level::ITaskTarget& target) {
        return std::make_shared<level::Task>(target, level::ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false,
                                             level::ETaskType::Sync);
    };
    // Both tasks are made while their targets still live, since each is built from a reference to
    // its target.
    const auto endingTask = taskOf(ending);
    const auto goneTask = taskOf(gone);

    // Done as the object goes: it has no scene object to compare any more.
    platform::engine::Object::Destroy(&ending.gameObject());
    // Destroy has only marked the object, so the target still exists but returns null for its
    // scene object. The goal must know it by other means, and its count goes from 2 to 1.
    container.Bus().Fire(level::TaskStatusChangedSignal{endingTask, level::ETaskStatus::Done});
    EXPECT_EQ(goal->GetCurrentCount(), 1);
    // Done after the object was freed.
    platform::engine::Object::DestroyImmediate(&gone.gameObject());
    // After this frame the references to gone must not be used any more; goneTask is the only way
    // left to name that target.
    Step();
    container.Bus().Fire(level::TaskStatusChangedSignal{goneTask, level::ETaskStatus::Done});
    EXPECT_TRUE(goal->IsComplete());
    EXPECT_EQ(allCompleted, 1);
    EXPECT_TRUE(goal->GetGoalTargets().empty()) << "the lists hand out only targets that exist";
}

TEST_F(GoalManagerTest, ASecondSettingsAnnouncementDoesNotAddTheGoalsAgain) {
    Start({"type=count\nresource=wood\ncount=2", "type=event\nevent=Gate\ncount=1"});
    EXPECT_EQ(createdCount, 2);
    // An empty record is announced after the goals were built. They are neither doubled nor
    // cleared, and no creation signal is sent.
    container.Resolve<level::LevelSettingsManager>().SetLevelSettings(level::LevelSettings{});
    EXPECT_EQ(Goals().GetAllGoals().size(), 2u);
    EXPECT_EQ(Goals().GetCurrentGoals().size(), 2u);
    EXPECT_EQ(createdCount, 2);
}

// Completion is reported goal by goal, and the win must come after the last of these reports, not
// between them.
TEST_F(GoalManagerTest, TwoGoalsCompletingOnOneChangeAnnounceTheWinAfterTheSecond) {
    Start({"type=count\nresource=wood\ncount=2", "type=count\nresource=wood\ncount=3"});
    // Stays at -1 if the handler never sees two completions, so the check for 0 also proves that
    // it ran at the right moment.
    int allWhenCompleted = -1;
    // Subscribed after the handler from Start, which therefore has already added the goal to
    // completions when this one looks at the size.
    auto watch = container.Bus().Subscribe<level::GoalCompleteSignal>([&] {
        if (completions.size() == 2) allWhenCompleted = allCompleted;
    });
    // A stock of 3 meets both the goal of 2 and the goal of 3 in a single change.
    Stock().Push({{3, EResourceType::Wood}});
    EXPECT_EQ(completions.size(), 2u);
    EXPECT_EQ(allWhenCompleted, 0);
    EXPECT_EQ(allCompleted, 1);
}

// Each unreadable definition fails the load on its own, naming the record
// and the goal line; the readable ones are built all the same.
TEST_F(GoalManagerTest, EveryUnreadableGoalFailsTheLoadNamingTheRecordAndItsLine) {
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    // The first and third definitions are faulty and the second is good, so one goal and two
    // failures are expected. Line numbers count the faulty ones too.
    Start({"type=count\nresource=gold\ncount=3", "type=event\nevent=Gate\ncount=1", "type=event\nevent=Gate"});
    EXPECT_EQ(Goals().GetAllGoals().size(), 1u);
    // No source was given with the settings, so the message names the record by its level number,
    // which is 0 in default settings.
    EXPECT_EQ(failures, (std::vector<std::string>{
                            "the record of level 0: goal 1 \"resource=gold\": no such resource",
                            "the record of level 0: goal 3 \"type=event; event=Gate\": an event goal needs a count"}));
    EXPECT_TRUE(Errors(*log).empty()) << "heard, so not logged as well";
}

TEST_F(GoalManagerTest, WithoutAnyoneToHearAFaultItIsLogged) {
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    // Start is not used because it subscribes to the failure signal, and then nothing would be
    // logged.
    level::LevelSettings settings;
    // With a source given, the message names that path, so the reader knows which record to open.
    container.Resolve<level::LevelSettingsManager>().SetLevelSettings(settings, "packs/levels/Level0Settings.json");
    container.Build();
    EXPECT_TRUE(Goals().GetAllGoals().empty());
    EXPECT_EQ(Errors(*log), (std::vector<std::string>{
                                "[Error] [GoalManager] Level 0: packs/levels/Level0Settings.json: it defines no goal; "
                                "the level cannot be played."}));
}

// The same container with the menu's installer, to show that input which moves live goals leaves
// these as they are.
class MenuGoalsTest : public GoalManagerTest {
protected:
    MenuGoalsTest() : GoalManagerTest(true) {}
};

TEST_F(MenuGoalsTest, MenuGoalsShowTheDefinitionsAndNeverCount) {
    auto& bridge = Target("Bridge");
    // One definition of each kind, all tied to a target that exists, so a goal that did listen
    // would have something to react to.
    Start({"type=count\nresource=wood\ncount=25\nguids=Bridge", "type=event\nevent=Bridge\ncount=2\nhidden=true",
           "type=task\nguids=Bridge,Bridge"});
    const auto& goals = Goals().GetAllGoals();
    ASSERT_EQ(goals.size(), 3u);
    level::IGoal* count = goals[0];
    level::IGoal* event = goals[1];
    level::IGoal* task = goals[2];
    EXPECT_EQ(count->GetTotalCount(), 25);
    // A menu count goal shows 0 beside its total of 25, yet is not complete. For event and task
    // goals the current count equals the total from the definition.
    EXPECT_EQ(count->GetCurrentCount(), 0);
    EXPECT_FALSE(count->IsComplete());
    EXPECT_EQ(event->GetId(), "Bridge");
    EXPECT_EQ(event->GetCurrentCount(), 2);
    EXPECT_EQ(task->GetTotalCount(), 2);
    // The tag is named twice and counted twice above, but the goal is not linked to the object in
    // the scene.
    EXPECT_FALSE(task->HasTarget(&bridge));

    // Stock, event and hammer are the three inputs that count for the live goals in the tests
    // above; 30 wood would be more than enough for the 25 asked for.
    Stock().Push({{30, EResourceType::Wood}});
    Event("Bridge");
    container.Bus().Fire(meta::BonusAppliedSignal{core::BonusType::MultifunctionalHammer, &bridge.gameObject()});
    EXPECT_EQ(event->GetCurrentCount(), 2);
    EXPECT_EQ(task->GetCurrentCount(), 2);
    EXPECT_EQ(progressReports, 0);
    EXPECT_EQ(allCompleted, 0);

    // The menu can still reveal a hidden goal by hand; this changes the flag and sends no signal.
    event->Visible(true);
    EXPECT_FALSE(event->IsHidden());
    EXPECT_EQ(progressReports, 0) << "a menu goal reports nothing";
    // Dropping a target makes no sense for a goal without any, so the call is treated as a
    // programming error and throws instead of returning false.
    EXPECT_THROW(task->RemoveTarget(&bridge.gameObject()), std::logic_error);
}

}  // namespace
}  // namespace tasks_test
