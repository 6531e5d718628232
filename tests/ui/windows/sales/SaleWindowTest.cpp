// The standard sale window in a menu scene over the store windows' project:
// its slots, its close with the refusal question for a momentary sale, and
// its buy.
#include "tests/ui/windows/store/StoreWindowFixture.h"

#include "platform/engine/scene/Template.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/windows/sales/SaleWindow.h"
#include "ui/menu/tabs/TabsManager.h"
#include "devtools/ICheatSystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace ui_test {
namespace {

using ui::SaleWindow;
using State = ui::PurchaseResultWindow::WindowState;

// Fixture that puts one real SaleWindow into a menu container whose parent is the project
// container. The sale and product are shared objects: a test edits them, calls Open() to hand them
// to the window, and reads the result back through paths below "Window/".
class SaleWindowTest : public StoreWindowFixture {
protected:
    // Without the life picture: the template's `_lifeSprite` left empty.
    explicit SaleWindowTest(bool withLifePicture = true) {
        // The template text must be in the fixture's content directory before Template::Load asks
        // for it in the menu bindings below. Creating a directory that already exists is no error.
        std::filesystem::create_directories(contentDir() / "prefabs/ui/windows/sales");
        std::ifstream shipped(test_support::ContentDir() / "prefabs/ui/windows/sales/SaleWindow.json");
        std::stringstream read;
        read << shipped.rdbuf();
        std::string text = read.str();
        // The field is matched as exact text, spacing included. The object path, the other fields
        // and the layout stay as shipped, so only the missing picture can explain a difference.
        if (!withLifePicture) {
            const std::string field = "\"_lifeSprite\": \"energy\"";
            const auto at = text.find(field);
            // Without this throw a reworded template would keep its picture, and the tests of the
            // pictureless window would run on the wrong input.
            if (at == std::string::npos) throw std::runtime_error("the sale window template names no life picture");
            text.replace(at, field.size(), "\"_lifeSprite\": \"\"");
        }
        WriteContent("prefabs/ui/windows/sales/SaleWindow.json", text);
        Build();
        // The project container is the parent, so the window's dependencies that the menu does not
        // bind are looked up there. That is why this comes after Build().
        menu = std::make_unique<DiContainer>(project.get());
        menu->BindInterfacesAndSelfTo<ui::MenuWindowManager>().AsSingle();
        menu->BindInterfacesAndSelfTo<ui::TabsManager>().AsSingle();
        // NonLazy makes the window together with the container at menu->Build(), not at the first
        // Window() call.
        menu->Bind<SaleWindow, platform::di::IInitializable, platform::di::IDisposable>()
            .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/sales/SaleWindow"))
            .AsSingle()
            .NonLazy();
        menu->Build();
        // These defaults can be set after the window exists because it receives them only through
        // the parameter of Show. Two hours is long enough for the sale not to be momentary; thirty
        // minutes is short enough.
        sale->Name = "welcome";
        sale->Duration = std::chrono::hours(2);
        sale->Titles = {{"en", "<i>Welcome</i> offer"}};
        product->Id = "sale_2";
        // Five digits, so that the thousands gap is visible in the shown text: 12345 becomes "12
        // 345".
        product->Coins = 12345;
        product->Discount = 40;
        product->PriceTitle = "$1.99";
    }
    // A derived destructor runs before its base's, so the menu is disposed while the fixture's
    // project container still stands. The guard prevents a second Dispose when a test has already
    // made one.
    ~SaleWindowTest() override {
        if (menu && !menu->IsDisposed()) menu->Dispose();
    }
    SaleWindow& Window() { return menu->Resolve<SaleWindow>(); }
    ui::MenuWindowManager& Menu() { return menu->Resolve<ui::MenuWindowManager>(); }
    void Open() {
        // The momentary flag is worked out here, at the call. A test that changes Duration has to
        // open the window again for the flag to follow.
        Menu().Show<SaleWindow>({std::any(SaleWindow::WindowParam{sale, product, sale->IsMomentary()})});
        Step(1);
    }
    // The path is relative to "Window" and must lead to an object with a Text component, as
    // neither lookup is checked.
    std::string TextAt(const std::string& path) {
        return Window().gameObject().Find("Window/" + path)->GetComponent<platform::ui::Text>()->text();
    }
    // Reads the object's own active flag, so a slot can count as active even while the whole
    // window is hidden.
    bool ActiveAt(const std::string& path) { return Window().gameObject().Find("Window/" + path)->activeSelf(); }

    std::unique_ptr<DiContainer> menu;
    std::shared_ptr<meta::SaleV2> sale = std::make_shared<meta::SaleV2>();
    std::shared_ptr<meta::SaleManager::Sale> product = std::make_shared<meta::SaleManager::Sale>();
};

TEST_F(SaleWindowTest, TheSlotsShowLivesInWholeDaysThenBoostersThenBonuses) {
    // Acceleration is the one bonus type given an icon, which is what makes FireworksStrikeBonus
    // the iconless case below.
    bonuses.icons = {{core::BonusType::Acceleration, "bonus_acceleration"}};
    struct Case {
        int energyHours;
        std::vector<meta::PremiumBonusSubProduct> bonuses;
        std::vector<std::string> texts;
    };
    // Hours are cut down to whole days: 72 gives "3 d" and 12 gives "0 d", which still takes a
    // slot. Zero hours takes none, so in the last case "x4" moves up to Slot0. Equal bonus types
    // are not merged: 2 and 3 stay "x2" and "x3".
    const Case cases[] = {
        {72, {{core::BonusType::Acceleration, 2}, {core::BonusType::Acceleration, 3}}, {"3 d", "x2", "x3"}},
        {12, {{core::BonusType::Acceleration, 5}}, {"0 d", "x5"}},
        // A bonus without its market icon gets no slot.
        {0, {{core::BonusType::FireworksStrikeBonus, 1}, {core::BonusType::Acceleration, 4}}, {"x4"}},
    };
    // The cases shrink from three slots to two to one on the same window, so each later showing
    // must also turn off a slot that the one before had lit.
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
        // Indexed by the number of filled slots, one row each: n cells and n - 1 gaps. Three slots
        // give 3 * cell + 2 * gap. Zero has its own entry because the formula would give a
        // negative gap.
        const float heights[] = {0, cell, 2 * cell + gap, 3 * cell + 2 * gap};
        EXPECT_FLOAT_EQ(items->GetComponent<platform::ui::RectTransform>()->sizeDelta().y, heights[c.texts.size()]);
        // At two hours the close asks nothing, and the second of frames lets the hide end before
        // the next case opens the window.
        Window().OnCloseClick();
        StepSeconds(1.0f);
    }
    // These texts do not depend on the case, so they are read once, from the window after its last
    // close.
    EXPECT_EQ(TextAt("Coins/Value"), "12 345");
    EXPECT_EQ(TextAt("Discount/Value"), "-40%");
    EXPECT_EQ(TextAt("Header"), "&lt;i&gt;Welcome&lt;/i&gt; offer") << "the remote title is plain text";
}

TEST_F(SaleWindowTest, AMomentarySaleAsksBeforeItIsRefused) {
    Open();
    Window().OnCloseClick();
    StepSeconds(1.0f);
    EXPECT_FALSE(Window().IsShowing()) << "a sale of two hours closes at once";

    // Same sale object, now momentary. Open() passes the new flag, and the same close click leads
    // to the question instead of the hide.
    sale->Duration = std::chrono::minutes(30);
    Open();
    Window().OnCloseClick();
    // One frame is enough for the question to appear; the sale window has to stay up behind it
    // until there is an answer.
    Step(1);
    EXPECT_TRUE(Window().IsShowing());
    ASSERT_TRUE(Dialog().IsShowing());
    EXPECT_EQ(Dialog().CurrentParams().DescriptionText, "ui.window.sale.momentary_refuse");
    Dialog().OnClick(1);  // no
    StepSeconds(1.0f);
    EXPECT_TRUE(Window().IsShowing());
    // Answering no leaves both the window and the sale alone. The skip is counted only after the
    // yes further down, and then once.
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
    // The test plays the shop here: it calls the stored failure callback itself. A user's cancel
    // must give the Cancel state and free the button for another try.
    shop.started[0].failure(meta::BuyRequestFailureReason::UserCancelled);
    EXPECT_EQ(Result().CurrentState(), State::Cancel);
    EXPECT_TRUE(Button(Window(), "Window/Buy").Interactable());
    // The report carries the product id, the sale name and the place of the click, in that order.
    EXPECT_EQ(analytics.CallsOf("ClickBuyButton").at(0), (std::vector<std::string>{"sale_2", "welcome", "window"}));
    Common().HideAll();
    Window().OnCloseClick();
    StepSeconds(1.0f);

    // Show is still called for a custom sale, but the window declines it and stays hidden.
    sale->IsCustomSale = true;
    Open();
    EXPECT_FALSE(Window().IsShowing());
    // A parameter of another type than WindowParam must be ignored without an exception, since a
    // throw here would fail the test.
    Menu().Show<SaleWindow>({std::string("no sale")});
    EXPECT_FALSE(Window().IsShowing());
}

class SaleWindowWithoutLifePictureTest : public SaleWindowTest {
protected:
    // TEST_F default-constructs its fixture, and the template has to be changed before the window
    // is built, so the variant needs a class of its own to pass false.
    SaleWindowWithoutLifePictureTest() : SaleWindowTest(false) {}
};

TEST_F(SaleWindowWithoutLifePictureTest, TheLivesGetNoSlotAndTheOthersMoveUp) {
    bonuses.icons = {{core::BonusType::Acceleration, "bonus_acceleration"}};
    // 72 hours would fill Slot0 with "3 d" if the picture were there, so "x2" in Slot0 shows that
    // the lives were left out and not merely blank.
    product->EnergyHours = 72;
    product->Bonuses = {{core::BonusType::Acceleration, 2}, {core::BonusType::Acceleration, 3}};
    Open();
    EXPECT_EQ(TextAt("Items/Slot0/Text"), "x2");
    EXPECT_EQ(TextAt("Items/Slot1/Text"), "x3");
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(ActiveAt("Items/Slot" + std::to_string(k)), k < 2) << k;
    }
    auto* items = Window().gameObject().Find("Window/Items");
    const auto* grid = items->GetComponent<platform::ui::GridLayoutGroup>();
    // Two rows and the one gap between them: the height follows the slots shown, not the goods in
    // the product.
    EXPECT_FLOAT_EQ(items->GetComponent<platform::ui::RectTransform>()->sizeDelta().y,
                    2 * grid->cellSize().y + grid->spacing().y);
}

// The sale window's row past the start of the purchase: success and a
// failure with the result window, no network with the error; the store
// windows hide on success and on the error, a failure writes no log line.
TEST_F(SaleWindowTest, ABuyEndsAsItsRowSays) {
    struct Case {
        const char* name;
        bool network;
        std::optional<meta::BuyRequestFailureReason> failure;  // none: success
        std::optional<State> result;                            // none: the network error
        // Whether the premium market window, opened over the sale window in each round, is still
        // up a second after the answer.
        bool storeOpenAfter;
    };
    const Case cases[] = {
        {"success", true, std::nullopt, State::Success, false},
        {"declined", true, meta::BuyRequestFailureReason::PaymentDeclined, State::NoConnect, true},
        {"no network", false, std::nullopt, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fakes live as long as the test, so purchases and log lines of the round before are
        // dropped first.
        shop.started.clear();
        logHandler.lines.clear();
        network.available = c.network;
        Open();
        Common().Show<ui::PremiumMarketWindow>({ui::PremiumMarketWindow::PremiumMarketType::HardGems});
        Step(1);
        ui::UIButton2022& buy = Button(Window(), "Window/Buy");
        buy.onClick().Invoke();
        // The first press disables the button until the shop answers, so the second starts
        // nothing. Without network neither press reaches the shop.
        buy.onClick().Invoke();  // one press, one purchase
        if (c.result) {
            ASSERT_EQ(shop.started.size(), 1u);
            EXPECT_FALSE(buy.Interactable());
            // The shop's answer is given by hand; between the presses and this call the button
            // must be disabled, and after it enabled again.
            if (c.failure) shop.started[0].failure(*c.failure);
            else shop.started[0].success();
            EXPECT_TRUE(Result().IsShowing());
            EXPECT_EQ(Result().CurrentState(), *c.result);
        } else {
            EXPECT_TRUE(shop.started.empty());
            EXPECT_TRUE(Dialog().IsShowing());
            EXPECT_EQ(Dialog().CurrentParams().DescriptionText, "ui.common.error.network");
        }
        EXPECT_FALSE(logHandler.Holds("FailureReason")) << "this row writes no log line";
        EXPECT_TRUE(buy.Interactable());
        // The store window's hide takes time, so its state is read only after these frames.
        StepSeconds(1.0f);
        EXPECT_EQ(Store().IsShowing(), c.storeOpenAfter);
        EXPECT_TRUE(Window().IsShowing()) << "the sale window closes only by its own close";
        // The result window or the error dialog goes first, so that the next round starts with
        // nothing left on screen.
        Common().HideAll();
        Window().OnCloseClick();
        StepSeconds(1.0f);
    }
}

}  // namespace
}  // namespace ui_test
