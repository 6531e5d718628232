#pragma once
// One sale as the player has it: built from a configuration entry when a
// check starts it, stored in the profile ("sale_v4") with its products and
// art records. All times are the server clock as local wall-clock time.
// SaleProductPair is a sale purchase in progress, kept by the store.

#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"
#include "meta/store/sales/CustomSaleSettings.h"
#include "meta/store/sales/SaleManager.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace meta {

enum class EPlacement : int { AfterLevel = 0, Launch = 1 };
enum class EIcon : int { NoAds = 0, Default = 1 };

struct SaleV2 {
    std::map<std::string, std::string> Titles;
    std::string Name;
    EIcon Icon = EIcon::Default;
    bool IsCustomSale = false;
    std::int32_t MinLevel = 0;
    core::DateTime TriggerDate = kMinDateTime;
    std::int32_t TriggerCoins = 0;
    std::int32_t TriggerBoosts = 0;
    EPlacement Placement = EPlacement::AfterLevel;
    core::TimeSpan Duration{0};
    std::int32_t Loop = 0;
    bool NonPayersOnly = false;
    bool IsInfiniteSale = false;
    bool IsPurchased = false;
    bool IsFirstShow = false;
    core::DateTime StartDate = kMinDateTime;
    std::int32_t ProductIndex = 0;
    std::optional<meta::CustomSaleSettings> CustomSaleSettings;
    core::DateTime LastShowTime = kMinDateTime;
    std::vector<std::shared_ptr<SaleManager::Sale>> Products;

    // Under one hour and not infinite: ends only by purchase or refusal.
    bool IsMomentary() const;
    // StartDate + Duration lies strictly before `now`; never for an infinite sale.
    bool IsFinished(core::DateTime now) const;
    bool IsInitialized() const;
    // Sorts the products by Price (stable) and offers the first whose Price
    // times 100 exceeds `maximumPaid` (hundredths), or the dearest.
    void SetupProduct(std::int64_t maximumPaid);
    // Window, close, then every product's pack, buy and store pictures; the
    // records that exist.
    std::vector<SaleArtPtr> GetSaleCustomArts() const;
    bool IsAllCustomArtLoaded() const;
    void Finish();
    // The product on offer; none when ProductIndex points at nothing.
    std::shared_ptr<SaleManager::Sale> OfferedProduct() const;
};

struct SaleProductPair {
    std::shared_ptr<SaleManager::Sale> Product;
    std::shared_ptr<SaleV2> Sale;
};

}  // namespace meta
