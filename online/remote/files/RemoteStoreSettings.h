#pragma once
// The store patch ("patch_store.json", the level group's letter before
// ".json" on the server): the real-money product list that replaces the
// store's own. The remote settings manager reads it, keeps it and writes it
// back with ToJson to its device copy "patch_store.json".
//
//   {"_v": "3", "products": [
//     {"type": "pack", "product_id": "coins_1", "coins": 500, "price": 99, "sprite": "coins"},
//     {"type": "bundle", "product_id": "bundle_1", "coins": 1000, "price": 299, "sprite": "b1",
//      "hours_infinity_energy": 2, "label": "ui.best", "fireworks": 1, "speed_boost": 2}]}
//
// A bundle gets one sub-product for each of "fireworks", "quick_resources"
// (bonuses) and "speed_boost", "production_van", "super_worker" (boosters)
// that is not an explicit null: an absent key adds its sub-product with 0.
// The device copy writes a null for each kind a bundle lacks, so it reads
// back to the same products.
// Counts and prices are held to 0..RemoteFileLimits::kMaxCount. A "type"
// that is neither "bundle" nor "pack" (any case) rejects the whole file.

#include "meta/store/PremiumProduct.h"
#include "platform/json/JsonFwd.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace online {

struct RemoteStoreSettings {
    std::vector<meta::PremiumProduct> Products;
    std::string Version;

    // Throws on a product type that names no member.
    static RemoteStoreSettings FromJSON(const platform::json::Json& node);
    // The record, or nullptr when the text cannot be read (traced).
    static std::shared_ptr<RemoteStoreSettings> ParseRemoteStoreSettings(std::string_view text);

    // The device copy: "_v" and "products", laid out one value a line.
    std::string ToJson() const;
    std::string ProductsToArray() const;
    static std::string ProductToJson(const meta::PremiumProduct& product);
    // Sub-products as arrays of {"booster_type"|"bonus_type", "count"}.
    static std::string SubProductToArray(const std::vector<meta::PremiumBoosterSubProduct>& boosters);
    static std::string SubProductToArray(const std::vector<meta::PremiumBonusSubProduct>& bonuses);

    bool operator==(const RemoteStoreSettings&) const = default;
};

}  // namespace online
