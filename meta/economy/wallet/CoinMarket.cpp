/*
 * Looks up bonuses and boosters as products of the current economy and sends both through one
 * final step, Purchase; energy and extra time have a single price each and do their own reporting.
 * Prices are fetched again on every call, so a switch of economy takes effect with the next
 * purchase.
 */
#include "meta/economy/wallet/CoinMarket.h"

#include "analytics/core/AnalyticsHelper.h"

#include "meta/economy/lives/EnergyManager.h"
#include "platform/log/Debug.h"

#include <string>

namespace meta {

using analytics::EAnalyticsItemType;

EAnalyticsItemType CoinMarket::ItemTypeOf(core::BonusType type) { return analytics::AnalyticsHelper::ConvertType(type); }

EAnalyticsItemType CoinMarket::ItemTypeOf(core::BoosterType type) {
    return analytics::AnalyticsHelper::ConvertType(type);
}

std::int32_t CoinMarket::GetEnergyPrice(std::int32_t, float) const { return Coins().PricePerOneEnergy; }

// The price is read once, so the sum tested, reported and taken is the same. missingCount does not
// change it: at a price of 50, one missing life costs as much as four. The arguments only feed
// analytics, and only when there is no energy manager to ask.
bool CoinMarket::PurchaseEnergy(std::int32_t missingCount, float timeToNext) {
    const std::int32_t price = Coins().PricePerOneEnergy;
    if (!_coinManager.HasCount(price)) return false;
    if (_analytics) {
        // Reported before the caller refills the lives, so the manager still gives the shortage
        // that led to the purchase.
        _analytics->ItemPurchase(EAnalyticsItemType::LifeRestore,
                                 _energyManager ? _energyManager->NotEnoughEnergy() : missingCount, price);
        _analytics->PurchaseEnergy(_energyManager ? _energyManager->TimeToRestore() : timeToNext, price);
    }
    _coinManager.Decrease(price);
    return true;
}

std::int32_t CoinMarket::GetAdditionalLevelTimePrice(std::int32_t) const { return Coins().ExtraTimeSettings.Price; }

const ExtraTimeSettings& CoinMarket::GetExtraTimeSettings() const { return Coins().ExtraTimeSettings; }

bool CoinMarket::PurchaseAdditionalLevelTime(std::int32_t) {
    const std::int32_t price = Coins().ExtraTimeSettings.Price;
    if (!_coinManager.HasCount(price)) return false;
    if (_analytics) {
        _analytics->ItemPurchase(EAnalyticsItemType::BoostExtraTime, 1, price);
        _analytics->ItemSpent(EAnalyticsItemType::BoostExtraTime);
    }
    _coinManager.Decrease(price);
    return true;
}

// The first match wins if a type is listed twice. The product is returned as a copy, so it stays
// valid when the economy changes.
std::optional<CoinBonusProduct> CoinMarket::GetBonusProduct(core::BonusType type) const {
    for (const CoinBonusProduct& product : Coins().CoinBonusProducts) {
        if (product.BonusType == type) return product;
    }
    return std::nullopt;
}

std::optional<CoinBoosterProduct> CoinMarket::GetBoosterProduct(core::BoosterType type) const {
    for (const CoinBoosterProduct& product : Coins().CoinBoosterProducts) {
        if (product.BoosterType == type) return product;
    }
    return std::nullopt;
}

bool CoinMarket::PurchaseBonus(core::BonusType type) {
    const auto product = GetBonusProduct(type);
    if (!product) {
        platform::log::Debug::LogError("[CoinMarket] the economy sells no bonus " + core::EnumToString(type));
        return false;
    }
    return Purchase(ItemTypeOf(type), product->Count, product->Price);
}

bool CoinMarket::PurchaseBooster(core::BoosterType type) {
    const auto product = GetBoosterProduct(type);
    if (!product) {
        platform::log::Debug::LogError("[CoinMarket] the economy sells no booster " + core::EnumToString(type));
        return false;
    }
    return Purchase(ItemTypeOf(type), product->Count, product->Price);
}

// A short balance returns false without a log entry, unlike an unlisted type. The count goes to
// analytics alone, so the caller has to add the items itself.
bool CoinMarket::Purchase(EAnalyticsItemType itemType, std::int32_t count, std::int32_t price) {
    if (!_coinManager.HasCount(price)) return false;
    if (_analytics) _analytics->ItemPurchase(itemType, count, price);
    _coinManager.Decrease(price);
    return true;
}

}  // namespace meta
