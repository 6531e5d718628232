/*
 * Turns sale records into JSON and back through to_json and from_json overloads. The helpers in
 * sale_json handle single times, spans, rectangles, colours and art records, and the record
 * overloads are built from them: a SaleV2 passes its products to the Sale overload, which passes
 * its pack settings to the pack overload. Writer and reader of a record share the same key texts,
 * so a key changed on one side has to change on the other, and saves already on a device keep the
 * old one. The helper readers leave a field as it was when its key is absent, so a freshly
 * constructed record supplies the defaults.
 */
#pragma once
// The stored forms of the sale records: the sale list ("sale_v4", SaleV2[])
// and the store's open sale purchases ("sale_product_pairs"); for sources
// only. Date-times are milliseconds since 1970 (negative before), time spans
// 100-nanosecond ticks; a picture itself is never stored, only its art record.

#include "meta/store/StoreJson.h"
#include "meta/store/sales/SaleV2.h"

#include <cmath>
#include <limits>

namespace meta::sale_json {

// Stores the bare count of milliseconds with no unit beside it: 2 January 1970 at 00:00 becomes
// 86400000. ReadTime has to assume the same unit, so a change of precision here would silently
// shift the times in existing saves.
template <typename J>
void WriteTime(J& json, const char* name, core::DateTime time) {
    json[name] = time.time_since_epoch().count();
}
template <typename J>
void ReadTime(const J& json, const char* name, core::DateTime& time) {
    // A missing key, a text or a fraction such as 1.5 leaves the time as the caller had it, so a
    // damaged entry falls back to the field's default and does not fail the whole record.
    if (auto it = json.find(name); it != json.end() && it->is_number_integer()) {
        time = core::DateTime{std::chrono::milliseconds(it->template get<std::int64_t>())};
    }
}
// The count is in the span's own ticks: one hour is 36000000000. That no longer fits 32 bits,
// which is why ReadSpan takes the number out as a 64-bit integer.
template <typename J>
void WriteSpan(J& json, const char* name, core::TimeSpan span) {
    json[name] = span.count();
}
template <typename J>
void ReadSpan(const J& json, const char* name, core::TimeSpan& span) {
    // Same leniency as ReadTime: without an integer under the key the span keeps its value.
    if (auto it = json.find(name); it != json.end() && it->is_number_integer()) {
        span = core::TimeSpan{it->template get<std::int64_t>()};
    }
}
// NaN is written as null and read back as NaN.
template <typename J>
void ReadFloat(const J& json, const char* name, float& value) {
    if (auto it = json.find(name); it != json.end()) {
        // An absent key and a null differ: absent keeps the old value, while null or a text gives
        // NaN. A place that was never set therefore stays recognisable as unset after a save,
        // where 0 would look like a real coordinate.
        value = it->is_number() ? it->template get<float>() : std::numeric_limits<float>::quiet_NaN();
    }
}
template <typename J>
J Rect(const RectTransformSettings& rect) {
    J json = J::object();
    json["h"] = rect.h;
    json["w"] = rect.w;
    json["x"] = rect.x;
    json["y"] = rect.y;
    return json;
}
template <typename J>
void ReadRect(const J& json, const char* name, RectTransformSettings& rect) {
    auto it = json.find(name);
    // Without an object under the key the rectangle is left alone. With one, its members are
    // judged singly: {"h": 120, "w": null} sets h to 120 and w to NaN and leaves x and y as they
    // were.
    if (it == json.end() || !it->is_object()) return;
    ReadFloat(*it, "h", rect.h);
    ReadFloat(*it, "w", rect.w);
    ReadFloat(*it, "x", rect.x);
    ReadFloat(*it, "y", rect.y);
}
template <typename J>
J Colour(const platform::engine::Color& color) {
    J json = J::object();
    json["r"] = color.r;
    json["g"] = color.g;
    json["b"] = color.b;
    json["a"] = color.a;
    return json;
}
// Follows the rule of ReadRect: a missing component keeps the value already in the colour, and one
// that is present but no number becomes NaN.
template <typename J>
void ReadColour(const J& json, const char* name, platform::engine::Color& color) {
    auto it = json.find(name);
    if (it == json.end() || !it->is_object()) return;
    ReadFloat(*it, "r", color.r);
    ReadFloat(*it, "g", color.g);
    ReadFloat(*it, "b", color.b);
    ReadFloat(*it, "a", color.a);
}
template <typename J>
J Art(const SaleArtPtr& art) {
    // A default J is null, which stands for "no art". ReadArt accepts objects only, so the null
    // leaves the pointer untouched when read, and in a new record it stays null.
    if (!art) return J();
    J json = J::object();
    json["CustomArtBase64"] = art->CustomArtBase64;
    json["CustomArtId"] = art->CustomArtId;
    return json;
}
template <typename J>
void ReadArt(const J& json, const char* name, SaleArtPtr& art) {
    auto it = json.find(name);
    if (it == json.end() || !it->is_object()) return;
    // A new record is made and the old one is not filled in, so another holder of the earlier
    // pointer sees no change. Its texture starts out null: the picture has to be loaded again from
    // the device or the server before it can be shown.
    art = std::make_shared<SaleCustomArt>();
    ::platform::json::detail::ReadField(*it, "CustomArtBase64", art->CustomArtBase64, false);
    ::platform::json::detail::ReadField(*it, "CustomArtId", art->CustomArtId, false);
}

}  // namespace meta::sale_json

namespace meta {

template <typename J, ::platform::json::detail::EnableIfJson<J> = 0>
inline void to_json(J& json, const CustomPackSettings& pack) {
    using namespace sale_json;
    // Assigning an object first drops whatever the caller's value held, so no stale key can
    // survive into the save.
    json = J::object();
    json["ActiveFaceColor"] = Colour<J>(pack.ActiveFaceColor);
    json["ActiveOutlineColor"] = Colour<J>(pack.ActiveOutlineColor);
    json["ActiveUnderlayColor"] = Colour<J>(pack.ActiveUnderlayColor);
    json["BuyArea"] = Rect<J>(pack.BuyArea);
    json["BuyImage"] = Art<J>(pack.BuyImage);
    json["InactiveFaceColor"] = Colour<J>(pack.InactiveFaceColor);
    json["InactiveOutlineColor"] = Colour<J>(pack.InactiveOutlineColor);
    json["InactiveUnderlayColor"] = Colour<J>(pack.InactiveUnderlayColor);
    json["PackImage"] = Art<J>(pack.PackImage);
    json["PackImageArea"] = Rect<J>(pack.PackImageArea);
    json["PremiumMarketImage"] = Art<J>(pack.PremiumMarketImage);
    json["TextSize"] = pack.TextSize;
}
template <typename J, ::platform::json::detail::EnableIfJson<J> = 0>
inline void from_json(const J& json, CustomPackSettings& pack) {
    using namespace sale_json;
    ::platform::json::detail::RequireObject(json);
    ReadColour(json, "ActiveFaceColor", pack.ActiveFaceColor);
    ReadColour(json, "ActiveOutlineColor", pack.ActiveOutlineColor);
    ReadColour(json, "ActiveUnderlayColor", pack.ActiveUnderlayColor);
    ReadRect(json, "BuyArea", pack.BuyArea);
    ReadArt(json, "BuyImage", pack.BuyImage);
    ReadColour(json, "InactiveFaceColor", pack.InactiveFaceColor);
    ReadColour(json, "InactiveOutlineColor", pack.InactiveOutlineColor);
    ReadColour(json, "InactiveUnderlayColor", pack.InactiveUnderlayColor);
    ReadArt(json, "PackImage", pack.PackImage);
    ReadRect(json, "PackImageArea", pack.PackImageArea);
    ReadArt(json, "PremiumMarketImage", pack.PremiumMarketImage);
    ReadFloat(json, "TextSize", pack.TextSize);
}

template <typename J, ::platform::json::detail::EnableIfJson<J> = 0>
inline void to_json(J& json, const CustomSaleSettings& settings) {
    using namespace sale_json;
    json = J::object();
    json["CloseArea"] = Rect<J>(settings.CloseArea);
    json["CustomCloseImage"] = Art<J>(settings.CustomCloseImage);
    json["IsCustomCloseArt"] = settings.IsCustomCloseArt;
    json["Language"] = settings.Language;
    json["Name"] = settings.Name;
    json["WindowImage"] = Art<J>(settings.WindowImage);
    json["WindowImageArea"] = Rect<J>(settings.WindowImageArea);
}
template <typename J, ::platform::json::detail::EnableIfJson<J> = 0>
inline void from_json(const J& json, CustomSaleSettings& settings) {
    using namespace sale_json;
    ::platform::json::detail::RequireObject(json);
    ReadRect(json, "CloseArea", settings.CloseArea);
    ReadArt(json, "CustomCloseImage", settings.CustomCloseImage);
    ::platform::json::detail::ReadField(json, "IsCustomCloseArt", settings.IsCustomCloseArt, false);
    ::platform::json::detail::ReadField(json, "Language", settings.Language, false);
    ::platform::json::detail::ReadField(json, "Name", settings.Name, false);
    ReadArt(json, "WindowImage", settings.WindowImage);
    ReadRect(json, "WindowImageArea", settings.WindowImageArea);
}

template <typename J, ::platform::json::detail::EnableIfJson<J> = 0>
inline void to_json(J& json, const SaleManager::Sale& sale) {
    using namespace sale_json;
    // The cast picks the PremiumProduct overload; without it this function would call itself
    // without end. The base part goes first and the sale's own keys are then added to the same
    // object.
    to_json(json, static_cast<const PremiumProduct&>(sale));
    json["AnalyticsPrice"] = sale.AnalyticsPrice;
    if (sale.CustomPackSettings) {
        J pack;
        to_json(pack, *sale.CustomPackSettings);
        json["CustomPackSettings"] = std::move(pack);
    } else {
        // Written as an explicit null so that the key is present in the record; the reader treats
        // null and an absent key alike.
        json["CustomPackSettings"] = nullptr;
    }
    json["Discount"] = sale.Discount;
    json["HeaderOutlineColor"] = sale.HeaderOutlineColor;
    json["IsFirstShow"] = sale.IsFirstShow;
    json["IsInitialized"] = sale.IsInitialized;
    json["IsPurchased"] = sale.IsPurchased;
    WriteTime(json, "LastShowTime", sale.LastShowTime);
    json["NonPayersOnly"] = sale.NonPayersOnly;
    json["SaleId"] = sale.SaleId;
    WriteTime(json, "StartDate", sale.StartDate);
    WriteSpan(json, "TimeDuration", sale.TimeDuration);
    json["UnlockLevel"] = sale.UnlockLevel;
    json["Economy"] = sale.Economy;
}
template <typename J, ::platform::json::detail::EnableIfJson<J> = 0>
inline void from_json(const J& json, SaleManager::Sale& sale) {
    using namespace sale_json;
    // Fills the inherited fields through the base overload. As in the writer, the cast is what
    // keeps the call from coming back to this function.
    from_json(json, static_cast<PremiumProduct&>(sale));
    ::platform::json::detail::ReadField(json, "AnalyticsPrice", sale.AnalyticsPrice, false);
    if (auto it = json.find("CustomPackSettings"); it != json.end() && it->is_object()) {
        // A fresh settings object is filled, so colours or areas missing from the text take the
        // defaults and not those of an earlier pack.
        sale.CustomPackSettings = std::make_shared<CustomPackSettings>();
        from_json(*it, *sale.CustomPackSettings);
    }
    ::platform::json::detail::ReadField(json, "Discount", sale.Discount, false);
    ::platform::json::detail::ReadField(json, "HeaderOutlineColor", sale.HeaderOutlineColor, false);
    ::platform::json::detail::ReadField(json, "IsFirstShow", sale.IsFirstShow, false);
    ::platform::json::detail::ReadField(json, "IsInitialized", sale.IsInitialized, false);
    ::platform::json::detail::ReadField(json, "IsPurchased", sale.IsPurchased, false);
    ReadTime(json, "LastShowTime", sale.LastShowTime);
    ::platform::json::detail::ReadField(json, "NonPayersOnly", sale.NonPayersOnly, false);
    ::platform::json::detail::ReadField(json, "SaleId", sale.SaleId, false);
    ReadTime(json, "StartDate", sale.StartDate);
    ReadSpan(json, "TimeDuration", sale.TimeDuration);
    ::platform::json::detail::ReadField(json, "UnlockLevel", sale.UnlockLevel, false);
    ::platform::json::detail::ReadField(json, "Economy", sale.Economy, false);
}

template <typename J, ::platform::json::detail::EnableIfJson<J> = 0>
inline void to_json(J& json, const SaleV2& sale) {
    using namespace sale_json;
    json = J::object();
    J titles = J::object();
    // One member per language, with the language as key, so a title can be looked up in the stored
    // text without going through a list.
    for (const auto& [language, title] : sale.Titles) titles[language] = title;
    json["Titles"] = std::move(titles);
    json["Name"] = sale.Name;
    // Enums are stored as their numbers, so renumbering EIcon or EPlacement would change the
    // meaning of saves already written.
    json["Icon"] = static_cast<int>(sale.Icon);
    json["IsCustomSale"] = sale.IsCustomSale;
    json["MinLevel"] = sale.MinLevel;
    WriteTime(json, "TriggerDate", sale.TriggerDate);
    json["TriggerCoins"] = sale.TriggerCoins;
    json["TriggerBoosts"] = sale.TriggerBoosts;
    json["Placement"] = static_cast<int>(sale.Placement);
    WriteSpan(json, "Duration", sale.Duration);
    json["Loop"] = sale.Loop;
    json["NonPayersOnly"] = sale.NonPayersOnly;
    json["IsInfiniteSale"] = sale.IsInfiniteSale;
    json["IsPurchased"] = sale.IsPurchased;
    json["IsFirstShow"] = sale.IsFirstShow;
    WriteTime(json, "StartDate", sale.StartDate);
    json["ProductIndex"] = sale.ProductIndex;
    if (sale.CustomSaleSettings) {
        J settings;
        to_json(settings, *sale.CustomSaleSettings);
        json["CustomSaleSettings"] = std::move(settings);
    } else {
        json["CustomSaleSettings"] = nullptr;
    }
    WriteTime(json, "LastShowTime", sale.LastShowTime);
    J products = J::array();
    for (const auto& product : sale.Products) {
        // For a null product the item stays null and still takes its place in the array; the
        // reader passes over such items.
        J item;
        if (product) to_json(item, *product);
        products.push_back(std::move(item));
    }
    json["Products"] = std::move(products);
}
template <typename J, ::platform::json::detail::EnableIfJson<J> = 0>
inline void from_json(const J& json, SaleV2& sale) {
    using namespace sale_json;
    ::platform::json::detail::RequireObject(json);
    if (auto it = json.find("Titles"); it != json.end() && it->is_object()) {
        for (auto entry = it->begin(); entry != it->end(); ++entry) {
            // A title that is not a text is skipped alone and the remaining languages are still
            // read.
            if (entry.value().is_string()) sale.Titles[entry.key()] = entry.value().template get<std::string>();
        }
    }
    ::platform::json::detail::ReadField(json, "Name", sale.Name, false);
    // Starts from the present value in case the key is absent. The number is then mapped and not
    // cast: 0 gives NoAds and anything else, such as 7, gives Default, so a stray number cannot
    // produce an enum value without a name.
    int icon = static_cast<int>(sale.Icon);
    ::platform::json::detail::ReadField(json, "Icon", icon, false);
    sale.Icon = icon == 0 ? EIcon::NoAds : EIcon::Default;
    ::platform::json::detail::ReadField(json, "IsCustomSale", sale.IsCustomSale, false);
    ::platform::json::detail::ReadField(json, "MinLevel", sale.MinLevel, false);
    ReadTime(json, "TriggerDate", sale.TriggerDate);
    ::platform::json::detail::ReadField(json, "TriggerCoins", sale.TriggerCoins, false);
    ::platform::json::detail::ReadField(json, "TriggerBoosts", sale.TriggerBoosts, false);
    int placement = static_cast<int>(sale.Placement);
    ::platform::json::detail::ReadField(json, "Placement", placement, false);
    // Same mapping as for the icon: 1 is Launch, while 0, 5 or a negative number is AfterLevel.
    sale.Placement = placement == 1 ? EPlacement::Launch : EPlacement::AfterLevel;
    ReadSpan(json, "Duration", sale.Duration);
    ::platform::json::detail::ReadField(json, "Loop", sale.Loop, false);
    ::platform::json::detail::ReadField(json, "NonPayersOnly", sale.NonPayersOnly, false);
    ::platform::json::detail::ReadField(json, "IsInfiniteSale", sale.IsInfiniteSale, false);
    ::platform::json::detail::ReadField(json, "IsPurchased", sale.IsPurchased, false);
    ::platform::json::detail::ReadField(json, "IsFirstShow", sale.IsFirstShow, false);
    ReadTime(json, "StartDate", sale.StartDate);
    ::platform::json::detail::ReadField(json, "ProductIndex", sale.ProductIndex, false);
    if (auto it = json.find("CustomSaleSettings"); it != json.end() && it->is_object()) {
        // Puts new default settings in place before reading, so nothing of earlier ones is mixed
        // in.
        sale.CustomSaleSettings.emplace();
        from_json(*it, *sale.CustomSaleSettings);
    }
    ReadTime(json, "LastShowTime", sale.LastShowTime);
    // Cleared before the key is looked up: a record without "Products" ends with no products, and
    // reading twice into one object does not double the list.
    sale.Products.clear();
    if (auto it = json.find("Products"); it != json.end() && it->is_array()) {
        for (const auto& item : *it) {
            if (!item.is_object()) continue;
            // Each product gets its own object, so records read from one text share no product
            // with each other.
            auto product = std::make_shared<SaleManager::Sale>();
            from_json(item, *product);
            sale.Products.push_back(std::move(product));
        }
    }
}

template <typename J, ::platform::json::detail::EnableIfJson<J> = 0>
inline void to_json(J& json, const SaleProductPair& pair) {
    json = J::object();
    // Both sides start as null and remain so when the pair lacks a product or a sale.
    J product, sale;
    if (pair.Product) to_json(product, *pair.Product);
    if (pair.Sale) to_json(sale, *pair.Sale);
    json["Product"] = std::move(product);
    json["Sale"] = std::move(sale);
}
template <typename J, ::platform::json::detail::EnableIfJson<J> = 0>
inline void from_json(const J& json, SaleProductPair& pair) {
    ::platform::json::detail::RequireObject(json);
    // Both objects are made whatever the text holds, so a pair that has been read has no null
    // side. One written as null comes back as a default record and must be told apart by its
    // content, not by its pointer.
    pair.Product = std::make_shared<SaleManager::Sale>();
    pair.Sale = std::make_shared<SaleV2>();
    if (auto it = json.find("Product"); it != json.end() && it->is_object()) from_json(*it, *pair.Product);
    if (auto it = json.find("Sale"); it != json.end() && it->is_object()) from_json(*it, *pair.Sale);
}

}  // namespace meta

// A specialisation has to be declared in the save namespace or one around it, hence after meta is
// closed. It must also be visible before the template is first used with this type, so code that
// stores these lists needs this header.
template <>
struct save::StructuredType<save::List<meta::SaleProductPair>> {
    static constexpr std::string_view Name = "List<SaleProductPair>";
};
template <>
struct save::StructuredType<std::vector<meta::SaleV2>> {
    static constexpr std::string_view Name = "SaleV2[]";
};
