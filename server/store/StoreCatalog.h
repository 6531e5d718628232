#pragma once
// What the simulated app store sells: the developer's console, one entry per
// app (its store identifier) with the products it may sell, each with its
// price in US dollars ("0.99") and a title. A product a game registers that
// its app does not list is unavailable. Prices are shown and charged in the
// currency of the buyer's country, by the table of StoreRegion.
//
//   {"apps": [{"app": "org.example.game",
//              "products": [{"storeId": "coins_1", "usd": "0.99", "title": "Coins"}]}]}

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace server::store {

struct CatalogProduct {
    std::string storeId;
    // Whole micro-dollars: "4.99" is 4990000.
    std::int64_t usdMicros = 0;
    std::string title;
};

struct CatalogApp {
    std::string app;
    std::vector<CatalogProduct> products;

    const CatalogProduct* Find(std::string_view storeId) const;
};

struct StoreCatalog {
    std::vector<CatalogApp> apps;

    const CatalogApp* App(std::string_view app) const;

    // Throws std::invalid_argument naming the field on anything malformed:
    // a price that is no decimal text of at most 6 fractional digits or above
    // 1000 dollars, an id that is empty, too long or given twice.
    static StoreCatalog FromJson(const nlohmann::json& document);
    // An empty path gives an empty catalog (no app known).
    static StoreCatalog Load(const std::filesystem::path& file);
};

// A price in the buyer's currency.
struct LocalPrice {
    std::int64_t micros = 0;
    std::string currency;
    // As the store shows it: "$4.99", "4,99 €", "459 ₽".
    std::string text;
    // "4.99", "459": the amount as decimal text.
    std::string amount;
};

// The price of `usdMicros` in the currency of the two-letter country (any
// letter case); a country the table does not know pays US dollars.
LocalPrice PriceIn(std::int64_t usdMicros, std::string_view country);

// "4.99" -> 4990000; throws std::invalid_argument on anything else.
std::int64_t ParseMicros(std::string_view text);

}  // namespace server::store
