// A broken install on the assembled game: a built-in scene that cannot load
// stops the program with an error naming the file; a damaged language file
// stops it only when it is the player's language.

#include "tests/apps/game/GameRun.h"

#include <ostream>
#include <string>

namespace {

using game_test::GameRun;

struct SceneDamage {
    const char* name;
    const char* scene;  // the file under scenes/
    bool missing;       // else truncated
};
void PrintTo(const SceneDamage& damage, std::ostream* out) { *out << damage.name; }

class BrokenScene : public GameRun, public ::testing::WithParamInterface<SceneDamage> {};

TEST_P(BrokenScene, StopsTheGameWithAnErrorNamingTheFile) {
    const SceneDamage& damage = GetParam();
    if (damage.missing) {
        Remove(std::string("scenes/") + damage.scene);
    } else {
        Write(std::string("scenes/") + damage.scene, "{\"objects\": [");
    }
    EXPECT_EQ(RunUntilItEnds(), apps::game::kExitStartFailed) << AllLogs();
    EXPECT_TRUE(LoggedWithAll({"[Error] [game] cannot start: broken install", damage.scene})) << AllLogs();
    EXPECT_FALSE(Logged("[game] stopped (")) << AllLogs();
}

INSTANTIATE_TEST_SUITE_P(Scenes, BrokenScene,
                         ::testing::Values(SceneDamage{"MissingMenu", "menu.json", true},
                                           SceneDamage{"TruncatedMenu", "menu.json", false},
                                           SceneDamage{"MissingFirstScene", "empty.json", true},
                                           SceneDamage{"TruncatedFirstScene", "empty.json", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The device says English, so en is the selected language and ru another one.
TEST_F(GameRun, ADamagedLanguageFileThatIsNotSelectedIsLoggedAndTheGameGoesOn) {
    Write("texts/ru.json", "{\"ui.common.ok\": ");
    EXPECT_EQ(Run(), apps::game::kExitOk) << AllLogs();
    EXPECT_TRUE(LoggedWithAll({"[Error] [LocalizationSystem]", "ru.json", "going on without the language \"ru\""}))
        << AllLogs();
    EXPECT_TRUE(Logged("[game] game state: Menu")) << AllLogs();
}

TEST_F(GameRun, ADamagedSelectedLanguageFileIsAStartUpErrorNamingIt) {
    Write("texts/en.json", "[1, 2]");
    EXPECT_EQ(Run(), apps::game::kExitStartFailed) << AllLogs();
    EXPECT_TRUE(LoggedWithAll({"[game] cannot start", "en.json"})) << AllLogs();
}

}  // namespace
