// The level windows in the played game: the briefing before a level, whose
// play starts it; the fail window when the time runs out, whose close gives
// the level up and brings the briefing back for another try, and whose buy
// takes the coins and lets the level go on with more time.
#include "app/pause/GamePauseManager.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/timer/TimeManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/wallet/ILevelTimeMarket.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "tests/apps/game/LevelRoad.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/level/FailWindow.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using save::GameState;

class LevelWindowsFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(road.Boot());
        ASSERT_TRUE(road.ToMenu());
    }
    ui::WindowManager& Windows() { return road.Project().Resolve<ui::WindowManager>(); }
    ui::BriefingWindow& Briefing() { return Windows().GetWindow<ui::BriefingWindow>(); }
    ui::FailWindow& Fail() { return road.LevelContainer()->Resolve<ui::GameWindowManager>().GetWindow<ui::FailWindow>(); }
    bool Paused() { return road.Project().Resolve<app::GamePauseManager>().IsPaused(); }
    // A tap on the window's button at that path: true when the button took it.
    static bool Tap(ui::BaseWindow& window, const std::string& path) {
        platform::engine::SceneObject* object = window.gameObject().Find(path);
        if (object == nullptr) ADD_FAILURE() << "no button " << path;
        auto* button = object != nullptr ? object->GetComponent<ui::UIButton2022>() : nullptr;
        return button != nullptr && button->ToolkitButton() != nullptr && button->ToolkitButton()->Press();
    }
    static std::string TextOf(ui::BaseWindow& window, const std::string& path) {
        platform::engine::SceneObject* object = window.gameObject().Find(path);
        auto* text = object != nullptr ? object->GetComponent<platform::ui::Text>() : nullptr;
        return text != nullptr ? text->text() : "none";
    }
    static bool Active(ui::BaseWindow& window, const std::string& path) {
        platform::engine::SceneObject* object = window.gameObject().Find(path);
        return object != nullptr && object->activeInHierarchy();
    }
    // Into the first level and on until its time ran out and the fail window is up.
    void PlayUntilTimeOut() {
        ASSERT_TRUE(road.LoadLevel()) << road.LevelState();
        ASSERT_TRUE(road.StartLevel());
        const float time = road.LevelContainer()->Resolve<level::TimeManager>().GetFullTime();
        road.Step(static_cast<int>(60 * (time + 2)));
        ASSERT_TRUE(Fail().IsShowing()) << "time is up";
        ASSERT_EQ(road.Game().GetCurrentState(), GameState::Gameplay);
    }

    game_test::LevelRoad road;
};

TEST_F(LevelWindowsFlowTest, TheBriefingBeforeALevelShowsItAndItsPlayStartsTheLevelOnceItHasHidden) {
    // The menu's play opens it without arguments.
    Windows().Show<ui::BriefingWindow>();
    road.Step(60);
    ASSERT_TRUE(Briefing().IsShowing());
    EXPECT_EQ(TextOf(Briefing(), "Window/Header/Number"), "1") << "the first level";
    EXPECT_FALSE(Active(Briefing(), "Window/AdBooster")) << "no ad is filled";

    ASSERT_TRUE(Tap(Briefing(), "Window/Start"));
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::Menu) << "the level waits for the hide";
    ASSERT_TRUE(road.StepUntil(GameState::LevelLoading, 120));
    EXPECT_FALSE(Briefing().IsShowing());
    ASSERT_TRUE(road.LoadLevel()) << road.LevelState();
    ASSERT_TRUE(road.StartLevel());
}

TEST_F(LevelWindowsFlowTest, ClosingTheFailWindowGivesTheLevelUpAndTheBriefingOffersAnotherTry) {
    PlayUntilTimeOut();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Paused());
    const auto& market = road.Project().Resolve<meta::ILevelTimeMarket>();
    EXPECT_EQ(TextOf(Fail(), "Window/Buy/Price"), std::to_string(market.GetAdditionalLevelTimePrice(1)));
    const std::string seconds = std::to_string(static_cast<int>(market.GetExtraTimeSettings().AbTestTime));
    EXPECT_NE(TextOf(Fail(), "Window/Description").find(seconds), std::string::npos)
        << "the offered seconds: " << TextOf(Fail(), "Window/Description");
    EXPECT_TRUE(Active(Fail(), "Window/Goals")) << "how far the goals got";
    EXPECT_FALSE(Active(Fail(), "Window/Ad")) << "no ad is filled";

    ASSERT_TRUE(Tap(Fail(), "Window/Close"));
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::GameOver);
    road.Step(60 * 5);
    EXPECT_EQ(road.Profile().GetFailLevelCount(0, save::ELevelType::Current), 1);
    ASSERT_TRUE(Briefing().IsShowing()) << "the briefing of the same level again";
    EXPECT_EQ(TextOf(Briefing(), "Window/Header/Number"), "1");

    // Its play after a loss loads the level again at once.
    ASSERT_TRUE(Tap(Briefing(), "Window/Start"));
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::LevelLoading);
}

TEST_F(LevelWindowsFlowTest, BuyingExtraTimeTakesTheCoinsOnceAndTheLevelGoesOn) {
    PlayUntilTimeOut();
    if (HasFatalFailure()) return;
    auto& coins = road.Project().Resolve<meta::ICoinManager>();
    auto& market = road.Project().Resolve<meta::ILevelTimeMarket>();
    const int price = market.GetAdditionalLevelTimePrice(1);
    const int before = coins.GetCount();
    ASSERT_GE(before, price);

    ASSERT_TRUE(Tap(Fail(), "Window/Buy"));
    Tap(Fail(), "Window/Buy");  // a second tap while it hides
    EXPECT_EQ(coins.GetCount(), before - price);
    road.Step(60 * 3);
    EXPECT_FALSE(Fail().IsShowing());
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::Gameplay);
    EXPECT_FALSE(Paused());
    const int offered = static_cast<int>(market.GetExtraTimeSettings().AbTestTime);
    EXPECT_GE(road.LevelContainer()->Resolve<level::TimeManager>().GetRestTime(), offered)
        << "the offered seconds and 3 more, less the 3 s since";
}

}  // namespace
