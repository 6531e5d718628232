#pragma once
// An open purchase request of this run: the product id passed to
// BuyProductID and the caller's callbacks.

#include "meta/store/BuyResultArgs.h"
#include "meta/store/purchases/BuyRequestFailureReason.h"

#include <functional>
#include <string>

namespace meta {

struct BuyRequest {
    std::string ProductId;
    // Never set.
    std::string UserId;
    std::function<void(const BuyResultArgs&)> SuccessCallback;
    std::function<void(BuyRequestFailureReason)> FailureCallback;
};

}  // namespace meta
