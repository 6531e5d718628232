// A designer's slip in a shipped level is one loud error naming the level's
// file as it sits under content/ (not the copy the game reads), the object
// and what is wrong; the shipped levels themselves load clean.

#include "apps/game/ProjectContext.h"
#include "platform/engine/objects/EngineErrors.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/scene/Template.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using ::testing::HasSubstr;

// The game's registry over a copy of the repository's content.
class LevelDocumentErrorsTest : public ::testing::Test {
protected:
    // The copy comes first because the harness is built on Content(), so the edits in
    // LoadLevel1With touch this test's own copy and leave the repository's files as they are.
    LevelDocumentErrorsTest() {
        std::filesystem::copy(test_support::ContentDir(), Content(), std::filesystem::copy_options::recursive);
        _harness = std::make_unique<test_support::HostHarness>(Content());
        apps::game::RegisterSceneComponents(_harness->host());
    }

    std::filesystem::path Content() const { return _temp.path() / "content"; }
    std::filesystem::path Level(int n) const {
        return Content() / "packs" / "levels" / ("level_" + std::to_string(n) + ".json");
    }
    // Binary mode here and in the write below keeps line endings as they are, so the replaced text
    // is the sole difference in the file.
    std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Level 1 with `from` replaced by `to` (once); the load's error, or "loaded".
    std::string LoadLevel1With(const std::string& from, const std::string& to) {
        std::string text = Read(Level(1));
        const auto at = text.find(from);
        // A search text that is gone from the level comes back as a message of its own, so the
        // caller's expectation fails on it instead of judging an unchanged level.
        if (at == std::string::npos) return "level_1.json has no " + from;
        text.replace(at, from.size(), to);
        // The stream is a temporary: it closes at the end of this statement, so the whole text is
        // on disk before the loader opens the file. The edit stays there, and a second call in the
        // same test starts from the level already changed.
        std::ofstream(Level(1), std::ios::binary | std::ios::trunc) << text;
        try {
            platform::engine::Scenes::LoadSceneFromFile(Level(1));
        } catch (const platform::engine::SceneDocumentError& error) {
            // Other exception types pass through and fail the test, so a returned text is either a
            // document error or one of the two fixed answers.
            return error.what();
        }
        return "loaded";
    }

private:
    // Declared before the harness so that it is destroyed after it: the directory outlasts the
    // host that was built over it.
    test_support::TempDir _temp;
    std::unique_ptr<test_support::HostHarness> _harness;
};

TEST_F(LevelDocumentErrorsTest, TheShippedLevelsLoadThroughTheLoaderWithoutAnError) {
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_NO_THROW(platform::engine::Scenes::LoadSceneFromFile(Level(n)));
    }
}

TEST_F(LevelDocumentErrorsTest, EveryShippedTemplateReadsThroughTheLoader) {
    // Under an inactive holder: built and read, nothing wakes.
    platform::engine::SceneObject& holder = platform::engine::SceneObject::Create("Holder");
    holder.SetActive(false);
    int templates = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Content() / "prefabs")) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        EXPECT_NO_THROW(platform::engine::Object::Instantiate(platform::engine::Template::LoadFile(entry.path()), &holder));
        ++templates;
    }
    // Without a lower bound, a prefabs directory holding no .json file would pass with nothing
    // read.
    EXPECT_GE(templates, 2);
}

TEST_F(LevelDocumentErrorsTest, AMisspeltFieldNamesTheFileTheObjectAndTheClosestField) {
    const std::string error = LoadLevel1With(R"("GoalTag": "gate")", R"("GoalTga": "gate")");
    EXPECT_THAT(error, HasSubstr("content/packs/levels/level_1.json: object \"Gate\", component \"ForwardStateController\", "
                                 "field \"GoalTga\": unknown field; did you mean \"GoalTag\"?"));
    // The message starts the path at "content/"; the full path of the temporary copy must not
    // appear in it.
    EXPECT_THAT(error, ::testing::Not(HasSubstr(Content().string())));
}

TEST_F(LevelDocumentErrorsTest, AMisspeltFieldOfARecordNamesItsPath) {
    // Only the first match in the file is replaced, so the object expected below depends on the
    // order of objects in level_1.json. The field inside the record is reported with the record's
    // name before it, joined by a dot.
    const std::string error = LoadLevel1With(R"("InteractionTime": 1,)", R"("InteractionTme": 1,)");
    EXPECT_THAT(error, HasSubstr("content/packs/levels/level_1.json: object \"LeverWest/Up\", component \"BaseState\", "
                                 "field \"BalanceSettings.InteractionTme\": unknown field; did you mean \"InteractionTime\"?"));
}

TEST_F(LevelDocumentErrorsTest, TwoObjectsOfOneNameAreAnErrorNamingBoth) {
    // The first tree's two states are its first two children: the second takes the first one's name.
    const std::string twins = LoadLevel1With(R"("name": "Thin")", R"("name": "Tall")");
    EXPECT_THAT(twins, HasSubstr("content/packs/levels/level_1.json: object \"Oak/Tall\": two objects have this path"));
    EXPECT_THAT(twins, HasSubstr("the 1. and the 2. child of its parent are both \"Oak/Tall\""));
}

TEST_F(LevelDocumentErrorsTest, AResourceReadsByNameAndANumberThatIsNoResourceIsRefused) {
    // This shows that the name is accepted, not which value it gives.
    EXPECT_EQ(LoadLevel1With(R"("ResourceType": 24)", R"("ResourceType": "Log")"), "loaded");
    // The comma in the search text ends the number, so 1 does not match the start of 10 or 12. The
    // index in "Give[0]" counts from zero, unlike the child positions in the duplicate name error.
    const std::string error = LoadLevel1With(R"("ResourceType": 1,)", R"("ResourceType": 100000,)");
    EXPECT_THAT(error, HasSubstr("field \"BalanceSettings.Give[0].ResourceType\": 100000 is no EResourceType"));
}

}  // namespace
