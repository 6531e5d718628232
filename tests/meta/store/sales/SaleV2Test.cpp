// The sale record's own rules: the product on offer, momentary and finished
// sales, the order of its art records, and its stored form.

#include "meta/store/sales/SaleJson.h"
#include "meta/store/sales/SaleV2.h"
#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace {

using namespace std::chrono_literals;

// Checks the sale record alone, in memory, with no manager, server or profile. The helper makes a
// product of the "current" group, and the tests put such products into a SaleV2 and call its
// methods directly. SetupProduct has to run before the offered product is read, because it both
// sorts the list and makes the choice. Art records are shared between the sale and the lists it
// returns, so a texture set through a list counts as loaded in the sale.
std::shared_ptr<meta::SaleManager::Sale> Product(const std::string& id, int price) {
    auto product = std::make_shared<meta::SaleManager::Sale>();
    product->Id = id;
    product->Price = price;
    product->Economy = "current";
    return product;
}

TEST(SaleV2, SetupProductSortsByPriceAndOffersTheFirstAboveWhatWasPaid) {
    struct Case {
        std::int64_t paid;
        const char* offered;
    };
    // The amount paid is in hundredths of the price unit. A price of 2 counts as 200, so 199 paid
    // still offers sale_2, while 200 moves on to sale_5 because equal is not above. From 1000 on
    // no product is dearer, and the dearest one stays on offer.
    for (const Case& c : {Case{0, "sale_2"}, Case{199, "sale_2"}, Case{200, "sale_5"}, Case{500, "sale_10"},
                          Case{1000, "sale_10"}, Case{99999, "sale_10"}}) {
        meta::SaleV2 sale;
        sale.Products = {Product("sale_10", 10), Product("sale_2", 2), Product("sale_5", 5)};
        sale.SetupProduct(c.paid);
        // The products go in as 10, 2, 5, so the cheapest being in front shows the list itself was
        // sorted.
        EXPECT_EQ(sale.Products.front()->Id, "sale_2");
        EXPECT_EQ(sale.OfferedProduct()->Id, c.offered) << c.paid;
    }
    // Without products the setup must not fail, and the offer is null.
    meta::SaleV2 empty;
    empty.SetupProduct(0);
    EXPECT_EQ(empty.OfferedProduct(), nullptr);
}

TEST(SaleV2, MomentaryAndFinishedFollowDurationAndInfinity) {
    meta::SaleV2 sale;
    sale.StartDate = core::DateTime{std::chrono::hours(1000)};
    sale.Duration = 0h;
    EXPECT_TRUE(sale.IsMomentary());
    sale.Duration = 1h;
    EXPECT_FALSE(sale.IsMomentary());
    // The last moment still belongs to the sale. Exactly one hour after the start it runs, and one
    // millisecond later it is over.
    EXPECT_FALSE(sale.IsFinished(sale.StartDate + 1h));
    EXPECT_TRUE(sale.IsFinished(sale.StartDate + 1h + 1ms));
    sale.IsInfiniteSale = true;
    // Zero duration made the sale momentary above. The infinite flag overrides that, and 1000
    // hours after the start it is still not finished.
    sale.Duration = 0h;
    EXPECT_FALSE(sale.IsMomentary());
    EXPECT_FALSE(sale.IsFinished(sale.StartDate + 1000h));
}

TEST(SaleV2, ArtRecordsComeWindowCloseThenPacksBuysAndStorePictures) {
    meta::SaleV2 sale;
    sale.IsCustomSale = true;
    EXPECT_FALSE(sale.IsAllCustomArtLoaded()) << "a custom sale without settings is never loaded";
    auto art = [](const char* id) { return std::make_shared<meta::SaleCustomArt>(id); };
    // The close picture is passed before the window picture, the reverse of the order in which the
    // records are listed. The true is IsCustomCloseArt.
    sale.CustomSaleSettings.emplace("layout", "en", true, art("close"), meta::RectTransformSettings{}, art("window"),
                                    meta::RectTransformSettings{});
    for (const char* n : {"1", "2"}) {
        auto product = Product(std::string("sale_") + n, 1);
        product->CustomPackSettings = std::make_shared<meta::CustomPackSettings>();
        product->CustomPackSettings->PackImage = art((std::string("pack") + n).c_str());
        product->CustomPackSettings->BuyImage = art((std::string("buy") + n).c_str());
        product->CustomPackSettings->PremiumMarketImage = art((std::string("store") + n).c_str());
        sale.Products.push_back(product);
    }
    std::vector<std::string> order;
    for (const auto& record : sale.GetSaleCustomArts()) order.push_back(record->CustomArtId);
    // The pictures were added product by product, but the list groups them by kind: both packs,
    // then both buy pictures, then both store pictures.
    EXPECT_EQ(order, (std::vector<std::string>{"window", "close", "pack1", "pack2", "buy1", "buy2", "store1", "store2"}));
    for (const auto& record : sale.GetSaleCustomArts()) {
        // Everything but the close picture gets a texture, so that one record decides the two
        // checks that follow.
        if (record->CustomArtId != "close") record->CustomArtTexture2D = std::make_shared<platform::image::Texture2D>();
    }
    EXPECT_FALSE(sale.IsAllCustomArtLoaded());
    // Without a custom close picture its record is no longer required, so the missing texture
    // stops mattering.
    sale.CustomSaleSettings->IsCustomCloseArt = false;
    EXPECT_TRUE(sale.IsAllCustomArtLoaded());
}

// What a restart reads back is what was saved, areas that are not numbers
// included; the picture itself is not stored.
TEST(SaleV2, TheStoredFormRoundTrips) {
    meta::SaleV2 sale;
    sale.Name = "welcome";
    sale.Titles = {{"en", "Hello"}};
    sale.Icon = meta::EIcon::NoAds;
    sale.Placement = meta::EPlacement::Launch;
    sale.Duration = 48h;
    sale.Loop = 24;
    sale.LastShowTime = core::DateTime{std::chrono::milliseconds(1748865600000)};
    sale.CustomSaleSettings.emplace("layout", "en", true, std::make_shared<meta::SaleCustomArt>("close.png"),
                                    meta::RectTransformSettings(1, 2, 3, 4), std::make_shared<meta::SaleCustomArt>("w.png"),
                                    meta::RectTransformSettings{});
    // Gives the picture a texture before saving, so that finding none afterwards shows it was left
    // out of the stored form.
    sale.CustomSaleSettings->WindowImage->CustomArtTexture2D = std::make_shared<platform::image::Texture2D>();
    auto product = Product("sale_5", 499);
    product->Boosters.push_back({core::BoosterType::SuperWorker, 2, true});
    product->TimeDuration = 48h;
    sale.Products.push_back(product);

    nlohmann::json json;
    to_json(json, sale);
    meta::SaleV2 back;
    // Going through text matters, because JSON has no NaN and the library writes such a number as
    // null. Reading has to turn it back into NaN.
    from_json(nlohmann::json::parse(json.dump()), back);
    EXPECT_EQ(back.Name, "welcome");
    EXPECT_EQ(back.Titles, sale.Titles);
    EXPECT_EQ(back.Icon, meta::EIcon::NoAds);
    EXPECT_EQ(back.Placement, meta::EPlacement::Launch);
    EXPECT_EQ(back.Duration, sale.Duration);
    EXPECT_EQ(back.LastShowTime, sale.LastShowTime);
    // The start date was never set, and reading must give back the same "not started" value rather
    // than some real date.
    EXPECT_EQ(back.StartDate, meta::kMinDateTime);
    ASSERT_TRUE(back.CustomSaleSettings);
    // The areas are given as x, y, w, h, so the third number of 1, 2, 3, 4 is the width.
    EXPECT_EQ(back.CustomSaleSettings->CloseArea.w, 3.0f);
    EXPECT_TRUE(std::isnan(back.CustomSaleSettings->WindowImageArea.x));
    EXPECT_EQ(back.CustomSaleSettings->WindowImage->CustomArtId, "w.png");
    EXPECT_FALSE(back.CustomSaleSettings->WindowImage->IsLoaded());
    ASSERT_EQ(back.Products.size(), 1u);
    EXPECT_EQ(back.Products[0]->Price, 499);
    EXPECT_EQ(back.Products[0]->Boosters, product->Boosters);
    EXPECT_EQ(back.Products[0]->TimeDuration, product->TimeDuration);
    EXPECT_EQ(back.Products[0]->Economy, "current");
}

}  // namespace
