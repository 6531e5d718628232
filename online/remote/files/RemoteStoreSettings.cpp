/*
 * Turns the store patch into premium products and back into JSON. FromJSON builds each product
 * through StoreProductFromJson, and ToJson writes them through StoreProductNode and then spreads
 * the compact text over lines. Reader and writer share two key tables, so a sub-product kind is
 * named once for both directions. The single-product and array writers return compact text without
 * a version.
 */
#include "online/remote/files/RemoteStoreSettings.h"

#include "core/logging/LogSystem.h"
#include "online/remote/files/RemoteFileReading.h"
#include "platform/json/Json.h"

#include <array>
#include <utility>

namespace online {
namespace {

using platform::json::Json;
using platform::json::OrderedJson;
using namespace remote_file;

// The table order is also the order in which the reader adds sub-products. Record equality
// compares the lists in order, so reordering the entries changes what a freshly read product
// equals.
constexpr std::array<std::pair<std::string_view, core::BonusType>, 2> kStoreBonusKeys = {{
    {"fireworks", core::BonusType::FireworksStrikeBonus},
    {"quick_resources", core::BonusType::QuickResources},
}};
constexpr std::array<std::pair<std::string_view, core::BoosterType>, 3> kStoreBoosterKeys = {{
    {"speed_boost", core::BoosterType::Acceleration},
    {"production_van", core::BoosterType::ProductionVan},
    {"super_worker", core::BoosterType::SuperWorker},
}};

// A sub-product key counts unless it holds an explicit null.
bool StoreKeyGiven(const Json& product, std::string_view key) {
    // An absent key yields a null pointer and counts as given. So a bundle without "fireworks"
    // gets a fireworks entry with 0, while "fireworks": null gets none.
    const Json* member = Member(product, key);
    return member == nullptr || !member->is_null();
}

meta::PremiumProduct StoreProductFromJson(const Json& node) {
    meta::PremiumProduct product;
    const std::string type = Text(node, "type");
    const auto parsed = core::EnumFromName<meta::PremiumProductType>(type, true);
    if (!parsed) throw RemoteFileException("Requested value '" + type + "' was not found.");
    product.Type = *parsed;
    product.Id = Text(node, "product_id");
    product.Coins = Bounded(TolerantInt(node, "coins"), "store coins");
    product.Price = Bounded(TolerantInt(node, "price"), "store price");
    // The title is the plain digits of the bounded price, set before the pack branch so that both
    // product types have it: a price of 299 gives "299".
    product.PriceTitle = std::to_string(product.Price);
    product.Sprite = Text(node, "sprite");
    // A pack ends here: hours, label and sub-products keep their defaults even if the file holds
    // those keys. StoreProductNode leaves the same keys out for a pack.
    if (product.Type == meta::PremiumProductType::pack) return product;
    product.EnergyHours = Bounded(TolerantInt(node, "hours_infinity_energy"), "store hours of infinite lives");
    product.Label = Text(node, "label");
    for (const auto& [key, bonus] : kStoreBonusKeys) {
        if (!StoreKeyGiven(node, key)) continue;
        product.Bonuses.push_back({bonus, Bounded(TolerantInt(node, key), "store bonus count")});
    }
    for (const auto& [key, booster] : kStoreBoosterKeys) {
        if (!StoreKeyGiven(node, key)) continue;
        product.Boosters.push_back({booster, Bounded(TolerantInt(node, key), "store booster count"), false});
    }
    return product;
}

OrderedJson StoreProductNode(const meta::PremiumProduct& product) {
    OrderedJson node = OrderedJson::object();
    node["type"] = std::string(core::EnumName(product.Type));
    node["product_id"] = product.Id;
    node["coins"] = product.Coins;
    if (product.Type == meta::PremiumProductType::pack) {
        node["price"] = product.Price;
        node["sprite"] = product.Sprite;
        return node;
    }
    node["hours_infinity_energy"] = product.EnergyHours;
    node["price"] = product.Price;
    node["sprite"] = product.Sprite;
    // A kind the bundle lacks was an explicit null: it stays one, or the copy
    // read back would give the bundle an empty slot of that kind.
    for (const auto& [key, bonus] : kStoreBonusKeys) {
        // The null is written first and replaced only when the bundle has this kind. If the list
        // holds a kind twice, the first count is the one written.
        node[std::string(key)] = nullptr;
        for (const auto& sub : product.Bonuses) {
            if (sub.BonusType != bonus) continue;
            node[std::string(key)] = sub.Count;
            break;
        }
    }
    for (const auto& [key, booster] : kStoreBoosterKeys) {
        node[std::string(key)] = nullptr;
        for (const auto& sub : product.Boosters) {
            if (sub.BoosterType != booster) continue;
            node[std::string(key)] = sub.Count;
            break;
        }
    }
    // An empty label is left out, as the reader takes an absent label as empty text.
    if (!product.Label.empty()) node["label"] = product.Label;
    return node;
}

OrderedJson StoreProductsNode(const std::vector<meta::PremiumProduct>& products) {
    OrderedJson array = OrderedJson::array();
    for (const auto& product : products) array.push_back(StoreProductNode(product));
    return array;
}

// One value a line: a line break after every "{", "[" and "," and before
// every "}" and "]" outside texts; an empty array stays "[]".
std::string StoreLaidOut(const std::string& compact) {
    std::string out;
    // A character brings at most one line break with it, so twice the compact size is enough for
    // the whole result.
    out.reserve(compact.size() * 2);
    // Brackets and commas inside a text must not break the line, so the loop tracks whether it is
    // between quotes. For {"a":[1,2]} the output is six lines: {, then "a":[, then 1, with its
    // comma, then 2, then ], then }.
    bool inText = false;
    bool escaped = false;
    for (std::size_t i = 0; i < compact.size(); ++i) {
        const char c = compact[i];
        if (inText) {
            out.push_back(c);
            // The escape flag is tested first, so the character after a backslash is used up
            // without effect. In "a\"b" the inner quote does not end the text, and in "a\\" the
            // second backslash does not escape the closing quote.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inText = false;
            continue;
        }
        if (c == '"') {
            inText = true;
            out.push_back(c);
        } else if (c == '[' && i + 1 < compact.size() && compact[i + 1] == ']') {
            out += "[]";
            // Skips the closing bracket already written, which would otherwise get a line break of
            // its own.
            ++i;
        } else if (c == '{' || c == '[' || c == ',') {
            out.push_back(c);
            out.push_back('\n');
        } else if (c == '}' || c == ']') {
            out.push_back('\n');
            out.push_back(c);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace

RemoteStoreSettings RemoteStoreSettings::FromJSON(const Json& node) {
    RemoteStoreSettings settings;
    if (const Json* products = Member(node, "products")) {
        // An object is accepted as well as an array; the loop then runs over its member values and
        // ignores their names. Any other kind, or no "products" at all, leaves the list empty
        // without failing. One product with an unknown type throws out of the loop, so no partial
        // list is returned.
        if (products->is_array() || products->is_object()) {
            for (const Json& product : *products) settings.Products.push_back(StoreProductFromJson(product));
        }
    }
    settings.Version = VersionText(node, "unknown");
    return settings;
}

std::shared_ptr<RemoteStoreSettings> RemoteStoreSettings::ParseRemoteStoreSettings(std::string_view text) {
    return remote_file::ParseTraced<RemoteStoreSettings>(text, "patch_store.json", &FromJSON);
}

std::string RemoteStoreSettings::ToJson() const {
    OrderedJson node = OrderedJson::object();
    node["_v"] = Version;
    node["products"] = StoreProductsNode(Products);
    return StoreLaidOut(node.dump());
}

std::string RemoteStoreSettings::ProductsToArray() const { return StoreProductsNode(Products).dump(); }

std::string RemoteStoreSettings::ProductToJson(const meta::PremiumProduct& product) {
    return StoreProductNode(product).dump();
}

std::string RemoteStoreSettings::SubProductToArray(const std::vector<meta::PremiumBoosterSubProduct>& boosters) {
    OrderedJson array = OrderedJson::array();
    for (const auto& sub : boosters) {
        // Each inner pair starts with a text, which the JSON library reads as an object member, so
        // the element becomes one object and not an array of arrays. An empty list gives "[]".
        array.push_back({{"booster_type", std::string(core::EnumName(sub.BoosterType))}, {"count", sub.Count}});
    }
    return array.dump();
}

std::string RemoteStoreSettings::SubProductToArray(const std::vector<meta::PremiumBonusSubProduct>& bonuses) {
    OrderedJson array = OrderedJson::array();
    for (const auto& sub : bonuses) {
        array.push_back({{"bonus_type", std::string(core::EnumName(sub.BonusType))}, {"count", sub.Count}});
    }
    return array.dump();
}

}  // namespace online
