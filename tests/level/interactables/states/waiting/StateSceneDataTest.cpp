// The waiting, speed and tap-drop states come up by name from scene data
// with their designer fields; a field of the wrong kind names itself.

#include "level/interactables/states/speed/WorkerSpeedChangeState.h"
#include "level/interactables/states/tapdrop/DropRandomTapResourcesState.h"
#include "level/interactables/states/tapdrop/DropTapResourceState.h"
#include "level/interactables/states/tapdrop/GardenBedGrowState.h"
#include "level/interactables/states/tapdrop/GardenBedTapState.h"
#include "level/interactables/states/tapdrop/TicketTapState.h"
#include "level/interactables/states/waiting/BlockObjectToggleState.h"
#include "level/interactables/states/waiting/GoalProviderState.h"
#include "level/interactables/states/waiting/WaitResourceCountState.h"
#include "level/interactables/states/waiting/WaitTargetsState.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scene/Template.h"
#include "tests/level/interactables/InteractableFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace waiting_test {
namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;

// Parses small JSON templates and checks that the named state components appear with the values
// given there. Load wraps a list of components into a template with one object and instantiates
// it, and Get hands back a component so that a test can read its fields. The tests run no task and
// step no frame; they look at loaded data alone.
class StateSceneDataTest : public interactables_test::InteractableFixture {
protected:
    // Takes the inside of a JSON array, so several components go in as one comma-separated string
    // and all land on the same object, Holder. The holder is marked inactive in the data.
    SceneObject& Load(const std::string& components) {
        auto prefab = platform::engine::Template::Parse(
            R"({"objects": [{"name": "Holder", "active": false, "components": [)" + components + "]}]}", "states");
        return platform::engine::Object::Instantiate(prefab, nullptr);
    }
    template <class T>
    static T& Get(SceneObject& object) {
        auto* found = object.GetComponent<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
};

TEST_F(StateSceneDataTest, EveryKindIsMadeByNameWithItsFields) {
    // Positions are written both as an array and as an object with x, y and z, to show that either
    // form is read.
    auto& object = Load(R"(
        {"type": "WaitTargetsState"},
        {"type": "WaitResourceCountState", "Condition": 4},
        {"type": "GoalProviderState", "IsGoalEvent": true, "IsGoalDropInUi": true, "CountOnEnter": false},
        {"type": "BlockObjectToggleState", "_blockObjectToggle": true},
        {"type": "WorkerSpeedChangeState", "InverseBehavior": true, "SpeedMultiplier": 0.25},
        {"type": "DropTapResourceState", "SpawnResourceOnEnterAndNextState": true, "ResourceDropSettings": [
            {"ResourcePrefab": "tap", "StartDropPosition": [0, 1, 0], "EndDropPosition": {"x": 2, "y": 0, "z": 0},
             "OverrideIcon": "gem", "ResourceType": 3, "Count": 4}]},
        {"type": "DropRandomTapResourcesState", "ResourcesDropCount": -3,
         "ResourceDropSettings": [{"ResourcePrefab": "tap", "Count": 1, "RandomWeight": 7}],
         "ResourceDropEndPositions": [[1, 0, 0], [0, 1, 0]]},
        {"type": "GardenBedGrowState"},
        {"type": "GardenBedTapState", "AnimationNames": ["w1", "w2"]},
        {"type": "TicketTapState", "AnimationNames": ["x1", "x2", "x3"]})");
    EXPECT_NE(object.GetComponent<level::WaitTargetsState>(), nullptr);
    // The enum field is stored as a number: 4 in the data comes out as Condition::Less.
    EXPECT_EQ(Get<level::WaitResourceCountState>(object).Condition, level::Condition::Less);
    auto& goal = Get<level::GoalProviderState>(object);
    EXPECT_TRUE(goal.IsGoalEvent && goal.IsGoalDropInUi);
    // A goal state with untouched fields counts on entering, so false shows that the value was
    // read.
    EXPECT_FALSE(goal.CountOnEnter);
    EXPECT_TRUE(Get<level::BlockObjectToggleState>(object)._blockObjectToggle);
    auto& speed = Get<level::WorkerSpeedChangeState>(object);
    EXPECT_TRUE(speed.InverseBehavior);
    EXPECT_FLOAT_EQ(speed.SpeedMultiplier, 0.25f);
    auto& drop = Get<level::DropTapResourceState>(object);
    EXPECT_TRUE(drop.SpawnResourceOnEnterAndNextState);
    // Ends the test here if the list is empty, since front() on an empty vector is undefined.
    ASSERT_EQ(drop.ResourceDropSettings.size(), 1u);
    const auto& entry = drop.ResourceDropSettings.front();
    EXPECT_EQ(entry.ResourcePrefab, "tap");
    EXPECT_EQ(entry.StartDropPosition, Vector3(0, 1, 0));
    EXPECT_EQ(entry.EndDropPosition, Vector3(2, 0, 0));
    EXPECT_EQ(entry.OverrideIcon, "gem");
    EXPECT_EQ(entry.ResourceType, static_cast<level::EResourceType>(3));
    EXPECT_EQ(entry.Count, 4);
    auto& random = Get<level::DropRandomTapResourcesState>(object);
    // The negative count is loaded as written, with no clamping to zero.
    EXPECT_EQ(random.ResourcesDropCount, -3);
    ASSERT_EQ(random.ResourceDropSettings.size(), 1u);
    EXPECT_EQ(random.ResourceDropSettings.front().RandomWeight, 7);
    EXPECT_EQ(random.ResourceDropEndPositions, (std::vector<Vector3>{{1, 0, 0}, {0, 1, 0}}));
    EXPECT_NE(object.GetComponent<level::GardenBedGrowState>(), nullptr);
    EXPECT_EQ(Get<level::GardenBedTapState>(object).AnimationNames, (std::vector<std::string>{"w1", "w2"}));
    EXPECT_EQ(Get<level::TicketTapState>(object).AnimationNames, (std::vector<std::string>{"x1", "x2", "x3"}));
}

// The outer check wants the load to fail, and the inner catch wants the message to name the field.
TEST_F(StateSceneDataTest, AFieldOfTheWrongKindIsRejectedByName) {
    EXPECT_THROW(
        {
            try {
                Load(R"({"type": "DropTapResourceState", "ResourceDropSettings": [{"Count": "many"}]})");
            } catch (const std::exception& error) {
                EXPECT_NE(std::string(error.what()).find("Count"), std::string::npos) << error.what();
                // Thrown again for the outer check: swallowing it here would make EXPECT_THROW
                // report that nothing was thrown.
                throw;
            }
        },
        std::exception);
    // A lone string is refused where a list is expected; it is not taken as a list of one.
    EXPECT_THROW(Load(R"({"type": "TicketTapState", "AnimationNames": "x1"})"), std::exception);
}

}  // namespace
}  // namespace waiting_test
