// The menu's play button in the game: it shows the player's next level and
// opens that level's briefing once, however fast it is pressed again; past
// the last shipped level there is nothing to open; past the main line it
// gives the challenge gift and then chooses a challenge level once. A cloud
// save accepted in the menu moves it, and the level settings, to its level.

#include "tests/apps/game/LevelRoad.h"

#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/HSPlayButton.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/base/WindowSignals.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/rewards/ChestWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MenuPlayButtonTest : public ::testing::Test {
protected:
    // The menu with the profile at `level`.
    void ToMenuAt(int level, int challengePoints = 0) {
        ASSERT_TRUE(road.Boot());
        road.Profile().SetCurrentLevel(level);
        road.Profile().SetCurrentChallengePoint(challengePoints);
        ASSERT_TRUE(road.ToMenu());
        road.Step(120);
        button = platform::engine::Object::FindObjectOfType<ui::HSPlayButton>();
        ASSERT_NE(button, nullptr);
        shows = road.Project().Bus().Subscribe<ui::WindowShowSignal>([this](const ui::WindowShowSignal& shown) {
            if (dynamic_cast<ui::BriefingWindow*>(shown.Window) != nullptr) ++briefings;
        });
    }
    std::string Number() const {
        return button->gameObject().Find("Default/Number")->GetComponent<platform::ui::Text>()->text();
    }
    bool Press() { return button->GetComponent<ui::UIButton2022>()->ToolkitButton()->Press(); }

    game_test::LevelRoad road;
    ui::HSPlayButton* button = nullptr;
    platform::signals::SubscriptionToken shows;
    int briefings = 0;
};

TEST_F(MenuPlayButtonTest, ShowsTheNextLevelAndOpensItsBriefingOnce) {
    ToMenuAt(1);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Number(), "2");
    road.Profile().SetTypeLevel(save::ELevelType::Random);
    ASSERT_TRUE(Press());
    ASSERT_TRUE(Press());  // before the level's settings are in
    road.Step(60);
    ASSERT_TRUE(road.Project().Resolve<ui::WindowManager>().GetWindow<ui::BriefingWindow>().IsShowing());
    EXPECT_EQ(briefings, 1);
    EXPECT_EQ(road.Profile().GetTypeLevel(), save::ELevelType::Current) << "the main line's next level";
    EXPECT_EQ(road.Project().Resolve<ui::WindowManager>().GetWindow<ui::BriefingWindow>().CurrentLevel(), 1);
}

TEST_F(MenuPlayButtonTest, AnAcceptedCloudSaveMovesItAndTheLevelSettingsToTheSavesLevel) {
    ToMenuAt(0);
    if (HasFatalFailure()) return;
    ASSERT_EQ(Number(), "1");
    road.Project().Resolve<save::ISaveManager>().AcceptSaveData(R"({"current_lvl":"2","coin_count":"50"})");
    road.Step(10);
    EXPECT_EQ(road.Profile().GetCurrentLevel(), 2);
    EXPECT_EQ(Number(), "3");
    EXPECT_EQ(road.Project().Resolve<level::LevelSettingsManager>().GetCurrentLevel(), 2) << "the settings reloaded";
}

TEST_F(MenuPlayButtonTest, PastTheLastShippedLevelItOpensNothing) {
    ToMenuAt(3);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Number(), "4");
    ASSERT_TRUE(Press());
    road.Step(60);
    EXPECT_EQ(briefings, 0);
    EXPECT_EQ(road.Game().GetCurrentState(), save::GameState::Menu);
    // The next press is taken again.
    ASSERT_TRUE(Press());
    road.Step(60);
    EXPECT_EQ(briefings, 0);
}

TEST_F(MenuPlayButtonTest, PastTheMainLineTheChallengeGiftOpensAndItsClaimResetsThePoints) {
    ToMenuAt(200, 5);  // the level groups' MaxLevel
    if (HasFatalFailure()) return;
    EXPECT_EQ(button->CurrentState(), ui::HSPlayButton::ButtonState::Challenge);
    EXPECT_FALSE(button->gameObject().Find("Default")->activeSelf());
    EXPECT_EQ(button->gameObject().Find("Challenge/Points")->GetComponent<platform::ui::Text>()->text(), "5/5");
    EXPECT_TRUE(button->gameObject().Find("Notification")->activeSelf()) << "the gift waits";

    ASSERT_TRUE(Press());
    road.Step(60);
    auto& chest = road.Project().Resolve<ui::WindowManager>().GetWindow<ui::ChestWindow>();
    ASSERT_TRUE(chest.IsShowing());
    EXPECT_EQ(chest.Params().WindowType, ui::ChestWindow::ChestWindowType::Challenge);
    for (int tap = 0; tap < 2; ++tap) {
        ASSERT_TRUE(chest.ContinueButton()->ToolkitButton()->Press());
        road.Step(120);
    }
    EXPECT_FALSE(chest.IsShowing());
    EXPECT_EQ(road.Profile().GetCurrentChallengePoint(), 0);
    EXPECT_EQ(button->gameObject().Find("Challenge/Points")->GetComponent<platform::ui::Text>()->text(), "0/5")
        << "refreshed when the chest window closed";
    EXPECT_FALSE(button->gameObject().Find("Notification")->activeSelf());

    // The first challenge: a level is chosen once and kept for the next taps.
    ASSERT_TRUE(Press());
    road.Step(60);
    EXPECT_TRUE(road.Profile().GetChallengeLevelGenerate());
    EXPECT_TRUE(road.Profile().GetChallengeFirstEvent());
    const int level = road.Profile().GetRandomLevel();
    EXPECT_GE(level, 10);
    EXPECT_LT(level, 195);
    road.Project().Resolve<ui::WindowManager>().HideAll();
    road.Step(60);
    ASSERT_TRUE(Press());
    road.Step(60);
    EXPECT_EQ(road.Profile().GetRandomLevel(), level);
}

}  // namespace
