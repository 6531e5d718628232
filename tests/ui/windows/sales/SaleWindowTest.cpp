// The standard sale window in a menu scene over the store windows' project:
// its slots, its close with the refusal question for a momentary sale, and
// its buy.
#include "tests/ui/windows/store/StoreWindowFixture.h"

#include "platform/engine/scene/Template.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/windows/sales/SaleWindow.h"
#include "ui/windows/tabs/TabsManager.h"
#include "devtools/ICheatSystem.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using ui::SaleWindow;
using State = ui::PurchaseResultWindow::WindowState;

class SaleWindowTest : public StoreWindowFixture {
protected:
    SaleWindowTest() {
        std::filesystem::create_directories(contentDir() / "prefabs/ui/windows/sales");
        std::ifstream shipped(test_support::ContentDir() / "prefabs/ui/windows/sales/SaleWindow.json");
        std::stringstream text;
        text << shipped.rdbuf();
        WriteContent("prefabs/ui/windows/sales/SaleWindow.json", text.str());
        Build();
        menu = std::make_unique<DiContainer>(project.get());
        menu->BindInterfacesAndSelfTo<ui::MenuWindowManager>().AsSingle();
        menu->BindInterfacesAndSelfTo<ui::TabsManager>().AsSingle();
        menu->Bind<SaleWindow, platform::di::IInitializable, platform::di::IDisposable>()
            .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/sales/SaleWindow"))
            .AsSingle()
            .NonLazy();
        menu->Build();
        sale->Name = "welcome";
        sale->Duration = std::chrono::hours(2);
        sale->Titles = {{"en", "<i>Welcome</i> offer"}};
        product->Id = "sale_2";
        product->Coins = 12345;
        product->Discount = 40;
        product->PriceTitle = "$1.99";
    }
    ~SaleWindowTest() override {
        if (menu && !menu->IsDisposed()) menu->Dispose();
    }
    SaleWindow& Window() { return menu->Resolve<SaleWindow>(); }
    ui::MenuWindowManager& Menu() { return menu->Resolve<ui::MenuWindowManager>(); }
    void Open() {
        Menu().Show<SaleWindow>({std::any(SaleWindow::WindowParam{sale, product, sale->IsMomentary()})});
        Step(1);
    }
    std::string TextAt(const std::string& path) {
        return Window().gameObject().Find("Window/" + path)->GetComponent<platform::ui::Text>()->text();
    }
    bool ActiveAt(const std::string& path) { return Window().gameObject().Find("Window/" + path)->activeSelf(); }

    std::unique_ptr<DiContainer> menu;
    std::shared_ptr<meta::SaleV2> sale = std::make_shared<meta::SaleV2>();
    std::shared_ptr<meta::SaleManager::Sale> product = std::make_shared<meta::SaleManager::Sale>();
};

TEST_F(SaleWindowTest, TheSlotsShowLivesInWholeDaysThenBoostersThenBonuses) {
    bonuses.icons = {{core::BonusType::Acceleration, "bonus_acceleration"}};
    struct Case {
        int energyHours;
        std::vector<meta::PremiumBonusSubProduct> bonuses;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {72, {{core::BonusType::Acceleration, 2}, {core::BonusType::Acceleration, 3}}, {"3 d", "x2", "x3"}},
        {12, {{core::BonusType::Acceleration, 5}}, {"0 d", "x5"}},
        // A bonus without its market icon gets no slot.
        {0, {{core::BonusType::FireworksStrikeBonus, 1}, {core::BonusType::Acceleration, 4}}, {"x4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.energyHours);
        product->EnergyHours = c.energyHours;
        product->Bonuses = c.bonuses;
        Open();
        for (std::size_t k = 0; k < 5; ++k) {
            const std::string slot = "Items/Slot" + std::to_string(k);
            EXPECT_EQ(ActiveAt(slot), k < c.texts.size()) << slot;
            if (k < c.texts.size()) {
                EXPECT_EQ(TextAt(slot + "/Text"), c.texts[k]);
            }
        }
        auto* items = Window().gameObject().Find("Window/Items");
        const float cell = items->GetComponent<platform::ui::GridLayoutGroup>()->cellSize().y;
        const float gap = items->GetComponent<platform::ui::GridLayoutGroup>()->spacing().y;
        const float heights[] = {0, cell, 2 * cell + gap, 3 * cell + 2 * gap};
        EXPECT_FLOAT_EQ(items->GetComponent<platform::ui::RectTransform>()->sizeDelta().y, heights[c.texts.size()]);
        Window().OnCloseClick();
        StepSeconds(1.0f);
    }
    EXPECT_EQ(TextAt("Coins/Value"), "12 345");
    EXPECT_EQ(TextAt("Discount/Value"), "-40%");
    EXPECT_EQ(TextAt("Header"), "&lt;i&gt;Welcome&lt;/i&gt; offer") << "the remote title is plain text";
}

TEST_F(SaleWindowTest, AMomentarySaleAsksBeforeItIsRefused) {
    Open();
    Window().OnCloseClick();
    StepSeconds(1.0f);
    EXPECT_FALSE(Window().IsShowing()) << "a sale of two hours closes at once";

    sale->Duration = std::chrono::minutes(30);
    Open();
    Window().OnCloseClick();
    Step(1);
    EXPECT_TRUE(Window().IsShowing());
    ASSERT_TRUE(Dialog().IsShowing());
    EXPECT_EQ(Dialog().CurrentParams().DescriptionText, "ui.window.sale.momentary_refuse");
    Dialog().OnClick(1);  // no
    StepSeconds(1.0f);
    EXPECT_TRUE(Window().IsShowing());
    EXPECT_EQ(sales.skips, 0);
    Window().OnCloseClick();
    Step(1);
    Dialog().OnClick(0);  // yes
    StepSeconds(1.0f);
    EXPECT_EQ(sales.skips, 1);
    EXPECT_FALSE(Window().IsShowing());
}

TEST_F(SaleWindowTest, ABuyStartsTheSalePurchaseAndACustomSaleShowsNothing) {
    Open();
    Button(Window(), "Window/Buy").onClick().Invoke();
    ASSERT_EQ(shop.started.size(), 1u);
    EXPECT_EQ(shop.started[0].sale, sale);
    EXPECT_FALSE(shop.started[0].fromMarket);
    shop.started[0].failure(meta::BuyRequestFailureReason::UserCancelled);
    EXPECT_EQ(Result().CurrentState(), State::Cancel);
    EXPECT_TRUE(Button(Window(), "Window/Buy").Interactable());
    EXPECT_EQ(analytics.CallsOf("ClickBuyButton").at(0), (std::vector<std::string>{"sale_2", "welcome", "window"}));
    Common().HideAll();
    Window().OnCloseClick();
    StepSeconds(1.0f);

    sale->IsCustomSale = true;
    Open();
    EXPECT_FALSE(Window().IsShowing());
    Menu().Show<SaleWindow>({std::string("no sale")});
    EXPECT_FALSE(Window().IsShowing());
}

}  // namespace
}  // namespace ui_test
