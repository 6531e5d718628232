#pragma once
// What the store asks of the sale manager: after a sale purchase it saves the
// sales. SaleManager answers it.

namespace meta {

class ISaleManager {
public:
    virtual ~ISaleManager() = default;
    virtual void SaveSales() = 0;
};

}  // namespace meta
