// The designer's measurements of a level, driven by the level's signals on
// map objects that stand still in their first state: each action, the
// general events, freezing, the defaults, and the configuration's faults.

#include "analytics/reports/CustomLevelAnalytics.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/registry/SpawnedEnemyData.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "platform/log/Debug.h"
#include "tests/analytics/core/LevelAnalyticsRig.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace analytics_custom_test {
namespace {

using analytics::AnalyticsEvent;
using analytics::EAnalyticsAction;
using analytics::EGeneralEvent;
using level::EResourceType;
using platform::engine::SceneObject;

// A map object with one state (kept inactive: nothing of it runs).
struct MapObject {
    // Both pointers are borrowed: the components belong to their scene objects, so they dangle
    // once such an object is destroyed.
    level::StateController* controller = nullptr;
    level::BaseState* state = nullptr;
};

// Holds the rig and the component under test. A test makes map objects, calls Start with a
// configuration, fires signals through Finish, Cancel and Spawn, and compares the report through
// Data. Objects may be made before Start or after it; both orders occur below.
class CustomLevelAnalyticsTest : public test_support::HostFixture {
protected:
    CustomLevelAnalyticsTest() {
        rig.AddMetricsServices();
    }
    // The component unsubscribes before the scene that holds it goes.
    void TearDown() override {
        // The pointer is null if a test ends before creating the component. Clearing it afterwards
        // keeps a dangling pointer from outliving the scene that owns the component.
        if (custom != nullptr) custom->Dispose();
        custom = nullptr;
        HostFixture::TearDown();
    }

    // Builds a root with the controller and a child with the state, and links them through States.
    // The give and cost stacks go into the state's balance settings. The creation signal is fired
    // last, so a listener already sees the state and its balance.
    MapObject Make(const std::string& name, level::ResourceStacks give = {}, level::ResourceStacks cost = {}) {
        auto& root = SceneObject::Create(name);
        // The root is switched off and the child is parented to it before either component is
        // added, so neither component is ever added to an active hierarchy.
        root.SetActive(false);
        auto& child = SceneObject::Create(name + "_state");
        child.transform().SetParent(&root.transform());
        MapObject made{&root.AddComponent<level::StateController>(), &child.AddComponent<level::BaseState>()};
        // A new settings object for each call, so changing the stacks of one map object cannot
        // alter another.
        auto balance = std::make_shared<level::BalanceSettings>();
        balance->Give = std::move(give);
        balance->Cost = std::move(cost);
        made.state->BalanceSettings = balance;
        made.controller->States = {made.state};
        rig.Bus().Fire(level::InteractableCreatedSignal{made.controller});
        return made;
    }

    // Builds the level with the designer's configuration.
    analytics::CustomLevelAnalytics& Start(std::vector<AnalyticsEvent> events, std::vector<EGeneralEvent> general = {}) {
        rig.Build();
        auto& object = SceneObject::Create("LevelAnalytics");
        custom = &object.AddComponent<analytics::CustomLevelAnalytics>();
        // Both lists are filled before Construct hands over the bus and the services, so the
        // component starts with its whole configuration. Filling them afterwards would change what
        // the tests exercise.
        custom->Events() = std::move(events);
        custom->GeneralEvents() = std::move(general);
        custom->Construct(rig.Bus(), rig.container->Resolve<level::TimeManager>(),
                          rig.container->Resolve<level::InteractableManager>(),
                          rig.container->Resolve<level::ResourceManager>());
        return *custom;
    }

    // Renders the report as "key=value" lines in the order GetEventData returns them, so
    // comparisons check the order as well as the values. A time not yet measured reads "-", while
    // a count starts at 0.
    std::vector<std::string> Data() {
        std::vector<std::string> lines;
        for (const auto& [key, value] : custom->GetEventData()) lines.push_back(key + "=" + analytics::ToText(value));
        return lines;
    }

    void Finish(const MapObject& object) { rig.Bus().Fire(level::InteractionFinishedGlobalSignal{object.controller}); }
    // Wraps the object's controller in a new task and announces it as Cancelled. No task is
    // started first, so the component has to identify the object from the task in the signal.
    void Cancel(const MapObject& object) {
        rig.Bus().Fire(level::TaskStatusChangedSignal{
            std::make_shared<level::Task>(*object.controller, level::ResourceStacks{}, 0.0f, level::ETaskPriority::Low,
                                          false, level::ETaskType::Sync),
            level::ETaskStatus::Cancelled});
    }
    // The enemy comes first and the spawner second, here and in SpawnedEnemyData. Both have the
    // same type, so swapping them would still compile and would credit the wrong object.
    void Spawn(const MapObject& enemy, const MapObject& spawner) {
        rig.Bus().Fire(level::SpawnEnemySignal{
            std::make_shared<level::SpawnedEnemyData>(level::SpawnedEnemyData{enemy.controller, spawner.controller})});
    }

    // Leaves the target fields at their defaults; the caller sets those its action reads. An event
    // used without them is what the configuration test relies on to get a "target is empty" error.
    static AnalyticsEvent Event(EAnalyticsAction action, std::string id) {
        AnalyticsEvent event;
        event.Action = action;
        event.EventID = std::move(id);
        return event;
    }

    analytics_test::LevelAnalyticsRig rig;
    // Not owned: the scene object holds the component. Start sets it, except in the test that
    // creates the component by hand to report before Construct.
    analytics::CustomLevelAnalytics* custom = nullptr;
};

// Seven measures watch two objects through the same run of signals. The bridge finishes at 2 s and
// again at 5 s, the house once at 5 s, which separates measures that keep the first time from
// those that keep the latest.
TEST_F(CustomLevelAnalyticsTest, InteractionMeasuresCountTimeAndFreeze) {
    const MapObject bridge = Make("Bridge", {{3, EResourceType::Wood}, {5, EResourceType::Food}});
    const MapObject house = Make("House");
    // Takes the event by value and returns the changed copy. True targets the object's state,
    // false its controller, so one event never has both set here.
    auto at = [](AnalyticsEvent event, const MapObject& object, bool state) {
        if (state) event.TargetState = object.state;
        else event.TargetStateController = object.controller;
        return event;
    };
    // The bridge is listed by its state and by its controller on purpose, so one finish of it
    // matches two entries.
    AnalyticsEvent many = Event(EAnalyticsAction::ManyObjectsUseCount, "many");
    many.TargetStates = {bridge.state};
    many.TargetStateControllers = {bridge.controller, house.controller};
    // The order of this list fixes the indexes used on data below: 0 is state_time and 6 is
    // goal_time.
    Start({at(Event(EAnalyticsAction::InteractionFinishTime, "state_time"), bridge, true),
           at(Event(EAnalyticsAction::CollectedResourcesCount, "collected"), bridge, false),
           at(Event(EAnalyticsAction::StateUseCount, "state_uses"), bridge, true),
           at(Event(EAnalyticsAction::ControllerInteractionFinishTime, "house_time"), house, false),
           at(Event(EAnalyticsAction::FirstInteractionFinishTime, "first_time"), bridge, true), many,
           at(Event(EAnalyticsAction::GoalCompleteTime, "goal_time"), house, false)});
    // Read before any signal, this pins the starting values: times have no value yet, counts are
    // zero.
    EXPECT_EQ(Data(), (std::vector<std::string>{"state_time=-", "collected=0", "state_uses=0", "house_time=-",
                                                "first_time=-", "many=0", "goal_time=-"}));
    // Two frames of one second put the first finish at 2000 ms; the three frames after it put the
    // second at 5000 ms.
    Step(2, 1.0f);
    Finish(bridge);
    Step(3, 1.0f);
    Finish(bridge);
    Finish(house);
    rig.Bus().Fire(level::DroppedResourcesCollectedSignal{bridge.controller, {4, EResourceType::Wood}});
    rig.Bus().Fire(std::make_shared<level::GoalEventSignal>(level::GoalEventSignal{"", house.controller, true}));
    const auto data = Data();
    // Times in ms of level time; only the first give stack counts, drops add.
    EXPECT_EQ(data[0], "state_time=5000");
    // Two finishes give 3 Wood each, and the collected drop adds 4: 3 + 3 + 4 = 10. Counting the 5
    // Food as well would give 20.
    EXPECT_EQ(data[1], "collected=10");
    EXPECT_EQ(data[2], "state_uses=2");
    EXPECT_EQ(data[3], "house_time=5000");
    // The second finish at 5 s leaves this at 2000, while state_time above moved on to 5000.
    EXPECT_EQ(data[4], "first_time=2000");
    EXPECT_EQ(data[5], "many=5");  // bridge: state + controller twice, house: controller once
    EXPECT_EQ(data[6], "goal_time=5000");
}

// Two enemies from different spawners receive the same signals, and the events watch the nest
// alone. The bee's spawn, cancel and finish must therefore leave all three values untouched.
TEST_F(CustomLevelAnalyticsTest, EnemiesOfTheirSpawnersAreCountedAndForgottenWhenFreed) {
    const MapObject nest = Make("Nest");
    const MapObject other = Make("Other");
    const MapObject wasp = Make("Wasp");
    const MapObject bee = Make("Bee");
    auto onNest = [&](EAnalyticsAction action, std::string id) {
        AnalyticsEvent event = Event(action, std::move(id));
        event.TargetStateController = nest.controller;
        return event;
    };
    AnalyticsEvent cancels = Event(EAnalyticsAction::ManyObjectTaskCancelCount, "enemy_cancels");
    // This event names the spawner rather than the enemies, because they do not exist when the
    // configuration is written. Their cancels have to be matched through the spawn signal.
    cancels.TargetEnemySpawner = {nest.controller};
    // No DestroyedEnemiesCount watches the nest: the first-destroy time and
    // the cancels still remember the nest's own enemies.
    Start({onNest(EAnalyticsAction::SpawnedEnemiesCount, "spawned"),
           onNest(EAnalyticsAction::FirstDestroyEnemyTime, "first_kill"), cancels});
    // The spawn signal is what ties an enemy to its spawner, so it must come before the cancels
    // and finishes that are to be credited.
    Spawn(wasp, nest);
    Spawn(bee, other);
    Step(1, 1.0f);
    Cancel(wasp);
    Cancel(bee);
    Finish(bee);
    Finish(wasp);
    Step(1, 1.0f);
    // A second finish of the wasp, now at 2 s, must not overwrite the first time of 1000 ms.
    Finish(wasp);
    EXPECT_EQ(Data(), (std::vector<std::string>{"spawned=1", "first_kill=1000", "enemy_cancels=1"}));

    // A freed enemy is dropped at the next spawn; nothing reaches it.
    platform::engine::Object::Destroy(&wasp.controller->gameObject());
    // Lets a frame pass between the destroy and the next spawn, so the spawn meets an enemy that
    // is already gone.
    Step();
    const MapObject hornet = Make("Hornet");
    Spawn(hornet, nest);
    Cancel(hornet);
    // The hornet raises the spawn count from 1 to 2 and the cancels from 1 to 2. The first destroy
    // time stays as it was.
    EXPECT_EQ(Data(), (std::vector<std::string>{"spawned=2", "first_kill=1000", "enemy_cancels=2"}));
}

// Both events watch the same nest, so the wasp is relevant to two of them. One finish must still
// give 1 and 1, not 2 in either.
TEST_F(CustomLevelAnalyticsTest, TwoDestroyedCountsOnOneSpawnerEachAddOnce) {
    const MapObject nest = Make("Nest");
    const MapObject wasp = Make("Wasp");
    AnalyticsEvent a = Event(EAnalyticsAction::DestroyedEnemiesCount, "a");
    a.TargetStateController = nest.controller;
    AnalyticsEvent b = a;
    // The copy keeps action and target but needs its own ID, since an event whose ID repeats is
    // dropped.
    b.EventID = "b";
    Start({a, b});
    Spawn(wasp, nest);
    Finish(wasp);
    EXPECT_EQ(Data(), (std::vector<std::string>{"a=1", "b=1"}));
}

// The same two cancels feed three counters: one bound to the oak, one bound to lists of targets,
// and the general one for the level.
TEST_F(CustomLevelAnalyticsTest, CancelsOnObjectsStatesAndTheLevel) {
    const MapObject oak = Make("Oak");
    const MapObject birch = Make("Birch");
    AnalyticsEvent one = Event(EAnalyticsAction::TaskCancelCount, "oak_cancels");
    one.TargetStateController = oak.controller;
    AnalyticsEvent trees = Event(EAnalyticsAction::ManyObjectTaskCancelCount, "tree_cancels");
    trees.TargetStateControllers = {oak.controller, birch.controller, oak.controller};
    trees.TargetStates = {birch.state};
    Start({one, trees}, {EGeneralEvent::cancels});
    Cancel(oak);
    // Each of the two cancels matches two list entries, so tree_cancels reaches 2 + 2 = 4, while
    // the general count rises by one per signal and ends at 2.
    Cancel(birch);
    // Duplicates in the lists count again: oak twice, birch by controller and by state.
    EXPECT_EQ(Data(), (std::vector<std::string>{"oak_cancels=1", "tree_cancels=4", "cancels=2"}));
}

// Follows the source counts and upgrade times through the opening of a level. The objects are made
// after Start, so they reach the component while it is already listening.
TEST_F(CustomLevelAnalyticsTest, GeneralEventsCountSourcesAndTimeTheMainBuilding) {
    Start({}, {EGeneralEvent::resources_start, EGeneralEvent::resources_end, EGeneralEvent::van_upgrade_2,
               EGeneralEvent::van_upgrade_3});
    Make("Bush", {{2, EResourceType::Food}});
    Make("Sawmill", {{1, EResourceType::Wood}}, {{1, EResourceType::Food}});  // costs: not free
    Make("Rock");                                                             // gives nothing
    // Of the three objects the bush alone gives something at no cost, so the end count is 1. The
    // start count is still 0 because no change of game state has happened.
    EXPECT_EQ(Data(), (std::vector<std::string>{"resources_start=0", "resources_end=1", "van_upgrade_2=-",
                                                "van_upgrade_3=-"}));
    // The start count is taken at this change, when the first bush is the one free source. Bush2
    // is made afterwards and raises the end count alone, to 2.
    rig.Enter(save::GameState::BoosterApplying, save::GameState::PreGameplay);
    Make("Bush2", {{2, EResourceType::Food}});
    // Sets the state directly instead of through Enter, so no change is announced and the start
    // count stays at 1.
    rig.state.state = save::GameState::Gameplay;  // the timer runs
    Step(2, 1.0f);
    // The numbers in the signals do not choose the event; their order does. The first signal
    // carries 5 and sets van_upgrade_2 at 2000 ms, the second carries 3 and sets van_upgrade_3 at
    // 3000 ms.
    rig.Bus().Fire(level::BaseBuildingUpgrade{5});
    Step(1, 1.0f);
    rig.Bus().Fire(level::BaseBuildingUpgrade{3});
    EXPECT_EQ(Data(), (std::vector<std::string>{"resources_start=1", "resources_end=2", "van_upgrade_2=2000",
                                                "van_upgrade_3=3000"}));
    // Every entry into Gameplay counts again.
    rig.Enter(save::GameState::Gameplay, save::GameState::BoosterApplying);
    EXPECT_EQ(Data()[0], "resources_start=2");
}

// Covers a report requested while the component has no bus and no services: it must list the
// configured keys with zero counts. Start is not used, because it injects at once.
TEST_F(CustomLevelAnalyticsTest, AReportAskedBeforeInjectionCountsNothing) {
    rig.Build();
    // The bush exists before the reports and before Construct. The zeros therefore show that
    // nothing was counted yet, and the later 1 shows that sources made before injection are found.
    Make("Bush", {{2, EResourceType::Food}});
    auto& object = SceneObject::Create("LevelAnalytics");
    custom = &object.AddComponent<analytics::CustomLevelAnalytics>();
    custom->Events() = {Event(EAnalyticsAction::StateUseCount, "uses")};
    custom->GeneralEvents() = {EGeneralEvent::resources_start, EGeneralEvent::resources_end};
    // The second report finds the general events the first one listed.
    for (int report = 0; report < 2; ++report) {
        SCOPED_TRACE(report);
        EXPECT_EQ(Data(), (std::vector<std::string>{"uses=0", "resources_start=0", "resources_end=0"}));
    }
    custom->Construct(rig.Bus(), rig.container->Resolve<level::TimeManager>(),
                      rig.container->Resolve<level::InteractableManager>(),
                      rig.container->Resolve<level::ResourceManager>());
    // The start count stays 0 even now, since no change of game state was announced.
    EXPECT_EQ(Data(), (std::vector<std::string>{"uses=0", "resources_start=0", "resources_end=1"}))
        << "counted once injected";
}

// The level starts with no Wood in stock, so the first floor change records 7. By the second the
// stock has grown by 3, and a value of 10 would mean the measure was taken again.
TEST_F(CustomLevelAnalyticsTest, TheFirstFloorChangeTakesTheStockOnce) {
    AnalyticsEvent stock = Event(EAnalyticsAction::FirstFloorChangeCollectedResourceCount, "wood_at_floor");
    stock.ResourceType = EResourceType::Wood;
    Start({stock});
    rig.container->Resolve<level::ResourceManager>().Push({{7, EResourceType::Wood}});
    rig.Bus().Fire(level::SubLevelChangedSignal{});
    rig.container->Resolve<level::ResourceManager>().Push({{3, EResourceType::Wood}});
    rig.Bus().Fire(level::SubLevelChangedSignal{});
    EXPECT_EQ(Data(), (std::vector<std::string>{"wood_at_floor=7"}));
}

// Each faulty entry breaks one rule or more, and the error list is compared whole, so the order,
// number and wording of the messages are all pinned.
TEST_F(CustomLevelAnalyticsTest, ConfigurationFaultsAreLoggedAndRepeatsDropped) {
    auto log = std::make_shared<test_support::LogRecorder>();
    // Installed before Start, because the faults are logged while the component is being set up.
    platform::log::ScopedLogHandler scope(log);
    const MapObject oak = Make("Oak");
    AnalyticsEvent onOak = Event(EAnalyticsAction::TaskCancelCount, "oak");
    onOak.TargetStateController = oak.controller;
    AnalyticsEvent again = onOak;
    AnalyticsEvent reserved = onOak;
    reserved.EventID = "level_number";  // a key the report sends itself
    AnalyticsEvent general = onOak;
    // This name belongs to a general event. The list passed to Start does not contain it, yet the
    // ID is refused all the same.
    general.EventID = "cancels";
    // The positions here are the # numbers in the messages, counted from 0. Entry #0 has neither
    // ID nor target and so yields two errors; entry #1 is the valid one that #2 repeats.
    Start({Event(EAnalyticsAction::StateUseCount, ""), onOak, again, reserved, general,
           Event(EAnalyticsAction::None, "nothing")},
          {EGeneralEvent::resources_end, EGeneralEvent::resources_end});
    std::vector<std::string> errors;
    for (const auto& entry : log->entries) {
        // The filter on type and prefix keeps log output from other parts of the level out of the
        // comparison.
        if (entry.type == platform::log::LogType::Error && entry.message.starts_with("[CustomAnalytics]")) {
            errors.push_back(entry.message);
        }
    }
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "[CustomAnalytics] Analytics event #0 ID is empty",
                          "[CustomAnalytics] Analytics event #0 target is empty",
                          "[CustomAnalytics] Analytics event #2 ID \"oak\" is already reported: the event is dropped",
                          "[CustomAnalytics] Analytics event #3 ID \"level_number\" is already reported: the event is "
                          "dropped",
                          "[CustomAnalytics] Analytics event #4 ID \"cancels\" is already reported: the event is dropped",
                          "[CustomAnalytics] Analytics event #5 target is empty",
                          "[CustomAnalytics] General event resources_end is listed twice: the second is dropped"}));
    // No id, no action: never reported.
    EXPECT_EQ(Data(), (std::vector<std::string>{"oak=0", "resources_end=0"}));
}

// Checks the four visibility answers of an event against a table, using the action alone with no
// targets set.
TEST(AnalyticsEventTest, TheInspectorShowsTheFieldsOfEachAction) {
    struct Case {
        EAnalyticsAction action;
        // True means the field is hidden. FirstDestroyEnemyTime is the one row that shows two
        // fields, state and controller; every other row shows exactly one.
        bool state, controller, many, resource;
    };
    for (const Case& c : std::vector<Case>{
             {EAnalyticsAction::InteractionFinishTime, false, true, true, true},
             {EAnalyticsAction::CollectedResourcesCount, true, false, true, true},
             {EAnalyticsAction::ManyObjectTaskCancelCount, true, true, false, true},
             {EAnalyticsAction::FirstDestroyEnemyTime, false, false, true, true},
             {EAnalyticsAction::ManyObjectsUseCount, true, true, false, true},
             {EAnalyticsAction::FirstFloorChangeCollectedResourceCount, true, true, true, false},
         }) {
        AnalyticsEvent event;
        event.Action = c.action;
        SCOPED_TRACE(core::EnumToString(c.action));
        EXPECT_EQ(event.IsStateHidden(), c.state);
        EXPECT_EQ(event.IsControllerHidden(), c.controller);
        EXPECT_EQ(event.IsManyObjectHidden(), c.many);
        EXPECT_EQ(event.IsResourceTypeHidden(), c.resource);
    }
}

}  // namespace
}  // namespace analytics_custom_test
