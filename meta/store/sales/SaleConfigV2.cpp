/*
 * Turns the sale configuration's JSON into typed sale entries and answers questions about them.
 * SaleArrayV2::FromJson parses the text and hands each entry to SaleConfigV2::FromJson, which
 * builds the products, boosters and custom art settings through the small readers at the top.
 * Scalars are read leniently, falling back to a default, while a wrong structure throws
 * SaleConfigError and ends the whole parse. Triggers, dates and durations stay as text in the
 * entry and are interpreted only when a getter is called. IsValid is a separate step, so a parsed
 * entry may still be unusable.
 */
#include "meta/store/sales/SaleConfigV2.h"

#include "core/logging/LogSystem.h"
#include "meta/store/sales/SaleTime.h"
#include "platform/json/Json.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>

namespace meta {

namespace {

using nlohmann::json;

// Static, so that Nested can return a reference that outlives the call.
const json& EmptyObject() {
    static const json empty = json::object();
    return empty;
}

// Returns null both for a missing key and for a value that is not an object, so callers need no
// type check first. The pointer leads into the given JSON and lives only as long as it does. A key
// holding JSON null gives a non-null pointer.
const json* Member(const json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A missing or mistyped section reads as an empty object, so the section's own reader then fills
// in its defaults instead of failing.
const json& Nested(const json& object, const char* key) {
    const json* value = Member(object, key);
    return value && value->is_object() ? *value : EmptyObject();
}

// Numbers and booleans are accepted as text, so a duration written as 24 or as "24" gives the same
// string. Null, arrays and objects give an empty one.
std::string SaleText(const json& object, const char* key) {
    const json* value = Member(object, key);
    if (!value || value->is_null()) return {};
    if (value->is_string()) return value->get<std::string>();
    if (value->is_number() || value->is_boolean()) return value->dump();
    return {};
}

// Range is checked before the cast because converting an out-of-range double to an integer is
// undefined. The fraction is cut toward zero: 2.9 gives 2, -2.9 gives -2, and 3000000000 gives
// 2147483647.
std::int32_t ClampToInt(double value) {
    if (std::isnan(value)) return 0;
    value = std::trunc(value);
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

// The returned view points into the caller's text, so nothing is copied and that text must outlive
// it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// from_chars takes neither leading blanks nor a plus sign, so both are removed beforehand. The
// whole text has to be consumed: " +12.5 " gives 12.5, while "12abc" and "12,5" give nothing.
std::optional<double> ParseDecimalText(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// A whole number: the JSON number or numeric text, fraction dropped.
std::int32_t SaleWhole(const json& object, const char* key) {
    // Missing, null and unreadable values all end as 0; only text that fails to parse is logged.
    const json* value = Member(object, key);
    if (!value) return 0;
    if (value->is_number()) return ClampToInt(value->get<double>());
    if (value->is_string()) {
        if (const auto number = ParseDecimalText(value->get_ref<const std::string&>())) return ClampToInt(*number);
        core::LogSystem::Error(std::string("[SALE] Can't read ") + key + " from " + value->dump());
    }
    return 0;
}

// The caller chooses what a missing or unreadable value becomes: areas pass NaN to keep "not
// given" apart from 0, sizes and colour channels take the 0 default. Unlike SaleWhole, bad text is
// not logged.
float SaleDecimal(const json& object, const char* key, float absent = 0.0f) {
    const json* value = Member(object, key);
    if (!value) return absent;
    if (value->is_number()) return static_cast<float>(value->get<double>());
    if (value->is_string()) {
        if (const auto number = ParseDecimalText(value->get_ref<const std::string&>())) return static_cast<float>(*number);
    }
    return absent;
}

bool IsFalseWord(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative char values, which
    // bytes outside ASCII can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.empty() || text == "false" || text == "0" || text == "no" || text == "off";
}

// Anything present counts as true unless it spells a false word, so "yes", "1" and 1 are true,
// while "No", "" and 0 are false. Numbers are compared through their JSON text.
bool FlagOf(const json* value) {
    if (!value || value->is_null()) return false;
    if (value->is_boolean()) return value->get<bool>();
    if (value->is_string()) return !IsFalseWord(value->get<std::string>());
    return !IsFalseWord(value->dump());
}

bool SaleFlag(const json& object, const char* key) { return FlagOf(Member(object, key)); }

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Codes are upper-cased so that "us" and "US" end up alike, and empty ones are skipped. An absent
// or null list gives no codes, but a list of the wrong type throws instead of being taken for an
// empty one.
std::vector<std::string> CodeList(const json& entry, const char* key) {
    std::vector<std::string> codes;
    const json* value = Member(entry, key);
    if (!value || value->is_null()) return codes;
    if (!value->is_array()) throw SaleConfigError(std::string("\"") + key + "\" is not an array");
    for (const json& item : *value) {
        if (!item.is_string()) throw SaleConfigError(std::string("\"") + key + "\" holds a value that is not a text");
        if (const std::string code = item.get<std::string>(); !code.empty()) codes.push_back(Upper(code));
    }
    return codes;
}

// Negative input becomes 0 and input above the limit becomes the limit; high must not be below 0,
// as std::clamp requires ordered bounds.
std::int32_t Bounded(std::int32_t value, std::int32_t high) { return std::clamp(value, 0, high); }

json ParseText(std::string_view text) {
    // The false argument turns the library's parse exceptions off; a failure comes back as a
    // discarded value, which is turned into SaleConfigError so callers deal with one error type.
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded()) throw SaleConfigError("the text is not JSON");
    return parsed;
}

std::string WholeNumberText(std::int32_t value) { return std::to_string(value); }

}  // namespace

// Stricter than SaleWhole: a fraction is refused, not cut. " +48 " gives 48, while "48.5", "-" and
// a number too large for 32 bits give nothing.
std::optional<std::int32_t> ParseSaleWholeNumber(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<core::DateTime> ParseSaleDate(std::string_view text) {
    // The length test comes first because the separators and digits are then read by index. It
    // also refuses one-digit days and surrounding blanks.
    if (text.size() != 10 || text[2] != '-' || text[5] != '-') return std::nullopt;
    // Checks each character itself, so a sign or blank inside a field, as in "+5-03-2024", is
    // refused.
    auto digits = [&](std::size_t from, std::size_t count) -> std::optional<int> {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const auto day = digits(0, 2);
    const auto month = digits(3, 2);
    const auto year = digits(6, 4);
    if (!day || !month || !year) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    // Rejects dates that no calendar has, such as 31-02-2024, and the year 0. "05-03-2024" passes
    // as 5 March 2024.
    if (!date.ok() || *year < 1) return std::nullopt;
    // The result is midnight at the start of that day, with no time zone shift applied.
    return core::DateTime{std::chrono::sys_days{date}.time_since_epoch()};
}

RectTransformConfig RectTransformConfig::FromJson(const json& object) {
    RectTransformConfig rect;
    // A value that is not an object keeps the type's defaults; inside an object, each missing
    // number becomes NaN.
    if (!object.is_object()) return rect;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    rect.x = SaleDecimal(object, "x", nan);
    rect.y = SaleDecimal(object, "y", nan);
    rect.w = SaleDecimal(object, "w", nan);
    rect.h = SaleDecimal(object, "h", nan);
    return rect;
}

// Keeps the channels as written, without scaling, and marks missing ones with NaN. ReadColor is
// the variant that yields an engine colour.
ColorConfig ColorConfig::FromJson(const json& object) {
    ColorConfig color;
    if (!object.is_object()) return color;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    color.r = SaleDecimal(object, "r", nan);
    color.g = SaleDecimal(object, "g", nan);
    color.b = SaleDecimal(object, "b", nan);
    color.a = SaleDecimal(object, "a", nan);
    return color;
}

platform::engine::Color ColorConfig::ReadColor(const json& object) {
    // Nested passes an empty object for an absent colour, so an unset colour comes out black. Once
    // at least one member is present, every missing channel counts as 0, alpha included.
    if (!object.is_object() || object.empty()) return platform::engine::Color::black();
    // The configuration writes channels from 0 to 255 and the engine colour takes fractions: 255
    // becomes 1.0 and 51 becomes 0.2. Values outside that range are not clamped here.
    return {SaleDecimal(object, "r") / 255.0f, SaleDecimal(object, "g") / 255.0f, SaleDecimal(object, "b") / 255.0f,
            SaleDecimal(object, "a") / 255.0f};
}

BoostersConfig BoostersConfig::FromJson(const json& value) {
    BoostersConfig boosters;
    if (value.is_array() || value.is_object()) {
        // Iterating an object visits its values, so the boosters may come as an array of lists or
        // as an object of named lists; the names are ignored. Totals add up across the lists.
        for (const json& member : value) boosters.ParseBoosters(member);
    }
    return boosters;
}

// Adds one list of boosters to the totals. A malformed entry ends this list, but what was added
// before it stays and the other lists are still read.
void BoostersConfig::ParseBoosters(const json& member) {
    if (!member.is_array()) return;
    for (const json& entry : member) {
        if (!entry.is_object()) return;
        const json* type = Member(entry, "type");
        const json* count = Member(entry, "count");
        if (!type || !type->is_string() || (count && !count->is_number() && !count->is_null())) return;
        const std::int32_t number = count && count->is_number() ? ClampToInt(count->get<double>()) : 0;
        // A missing or null count reads as 0, and such an entry is passed over without ending the
        // list, as are negative counts.
        if (number < 1) continue;
        const bool infinity = FlagOf(Member(entry, "is_infinity"));
        const std::string& name = type->get_ref<const std::string&>();
        auto add = [&](std::int32_t& total, bool& flag) {
            // Summed in 64 bits so that two large counts can't overflow before the cap is applied.
            // Repeated types accumulate: counts 2 and 3 give 5.
            total = Bounded(static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{total} + number,
                                                                              SaleProductConfigV2::kMaxBoosterCount)),
                            SaleProductConfigV2::kMaxBoosterCount);
            // The last counted entry of a type decides the flag for its whole total, whatever
            // earlier entries said.
            flag = infinity;
        };
        // Names are matched exactly, including case; an unknown type adds nothing and the loop
        // goes on.
        if (name == "SuperWorker") add(SuperWorker, SuperWorkerInf);
        else if (name == "ProductionVan") add(ProductionVan, ProductionVanInf);
        else if (name == "MultifunctionalHammer") add(MultifunctionalHammer, MultifunctionalHammerInf);
        else if (name == "Acceleration") add(Acceleration, AccelerationInf);
        else if (name == "FireworksStrikeBonus") add(FireworksStrikeBonus, FireworksStrikeBonusInf);
        else if (name == "QuickResources") add(QuickResources, QuickResourcesInf);
        else if (name == "StartPack") add(StartPack, StartPackInf);
    }
}

// Never throws on missing parts: absent areas become all NaN and absent colours black, and
// CustomPackConfig's IsValid is consulted later by SaleConfigV2::IsValid.
CustomPackConfig CustomPackConfig::FromJson(const json& object) {
    CustomPackConfig pack;
    pack.text_size = SaleDecimal(object, "text_size");
    pack.premium_market_image = SaleText(object, "premium_market_image");
    pack.buy_image = SaleText(object, "buy_image");
    pack.pack_image = SaleText(object, "pack_image");
    pack.buy_area = RectTransformConfig::FromJson(Nested(object, "buy_area"));
    pack.pack_image_area = RectTransformConfig::FromJson(Nested(object, "pack_image_area"));
    pack.active_face_color = ColorConfig::ReadColor(Nested(object, "active_face_color"));
    pack.active_outline_color = ColorConfig::ReadColor(Nested(object, "active_outline_color"));
    pack.active_underlay_color = ColorConfig::ReadColor(Nested(object, "active_underlay_color"));
    pack.inactive_face_color = ColorConfig::ReadColor(Nested(object, "inactive_face_color"));
    pack.inactive_outline_color = ColorConfig::ReadColor(Nested(object, "inactive_outline_color"));
    pack.inactive_underlay_color = ColorConfig::ReadColor(Nested(object, "inactive_underlay_color"));
    return pack;
}

CustomPackConfig CustomPackConfig::FromJson(std::string_view text) { return FromJson(ParseText(text)); }

// Like the pack's reader, it accepts an empty object, which is what SaleConfigV2::FromJson passes
// for a sale without custom settings.
CustomSaleConfig CustomSaleConfig::FromJson(const json& object) {
    CustomSaleConfig custom;
    custom.name = SaleText(object, "name");
    custom.language = SaleText(object, "language");
    custom.window_image = SaleText(object, "window_image");
    // The close-art flag is the flag reading of the language.
    custom.is_custom_close_art = SaleFlag(object, "language");
    custom.custom_close_image = SaleText(object, "close_image");
    custom.close_area = RectTransformConfig::FromJson(Nested(object, "close_area"));
    custom.window_image_area = RectTransformConfig::FromJson(Nested(object, "window_image_area"));
    return custom;
}

CustomSaleConfig CustomSaleConfig::FromJson(std::string_view text) { return FromJson(ParseText(text)); }

// Exact, case-sensitive comparison; SaleConfigV2::FromJson uses it to decide which products to
// keep.
bool SaleProductConfigV2::IsSaleProductId(std::string_view id) {
    return std::find(kSaleProductIds.begin(), kSaleProductIds.end(), id) != kSaleProductIds.end();
}

SaleProductConfigV2 SaleProductConfigV2::FromJson(const json& object) {
    if (!object.is_object()) throw SaleConfigError("a sale product is not an object");
    SaleProductConfigV2 product;
    product.product_id = SaleText(object, "product_id");
    product.price = Bounded(SaleWhole(object, "price"), kMaxPrice);
    product.analytics_price = SaleText(object, "analytics_price");
    product.hard = Bounded(SaleWhole(object, "hard"), kMaxCoins);
    // Without the key the boosters keep their defaults.
    if (const json* boosters = Member(object, "boosters")) product.boosters_config = BoostersConfig::FromJson(*boosters);
    product.custom_pack_config = CustomPackConfig::FromJson(Nested(object, "custom_pack_config"));
    product.discount = Bounded(SaleWhole(object, "discount"), kMaxDiscount);
    product.energy = Bounded(SaleWhole(object, "energy"), kMaxEnergyHours);
    product.custom_logo = SaleText(object, "custom_logo");
    product.custom_background = SaleText(object, "custom_background");
    product.header_custom_outline_color = SaleText(object, "header_custom_outline_color");
    product.economy = SaleText(object, "economy");
    return product;
}

SaleProductConfigV2 SaleProductConfigV2::FromJson(std::string_view text) { return FromJson(ParseText(text)); }

// The name is read first because the error messages below quote it. An exception here passes
// through SaleArrayV2::FromJson and discards the other sales too, whereas an unknown product costs
// only that product.
SaleConfigV2 SaleConfigV2::FromJson(const json& object) {
    if (!object.is_object()) throw SaleConfigError("a sale entry is not an object");
    SaleConfigV2 entry;
    entry.name = SaleText(object, "name");
    if (const json* titles = Member(object, "titles"); titles && !titles->is_null()) {
        if (!titles->is_array()) throw SaleConfigError("\"titles\" of " + entry.name + " is not an array");
        for (const json& title : *titles) {
            if (!title.is_object()) throw SaleConfigError("a title of " + entry.name + " is not an object");
            // Lower-cased before it becomes the key, so "EN" and "en" count as the same language
            // and the second one throws. Two titles without a language collide in the same way.
            const std::string language = Lower(SaleText(title, "language"));
            if (!entry.titles.emplace(language, SaleText(title, "title")).second) {
                throw SaleConfigError("the title language \"" + language + "\" of " + entry.name + " is given twice");
            }
        }
    }
    entry.countries = CodeList(object, "countries");
    entry.currencies = CodeList(object, "currencies");
    entry.icon = SaleText(object, "icon");
    entry.custom_art = SaleText(object, "custom_art");
    entry.is_custom_sale = SaleFlag(object, "is_custom_sale");
    entry.custom_sale_config = CustomSaleConfig::FromJson(Nested(object, "custom_sale_config"));
    // Levels and the switches below are stored unbounded; a missing min_level reads as 0, which
    // IsValid then refuses.
    entry.min_level = SaleWhole(object, "min_level");
    entry.max_level = SaleWhole(object, "max_level");
    entry.trigger_date = SaleText(object, "trigger_date");
    entry.trigger_coins = SaleText(object, "trigger_coins");
    entry.trigger_boosts = SaleText(object, "trigger_boosts");
    entry.placement = SaleText(object, "placement");
    entry.duration = SaleText(object, "duration");
    entry.loop = SaleText(object, "loop");
    entry.non_payers_only = SaleWhole(object, "non_payers_only");
    entry.ignore_max_price = SaleWhole(object, "ignore_max_price");
    entry.after_loss = SaleWhole(object, "after_loss");
    entry.infinite_sale = SaleWhole(object, "infinite_sale");
    if (const json* products = Member(object, "sale_products"); products && !products->is_null()) {
        if (!products->is_array()) throw SaleConfigError("\"sale_products\" of " + entry.name + " is not an array");
        for (const json& item : *products) {
            SaleProductConfigV2 product = SaleProductConfigV2::FromJson(item);
            if (!SaleProductConfigV2::IsSaleProductId(product.product_id)) {
                // Only the registered sale products can be bought; any other id
                // would be offered and never sold.
                core::LogSystem::Error("[SALE] Sale " + entry.name + " names an unknown product \"" +
                                       product.product_id + "\", dropped");
                continue;
            }
            entry.sale_products.push_back(std::move(product));
        }
    }
    return entry;
}

// The custom settings are checked only for custom sales, so leftovers in an ordinary sale do no
// harm. A sale without products can pass, since all_of is true for an empty list.
bool SaleConfigV2::IsValid() const {
    if (name.empty() || placement.empty() || min_level <= 0) return false;
    if (!is_custom_sale) return true;
    if (!custom_sale_config.IsValid()) return false;
    return std::all_of(sale_products.begin(), sale_products.end(),
                       [](const SaleProductConfigV2& product) { return product.custom_pack_config.IsValid(); });
}

// "-" stands for no date and gives kMinDateTime quietly. Unreadable text, an empty one included,
// gives the same value but is logged, so callers can't tell the two apart by the result.
core::DateTime SaleConfigV2::GetStartDateTime() const {
    if (trigger_date == "-") return kMinDateTime;
    if (const auto date = ParseSaleDate(trigger_date)) return *date;
    core::LogSystem::Error("[SALE] Wrong date format for " + name + ". Correct is dd-mm-yyyy. \"" + trigger_date +
                           "\" is not a date");
    return kMinDateTime;
}

// Start plus duration: "05-03-2024" with duration "48" ends at midnight on 7 March 2024. With "-"
// the end equals the start, whatever the duration says. A zero duration also makes both equal.
core::DateTime SaleConfigV2::GetEndDateTime() const {
    if (trigger_date == "-") return kMinDateTime;
    return GetStartDateTime() + std::chrono::duration_cast<std::chrono::milliseconds>(GetDuration());
}

// The text counts whole hours. "-", unreadable, zero and negative values all give a zero span, so
// the result is never negative.
core::TimeSpan SaleConfigV2::GetDuration() const {
    const auto hours = ParseSaleWholeNumber(duration);
    if (!hours || *hours <= 0) return core::TimeSpan{0};
    return std::chrono::hours(*hours);
}

// "-" and unreadable text give 0, so a result of 0 doesn't show whether a trigger was set;
// GetTriggerCount looks at the text for that.
std::int32_t SaleConfigV2::GetNeedCoins() const { return ParseSaleWholeNumber(trigger_coins).value_or(0); }

std::int32_t SaleConfigV2::GetNeedBoosts() const { return ParseSaleWholeNumber(trigger_boosts).value_or(0); }

// The explicit test for "-" documents the placeholder; the parser would refuse it and give 0 as
// well.
std::int32_t SaleConfigV2::GetLoop() const {
    if (loop == "-") return 0;
    return ParseSaleWholeNumber(loop).value_or(0);
}

// Counts the triggers that are filled in, without checking that their texts can be read. With
// after_loss 1, trigger_coins "100", trigger_boosts "-" and an empty trigger_date the result is 2.
std::int32_t SaleConfigV2::GetTriggerCount() const {
    auto set = [](const std::string& text) { return !text.empty() && text != "-"; };
    return (after_loss > 0 ? 1 : 0) + (set(trigger_coins) ? 1 : 0) + (set(trigger_boosts) ? 1 : 0) +
           (set(trigger_date) ? 1 : 0);
}

std::string SaleConfigV2::ToString() const {
    auto join = [](const std::vector<std::string>& items) {
        std::string text;
        // The separator depends on the text gathered so far, so none precedes the first item.
        for (const auto& item : items) text += (text.empty() ? "" : ", ") + item;
        return text;
    };
    return "name: " + name + " Countries: " + join(countries) + ", currencies: " + join(currencies) + ", " +
           WholeNumberText(ignore_max_price);
}

// Starts from 0, which is therefore the answer for a sale without products; prices can't be lower,
// as the product reader bounds them.
std::int32_t SaleConfigV2::MaxPrice() const {
    std::int32_t price = 0;
    for (const auto& product : sale_products) price = std::max(price, product.price);
    return price;
}

std::int32_t SaleConfigV2::MaxDiscount() const {
    std::int32_t discount = 0;
    for (const auto& product : sale_products) discount = std::max(discount, product.discount);
    return discount;
}

// The economy must match exactly, including case; one matching product is enough.
bool SaleConfigV2::HasProductOf(std::string_view economy) const {
    return std::any_of(sale_products.begin(), sale_products.end(),
                       [&](const SaleProductConfigV2& product) { return product.economy == economy; });
}

SaleArrayV2 SaleArrayV2::FromJson(std::string_view text) {
    const json root = ParseText(text);
    if (!root.is_object()) throw SaleConfigError("the sale configuration is not a JSON object");
    SaleArrayV2 file;
    const json* sales = Member(root, "sales");
    // A missing or null list is not an error here: it gives an empty result, which IsValid below
    // reports as invalid.
    if (!sales || sales->is_null()) return file;
    if (!sales->is_array()) throw SaleConfigError("\"sales\" is not an array");
    file.sales.reserve(sales->size());
    for (const json& entry : *sales) file.sales.push_back(SaleConfigV2::FromJson(entry));
    return file;
}

// The emptiness test is needed because all_of would accept a list without sales. One invalid entry
// makes the whole configuration invalid.
bool SaleArrayV2::IsValid() const {
    return !sales.empty() &&
           std::all_of(sales.begin(), sales.end(), [](const SaleConfigV2& entry) { return entry.IsValid(); });
}

}  // namespace meta
