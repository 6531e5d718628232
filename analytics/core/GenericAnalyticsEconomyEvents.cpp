// The sink base's events of money, coins, lives, items and ads.

#include "analytics/core/AnalyticsText.h"
#include "analytics/core/GenericAnalyticsSystem.h"

namespace analytics {

namespace {

// Two sub-products of one product that give the same key add their counts.
void AddSubProductCount(ParameterMap& parameters, const std::string& key, int count) {
    // Find hands back a pointer into the map, so a repeated key is updated in place: counts 3 and
    // 2 under one key end as a single entry of 5. The sum is taken only when the held value is a
    // 32-bit integer.
    if (AnalyticsValue* existing = parameters.Find(key)) {
        if (const auto* held = std::get_if<std::int32_t>(existing)) {
            *existing = text::SaturatedSum(*held, count);
            return;
        }
    }
    parameters.Set(key, count);
}

// Writes ten keys when impression data is present and none when it is absent.
void AddImpressionData(ParameterMap& parameters, const std::optional<meta::AppLovinImpressionData>& data) {
    if (!data) return;
    parameters.Set("adUnit", data->AdUnitId);
    parameters.Set("adNetwork", data->AdNetwork);
    parameters.Set("adNetworkPlacement", data->AdNetworkPlacement);
    parameters.Set("dspName", data->DspName);
    parameters.Set("country", data->Country);
    parameters.Set("placement", data->AdPlacement);
    parameters.Set("revenue", data->Revenue);
    parameters.Set("precision", data->RevenuePrecision);
    parameters.Set("creativeId", data->CreativeId);
    parameters.Set("lifetimeRevenue", data->LifetimeRevenue);
}

ParameterMap AdParameters(meta::EAdType adType, meta::EAdPlacement adPlacement,
                          const std::optional<meta::AppLovinImpressionData>& impressionData) {
    ParameterMap parameters;
    // Two fixed keys and the ten of AddImpressionData make 12. Without impression data the 4
    // leaves two places spare, which the items of a rewarded video can use.
    parameters.Reserve(impressionData ? 12 : 4);
    parameters.Set("ad_type", text::Name(adType));
    parameters.Set("ad_placement", text::Underscore(adPlacement));
    AddImpressionData(parameters, impressionData);
    return parameters;
}

}  // namespace

// ---- purchases and store ----

void GenericAnalyticsSystem::InAppPurchaseReceived(const meta::PremiumProduct& product, const std::string& saleName,
                                                   float price) {
    constexpr std::string_view name = "inapp_purchase_received";
    // The event is checked before the map is built, so a name that will not be sent costs no text
    // or map work. One constant serves the check and the send, which keeps the two names the same.
    if (!WillSend(name)) return;
    ParameterMap parameters;
    // Five is the number of fixed keys when the sale name, coins and energy are all present.
    // Sub-products that share a key leave some of the room unused.
    parameters.Reserve(5 + product.Boosters.size() + product.Bonuses.size());
    parameters.Set("product_id ", product.Id);
    parameters.Set("price", price);
    if (!saleName.empty()) parameters.Set("name", saleName);
    if (product.Coins > 0) parameters.Set("currency_added", product.Coins);
    // Hours become seconds: 2 hours are reported as 7200. A plain 32-bit product would overflow
    // above 596523 hours, hence the saturating helper.
    if (product.EnergyHours > 0)
        parameters.Set("LifeInfinity_added", text::SaturatedProduct(product.EnergyHours, 3600));
    for (const meta::PremiumBoosterSubProduct& booster : product.Boosters) {
        // The suffix keeps a timed booster apart from a counted one of the same type, so the two
        // are not summed. Entries of one type and one kind do share a key, which is why they go
        // through AddSubProductCount and not straight to Set.
        AddSubProductCount(parameters,
                           text::Name(booster.BoosterType) + (booster.IsInfinity ? "_time_added" : "_added"),
                           booster.Count);
    }
    for (const meta::PremiumBonusSubProduct& bonus : product.Bonuses) {
        AddSubProductCount(parameters, text::Name(bonus.BonusType) + "_added", bonus.Count);
    }
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::FirstPurchase() { LogEvent("first_purchase", nullptr); }

void GenericAnalyticsSystem::InAppError(meta::BuyRequestFailureReason buyRequestFailureReason) {
    LogBuilt("purchase_error", [&] { return ParameterMap{{"reason", text::Name(buyRequestFailureReason)}}; });
}

void GenericAnalyticsSystem::RestorePurchases(bool restored) {
    LogBuilt("restore_purchase", [&] { return ParameterMap{{"result", restored}}; });
}

void GenericAnalyticsSystem::DLCPurchased(const std::string& dlcId) {
    LogBuilt("purchase_dlc", [&] { return ParameterMap{{"dlc", dlcId}}; });
}

void GenericAnalyticsSystem::SaleChestClick(const std::string& saleName, const std::string& productId) {
    LogBuilt("sale_chest_click", [&] { return ParameterMap{{"name", saleName}, {"product_id", productId}}; });
}

// The sinks report revenue and sales themselves.
void GenericAnalyticsSystem::LogRevenue(const RevenueEventData&) {}
void GenericAnalyticsSystem::SaleEnabled(const std::string&, const core::Decimal&, const std::string&,
                                         const std::string&, const std::string&) {}

// ---- coins, items and lives ----

void GenericAnalyticsSystem::CurrencyForFree(int currencyAdded, core::EBuyItemReason reason) {
    // Coins from the ad chest get an event of their own without a reason. For the other reasons
    // the reason travels under the key "state".
    if (reason == core::EBuyItemReason::AdChest) {
        constexpr std::string_view name = "currency_for_ad";
        if (!WillSend(name)) return;
        const ParameterMap parameters{{"currency_added", currencyAdded}};
        LogEvent(name, &parameters);
        return;
    }
    LogBuilt("currency_for_free", [&] {
        return ParameterMap{{"currency_added", currencyAdded}, {"state", Member(reason)}};
    });
}

void GenericAnalyticsSystem::ItemPurchase(EAnalyticsItemType itemType, int count, float price) {
    LogBuilt("item_purchase", [&] {
        return ParameterMap{{"item_type", Member(itemType)}, {"count", count}, {"price", price}};
    });
}

void GenericAnalyticsSystem::ItemForFree(EAnalyticsItemType itemType, int count, core::EBuyItemReason reason) {
    // Three reasons count as ads here, while CurrencyForFree treats AdChest alone that way. A new
    // ad reason has to be added to this test, or its items are reported as item_for_free.
    const bool forAd = reason == core::EBuyItemReason::AdChest || reason == core::EBuyItemReason::AdExtraTime ||
                       reason == core::EBuyItemReason::EnergyForAd;
    const std::string_view name = forAd ? "item_for_ad" : "item_for_free";
    if (!WillSend(name)) return;
    // The explicit AnalyticsValue gives both branches of the conditional one type. Ad reasons are
    // written with text::Underscore and the others with Member, so the two events do not share one
    // way of writing the reason.
    const ParameterMap parameters{{"item_type", Member(itemType)},
                                  {"count", count},
                                  {"reason", forAd ? AnalyticsValue(text::Underscore(reason)) : Member(reason)}};
    LogEvent(name, &parameters);
}

// These three calls are accepted and produce no event in the base.
void GenericAnalyticsSystem::ItemSpent(EAnalyticsItemType) {}
void GenericAnalyticsSystem::PurchaseLife(float, float) {}
void GenericAnalyticsSystem::PurchaseEnergy(float, float) {}

void GenericAnalyticsSystem::NoLifes() { LogEvent("no_lifes", nullptr); }
void GenericAnalyticsSystem::NoEnergy() { LogEvent("no_energy", nullptr); }

// The level is raised by one before it is reported, so level 0 goes out as 1. LowOnCoins sends its
// level as it comes.
void GenericAnalyticsSystem::StorageLifeUsed(int count, int level) {
    LogBuilt("storage_life_used", [&] {
        return ParameterMap{{"count", count}, {"level", text::SaturatedSum(level, 1)}};
    });
}

void GenericAnalyticsSystem::LowOnCoins(int level, int count) {
    LogBuilt("low_on_coins", [&] { return ParameterMap{{"level", level}, {"coins", count}}; });
}

void GenericAnalyticsSystem::RecommendedBoostWindow(ERecommendedBoostStatus status) {
    LogBuilt("recommended_boost_used", [&] { return ParameterMap{{"result", text::Lower(status)}}; });
}

// ---- ads ----

void GenericAnalyticsSystem::AdException(meta::EAdPlacement placement, int exceptionId, const std::string& reason) {
    // The placement goes through Member here, while the ad events built by AdParameters use
    // text::Underscore for the same key.
    LogBuilt("ad_exception", [&] {
        return ParameterMap{{"ad_placement", Member(placement)}, {"reason", reason}, {"exception_id", exceptionId}};
    });
}

void GenericAnalyticsSystem::AdRewardedVideoWatched(meta::EAdType adType, meta::EAdPlacement adPlacement,
                                                    const std::optional<meta::AppLovinImpressionData>& impressionData,
                                                    const AnalyticsItemMap& reward, int) {
    constexpr std::string_view name = "ad_rewarded_video";
    if (!WillSend(name)) return;
    // The map is not const because the reward's items are merged in after the ad keys. The
    // trailing int of the signature is not reported.
    ParameterMap parameters = AdParameters(adType, adPlacement, impressionData);
    MergeItemsAddedDictionary(parameters, reward);
    LogEvent(name, &parameters);
}

void GenericAnalyticsSystem::AdInterstitialWatched(meta::EAdType adType, meta::EAdPlacement adPlacement,
                                                   const std::optional<meta::AppLovinImpressionData>& impressionData) {
    constexpr std::string_view name = "ad_interstitial";
    if (!WillSend(name)) return;
    const ParameterMap parameters = AdParameters(adType, adPlacement, impressionData);
    LogEvent(name, &parameters);
}

// The steps of an ad and the doubled or booster rewards send nothing from the base.
void GenericAnalyticsSystem::AdOffer() {}
void GenericAnalyticsSystem::AdStart() {}
void GenericAnalyticsSystem::AdComplete() {}
void GenericAnalyticsSystem::AdSkip() {}
void GenericAnalyticsSystem::PostAdAction() {}
void GenericAnalyticsSystem::DoubleTheReward(int, int) {}
void GenericAnalyticsSystem::AdDoubleChestReward(core::EChestType, int) {}
void GenericAnalyticsSystem::AdBoosterReward(core::BoosterType) {}

}  // namespace analytics
