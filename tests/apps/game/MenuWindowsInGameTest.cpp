// The menu scene of the assembled game makes its window context from the
// menu window installer: the menu manager (announced to the project's
// mirror) holds the settings side's windows, and a window opened there
// shows and closes by the back key; the settings window reads its texts in
// each shipped language; the loading screens take their hints from the game's
// hint manager.

#include "tests/apps/game/LevelRoad.h"

#include "app/pause/GamePauseManager.h"
#include "app/text/LocalizationSystem.h"
#include "core/enums/ELanguage.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/input/InputDevice.h"
#include "platform/engine/input/KeyCode.h"
#include "platform/ui/graphics/Text.h"
#include "ui/windows/level/LoadingLevelWindow.h"
#include "ui/windows/level/LoadingPackWindow.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/settings/LanguageChangeWindow.h"
#include "ui/windows/settings/RateWindow.h"
#include "ui/windows/settings/RateWindowFakeNative.h"
#include "ui/windows/settings/SaveResolveWindow.h"
#include "ui/windows/settings/SettingsWindow.h"
#include "ui/windows/settings/UpdateWindow.h"
#include "ui/menu/clans/chat/ChatInputWindow.h"
#include "ui/windows/rewards/DailyRewardsWindow.h"
#include "ui/windows/social/LoginResultWindow.h"
#include "ui/menu/clans/MainMenuWindow.h"
#include "ui/windows/sales/SaleWindow.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace {

TEST(MenuWindowsInGameTest, TheMenuSceneMakesItsWindowsWithTheMenuManager) {
    game_test::LevelRoad road;
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    road.Step(120);
    ui::MenuWindowManager* menu = road.Project().Resolve<ui::MenuWindowManagerMirror>().GetManager();
    ASSERT_NE(menu, nullptr) << "the menu scene announced its manager";
    ui::WindowManager& common = road.Project().Resolve<ui::WindowManager>();
    EXPECT_NE(static_cast<ui::WindowManager*>(menu), &common);
    EXPECT_TRUE(menu->IsRegistered<ui::SettingsWindow>());
    EXPECT_TRUE(menu->IsRegistered<ui::LanguageChangeWindow>());
    EXPECT_TRUE(menu->IsRegistered<ui::LoadingPackWindow>());
    EXPECT_TRUE(menu->IsRegistered<ui::RateWindow>());
    EXPECT_TRUE(menu->IsRegistered<ui::RateWindowFakeNative>());
    EXPECT_TRUE(menu->IsRegistered<ui::SaveResolveWindow>());
    EXPECT_TRUE(menu->IsRegistered<ui::UpdateWindow>());
    EXPECT_TRUE(menu->IsRegistered<ui::DailyRewardsWindow>());
    EXPECT_TRUE(menu->IsRegistered<ui::MainMenuWindow>());
    EXPECT_TRUE(menu->IsRegistered<ui::SaleWindow>());
    EXPECT_TRUE(common.IsRegistered<ui::ChatInputWindow>()) << "made in the menu, a window of the common manager";
    EXPECT_FALSE(menu->IsRegistered<ui::ChatInputWindow>());
    EXPECT_EQ(test_support::FindRecordingWindowIn(*menu, ui::LoginResultWindow::ClassName), nullptr);

    menu->Show<ui::SettingsWindow>();
    road.Step(30);
    EXPECT_TRUE(menu->IsShowingWindow<ui::SettingsWindow>());
    road.host().Input().QueueKey(platform::engine::KeyCode::Escape, true);
    road.Step();
    road.host().Input().QueueKey(platform::engine::KeyCode::Escape, false);
    road.Step(60);
    EXPECT_FALSE(menu->IsShowingWindow<ui::SettingsWindow>()) << "the back key closed it";
}

// Every label of each tab of the settings window, as the player sees it:
// a text of the language, never blank and never the bare key.
TEST(MenuWindowsInGameTest, EveryTextOfTheSettingsWindowReadsInEachShippedLanguage) {
    game_test::LevelRoad road;
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    road.Step(120);
    ui::MenuWindowManager* menu = road.Project().Resolve<ui::MenuWindowManagerMirror>().GetManager();
    ASSERT_NE(menu, nullptr);
    auto& texts = road.Project().Resolve<app::LocalizationSystem>();
    auto& settings = menu->GetWindow<ui::SettingsWindow>();
    for (core::ELanguage language : {core::ELanguage::EN, core::ELanguage::RU}) {
        texts.SelectAsset(language);
        road.Step(2);
        ASSERT_EQ(texts.CurrentLocalization(), language);
        std::vector<std::string> header;
        for (int tab = 0; tab < 3; ++tab) {
            SCOPED_TRACE(testing::Message() << "language " << static_cast<int>(language) << ", tab " << tab);
            menu->Show<ui::SettingsWindow>({ui::SettingsWindow::WindowParams{tab}});
            road.Step(30);
            ASSERT_TRUE(menu->IsShowingWindow<ui::SettingsWindow>());
            const auto shown = settings.gameObject().GetComponentsInChildren<platform::ui::Text>();
            ASSERT_GE(shown.size(), 6u) << "the header, three tabs and the page's own labels";
            for (const platform::ui::Text* label : shown) {
                const std::string name = label->gameObject().parent()->name() + "/" + label->gameObject().name();
                // The version and the player's id come from the account services, which the game binds.
                if (name == "Version/Text" || name == "UserId/Text") continue;
                const std::string& text = label->text();
                EXPECT_FALSE(text.empty()) << name;
                EXPECT_NE(text.rfind("ui.", 0), 0u) << name << ": a key without text, " << text;
                EXPECT_NE(text, "empty") << name;
            }
            menu->Hide<ui::SettingsWindow>();
            road.Step(60);
        }
    }
}

// The level loading screen shows the next loading hint of the texts at
// every show.
TEST(MenuWindowsInGameTest, TheLevelLoadingScreenShowsTheHintsOfTheTextsInTurn) {
    game_test::LevelRoad road;
    nlohmann::json texts = nlohmann::json::parse(std::ifstream(road.Content() / "texts" / "en.json"));
    texts["ui.window.loadinglevel.hint1"] = "Tap a tree";
    texts["ui.window.loadinglevel.hint2"] = "Workers carry home";
    texts.erase("ui.window.loadinglevel.hint3");  // two hints, no third
    road.Write("texts/en.json", texts.dump());
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    road.Step(120);
    auto& loading = road.Project().Resolve<ui::LoadingLevelWindow>();
    auto hint = [&loading] {
        return loading.gameObject().Find("Hint")->GetComponent<platform::ui::Text>()->text();
    };
    ui::WindowManager& common = road.Project().Resolve<ui::WindowManager>();
    std::vector<std::string> shown;
    for (int show = 0; show < 3; ++show) {
        common.Show<ui::LoadingLevelWindow>({ui::LoadingLevelWindow::WindowParams{}});
        shown.push_back(hint());
        common.Hide<ui::LoadingLevelWindow>();
        road.Step(60);
    }
    // The boot's own loading screens took hints before; the turn goes on.
    const std::vector<std::string> oneWay{"Tap a tree", "Workers carry home", "Tap a tree"};
    const std::vector<std::string> otherWay{"Workers carry home", "Tap a tree", "Workers carry home"};
    EXPECT_TRUE(shown == oneWay || shown == otherWay) << shown[0] << " | " << shown[1] << " | " << shown[2];
}

}  // namespace
