// Analytics in the assembled game: a coin purchase in the briefing's booster
// offer and the settings window's privacy button reach the recording sink
// with their wire keys for a tier-1 player, and not for a tier-3 one, whose
// events are cut down to the tier list.

#include "analytics/core/RecordingAnalyticsSystem.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/ICoinMarket.h"
#include "online/backend/records/LocationDescriptionJson.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "tests/apps/game/LevelRoad.h"
#include "tests/support/Paths.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/level/BonusBoosterWindow.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/settings/SettingsWindow.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The parameter is the player's tier, so the same steps run for both tiers and only the expected
// events differ.
class AnalyticsInGameTest : public ::testing::TestWithParam<int> {
protected:
    // The order is fixed: the booster file and the services must be in place before Boot, while
    // the tier and the wallet need the booted project to be written to.
    void SetUp() override {
        // Every booster unlocked from the first level, so the offer can sell one.
        std::ifstream in(test_support::ContentDir() / "settings/BoosterManagerInstaller.json");
        std::stringstream text;
        text << in.rdbuf();
        // Rewrites unlock levels 4, 6 and 8 to 0, so "UnlockLevel": 6 becomes "UnlockLevel": 0;
        // the rest of the text is kept as it was.
        road.Write("settings/BoosterManagerInstaller.json",
                   std::regex_replace(text.str(), std::regex(R"("UnlockLevel": (4|6|8))"), R"("UnlockLevel": 0)"));
        apps::game::GameServices services;
        // Asks for the recording sink, which the game does not install by default; Sink() relies
        // on it.
        services.recordAnalytics = true;
        road.UseServices(services);
        ASSERT_TRUE(road.Boot());
        ASSERT_TRUE(road.ToMenu());
        online::LocationDescription location;
        location.tier = GetParam();
        road.Profile().Set("location_for_analytics", location);
        // A known round sum, from which the test derives the balance after the purchase.
        road.Project().Resolve<meta::ICoinManager>().SetCoins(1000);
    }
    ui::WindowManager& Windows() { return road.Project().Resolve<ui::WindowManager>(); }
    // The menu's windows have a manager of their own, reached through a mirror object in the
    // project container; the briefing and the booster offer use the other one.
    ui::MenuWindowManager& Menu() { return *road.Project().Resolve<ui::MenuWindowManagerMirror>().GetManager(); }
    analytics::RecordingAnalyticsSystem& Sink() { return road.Project().Resolve<analytics::RecordingAnalyticsSystem>(); }
    // For buttons that wrap a toolkit button. A missing object is reported with its path, while a
    // missing component or a refused press only gives false, which the caller must assert.
    static bool Tap(ui::BaseWindow& window, const std::string& path) {
        platform::engine::SceneObject* object = window.gameObject().Find(path);
        if (object == nullptr) ADD_FAILURE() << "no button " << path;
        auto* button = object != nullptr ? object->GetComponent<ui::UIButton2022>() : nullptr;
        return button != nullptr && button->ToolkitButton() != nullptr && button->ToolkitButton()->Press();
    }
    // The same for a plain platform button, as the privacy button is; Tap would not find its
    // component there.
    static bool Press(ui::BaseWindow& window, const std::string& path) {
        platform::engine::SceneObject* object = window.gameObject().Find(path);
        if (object == nullptr) ADD_FAILURE() << "no button " << path;
        auto* button = object != nullptr ? object->GetComponent<platform::ui::Button>() : nullptr;
        return button != nullptr && button->Press();
    }
    // The events of the sink as "name key key ...", in order.
    std::vector<std::string> Events() {
        // Parameters are written with their values, as in "low_on_coins level=0 coins=150"; an
        // event without parameters is its bare name, as in "privacy_button".
        std::vector<std::string> lines;
        for (const auto& event : Sink().Events()) {
            std::string line = event.Name;
            if (event.Parameters) {
                for (const auto& [key, value] : *event.Parameters) line += " " + key + "=" + analytics::ToText(value);
            }
            lines.push_back(line);
        }
        return lines;
    }

    game_test::LevelRoad road;
};

TEST_P(AnalyticsInGameTest, ABoosterBoughtInTheBriefingsOfferAndThePrivacyButtonReachTheSinkOnlyForATier1Player) {
    // Drops what the boot and the wallet change in SetUp may have recorded, so the later
    // comparison covers the steps of this test alone.
    Sink().Clear();
    Windows().Show<ui::BriefingWindow>();
    road.Step(60);
    // Opens the offer in its buying state for one chosen booster, without going through the
    // briefing's own buttons.
    ui::BonusBoosterWindow::WindowParams offer;
    offer.WindowState = ui::BonusBoosterWindow::EWindowState::Buy;
    offer.IsBonus = false;
    offer.BoosterType = core::BoosterType::ProductionVan;
    Windows().Show<ui::BonusBoosterWindow>({offer});
    road.Step(30);
    auto& window = Windows().GetWindow<ui::BonusBoosterWindow>();
    ASSERT_TRUE(window.IsShowing());
    ASSERT_TRUE(Tap(window, "Window/Ok"));
    road.Step(60);
    // Price and count come from the market, so the expected values follow the shipped content if
    // it is changed.
    const auto product = road.Project().Resolve<meta::ICoinMarket>().GetBoosterProduct(core::BoosterType::ProductionVan);
    ASSERT_TRUE(product.has_value());
    EXPECT_EQ(road.Project().Resolve<meta::ICoinManager>().GetCount(), 1000 - product->Price);

    // The briefing is closed and given time to go before the settings window opens through the
    // menu's manager.
    Windows().Hide<ui::BriefingWindow>();
    road.Step(60);
    Menu().Show<ui::SettingsWindow>({ui::SettingsWindow::WindowParams{1}});  // the game page
    road.Step(40);
    auto& settings = Menu().GetWindow<ui::SettingsWindow>();
    ASSERT_TRUE(settings.IsShowing());
    platform::engine::SceneObject* privacy = settings.gameObject().Find("Window/Pages/Game/Privacy");
    ASSERT_NE(privacy, nullptr);
    // Being found is not enough, since Find may return a hidden object; a player must be able to
    // see the button on this page.
    EXPECT_TRUE(privacy->activeInHierarchy());
    ASSERT_TRUE(Press(settings, "Window/Pages/Game/Privacy"));
    road.Step(10);

    // The purchase leaves the wallet below 200 coins: the first low-coins report.
    ASSERT_LT(1000 - product->Price, 200);
    // The whole list is compared, so order matters: purchase, low wallet, privacy. The booster
    // called ProductionVan in the code is sent as SuperVan.
    const std::vector<std::string> tier1{"item_purchase item_type=SuperVan count=" + std::to_string(product->Count) +
                                             " price=" + std::to_string(product->Price),
                                         "low_on_coins level=0 coins=" + std::to_string(1000 - product->Price),
                                         "privacy_button"};
    if (GetParam() == 1) {
        EXPECT_EQ(Events(), tier1);
    } else {
        // The message after the check is evaluated only when the check fails, so front() is never
        // called on an empty list.
        EXPECT_TRUE(Events().empty()) << Events().front();
    }
}

// Names the two runs Tier1 and Tier3 in the test output instead of by index.
INSTANTIATE_TEST_SUITE_P(Tiers, AnalyticsInGameTest, ::testing::Values(1, 3),
                         [](const ::testing::TestParamInfo<int>& tier) { return "Tier" + std::to_string(tier.param); });

}  // namespace
