// The menu's play button in the game: it shows the player's next level and
// opens that level's briefing once, however fast it is pressed again; past
// the last shipped level there is nothing to open.

#include "tests/apps/game/LevelRoad.h"

#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/HSPlayButton.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/base/WindowSignals.h"
#include "ui/windows/level/BriefingWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MenuPlayButtonTest : public ::testing::Test {
protected:
    // The menu with the profile at `level`.
    void ToMenuAt(int level) {
        ASSERT_TRUE(road.Boot());
        road.Profile().SetCurrentLevel(level);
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

}  // namespace
