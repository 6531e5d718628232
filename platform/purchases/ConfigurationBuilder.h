#pragma once
// The products a game registers before the service starts: each with its
// type and its id per store (a store without an entry uses the product's
// own id).

#include "platform/purchases/Product.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform::purchases {

// The names of the stores, as IDs and receipts spell them.
struct StoreNames {
    static constexpr std::string_view GooglePlay = "GooglePlay";
    static constexpr std::string_view AppleAppStore = "AppleAppStore";
    static constexpr std::string_view MacAppStore = "MacAppStore";
};

class IDs {
public:
    IDs& Add(const std::string& storeSpecificId, std::string_view store) {
        _ids[std::string(store)] = storeSpecificId;
        return *this;
    }
    // The id of the store, or the product id when the store has none.
    const std::string& For(std::string_view store, const std::string& productId) const {
        auto it = _ids.find(std::string(store));
        return it == _ids.end() ? productId : it->second;
    }

private:
    std::map<std::string, std::string> _ids;
};

class ConfigurationBuilder {
public:
    struct Entry {
        std::string id;
        ProductType type;
        IDs storeIds;
    };
    // A second product with the same id replaces the first.
    ConfigurationBuilder& AddProduct(const std::string& id, ProductType type, IDs storeIds = {});
    const std::vector<Entry>& products() const { return _products; }

private:
    std::vector<Entry> _products;
};

}  // namespace platform::purchases
