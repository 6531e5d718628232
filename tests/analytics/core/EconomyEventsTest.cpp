// The sink base's events of money, items, lives and ads, read from the
// recording sink of a tier-1 player: name, keys in order, each value and its
// kind (member, name, lower and underscore forms), and the absent map.

#include "analytics/core/GameAnalyticsGroup.h"
#include "tests/analytics/core/AnalyticsWireText.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace analytics_economy_test {
namespace {

using analytics::AnalyticsItemMap;
using analytics::EAnalyticsItemType;
using analytics::IGameAnalyticsGroup;
using core::EBuyItemReason;
using meta::EAdPlacement;
using meta::EAdType;

using Case = analytics_test::CatalogueCase;
// Adds nothing to CatalogueTest but a suite name. Check clears the recording sink before each row
// and steps one frame after it, so a row's wire holds only its own events and rows can be added or
// reordered freely.
class EconomyEventsTest : public analytics_test::CatalogueTest {};

// Boosters and Bonuses stay empty for a row to fill in. A zero here leaves no key on the wire:
// Product(500, 0) gives currency_added and no LifeInfinity_added, Product(0, 24) the reverse, and
// Product(0, 0) only id and price.
meta::PremiumProduct Product(int coins, int energyHours) {
    meta::PremiumProduct product;
    product.Id = "pack_1";
    product.Coins = coins;
    product.EnergyHours = energyHours;
    return product;
}

// Each text field has its own value, so two swapped fields would show up in the expected line.
// Revenue is the one field a caller chooses, because std::nullopt there is the edge case. AdFormat
// is set too, yet the expected ad_interstitial line has no key for it.
meta::AppLovinImpressionData Impression(std::optional<double> revenue) {
    meta::AppLovinImpressionData data;
    data.AdUnitId = "u1";
    data.AdNetwork = "net";
    data.AdPlacement = "p";
    data.AdNetworkPlacement = "np";
    data.AdFormat = "REWARDED";
    data.DspName = "dsp";
    data.CreativeId = "c9";
    data.Revenue = revenue;
    data.RevenuePrecision = "exact";
    data.Country = "US";
    data.LifetimeRevenue = 1.5;
    return data;
}

// The space before the equals sign in "product_id =pack_1" belongs to the key itself, since Wire
// joins key and value without one. Trimming the key would fail these rows, while sale_chest_click
// uses product_id without the space. The sale name appears as name= only when it is not empty.
TEST_F(EconomyEventsTest, PurchasesAndTheStore) {
    Check({
        {"a product of coins bought outside a sale",
         [](IGameAnalyticsGroup& g) { g.InAppPurchaseReceived(Product(500, 0), "", 1.99f); },
         {"inapp_purchase_received product_id =pack_1:text price=1.99:f32 currency_added=500:i32"}},
        {"a sale's product with lives and sub-products of count 0",
         [](IGameAnalyticsGroup& g) {
             // 24 hours of lives are reported in seconds: 24 * 3600 = 86400. The third value of a
             // booster picks its key: false gives SuperWorker_added, true gives
             // ProductionVan_time_added. A listed booster or bonus with count 0 is still written
             // as 0, unlike zero coins, which are left out. The keys come in the order lives,
             // boosters, bonuses.
             meta::PremiumProduct product = Product(0, 24);
             product.Boosters = {{core::BoosterType::SuperWorker, 0, false}, {core::BoosterType::ProductionVan, 2, true}};
             product.Bonuses = {{core::BonusType::MultifunctionalHammer, 0}};
             g.InAppPurchaseReceived(product, "sale_5", 4.99f);
         },
         {"inapp_purchase_received product_id =pack_1:text price=4.99:f32 name=sale_5:text "
          "LifeInfinity_added=86400:i32 SuperWorker_added=0:i32 ProductionVan_time_added=2:i32 "
          "MultifunctionalHammer_added=0:i32"}},
        {"two sub-products giving one key add up",
         [](IGameAnalyticsGroup& g) {
             // Boosters and bonuses share one key space made from the member's name, and
             // BoosterType and BonusType both have an Acceleration. The three entries meet in
             // Acceleration_added, 2 + 3 + 4 = 9. Overwriting instead of adding would leave just
             // one of the counts.
             meta::PremiumProduct product = Product(0, 0);
             product.Boosters = {{core::BoosterType::Acceleration, 2, false}, {core::BoosterType::Acceleration, 3, false}};
             product.Bonuses = {{core::BonusType::Acceleration, 4}};
             g.InAppPurchaseReceived(product, "", 1.0f);
         },
         {"inapp_purchase_received product_id =pack_1:text price=1:f32 Acceleration_added=9:i32"}},
        {"hours of lives saturate at the 32-bit limit",
         [](IGameAnalyticsGroup& g) { g.InAppPurchaseReceived(Product(0, std::numeric_limits<int>::max()), "", 1.0f); },
         {"inapp_purchase_received product_id =pack_1:text price=1:f32 LifeInfinity_added=2147483647:i32"}},
        {"first purchase", [](IGameAnalyticsGroup& g) { g.FirstPurchase(); }, {"first_purchase -"}},
        {"purchase error by name",
         [](IGameAnalyticsGroup& g) { g.InAppError(meta::BuyRequestFailureReason::Steam_InsufficientFunds); },
         {"purchase_error reason=Steam_InsufficientFunds:text"}},
        {"restore", [](IGameAnalyticsGroup& g) { g.RestorePurchases(true); }, {"restore_purchase result=true:bool"}},
        {"content", [](IGameAnalyticsGroup& g) { g.DLCPurchased("dlc_7"); }, {"purchase_dlc dlc=dlc_7:text"}},
        {"sale chest", [](IGameAnalyticsGroup& g) { g.SaleChestClick("sale_5", "lv_sale_5"); },
         {"sale_chest_click name=sale_5:text product_id=lv_sale_5:text"}},
        {"revenue and sales are the sinks' own",
         [](IGameAnalyticsGroup& g) {
             // The arguments are mere fillers. The empty wire list demands that the shared group
             // code records no event at all for these two calls, not even one without parameters.
             g.LogRevenue(analytics::RevenueEventData{});
             g.SaleEnabled("s", core::Decimal{}, "USD", "1.99", "p");
         },
         {}},
    });
}

// The reason decides both the event's name and how the reason is written. AdChest gives
// currency_for_ad without a reason, DailyReward gives currency_for_free with it as state. For
// items, EnergyForAd and AdExtraTime give item_for_ad with underscore text, Tutorial gives
// item_for_free with a member. Levels differ too: StorageLifeUsed turns index 14 into level 15,
// whereas LowOnCoins reports 14 as it came.
TEST_F(EconomyEventsTest, CoinsItemsAndLives) {
    Check({
        {"coins of an ad chest", [](IGameAnalyticsGroup& g) { g.CurrencyForFree(40, EBuyItemReason::AdChest); },
         {"currency_for_ad currency_added=40:i32"}},
        {"coins for free with the reason as a member",
         [](IGameAnalyticsGroup& g) { g.CurrencyForFree(10, EBuyItemReason::DailyReward); },
         {"currency_for_free currency_added=10:i32 state=DailyReward:member"}},
        {"an item bought", [](IGameAnalyticsGroup& g) { g.ItemPurchase(EAnalyticsItemType::Hammer, 3, 120.0f); },
         {"item_purchase item_type=Hammer:member count=3:i32 price=120:f32"}},
        {"an item for an ad in underscore case",
         [](IGameAnalyticsGroup& g) { g.ItemForFree(EAnalyticsItemType::LifeRestore, 1, EBuyItemReason::EnergyForAd); },
         {"item_for_ad item_type=LifeRestore:member count=1:i32 reason=energy_for_ad:text"}},
        {"extra time for an ad",
         [](IGameAnalyticsGroup& g) { g.ItemForFree(EAnalyticsItemType::BoostExtraTime, 1, EBuyItemReason::AdExtraTime); },
         {"item_for_ad item_type=BoostExtraTime:member count=1:i32 reason=ad_extra_time:text"}},
        {"an item for free with the reason as a member",
         [](IGameAnalyticsGroup& g) { g.ItemForFree(EAnalyticsItemType::Accelerator, 2, EBuyItemReason::Tutorial); },
         {"item_for_free item_type=Accelerator:member count=2:i32 reason=Tutorial:member"}},
        {"no lives, no energy", [](IGameAnalyticsGroup& g) { g.NoLifes(); g.NoEnergy(); },
         {"no_lifes -", "no_energy -"}},
        {"the life storage reports the level number",
         [](IGameAnalyticsGroup& g) { g.StorageLifeUsed(2, 14); }, {"storage_life_used count=2:i32 level=15:i32"}},
        {"low on coins keeps the index", [](IGameAnalyticsGroup& g) { g.LowOnCoins(14, 30); },
         {"low_on_coins level=14:i32 coins=30:i32"}},
        {"recommended booster lower-cased",
         [](IGameAnalyticsGroup& g) { g.RecommendedBoostWindow(analytics::ERecommendedBoostStatus::Bought); },
         {"recommended_boost_used result=bought:text"}},
        {"the base sends nothing for these",
         [](IGameAnalyticsGroup& g) {
             // All three calls share one row, so a single event from any of them would make the
             // list non-empty and fail it.
             g.ItemSpent(EAnalyticsItemType::Hammer);
             g.PurchaseLife(10.0f, 50.0f);
             g.PurchaseEnergy(10.0f, 50.0f);
         },
         {}},
    });
}

// AdException takes the code before the message, but the wire has reason before exception_id, so
// the expected line follows the order of the keys and not of the arguments. The placement is a
// member there, while the two watched events write it as lower-case underscore text.
TEST_F(EconomyEventsTest, Ads) {
    Check({
        {"an ad failure names the placement as a member",
         [](IGameAnalyticsGroup& g) { g.AdException(EAdPlacement::DoubleCoins, 3, "no fill"); },
         {"ad_exception ad_placement=DoubleCoins:member reason=no fill:text exception_id=3:i32"}},
        {"a rewarded video without impression data, with its reward",
         [](IGameAnalyticsGroup& g) {
             // Without impression data the impression keys are all absent, not written empty.
             // Rewards become one key per item: LifeRestore keeps its name, Coin is reported as
             // currency_added like other coin income. The last argument, 7, has no place in the
             // expected line.
             g.AdRewardedVideoWatched(EAdType::RewardedVideo, EAdPlacement::LifesForAd, std::nullopt,
                                      AnalyticsItemMap{{EAnalyticsItemType::LifeRestore, 1}, {EAnalyticsItemType::Coin, 20}},
                                      7);
         },
         {"ad_rewarded_video ad_type=RewardedVideo:text ad_placement=lifes_for_ad:text LifeRestore_added=1:i32 "
          "currency_added=20:i32"}},
        {"an interstitial with impression data whose revenue holds no value",
         [](IGameAnalyticsGroup& g) {
             // Here the impression data exists and only its revenue is missing. The key must stay,
             // with empty text and the kind opt, which differs from the row above where no
             // impression key is written. lifetimeRevenue is the same kind with a value, 1.5.
             g.AdInterstitialWatched(EAdType::Interstitial, EAdPlacement::Interstitial, Impression(std::nullopt));
         },
         {"ad_interstitial ad_type=Interstitial:text ad_placement=interstitial:text adUnit=u1:text adNetwork=net:text "
          "adNetworkPlacement=np:text dspName=dsp:text country=US:text placement=p:text revenue=:opt "
          "precision=exact:text creativeId=c9:text lifetimeRevenue=1.5:opt"}},
        {"the ad's other operations send nothing",
         [](IGameAnalyticsGroup& g) {
             // Eight calls in one row, some with rewards and counts that other operations would
             // report. The list has to stay empty after the frame that follows.
             g.AdOffer();
             g.AdStart();
             g.AdComplete();
             g.AdSkip();
             g.PostAdAction();
             g.DoubleTheReward(3, 100);
             g.AdDoubleChestReward(core::EChestType::ResourcesChest, 10);
             g.AdBoosterReward(core::BoosterType::Acceleration);
         },
         {}},
    });
}

}  // namespace
}  // namespace analytics_economy_test
