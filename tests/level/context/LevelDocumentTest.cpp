// content/LEVEL_DOCUMENT.md is what the registry and the records say;
// UPDATE_DOCS=1 rewrites it instead of failing.

#include "apps/game/GameInstallers.h"
#include "apps/game/ProjectContext.h"
#include "level/context/LevelComponents.h"
#include "level/tasks/goals/GoalDefinitionReader.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/level/context/LevelComponentLists.h"
#include "tests/level/context/LevelDocument.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

using platform::engine::FieldInfo;

// Both tests here build the whole document through Generate, so a component that can't be created
// or described on a bare object fails them before any text is compared.
class LevelDocumentTest : public test_support::HostFixture {
protected:
    // Fills a LevelDocumentInput and hands it to the writer. Component names are split into two
    // lists, and the two callbacks answer questions about a type by building it for a moment on
    // one scratch object.
    std::string Generate() {
        apps::game::RegisterSceneComponents(host());
        // A second registry that holds the level's registrations alone. The host's registry mixes
        // engine and level components, so Contains on this one is what tells them apart.
        platform::engine::ComponentRegistry levelOnly;
        level::RegisterLevelComponents(levelOnly);
        platform::engine::SceneObject& scratch = platform::engine::SceneObject::Create("Scratch");
        // Start-up code runs when an object becomes active, so an inactive scratch object lets
        // components be added without the dependencies they would otherwise need.
        scratch.SetActive(false);
        level_test::LevelDocumentInput input;
        auto describe = [&scratch](const std::string& type) {
            platform::engine::Component& component = scratch.AddComponent(type);
            std::vector<FieldInfo> fields = platform::engine::DescribeComponentFields(component);
            // The field list is taken before the component goes, and each component is removed at
            // once so that the next type meets an empty scratch object.
            platform::engine::Object::DestroyImmediate(&component);
            return fields;
        };
        // A level component is listed even when it has no fields, and the short circuit then skips
        // describe. Other names, including those in kOwnReaders, are built and described: one
        // field or more puts them in components, none in others.
        for (const std::string& name : host().Components().Names()) {
            // The level's components, and the engine's that describe their fields.
            const bool level = levelOnly.Contains(name) && !level_test::kOwnReaders.contains(name);
            (level || !describe(name).empty() ? input.components : input.others).push_back(name);
        }
        input.describe = describe;
        // The return type is spelled out because type_info can't be copied. Type information lives
        // until the program ends, so the reference stays valid after the component is destroyed.
        input.typeOf = [&scratch](const std::string& type) -> const std::type_info& {
            platform::engine::Component& component = scratch.AddComponent(type);
            const std::type_info& info = typeid(component);
            platform::engine::Object::DestroyImmediate(&component);
            return info;
        };
        input.installers = apps::game::GameInstallers().Names();
        return level_test::WriteLevelDocument(input);
    }
};

TEST_F(LevelDocumentTest, TheCheckedInReferenceIsWhatTheRegistryWrites) {
    const std::string generated = Generate();
    const auto file = test_support::ContentDir() / "LEVEL_DOCUMENT.md";
    // Only the exact value "1" rewrites the file. An unset variable gives null, which must be
    // tested before the string is built from it.
    if (const char* update = std::getenv("UPDATE_DOCS"); update != nullptr && std::string(update) == "1") {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the file is read back below. Binary mode keeps line endings byte for byte.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << generated;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream stored;
    stored << in.rdbuf();
    // Comparing inside EXPECT_TRUE keeps a failure down to this hint instead of printing two whole
    // documents. A file that can't be opened leaves the stored text empty and ends here too.
    EXPECT_TRUE(stored.str() == generated)
        << file << " is stale: run UPDATE_DOCS=1 " << ::testing::internal::GetArgvs().front()
        << " --gtest_filter='LevelDocumentTest.*' and commit the file";
}

// Guards the content itself: after an update run the stored file matches whatever was generated,
// even if the generator had dropped a section.
TEST_F(LevelDocumentTest, TheReferenceDescribesTheShippedLevelsPieces) {
    const std::string text = Generate();
    for (const char* piece : {"### `SceneContext`", "### `WayPoint`", "### `BaseState`", "### `BalanceSettings`",
                              "### `EResourceType`", "`ConnectedWayPoints`", "`GoalDefinitions`", "`TaskManagerInstaller`",
                              "### `MapBridgeController`", "`Buttons` | list of `MapTrigger` (scene path)"}) {
        EXPECT_THAT(text, ::testing::HasSubstr(piece));
    }
}

// Each documented goal key does what the reference says it does.
TEST(GoalKeysTest, EveryDocumentedKeyIsReadByTheGoalReader) {
    // ElementsAre checks order as well as content, so a key added to the documented list fails
    // here until the test covers it.
    std::vector<std::string> keys;
    for (const auto& key : level_test::GoalKeys()) keys.emplace_back(key.key);
    EXPECT_THAT(keys, ::testing::ElementsAre("type", "hidden", "icon", "multiplier", "event", "count", "resource", "guids"));

    // Between them the three definitions use all eight keys. Both "event" and "guids" end up in
    // TargetTags, split at commas with the blank after a comma removed.
    const auto goals = level::GoalDefinitionReader::Read(
        {"type=count\nhidden=true\nicon=berry\nmultiplier=big\nresource=wood\ncount=12\nguids=tree, bush",
         "type=event\nevent=gate,lever\ncount=2", "type=task\nguids=home"},
        0);
    ASSERT_EQ(goals.size(), 3u);
    EXPECT_EQ(goals[0].Kind, level::GoalDefinition::EKind::Count);
    EXPECT_TRUE(goals[0].Hidden);
    EXPECT_EQ(goals[0].Icon, "berry");
    EXPECT_EQ(goals[0].Multiplier, level::EGoalMultiplier::Big);
    EXPECT_EQ(goals[0].Resource, level::EResourceType::Wood);
    EXPECT_EQ(goals[0].Count, 12);
    EXPECT_THAT(goals[0].TargetTags, ::testing::ElementsAre("tree", "bush"));
    EXPECT_EQ(goals[1].Kind, level::GoalDefinition::EKind::Event);
    EXPECT_THAT(goals[1].TargetTags, ::testing::ElementsAre("gate", "lever"));
    EXPECT_EQ(goals[1].Count, 2);
    EXPECT_EQ(goals[2].Kind, level::GoalDefinition::EKind::Task);
    EXPECT_THAT(goals[2].TargetTags, ::testing::ElementsAre("home"));
}

// The section's refusals are the reader's: each entry below is one fault,
// and the goals that can be read are still made.
TEST(GoalKeysTest, EachRefusalTheSectionNamesIsAFaultOfTheReader) {
    const std::vector<std::string> refused{
        "resource=wood\ncount=2",                   // no type
        "type=Count\nresource=wood\ncount=2",        // another type: letter case counts
        "type=count\nresource=gold\ncount=2",        // no such resource
        "type=count\nresource=wood\ncount=2\nmultiplier=huge",
        "type=count\nresource=wood\ncount=two",
        "type=count\nresource=wood\ncount=1000001",
        "type=event\nevent=gate",                   // an event goal needs a count
        "type=count\ncount=2",                      // a count goal needs a resource
        "type=count\nresource=bone\ncount=2",        // nothing gives bones
    };
    std::vector<std::string> definitions = refused;
    // Placed after nine refused entries, this tenth one shows that a fault skips its own goal and
    // doesn't end the reading.
    definitions.push_back("TYPE=count\nResource=Wood\nCOUNT=3");  // keys and names in any letter case
    std::vector<std::string> faults;
    // The predicate says which resources the level can give. It turns down Bone alone, so only the
    // last refused entry depends on it.
    const auto goals = level::GoalDefinitionReader::Read(
        definitions, 0, &faults, [](level::EResourceType type) { return type != level::EResourceType::Bone; });
    ASSERT_EQ(faults.size(), refused.size()) << ::testing::PrintToString(faults);
    // Faults come in the order of the definitions and count goals from one: index 0 must start
    // with "goal 1 ". The closing blank keeps "goal 1" from matching "goal 10".
    for (std::size_t i = 0; i < faults.size(); ++i) {
        EXPECT_EQ(faults[i].rfind("goal " + std::to_string(i + 1) + " ", 0), 0u) << faults[i];
    }
    EXPECT_NE(faults.back().find("no object of the level gives Bone"), std::string::npos) << faults.back();
    ASSERT_EQ(goals.size(), 1u);
    // No refused entry has a count of 3, so this value identifies the surviving goal as the tenth
    // definition.
    EXPECT_EQ(goals[0].Count, 3);
}

}  // namespace
