#pragma once
// The store's signals, declared by PremiumMarketInstaller.

#include "meta/store/BuyResultArgs.h"

#include <string>

namespace meta {

// The start routine has finished.
struct PremiumMarketInitializedSignal {};
// The product tables were replaced.
struct PremiumMarketUpdatedSignal {};
// A real-money purchase was recorded and granted; SaleId is the sale's Name,
// empty for a plain product.
struct PremiumMarketIAPPurchaseSignal {
    std::string ProductId;
    std::string SaleId;
};

enum class EProductSourceType : int { Defereed = 0, Simple = 1 };

// A completed purchase arrived with no open request of this run.
struct DefereedProductAdded {
    BuyResultArgs ResultArgs;
    EProductSourceType SourceType = EProductSourceType::Simple;
};

}  // namespace meta
