// The project-wide level commands as the game manager's installer binds
// them: NextLevel loads the next level until the last one, then saves the
// index one past the line and returns to the menu, however often it is
// pressed; Restart loads the level again. A player's build binds neither.
#include "devtools/DevModeCommandSignal.h"
#include "devtools/devmode/DeveloperBuild.h"
#include "tests/app/GameFlowFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Command = devtools::DevModeCommandSignal::ECommand;
using save::GameState;

class DevModeNextLevelTest : public app_test::GameFlowFixture {
protected:
    void BuildWithCommands() {
        Build([](platform::di::DiContainer& c) { c.DeclareSignal<devtools::DevModeCommandSignal>(); });
        Game().ChangeState(GameState::Menu);
    }
    void Fire(Command command) { container->Bus().Fire(devtools::DevModeCommandSignal{command, {}}); }
    int MaxLevel() { return Game().GetGameSettings().MaxLevel; }
    int Saved() { return saveManager.profile.GetCurrentLevel(); }
};

TEST_F(DevModeNextLevelTest, TheLevelGoesUpToOnePastTheLastAndNeverBeyond) {
    BuildWithCommands();
    ASSERT_GT(MaxLevel(), 2);
    saveManager.profile.SetCurrentLevel(MaxLevel() - 2);
    Fire(Command::NextLevel);
    EXPECT_EQ(Saved(), MaxLevel() - 1);
    EXPECT_EQ(Game().GetCurrentState(), GameState::LevelLoading) << "the last level still loads";

    Game().ChangeState(GameState::Menu);
    std::vector<int> saved;
    std::vector<GameState> states;
    for (int press = 0; press < 3; ++press) {
        Fire(Command::NextLevel);
        saved.push_back(Saved());
        states.push_back(Game().GetCurrentState());
    }
    EXPECT_EQ(saved, std::vector<int>(3, MaxLevel()));
    EXPECT_EQ(states, std::vector<GameState>(3, GameState::Menu));
}

TEST_F(DevModeNextLevelTest, RestartLoadsTheLevelAgainAndOtherCommandsAreNotTheirs) {
    BuildWithCommands();
    saveManager.profile.SetCurrentLevel(4);
    Fire(Command::Win);
    Fire(Command::AutoReset);
    EXPECT_EQ(Game().GetCurrentState(), GameState::Menu);
    EXPECT_EQ(Saved(), 4);
    Fire(Command::Restart);
    EXPECT_EQ(Game().GetCurrentState(), GameState::LevelLoading);
    EXPECT_EQ(Saved(), 4);
}

TEST_F(DevModeNextLevelTest, APlayersBuildBindsNoLevelCommand) {
    devtools::ScopedPlayerBuild playerBuild;
    BuildWithCommands();
    saveManager.profile.SetCurrentLevel(4);
    Fire(Command::NextLevel);
    Fire(Command::Restart);
    EXPECT_EQ(Game().GetCurrentState(), GameState::Menu);
    EXPECT_EQ(Saved(), 4);
}

}  // namespace
