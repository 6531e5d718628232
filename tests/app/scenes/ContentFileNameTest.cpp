// The names error lines give content files: under the content root, from a
// pack cache's "packs" folder on, else the bare file name.

#include "app/scenes/ContentFileName.h"

#include <gtest/gtest.h>

namespace scenes_test {
namespace {

TEST(ContentFileNameTest, NamesAFileAsADesignerKnowsIt) {
    const std::filesystem::path root = "/tmp/game-test-1/content";
    struct Case {
        std::filesystem::path file;
        std::string name;
    };
    for (const Case& c : std::vector<Case>{
             {"/tmp/game-test-1/content/packs/levels/Level0Settings.json", "packs/levels/Level0Settings.json"},
             {"/tmp/game-test-1/content/./scenes/../packs/levels/level_0.json", "packs/levels/level_0.json"},
             {"/home/player/.local/share/game/cache/packs/levels/level_4.json", "packs/levels/level_4.json"},
             {"/tmp/game-test-1/content-copy/levels/Level2Settings.json", "Level2Settings.json"},
             {"", ""},
         }) {
        EXPECT_EQ(app::ContentFileName(c.file, root), c.name) << c.file;
    }
    EXPECT_EQ(app::ContentFileName("/somewhere/packs/levels/level_1.json", {}), "packs/levels/level_1.json");
}

}  // namespace
}  // namespace scenes_test
