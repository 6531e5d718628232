#pragma once
// One completed store purchase as the purchase flow fills it.

#include "core/culture/Decimal.h"
#include "meta/economy/wallet/CurrencyManager.h"

#include <string>

namespace meta {

struct BuyResultArgs {
    std::string Id;
    std::string Store;
    std::string Receipt;
    std::string Signature;
    CurrencyManager::CurrencyType CurrencyType = CurrencyManager::CurrencyType::USD;
    core::Decimal Price;
    std::string FullReceipt;
    std::string TransactionId;
    std::string Payload;
    bool Validated = false;
};

}  // namespace meta
