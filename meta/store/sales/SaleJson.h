#pragma once
// The stored forms of the sale records the store keeps (the open sale
// purchases, "sale_product_pairs"); for sources only.

#include "meta/store/StoreJson.h"
#include "meta/store/sales/SaleV2.h"

namespace meta {

template <typename J, ::platform::json::detail::EnableIfJson<J> = 0>
inline void to_json(J& json, const SaleManager::Sale& sale) {
    to_json(json, static_cast<const PremiumProduct&>(sale));
    json["SaleId"] = sale.SaleId;
    json["IsPurchased"] = sale.IsPurchased;
}
template <typename J, ::platform::json::detail::EnableIfJson<J> = 0>
inline void from_json(const J& json, SaleManager::Sale& sale) {
    from_json(json, static_cast<PremiumProduct&>(sale));
    ::platform::json::detail::ReadField(json, "SaleId", sale.SaleId, false);
    ::platform::json::detail::ReadField(json, "IsPurchased", sale.IsPurchased, false);
}

template <typename J, ::platform::json::detail::EnableIfJson<J> = 0>
inline void to_json(J& json, const SaleV2& sale) {
    json = J::object();
    json["Name"] = sale.Name;
    J products = J::array();
    for (const auto& product : sale.Products) {
        J item;
        if (product) to_json(item, *product);
        products.push_back(std::move(item));
    }
    json["Products"] = std::move(products);
}
template <typename J, ::platform::json::detail::EnableIfJson<J> = 0>
inline void from_json(const J& json, SaleV2& sale) {
    ::platform::json::detail::RequireObject(json);
    ::platform::json::detail::ReadField(json, "Name", sale.Name, false);
    sale.Products.clear();
    if (auto it = json.find("Products"); it != json.end() && it->is_array()) {
        for (const auto& item : *it) {
            auto product = std::make_shared<SaleManager::Sale>();
            from_json(item, *product);
            sale.Products.push_back(std::move(product));
        }
    }
}

template <typename J, ::platform::json::detail::EnableIfJson<J> = 0>
inline void to_json(J& json, const SaleProductPair& pair) {
    json = J::object();
    J product, sale;
    if (pair.Product) to_json(product, *pair.Product);
    if (pair.Sale) to_json(sale, *pair.Sale);
    json["Product"] = std::move(product);
    json["Sale"] = std::move(sale);
}
template <typename J, ::platform::json::detail::EnableIfJson<J> = 0>
inline void from_json(const J& json, SaleProductPair& pair) {
    ::platform::json::detail::RequireObject(json);
    pair.Product = std::make_shared<SaleManager::Sale>();
    pair.Sale = std::make_shared<SaleV2>();
    if (auto it = json.find("Product"); it != json.end() && it->is_object()) from_json(*it, *pair.Product);
    if (auto it = json.find("Sale"); it != json.end() && it->is_object()) from_json(*it, *pair.Sale);
}

}  // namespace meta

template <>
struct save::StructuredType<save::List<meta::SaleProductPair>> {
    static constexpr std::string_view Name = "List<SaleProductPair>";
};
