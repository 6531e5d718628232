// The custom sale window in a menu scene over the store windows' project:
// shown only once its art has arrived, its buy areas placed and drawn from
// that art, a bought product greyed out, and the close after a purchase.
#include "tests/ui/windows/store/StoreWindowFixture.h"

#include "meta/store/sales/CustomSaleSettings.h"
#include "platform/engine/scene/Template.h"
#include "platform/image/RuntimeTextures.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/windows/sales/CustomSalePack.h"
#include "ui/windows/sales/SaleCustomWindow.h"
#include "ui/menu/tabs/TabsManager.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using ui::SaleCustomWindow;
using State = ui::PurchaseResultWindow::WindowState;

// Makes an art whose texture is present, in contrast to the ones the fixture starts with, which
// carry just an id. The sizes are chosen by the caller, so a test can tell from a sprite's width
// or height which art it was made from.
std::shared_ptr<meta::SaleCustomArt> Art(const std::string& id, int width, int height) {
    auto art = std::make_shared<meta::SaleCustomArt>(id);
    art->CustomArtTexture2D = std::make_shared<platform::image::Texture2D>();
    art->CustomArtTexture2D->width = width;
    art->CustomArtTexture2D->height = height;
    // Four bytes for each pixel, all with the value 200. A 90 by 90 close button needs 90 * 90 * 4
    // = 32400 bytes.
    art->CustomArtTexture2D->pixels.assign(static_cast<std::size_t>(width * height * 4), 200);
    return art;
}

// The sale starts complete except for its textures. A test changes the sale first, then calls
// ArtArrives() and Open(), as the packs are built from the sale's state at that time.
class SaleCustomWindowTest : public StoreWindowFixture {
protected:
    SaleCustomWindowTest() {
        // The store fixture works from a content folder of its own, so the two shipped templates
        // are copied into it. This has to happen before the Template::Load calls below.
        std::filesystem::create_directories(contentDir() / "prefabs/ui/windows/sales");
        for (const char* name : {"SaleCustomWindow", "CustomSalePack"}) {
            std::ifstream shipped(test_support::ContentDir() / "prefabs/ui/windows/sales" / (std::string(name) + ".json"));
            std::stringstream text;
            text << shipped.rdbuf();
            WriteContent(std::string("prefabs/ui/windows/sales/") + name + ".json", text.str());
        }
        Build();
        menu = std::make_unique<DiContainer>(project.get());
        menu->BindInterfacesAndSelfTo<ui::MenuWindowManager>().AsSingle();
        menu->BindInterfacesAndSelfTo<ui::TabsManager>().AsSingle();
        // The window makes its packs through this factory, one for each product, so the pack
        // template is bound beside the window's.
        menu->BindFactory<ui::CustomSalePack::Factory>().FromComponentInNewPrefab(
            platform::engine::Template::Load("ui/windows/sales/CustomSalePack"));
        // NonLazy creates the window during menu->Build(), before any Show, so it is already there
        // to hear that the art has arrived.
        menu->Bind<SaleCustomWindow, platform::di::IInitializable, platform::di::IDisposable>()
            .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/sales/SaleCustomWindow"))
            .AsSingle()
            .NonLazy();
        menu->Build();

        sale->Name = "spring";
        sale->IsCustomSale = true;
        sale->Duration = std::chrono::hours(2);
        meta::CustomSaleSettings settings;
        // An art made from an id alone has no texture yet, which is the state of a sale whose
        // pictures are still on their way.
        settings.WindowImage = std::make_shared<meta::SaleCustomArt>("spring_window.png");
        settings.WindowImageArea = {10, 20, 700, 900};
        settings.IsCustomCloseArt = true;
        settings.CustomCloseImage = std::make_shared<meta::SaleCustomArt>("spring_close.png");
        settings.CloseArea = {300, 400, 90, 90};
        // The settings are stored by value, so they are filled in first. Later changes must go
        // through sale->CustomSaleSettings, as in ArtArrives.
        sale->CustomSaleSettings = settings;
        for (int i = 0; i < 3; ++i) {
            auto product = std::make_shared<meta::SaleManager::Sale>();
            product->Id = "custom_" + std::to_string(i);
            product->PriceTitle = "$" + std::to_string(i) + ".99";
            auto pack = std::make_shared<meta::CustomPackSettings>();
            pack->PackImage = std::make_shared<meta::SaleCustomArt>("pack_" + std::to_string(i) + ".png");
            pack->BuyImage = std::make_shared<meta::SaleCustomArt>("buy_" + std::to_string(i) + ".png");
            pack->PremiumMarketImage = std::make_shared<meta::SaleCustomArt>("store_" + std::to_string(i) + ".png");
            // The three packs stand side by side at x = -200, 0 and 200. The second, with i = 1,
            // gets -200 + 200 * 1 = 0, which the placement test checks.
            pack->BuyArea = {-200.0f + 200.0f * static_cast<float>(i), -300, 180, 80};
            pack->PackImageArea = {-200.0f + 200.0f * static_cast<float>(i), 0, 180, 400};
            // A size with a fraction on purpose: the label must end up with a maximum font size of
            // the whole number 40.
            pack->TextSize = 40.4f;
            // The two text colours differ, so a test can tell from the label's material whether a
            // pack was drawn as available or as bought.
            pack->ActiveFaceColor = {1, 1, 1, 1};
            pack->InactiveFaceColor = {0.5f, 0.5f, 0.5f, 1};
            product->CustomPackSettings = pack;
            sale->Products.push_back(product);
        }
    }
    ~SaleCustomWindowTest() override {
        // The child container is disposed here, before the base fixture lets go of the project it
        // was created from.
        if (menu && !menu->IsDisposed()) menu->Dispose();
    }
    SaleCustomWindow& Window() { return menu->Resolve<SaleCustomWindow>(); }
    ui::MenuWindowManager& Menu() { return menu->Resolve<ui::MenuWindowManager>(); }
    // Arguments travel as a list of std::any, and the window takes a WindowParam from the first.
    // One frame is run, not a full settle, so a refused show is seen at once.
    void Open() {
        Menu().Show<SaleCustomWindow>({std::any(SaleCustomWindow::WindowParam{sale, sale->Products[0], false})});
        Step(1);
    }
    // Every picture of the sale arrives.
    void ArtArrives() {
        // A reference to the settings inside the sale, so the new pictures reach the very object
        // the window was given.
        auto& settings = *sale->CustomSaleSettings;
        settings.WindowImage = Art("spring_window.png", 700, 900);
        settings.CustomCloseImage = Art("spring_close.png", 90, 90);
        for (auto& product : sale->Products) {
            auto& pack = *product->CustomPackSettings;
            // The new art is built, with the id read from the old one, before the assignment
            // replaces it. The sizes match the areas set in the constructor.
            pack.PackImage = Art(pack.PackImage->CustomArtId, 180, 400);
            pack.BuyImage = Art(pack.BuyImage->CustomArtId, 180, 80);
            pack.PremiumMarketImage = Art(pack.PremiumMarketImage->CustomArtId, 64, 64);
        }
        // Fired last, once every picture is in place. Any earlier, the window would still find
        // pictures missing.
        project->Bus().Fire(meta::SaleCustomArtUpdated{});
    }
    static platform::ui::RectTransform& Rect(platform::engine::Component& component) {
        return *component.gameObject().GetComponent<platform::ui::RectTransform>();
    }

    std::unique_ptr<DiContainer> menu;
    // Shared with the window and the shop double, so comparing pointers is enough to prove that a
    // purchase was started for this very sale.
    std::shared_ptr<meta::SaleV2> sale = std::make_shared<meta::SaleV2>();
};

TEST_F(SaleCustomWindowTest, AShowBeforeTheArtHasArrivedShowsNothingAndTheArtPreparesTheNextShow) {
    Open();
    EXPECT_FALSE(Window().IsShowing());
    // A refused show must leave nothing half built: no initialised state and no packs.
    EXPECT_FALSE(Window().IsInitialized());
    EXPECT_TRUE(Window().Packs().empty());

    ArtArrives();
    EXPECT_TRUE(Window().IsInitialized()) << "the art's arrival prepares the window";
    EXPECT_FALSE(Window().IsShowing()) << "without showing it";
    Open();
    ASSERT_TRUE(Window().IsShowing());
    ASSERT_EQ(Window().Packs().size(), 3u);
    Step(1);  // the packs of the rebuilds before are gone
    auto* root = Window().gameObject().Find("Window");
    int packs = 0;
    for (int i = 0; i < root->transform().childCount(); ++i) {
        // The packs are counted among the scene's children and not through Packs(), because
        // objects left over from an earlier rebuild would still hang under the root while missing
        // from that list.
        packs += root->transform().GetChild(i).gameObject().GetComponent<ui::CustomSalePack>() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(packs, 3) << "each rebuild replaces the packs";

    // The background, the close button and each pack are the sale's art, where it places them.
    auto* background = Window().gameObject().Find("Window/Background")->GetComponent<platform::ui::Image>();
    EXPECT_TRUE(platform::image::RuntimeTextures::IsRuntimeName(background->sprite()));
    // 700 is the width given to the window art, so the match shows that the sprite was made from
    // the arrived texture and not from the template.
    EXPECT_EQ(background->spriteData().textureWidth, 700.0f);
    EXPECT_NE(platform::image::RuntimeTextures::Find(background->sprite()), nullptr) << "the window can draw it";
    EXPECT_EQ(Rect(*background).anchoredPosition(), (platform::engine::Vector2{10, 20}));
    EXPECT_EQ(Rect(*background).sizeDelta(), (platform::engine::Vector2{700, 900}));
    auto& close = Button(Window(), "Window/Close");
    EXPECT_EQ(close.gameObject().GetComponent<platform::ui::Image>()->spriteData().textureWidth, 90.0f);
    EXPECT_EQ(Rect(close).anchoredPosition(), (platform::engine::Vector2{300, 400}));
    ui::CustomSalePack& second = *Window().Packs()[1];
    EXPECT_EQ(second.transform().parent(), &root->transform());
    EXPECT_EQ(Rect(*second.BuyButton.Get()).anchoredPosition(), (platform::engine::Vector2{0, -300}));
    EXPECT_EQ(Rect(*second.Background.Get()).sizeDelta(), (platform::engine::Vector2{180, 400}));
    EXPECT_EQ(second.Background.Get()->spriteData().textureHeight, 400.0f);
    EXPECT_EQ(second.BuyText.Get()->text(), "$1.99");
    // 40.4 in the settings becomes 40 on the label.
    EXPECT_EQ(second.BuyText.Get()->fontSizeMax(), 40);
    EXPECT_TRUE(second.BuyButton.Get()->Interactable());
}

TEST_F(SaleCustomWindowTest, ABoughtProductShowsTheBoughtTextInGreyAndCannotBePressed) {
    // Set before the art arrives, so the packs are built with the product already bought.
    sale->Products[2]->IsPurchased = true;
    ArtArrives();
    Open();
    ui::CustomSalePack& bought = *Window().Packs()[2];
    EXPECT_EQ(bought.BuyText.Get()->text(), "Bought");
    EXPECT_EQ(bought.Background.Get()->color(), (platform::engine::Color{0.7f, 0.7f, 0.7f, 1.0f}));
    EXPECT_EQ(bought.BuyButton.Get()->gameObject().GetComponent<platform::ui::Image>()->color(),
              (platform::engine::Color{0.7f, 0.7f, 0.7f, 1.0f}));
    // The images are tinted with a fixed grey of 0.7, while the text takes the sale's own inactive
    // colour, here 0.5.
    EXPECT_EQ(bought.BuyText.Get()->material().GetColor("_FaceColor"), (platform::engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(bought.BuyButton.Get()->Interactable());
    // The first pack keeps its white text, so greying one label must not change a material shared
    // with the others.
    EXPECT_EQ(Window().Packs()[0]->BuyText.Get()->material().GetColor("_FaceColor"), (platform::engine::Color{1, 1, 1, 1}));
}

TEST_F(SaleCustomWindowTest, APurchaseClosesTheWindowAndOnlyAFailureOfAMomentarySaleAsksToRefuseIt) {
    // Half an hour instead of the fixture's two hours makes this a momentary sale, the kind whose
    // refusal has to be confirmed.
    sale->Duration = std::chrono::minutes(30);
    ArtArrives();
    Open();
    ASSERT_TRUE(Window().IsShowing());
    Window().Packs()[1]->BuyButton.Get()->onClick().Invoke();
    // The shop double just records the request. The test ends the purchase itself by calling the
    // stored success or failure callback.
    ASSERT_EQ(shop.started.size(), 1u);
    EXPECT_EQ(shop.started[0].productId, "custom_1");
    EXPECT_EQ(shop.started[0].sale, sale);
    // The click is reported with the product, the sale's name and the place it was pressed.
    EXPECT_EQ(analytics.CallsOf("ClickBuyButton").at(0), (std::vector<std::string>{"custom_1", "spring", "window"}));
    shop.started[0].success();
    StepSeconds(1.0f);
    EXPECT_EQ(Result().CurrentState(), State::Success);
    EXPECT_FALSE(Window().IsShowing()) << "a sale just bought closes without the refusal question";
    EXPECT_FALSE(Dialog().IsShowing());
    // Closing after a purchase must not be counted as the player skipping the sale.
    EXPECT_EQ(sales.skips, 0);

    // The result window of the first purchase is hidden, so the second half starts with a clean
    // screen.
    Common().HideAll();
    StepSeconds(1.0f);
    Open();
    Window().Packs()[0]->BuyButton.Get()->onClick().Invoke();
    ASSERT_EQ(shop.started.size(), 2u);
    // The list of started purchases keeps growing, so the second request is at index 1.
    shop.started[1].failure(meta::BuyRequestFailureReason::UserCancelled);
    Step(1);
    EXPECT_EQ(Result().CurrentState(), State::Cancel);
    // The failure asks for the close, but the window stays until the question is answered.
    EXPECT_TRUE(Window().IsShowing());
    ASSERT_TRUE(Dialog().IsShowing()) << "a failure closes through the close, which asks for a momentary sale";
    EXPECT_EQ(Dialog().CurrentParams().DescriptionText, "ui.window.sale.momentary_refuse");
}

TEST_F(SaleCustomWindowTest, WithoutTheNetworkTheErrorClosesTheWindowAndThePressedButtonStaysOff) {
    ArtArrives();
    Open();
    // The network goes down after the window has opened, so it is the press that has to notice it.
    network.available = false;
    auto* buy = Window().Packs()[0]->BuyButton.Get();
    buy->onClick().Invoke();
    // The check comes before the shop, so no purchase is started that would have to be undone.
    EXPECT_TRUE(shop.started.empty());
    StepSeconds(1.0f);
    EXPECT_TRUE(Dialog().IsShowing());
    EXPECT_EQ(Dialog().CurrentParams().DescriptionText, "ui.common.error.network");
    EXPECT_FALSE(Window().IsShowing());
    // The button was switched off by the press and is not switched on again by the error, so it
    // cannot be pressed while the window is closing.
    EXPECT_FALSE(buy->Interactable());
}

TEST_F(SaleCustomWindowTest, AStandardSaleOrAnotherArgumentShowsNothing) {
    // The art is delivered first, so missing pictures cannot be the reason why nothing is shown.
    ArtArrives();
    sale->IsCustomSale = false;
    Open();
    EXPECT_FALSE(Window().IsShowing());
    // An int is not a WindowParam. The window must turn it down quietly instead of throwing on the
    // failed cast.
    Menu().Show<SaleCustomWindow>({std::any(42)});
    Step(1);
    EXPECT_FALSE(Window().IsShowing());
}

}  // namespace
}  // namespace ui_test
