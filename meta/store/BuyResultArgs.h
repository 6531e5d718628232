#pragma once
// One completed purchase as the purchase service delivered it, kept in the
// profile while it waits as a deferred purchase ("defereed_products").
// Receipt, Signature, FullReceipt and Payload are the store's proof of
// payment: they go to the backend's check and nowhere else (no log line).

#include "core/culture/Decimal.h"
#include "meta/economy/wallet/CurrencyManager.h"

#include <string>

namespace meta {

struct BuyResultArgs {
    // The store-specific product id ("lv_sale_5" for the sale product "sale_5").
    std::string Id;
    std::string Store;
    std::string Receipt;
    std::string Signature;
    CurrencyManager::CurrencyType CurrencyType = CurrencyManager::CurrencyType::USD;
    core::Decimal Price;
    std::string FullReceipt;
    std::string TransactionId;
    std::string Payload;
    // Set once the backend's check verified it.
    bool Validated = false;

    bool operator==(const BuyResultArgs&) const = default;
};

}  // namespace meta
