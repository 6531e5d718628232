#pragma once
// What the store and the sale windows ask of the sale manager: after a sale
// purchase the store saves the sales; the windows read the active sale and
// end it when the player refuses it. SaleManager answers it.

#include <memory>

namespace meta {

struct SaleV2;

class ISaleManager {
public:
    virtual ~ISaleManager() = default;
    virtual void SaveSales() = 0;
    // None while no sale runs.
    virtual std::shared_ptr<SaleV2> GetActiveSale() const = 0;
    // Ends the active sale as refused.
    virtual void Skip() = 0;
};

}  // namespace meta
