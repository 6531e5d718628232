// The state kinds of the switches, code locks, map triggers and the van come
// up by name from scene data with their designer fields.

#include "level/interactables/states/codelock/CryptexState.h"
#include "level/interactables/states/maptrigger/MapTriggerState.h"
#include "level/interactables/states/supervan/SuperVan.h"
#include "level/interactables/states/supervan/SuperVanSublevelHandler.h"
#include "level/interactables/states/switchable/SwitchTargetState.h"
#include "level/interactables/states/switchable/SwitchableState.h"
#include "level/interactables/states/switchable/TotemState.h"
#include "platform/engine/objects/EngineErrors.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scene/Template.h"
#include "tests/level/interactables/states/StatesFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace states_test {
namespace {

// The test reads the fields straight after instantiation and builds no level or controller around
// the components.
class StatesFromSceneDataTest : public StatesFixture {};

TEST_F(StatesFromSceneDataTest, EachKindReadsItsFieldsAndAnUnknownTotemTypeIsRefused) {
    // The order of the children matters: the checks below fetch them by index, from 0 for the
    // shuttle to 6 for the last handler. A new kind belongs at the end, or the later indexes have
    // to move with it.
    auto made = platform::engine::Template::Parse(R"({"objects": [{"name": "Kinds", "children": [
        {"name": "shuttle", "components": [{"type": "SwitchableState", "NextStatePosition": [1, 2, 0]}]},
        {"name": "switch", "components": [{"type": "SwitchTargetState", "_customState": 2}]},
        {"name": "totem", "components": [{"type": "TotemState", "TotemType": 1}]},
        {"name": "trigger", "components": [{"type": "MapTriggerState", "ZoneShowTime": 3, "DelayExit": 0.25, "TimeExit": 1}]},
        {"name": "lock", "components": [{"type": "CryptexState", "_code": "3:0:2"}]},
        {"name": "van", "components": [{"type": "SuperVan", "_isABTest": true,
            "_resources": [{"Type": 1, "Count": 4, "Sprite": "wood"}, {"Type": 0, "Count": 2}]}]},
        {"name": "below", "components": [{"type": "SuperVanSublevelHandler", "_superVanBalance": {"FloatParam0": 6},
            "_resources": [{"Type": 2, "Count": 1}]}]}]}]})",
                                                  "kinds");
    auto& root = platform::engine::Object::Instantiate(made);
    auto child = [&root](int index) -> SceneObject& { return root.transform().GetChild(index).gameObject(); };

    EXPECT_EQ(child(0).GetComponent<level::SwitchableState>()->NextStatePosition, Vector3(1, 2, 0));
    EXPECT_EQ(child(1).GetComponent<level::SwitchTargetState>()->_customState, 2);
    // Enum fields are stored as numbers, and 1 reads as Interact. Renumbering ETotemType would
    // change the meaning of existing scene data.
    EXPECT_EQ(child(2).GetComponent<level::TotemState>()->TotemType, level::ETotemType::Interact);
    auto* trigger = child(3).GetComponent<level::MapTriggerState>();
    // The data writes 3 and 1 without a fraction, and a float field has to accept them just as it
    // does 0.25.
    EXPECT_FLOAT_EQ(trigger->ZoneShowTime, 3.0f);
    EXPECT_FLOAT_EQ(trigger->DelayExit, 0.25f);
    EXPECT_FLOAT_EQ(trigger->TimeExit, 1.0f);
    EXPECT_EQ(child(4).GetComponent<level::CryptexState>()->_code, "3:0:2");
    auto* van = child(5).GetComponent<level::SuperVan>();
    EXPECT_TRUE(van->_isABTest);
    // An ASSERT rather than an EXPECT, because indexing a shorter vector below would be undefined
    // behaviour.
    ASSERT_EQ(van->_resources.size(), 2u);
    // Resource types are numbers in the data as well: 1 gives Wood, 0 gives Food and 2, further
    // down, gives Bone.
    EXPECT_EQ(van->_resources[0].Type, EResourceType::Wood);
    EXPECT_EQ(van->_resources[0].Count, 4);
    EXPECT_EQ(van->_resources[0].Sprite, "wood");
    // The second entry leaves out its Sprite and is still read in full, so that field is optional.
    EXPECT_EQ(van->_resources[1].Type, EResourceType::Food);
    auto* below = child(6).GetComponent<level::SuperVanSublevelHandler>();
    // The nested object has to produce a balance of its own for the pointer to be set. The ASSERT
    // ends the test before a null pointer could be followed.
    ASSERT_NE(below->_superVanBalance, nullptr);
    EXPECT_FLOAT_EQ(below->_superVanBalance->FloatParam0, 6.0f);
    ASSERT_EQ(below->_resources.size(), 1u);
    EXPECT_EQ(below->_resources[0].Type, EResourceType::Bone);

    // A type the totem manager keeps no total for stops the document, naming the field.
    auto strange = platform::engine::Template::Parse(
        R"({"objects": [{"name": "strange", "components": [{"type": "TotemState", "TotemType": 7}]}]})", "strange");
    // Parsing has already succeeded by this point, because the bad value is noticed when the
    // components are made. FAIL ends the test by returning, so the catch below does not swallow
    // it.
    try {
        platform::engine::Object::Instantiate(strange);
        FAIL() << "instantiated";
    } catch (const platform::engine::SceneDocumentError& error) {
        // Matching the field, the value and the enum name keeps the message useful to whoever has
        // to find the wrong entry in the data.
        EXPECT_THAT(error.what(), ::testing::HasSubstr("field \"TotemType\": 7 is no ETotemType"));
    }
}

}  // namespace
}  // namespace states_test
