// The flow and enemy spawn states come up by name from scene data with
// their designer fields.

#include "level/interactables/states/enemy/SpawnEnemyState.h"
#include "level/interactables/states/enemy/SpawnEnemyWithCustomComponentState.h"
#include "level/interactables/states/enemy/SpawnManyEnemyState.h"
#include "level/interactables/states/flow/DinosaurHungryState.h"
#include "level/interactables/states/flow/FinishedTargetObjectState.h"
#include "level/interactables/states/flow/LadderBaseState.h"
#include "level/interactables/states/flow/LadderPlaceBaseState.h"
#include "level/interactables/states/flow/OccupiedState.h"
#include "level/interactables/states/flow/PaddockCowState.h"
#include "level/interactables/states/flow/RepeatState.h"
#include "level/interactables/states/flow/ShipBoatState.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scene/Template.h"
#include "tests/level/interactables/InteractableFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace flow_test {
namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;

// Checks the path from JSON to component fields. No spawner or flow state is run: the test loads
// one object and reads its fields back.
class FlowSceneDataTest : public interactables_test::InteractableFixture {
protected:
    SceneObject& Load(const std::string& components) {
        // The text is spliced into the array of components, so callers pass objects separated by
        // commas without the surrounding brackets. The holder is inactive, and the test neither
        // activates it nor steps a frame.
        auto prefab = platform::engine::Template::Parse(
            R"({"objects": [{"name": "Holder", "active": false, "components": [)" + components + "]}]}", "states");
        // Instantiating is the step under test: each "type" string has to lead to a registered
        // component, whose fields are then filled from the same JSON object.
        return platform::engine::Object::Instantiate(prefab, nullptr);
    }
    template <class T>
    static T& Get(SceneObject& object) {
        // The lookup goes by C++ type, which also shows that the name in the JSON produced the
        // expected class.
        auto* found = object.GetComponent<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
};

TEST_F(FlowSceneDataTest, EveryKindIsMadeByNameWithItsFields) {
    // The keys are the member names, including the leading underscore where there is one, so
    // renaming a member without its key would break existing scene data. Every value that is
    // checked is written out here, except the idle animation name, which is left out to show that
    // its default survives.
    auto& object = Load(R"(
        {"type": "FinishedTargetObjectState", "_customTargetState": 2},
        {"type": "RepeatState", "RepeatCount": 3, "_repeatStateNumber": 1, "_customNextState": true,
         "_customNextStateNumber": 4},
        {"type": "OccupiedState", "WaitForOccupied": true},
        {"type": "DinosaurHungryState", "_occupy": true},
        {"type": "PaddockCowState"},
        {"type": "ShipBoatState", "ShipBoatSettings": {"IsNewAttachPointOnEnter": true}},
        {"type": "LadderBaseState"},
        {"type": "LadderPlaceBaseState"},
        {"type": "SpawnEnemyWithCustomComponentState", "IsForceSpawnOnStart": true, "_customSpawnAnimationName": "hop",
         "AnimationName": {"DropAnimationName": "hurl", "SpawnOnEvent": false},
         "ResourceDropSettings": {"ResourcePrefab": "enemies/wolf", "StartDropPosition": [1, 2, 0],
                                  "EndDropPosition": {"x": 3, "y": 0, "z": 0}}},
        {"type": "SpawnManyEnemyState", "AllowFirstDrop": false,
         "ResourceDropSettings": {"ResourcePrefab": "enemies/crow", "StartPositionOffset": [0, 1, 0],
                                  "EndObjects": [{"Position": [4, 0, 0]}, {"Position": [0, 4, 0]}]}})");
    EXPECT_EQ(Get<level::FinishedTargetObjectState>(object)._customTargetState, 2);
    // Four fields with the different values 3, 1, true and 4, so a mix-up between the numbers
    // would be seen.
    auto& repeat = Get<level::RepeatState>(object);
    EXPECT_EQ(repeat.RepeatCount, 3);
    EXPECT_EQ(repeat._repeatStateNumber, 1);
    EXPECT_TRUE(repeat._customNextState);
    EXPECT_EQ(repeat._customNextStateNumber, 4);
    EXPECT_TRUE(Get<level::OccupiedState>(object).WaitForOccupied);
    EXPECT_TRUE(Get<level::DinosaurHungryState>(object)._occupy);
    // The data gives this state no fields, so its presence is all there is to check. The same goes
    // for the two ladder states.
    EXPECT_NE(object.GetComponent<level::PaddockCowState>(), nullptr);
    // The flag sits in a nested settings object, so this covers reading one level down.
    EXPECT_TRUE(Get<level::ShipBoatState>(object).ShipBoatSettings.IsNewAttachPointOnEnter);
    EXPECT_NE(object.GetComponent<level::LadderBaseState>(), nullptr);
    EXPECT_NE(object.GetComponent<level::LadderPlaceBaseState>(), nullptr);

    auto& spawner = Get<level::SpawnEnemyWithCustomComponentState>(object);
    EXPECT_TRUE(spawner.IsForceSpawnOnStart);
    EXPECT_EQ(spawner._customSpawnAnimationName, "hop");
    EXPECT_EQ(spawner.AnimationName.DropAnimationName, "hurl");
    EXPECT_EQ(spawner.AnimationName.IdleAnimationName, "idle");  // the default stays
    EXPECT_FALSE(spawner.AnimationName.SpawnOnEvent);
    // The prefab remains a path string at this point. Other tests hand the state a parsed template
    // through SetResourcePrefab instead.
    EXPECT_EQ(spawner.ResourceDropSettings.ResourcePrefab, "enemies/wolf");
    // Start is written as an array and end as an object with x, y and z. Both notations must give
    // the same kind of vector.
    EXPECT_EQ(spawner.ResourceDropSettings.StartDropPosition, Vector3(1, 2, 0));
    EXPECT_EQ(spawner.ResourceDropSettings.EndDropPosition, Vector3(3, 0, 0));

    auto& many = Get<level::SpawnManyEnemyState>(object);
    EXPECT_FALSE(many.AllowFirstDrop);
    EXPECT_EQ(many.ResourceDropSettings.ResourcePrefab, "enemies/crow");
    EXPECT_EQ(many.ResourceDropSettings.StartPositionOffset, Vector3(0, 1, 0));
    // Asserted before the list is indexed, since reading element 1 of a shorter vector would be
    // undefined.
    ASSERT_EQ(many.ResourceDropSettings.EndObjects.size(), 2u);
    // Checking the second entry shows that the list keeps its order and that the elements do not
    // share one position.
    EXPECT_EQ(many.ResourceDropSettings.EndObjects[1].Position, Vector3(0, 4, 0));
}

}  // namespace
}  // namespace flow_test
