/*
 * Reads the list of apps and products from JSON and turns dollar prices into the prices a buyer
 * sees. Load parses the file and hands it to FromJson, which checks each entry and converts its
 * price with ParseMicros; App and Find then look entries up by exact id. PriceIn does not touch
 * the catalog: it takes micro-dollars and a country and applies a fixed table. Amounts are
 * computed as integers in millionths, so no floating-point rounding enters a price.
 */
#include "server/store/StoreCatalog.h"

#include <array>
#include <fstream>
#include <set>
#include <stdexcept>

namespace server::store {

using Json = nlohmann::json;

namespace {

constexpr std::size_t kIdLength = 128;
constexpr std::int64_t kMaxUsdMicros = 1000LL * 1000000;

// The store's price tiers per country: the rate per dollar in millionths,
// the currency's decimals, and for whole-unit currencies the step a price is
// rounded up to (a "9" ending when `minusOne`).
struct Region {
    std::string_view country;
    std::string_view currency;
    std::int64_t ratePpm;
    int decimals;
    std::int64_t step;
    bool minusOne;
    std::string_view symbol;
    bool symbolAfter;
    char decimalPoint;
};

// RegionOf falls back to the first entry, so the dollar row has to stay first. A row whose
// decimals are not 2 needs a step above 0, because PriceIn divides by it. A rate of 790000 means
// 0.79 pounds for one dollar.
constexpr std::array kRegions = {
    Region{"US", "USD", 1000000, 2, 0, false, "$", false, '.'},
    Region{"GB", "GBP", 790000, 2, 0, false, "£", false, '.'},
    Region{"DE", "EUR", 920000, 2, 0, false, "€", true, ','},
    Region{"FR", "EUR", 920000, 2, 0, false, "€", true, ','},
    Region{"ES", "EUR", 920000, 2, 0, false, "€", true, ','},
    Region{"IT", "EUR", 920000, 2, 0, false, "€", true, ','},
    Region{"NL", "EUR", 920000, 2, 0, false, "€", false, ','},
    Region{"CA", "CAD", 1360000, 2, 0, false, "CA$", false, '.'},
    Region{"AU", "AUD", 1520000, 2, 0, false, "A$", false, '.'},
    Region{"BR", "BRL", 4950000, 2, 0, false, "R$", false, ','},
    Region{"RU", "RUB", 92000000, 0, 10, true, "₽", true, ','},
    Region{"IN", "INR", 83000000, 0, 10, true, "₹", false, '.'},
    Region{"JP", "JPY", 150000000, 0, 10, false, "¥", false, '.'},
    Region{"KR", "KRW", 1330000000, 0, 100, false, "₩", false, '.'},
};

const Region& RegionOf(std::string_view country) {
    std::string upper(country);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    for (const Region& region : kRegions) {
        if (region.country == upper) return region;
    }
    return kRegions[0];
}

std::string Digits(std::int64_t value) { return std::to_string(value); }

// Returns the text of a field, or an empty one when an optional field is absent. A value of
// another type throws even for an optional field, and the length limit, in bytes, covers titles
// and prices too.
std::string Text(const Json& from, const char* name, bool required) {
    auto it = from.find(name);
    if (it == from.end()) {
        if (required) throw std::invalid_argument(std::string("catalog: missing '") + name + "'");
        return {};
    }
    if (!it->is_string()) throw std::invalid_argument(std::string("catalog: '") + name + "' must be a text");
    std::string text = it->get<std::string>();
    if (text.size() > kIdLength) throw std::invalid_argument(std::string("catalog: '") + name + "' is too long");
    return text;
}

}  // namespace

// The pointer leads into the products vector, so it holds only while that vector is neither
// changed nor destroyed.
const CatalogProduct* CatalogApp::Find(std::string_view storeId) const {
    for (const CatalogProduct& product : products) {
        if (product.storeId == storeId) return &product;
    }
    return nullptr;
}

const CatalogApp* StoreCatalog::App(std::string_view app) const {
    for (const CatalogApp& entry : apps) {
        if (entry.app == app) return &entry;
    }
    return nullptr;
}

std::int64_t ParseMicros(std::string_view text) {
    const std::size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    const std::string_view fraction = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    auto digitsOnly = [](std::string_view part) {
        for (char c : part) {
            if (c < '0' || c > '9') return false;
        }
        return true;
    };
    // At least one digit must stand before the dot, and one after it if there is a dot: "5"
    // passes, while "5.", ".5", "-1" and "1.2.3" do not. The limit of 7 whole digits keeps the
    // multiplication below far inside 64 bits.
    if (whole.empty() || whole.size() > 7 || !digitsOnly(whole) || fraction.size() > 6 || !digitsOnly(fraction) ||
        (dot != std::string_view::npos && fraction.empty())) {
        throw std::invalid_argument("catalog: '" + std::string(text) + "' is no price in dollars");
    }
    std::int64_t micros = std::stoll(std::string(whole)) * 1000000;
    // The first fractional digit is worth 100000 micros and each next one a tenth of the last:
    // "4.99" is 4000000 + 900000 + 90000 = 4990000. The sixth digit is worth 1, so a seventh could
    // not be represented.
    std::int64_t scale = 100000;
    for (char c : fraction) {
        micros += (c - '0') * scale;
        scale /= 10;
    }
    return micros;
}

StoreCatalog StoreCatalog::FromJson(const Json& document) {
    if (!document.is_object() || !document.contains("apps") || !document["apps"].is_array()) {
        throw std::invalid_argument("catalog: an object with the array 'apps' is expected");
    }
    StoreCatalog catalog;
    std::set<std::string> appIds;
    for (const Json& appJson : document["apps"]) {
        if (!appJson.is_object()) throw std::invalid_argument("catalog: every app must be an object");
        CatalogApp app;
        app.app = Text(appJson, "app", true);
        if (app.app.empty() || !appIds.insert(app.app).second) {
            throw std::invalid_argument("catalog: app '" + app.app + "' is empty or listed twice");
        }
        if (!appJson.contains("products") || !appJson["products"].is_array()) {
            throw std::invalid_argument("catalog: app '" + app.app + "' needs the array 'products'");
        }
        // A fresh set for each app: two apps may list the same product id, but one app may not
        // list it twice.
        std::set<std::string> ids;
        for (const Json& productJson : appJson["products"]) {
            if (!productJson.is_object()) throw std::invalid_argument("catalog: every product must be an object");
            CatalogProduct product;
            product.storeId = Text(productJson, "storeId", true);
            if (product.storeId.empty() || !ids.insert(product.storeId).second) {
                throw std::invalid_argument("catalog: product '" + product.storeId + "' is empty or listed twice");
            }
            // The price has to be a JSON string; a number such as 0.99 is refused by Text.
            product.usdMicros = ParseMicros(Text(productJson, "usd", true));
            if (product.usdMicros <= 0 || product.usdMicros > kMaxUsdMicros) {
                throw std::invalid_argument("catalog: the price of '" + product.storeId + "' is out of 0..1000 dollars");
            }
            product.title = Text(productJson, "title", false);
            app.products.push_back(std::move(product));
        }
        catalog.apps.push_back(std::move(app));
    }
    return catalog;
}

StoreCatalog StoreCatalog::Load(const std::filesystem::path& file) {
    if (file.empty()) return {};
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::invalid_argument("catalog: cannot read " + file.string());
    // With exceptions turned off, bad JSON comes back as a discarded value, so the error thrown
    // below can name the file.
    Json document = Json::parse(in, nullptr, false);
    if (document.is_discarded()) throw std::invalid_argument("catalog: " + file.string() + " is no JSON");
    return FromJson(document);
}

LocalPrice PriceIn(std::int64_t usdMicros, std::string_view country) {
    const Region& region = RegionOf(country);
    // Whole hundredths (or units) of the local currency, rounded up to the tier.
    const __int128 local = static_cast<__int128>(usdMicros) * region.ratePpm / 1000000;  // local micros
    LocalPrice price;
    price.currency = std::string(region.currency);
    std::string amount;
    if (region.decimals == 2) {
        // Up to the next whole unit, then one hundredth below: 4.59 -> 4.99.
        std::int64_t units = static_cast<std::int64_t>((local + 999999) / 1000000);
        // A dollar price so small that it converts to 0 still becomes one unit, which gives 0.99
        // instead of a negative amount.
        if (units < 1) units = 1;
        const std::int64_t hundredths = units * 100 - 1;
        price.micros = hundredths * 10000;
        std::string cents = Digits(hundredths % 100);
        if (cents.size() < 2) cents.insert(0, "0");
        amount = Digits(hundredths / 100) + "." + cents;
        // Copied before the separator is swapped, so amount keeps the dot ("4.99") while the shown
        // text may get a comma ("4,99 €").
        price.amount = amount;
        amount[amount.size() - 3] = region.decimalPoint;
    } else {
        const std::int64_t stepMicros = region.step * 1000000;
        // Rounds up to a multiple of the step. For 4.99 dollars in roubles the local price is
        // 459.08: 46 steps of 10 give 460, and minusOne makes it 459. In won, 6636.70 becomes 67
        // steps of 100, so 6700.
        std::int64_t units = static_cast<std::int64_t>((local + stepMicros - 1) / stepMicros) * region.step;
        if (units < region.step) units = region.step;
        if (region.minusOne) units -= 1;
        price.micros = units * 1000000;
        amount = Digits(units);
        // Taken before the grouping, so amount stays plain decimal text: "6700" beside the shown
        // "₩6,700".
        price.amount = amount;
        // Thousands grouped by ",", as the store shows them.
        for (int i = static_cast<int>(amount.size()) - 3; i > 0; i -= 3) amount.insert(static_cast<std::size_t>(i), ",");
    }
    price.text = region.symbolAfter ? amount + " " + std::string(region.symbol) : std::string(region.symbol) + amount;
    return price;
}

}  // namespace server::store
