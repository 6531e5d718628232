#pragma once
// The products of the purchase service: what the game registered
// (ProductDefinition), what the store says of each (ProductMetadata,
// availability) and, after a purchase, its transaction and receipt.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::purchases {

enum class ProductType : int { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct PayoutDefinition {
    std::string typeString;
    double quantity = 0;
};

struct ProductDefinition {
    // The game's own id.
    std::string id;
    // The id in the store the service runs on.
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
    bool enabled = true;
    std::optional<PayoutDefinition> payout;
};

struct ProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    // ISO 4217 ("EUR"); empty when the store gave none.
    std::string isoCurrencyCode;
    // The price as decimal text ("4.99") and in millionths of the currency.
    std::string localizedPrice = "0";
    std::int64_t localizedPriceMicros = 0;
};

struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = false;
    // Of the last purchase delivered for it; empty before.
    std::string transactionID;
    // {"Store": <store name>, "TransactionID": ..., "Payload": <the store's own receipt>}
    std::string receipt;
    bool hasReceipt() const { return !receipt.empty(); }
};

class ProductCollection {
public:
    std::vector<Product>& all() { return _all; }
    const std::vector<Product>& all() const { return _all; }
    // nullptr when none.
    Product* WithID(const std::string& id);
    Product* WithStoreSpecificID(const std::string& storeSpecificId);

private:
    std::vector<Product> _all;
};

}  // namespace platform::purchases
