// Developer mode and the developer menu in the assembled game, with the
// mouse in the offscreen window: in a developer build the 26th click on the
// settings window's version label turns developer mode on, the home
// screen's developer button then opens the developer menu, whose tabs and
// rows read as texts, a cheat row adds coins that the coin counter shows,
// and a level typed in its level field is the one the play button starts.
// In a player's build the
// label only copies, the developer button is switched off and there is no
// developer menu.

#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/OffscreenWindow.h"
#include "tests/apps/game/ServedRoad.h"
#include "tests/apps/game/ShownWindow.h"
#include "tests/apps/game/WindowMouse.h"

#include "app/text/LocalizationSystem.h"
#include "devtools/DevModeChangedSignal.h"
#include "devtools/devmode/DevMenuWindow.h"
#include "devtools/devmode/DevModeManager.h"
#include "devtools/devmode/DeveloperBuild.h"
#include "meta/economy/ICoinManager.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/ui/graphics/Text.h"
#include "ui/framework/canvases/UISubCanvas.h"
#include "ui/menu/HSPlayButton.h"
#include "ui/menu/counters/HSNavigationButtons.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/settings/SettingsWindow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using platform::engine::Object;
using platform::engine::SceneObject;
using game_test::Showing;

class DevMenuInGameTest : public ::testing::Test {
protected:
    void BootToMenu() {
        window.emplace(road);
        ASSERT_TRUE(road.Boot());
        ASSERT_TRUE(road.ToMenu());
        road.Step(120);
        CloseAll();
    }
    void CloseAll() {
        Menu().HideAll();
        Common().HideAll();
        ASSERT_TRUE(game_test::FramesUntil(road, [&] { return !Menu().IsShowingAny() && !Common().IsShowingAny(); }));
    }
    static SceneObject& Part(platform::engine::Component& owner, const std::string& path) {
        SceneObject* found = owner.gameObject().Find(path);
        if (found == nullptr) throw std::runtime_error("no " + path);
        return *found;
    }
    static std::string TextOf(platform::engine::Component& owner, const std::string& path) {
        return Part(owner, path).GetComponent<platform::ui::Text>()->text();
    }
    // The settings window on its game page, with the version label.
    SceneObject& OpenVersionLabel() {
        Menu().Show<ui::SettingsWindow>();
        road.Step(60);
        auto& settings = Menu().GetWindow<ui::SettingsWindow>();
        window->ClickOn(Part(settings, "Window/Tabs/Game"));
        road.Step(30);
        return Part(settings, "Window/Pages/Game/Version");
    }
    static std::string CoinCounter() {
        auto* canvas = Object::FindObjectOfType<ui::UISubCanvas>();
        SceneObject* value = canvas != nullptr ? canvas->gameObject().Find("Counters/Coins/Value") : nullptr;
        return value != nullptr ? value->GetComponent<platform::ui::Text>()->text() : "<none>";
    }
    static std::string Digits(const std::string& shown) {
        std::string digits;
        for (char c : shown) {
            if (c >= '0' && c <= '9') digits += c;
        }
        return digits;
    }
    bool DevMode() { return road.Project().Resolve<devtools::DevModeManager>().DevModeFlag; }
    ui::WindowManager& Common() { return road.Project().Resolve<ui::WindowManager>(); }
    ui::MenuWindowManager& Menu() { return *road.Project().Resolve<ui::MenuWindowManagerMirror>().GetManager(); }

    game_test::LevelRoad road{apps::play::RoadMode::Game};
    std::optional<game_test::OffscreenWindow> window;
};

TEST_F(DevMenuInGameTest, TheVersionLabelTurnsDeveloperModeOnAndTheMenuRunsACheat) {
    BootToMenu();
    if (HasFatalFailure()) return;
    // This build's version starts in developer mode: a tester's switch turns it off first.
    road.Project().Bus().Fire(devtools::DevModeChangedSignal{false});
    ASSERT_FALSE(DevMode());
    SceneObject& version = OpenVersionLabel();
    for (int click = 1; click <= 25; ++click) {
        window->ClickOn(version);
        if (HasFatalFailure()) return;
    }
    EXPECT_FALSE(DevMode()) << "25 clicks only copy";
    window->ClickOn(version);
    ASSERT_TRUE(DevMode()) << "the 26th click";
    CloseAll();

    auto* devButton = Object::FindObjectOfType<ui::HSDevMenuButton>();
    ASSERT_NE(devButton, nullptr);
    ASSERT_TRUE(devButton->IsAvailable()) << "the developer button is offered in developer mode";
    window->ClickOn(devButton->gameObject());
    ASSERT_TRUE(game_test::FramesUntil(road, [&] { return Menu().IsShowingWindow<devtools::DevMenuWindow>(); }));
    auto& dev = Menu().GetWindow<devtools::DevMenuWindow>();
    road.Step(60);
    for (const char* tab : {"Level", "Cheats", "Tests"}) {
        EXPECT_FALSE(TextOf(dev, std::string("Window/Tabs/") + tab + "/State0/Caption").empty()) << tab;
    }

    window->ClickOn(Part(dev, "Window/Tabs/Cheats"));
    ASSERT_TRUE(game_test::FramesUntil(road, [&] { return !dev.IsBuildingList() && !dev.ListItems().empty(); }));
    auto& texts = road.Project().Resolve<app::LocalizationSystem>();
    const std::string coinsLabel = texts._("ui.windows.dev_menu.cheat.coins.modify");
    devtools::DevMenuListItem* coins = nullptr;
    for (devtools::DevMenuListItem* row : dev.ListItems()) {
        EXPECT_EQ(row->LabelShown().rfind("ui.", 0), std::string::npos) << row->LabelShown() << " reads as a key";
        if (row->LabelShown() == coinsLabel) coins = row;
        // Every value, long ones ("QuickResourcesBonus") too, reads within its
        // box between the arrows: a full turn of the row's values.
        auto* values = dynamic_cast<devtools::DevMenuListItem::SwitchStateParams*>(row->Params().StateParams.get());
        if (values == nullptr) continue;
        for (std::size_t turn = 0; turn < values->OptionsText.size(); ++turn, row->OnNextClick()) {
            auto laid = Part(*row, "Switch/Option").GetComponent<platform::ui::Text>()->Layout();
            ASSERT_TRUE(laid.has_value()) << row->OptionShown();
            const auto& block = laid->block;
            EXPECT_LE(block.lineHeight * static_cast<float>(block.lines.size()), laid->frame.rect.height)
                << row->OptionShown() << " runs out of its box";
            for (const auto& line : block.lines) {
                EXPECT_LE(line.rect.width, laid->frame.rect.width) << row->OptionShown() << " runs under its arrows";
            }
        }
    }
    ASSERT_NE(coins, nullptr) << coinsLabel;
    EXPECT_EQ(coins->OptionShown(), "100");
    auto& wallet = road.Project().Resolve<meta::ICoinManager>();
    const int before = wallet.GetCount();
    window->ClickOn(Part(*coins, "Switch/Apply"));
    road.Step(10);
    EXPECT_EQ(wallet.GetCount(), before + 100) << "the cheat ran from the mouse";

    // The level tab: the field typed over and left with Enter.
    window->ClickOn(Part(dev, "Window/Tabs/Level"));
    road.Step(30);
    SceneObject& field = Part(dev, "Window/Pages/Level/LevelInput");
    window->ClickOn(field);
    for (int key = 0; key < 4; ++key) game_test::WindowMouse::Press(SDLK_BACKSPACE);
    game_test::WindowMouse::Type("3");
    game_test::WindowMouse::Press(SDLK_RETURN);
    road.Step(3);
    EXPECT_EQ(road.Profile().GetCurrentLevel(), 2) << "level 3 is the current level";
    window->ClickOn(Part(dev, "Window/Close"));
    ASSERT_TRUE(game_test::FramesUntil(road, [&] { return !Menu().IsShowingAny(); }));
    road.Step(30);
    EXPECT_EQ(Digits(CoinCounter()), std::to_string(before + 100)) << "the counter shows the cheat's coins";

    // The play button opens that level's briefing, whose start loads it.
    auto* play = Object::FindObjectOfType<ui::HSPlayButton>();
    ASSERT_NE(play, nullptr);
    window->ClickOn(play->gameObject());
    ASSERT_TRUE(game_test::FramesUntil(road, [&] { return Showing<ui::BriefingWindow>() != nullptr; }));
    road.Step(60);
    window->ClickOn(Part(*Showing<ui::BriefingWindow>(), "Window/Start"));
    ASSERT_TRUE(game_test::FramesUntil(road, [&] { return road.Game().GetCurrentState() == save::GameState::PreGameplay; }));
    EXPECT_EQ(platform::engine::Scenes::GetActiveScene().name(), "level_2");
}

TEST_F(DevMenuInGameTest, InAPlayersBuildTheVersionLabelDoesNothing) {
    devtools::ScopedPlayerBuild playerBuild;
    BootToMenu();
    if (HasFatalFailure()) return;
    ASSERT_FALSE(DevMode());
    SceneObject& version = OpenVersionLabel();
    for (int click = 1; click <= 30; ++click) {
        window->ClickOn(version);
        if (HasFatalFailure()) return;
    }
    EXPECT_FALSE(DevMode());
    CloseAll();
    auto* devButton = Object::FindObjectOfType<ui::HSDevMenuButton>(true);
    ASSERT_NE(devButton, nullptr);
    EXPECT_FALSE(devButton->IsAvailable());
    EXPECT_FALSE(devButton->gameObject().activeInHierarchy()) << "no button to a menu that is not built";
    EXPECT_FALSE(Menu().IsRegistered<devtools::DevMenuWindow>()) << "no developer menu is built";
}

}  // namespace
