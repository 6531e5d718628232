#pragma once
// The sale configuration file ("sale_v2_<variant>.json"): {"sales": [entry...]}.
// Reading is lenient (an absent key is empty, 0 or false; numbers in texts
// that do not read are 0) but a text that is not JSON, a "sales" or "titles"
// that is not an array, a title that is not an object or a language given
// twice fails the whole file (SaleConfigError). Bounds that keep a file from
// granting or pricing beyond reason are applied on reading: products that
// are not one of the twelve sale products are dropped (logged), coins,
// hours, booster counts and discounts are clamped to kMax*.

#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"
#include "platform/engine/render/Color.h"
#include "platform/json/JsonFwd.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace meta {

class SaleConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The store ids of the sale products that the purchase service registers.
inline constexpr std::array<std::string_view, 12> kSaleProductIds{
    "sale_1", "sale_2", "sale_3", "sale_5", "sale_7", "sale_10", "sale_15", "sale_20", "sale_25", "sale_40", "sale_50", "sale_100"};

struct RectTransformConfig {
    float x = std::numeric_limits<float>::quiet_NaN();
    float y = std::numeric_limits<float>::quiet_NaN();
    float w = std::numeric_limits<float>::quiet_NaN();
    float h = std::numeric_limits<float>::quiet_NaN();

    static RectTransformConfig FromJson(const platform::json::Json& json);
    bool IsValid() const { return !std::isnan(x) && !std::isnan(y) && !std::isnan(w) && !std::isnan(h); }
};

struct ColorConfig {
    float r = std::numeric_limits<float>::quiet_NaN();
    float g = std::numeric_limits<float>::quiet_NaN();
    float b = std::numeric_limits<float>::quiet_NaN();
    float a = std::numeric_limits<float>::quiet_NaN();

    static ColorConfig FromJson(const platform::json::Json& json);
    bool IsValid() const { return !std::isnan(r) && !std::isnan(g) && !std::isnan(b) && !std::isnan(a); }
    // The colour of a colour object: each key / 255; opaque black when absent.
    static platform::engine::Color ReadColor(const platform::json::Json& json);
};

struct BoostersConfig {
    std::int32_t MultifunctionalHammer = 0;
    bool MultifunctionalHammerInf = false;
    std::int32_t FireworksStrikeBonus = 0;
    bool FireworksStrikeBonusInf = false;
    std::int32_t QuickResources = 0;
    bool QuickResourcesInf = false;
    std::int32_t StartPack = 0;
    bool StartPackInf = false;
    std::int32_t Acceleration = 0;
    bool AccelerationInf = false;
    std::int32_t SuperWorker = 0;
    bool SuperWorkerInf = false;
    std::int32_t ProductionVan = 0;
    bool ProductionVanInf = false;

    static BoostersConfig FromJson(const platform::json::Json& json);
    // Adds one member's entries; a broken entry ends this member only.
    void ParseBoosters(const platform::json::Json& member);
};

struct CustomPackConfig {
    float text_size = 0.0f;
    std::string premium_market_image;
    std::string buy_image;
    std::string pack_image;
    RectTransformConfig buy_area;
    RectTransformConfig pack_image_area;
    platform::engine::Color active_face_color = platform::engine::Color::black();
    platform::engine::Color active_outline_color = platform::engine::Color::black();
    platform::engine::Color active_underlay_color = platform::engine::Color::black();
    platform::engine::Color inactive_face_color = platform::engine::Color::black();
    platform::engine::Color inactive_outline_color = platform::engine::Color::black();
    platform::engine::Color inactive_underlay_color = platform::engine::Color::black();

    static CustomPackConfig FromJson(const platform::json::Json& json);
    static CustomPackConfig FromJson(std::string_view text);
    bool IsValid() const { return buy_area.IsValid() && pack_image_area.IsValid() && !pack_image.empty(); }
};

struct CustomSaleConfig {
    std::string name;
    std::string language;
    std::string window_image;
    bool is_custom_close_art = false;
    std::string custom_close_image;
    RectTransformConfig close_area;
    RectTransformConfig window_image_area;

    static CustomSaleConfig FromJson(const platform::json::Json& json);
    static CustomSaleConfig FromJson(std::string_view text);
    bool IsValid() const { return close_area.IsValid() && window_image_area.IsValid() && !window_image.empty(); }
};

struct SaleProductConfigV2 {
    static constexpr std::int32_t kMaxCoins = 1000000;
    static constexpr std::int32_t kMaxEnergyHours = 24 * 30;
    static constexpr std::int32_t kMaxBoosterCount = 1000;
    static constexpr std::int32_t kMaxDiscount = 99;
    static constexpr std::int32_t kMaxPrice = 1000;

    std::string product_id;
    std::int32_t price = 0;
    std::string analytics_price;
    std::int32_t hard = 0;
    BoostersConfig boosters_config;
    CustomPackConfig custom_pack_config;
    std::int32_t discount = 0;
    std::int32_t energy = 0;
    std::string custom_logo;
    std::string custom_background;
    std::string header_custom_outline_color;
    std::string economy;

    static SaleProductConfigV2 FromJson(const platform::json::Json& json);
    static SaleProductConfigV2 FromJson(std::string_view text);
    bool IsValid() const {
        return !product_id.empty() && !economy.empty() && price > 0 && hard > 0 && discount > 0 && energy > 0;
    }
    static bool IsSaleProductId(std::string_view id);
};

struct SaleConfigV2 {
    std::map<std::string, std::string> titles;
    std::vector<std::string> countries;
    std::vector<std::string> currencies;
    std::string icon;
    std::string name;
    std::string custom_art;
    bool is_custom_sale = false;
    CustomSaleConfig custom_sale_config;
    std::int32_t min_level = 0;
    std::int32_t max_level = 0;
    std::string trigger_date;
    std::string trigger_coins;
    std::string trigger_boosts;
    std::string placement;
    std::string duration;
    std::string loop;
    std::int32_t non_payers_only = 0;
    std::int32_t ignore_max_price = 0;
    std::int32_t after_loss = 0;
    std::int32_t infinite_sale = 0;
    std::vector<SaleProductConfigV2> sale_products;

    static SaleConfigV2 FromJson(const platform::json::Json& json);
    // A name and a placement, min_level above 0, and for a custom sale valid
    // window settings and product areas (a layout of not-a-number places is
    // never shown).
    bool IsValid() const;
    // The trigger date at 00:00 (kMinDateTime, with an error line, when it
    // does not read as "dd-MM-yyyy"; also for "-").
    core::DateTime GetStartDateTime() const;
    core::DateTime GetEndDateTime() const;
    core::TimeSpan GetDuration() const;
    std::int32_t GetNeedCoins() const;
    std::int32_t GetNeedBoosts() const;
    std::int32_t GetTriggerCount() const;
    std::string ToString() const;
    // Whole hours of `loop`; 0 for "-" or a text that is not a whole number.
    std::int32_t GetLoop() const;
    bool IsInfinite() const { return infinite_sale == 1; }
    // The dearest product's price (0 without products).
    std::int32_t MaxPrice() const;
    std::int32_t MaxDiscount() const;
    bool HasProductOf(std::string_view economy) const;
};

struct SaleArrayV2 {
    std::vector<SaleConfigV2> sales;

    static SaleArrayV2 FromJson(std::string_view text);
    bool IsValid() const;
};

// "dd-MM-yyyy" exactly; nothing for any other text.
std::optional<core::DateTime> ParseSaleDate(std::string_view text);
// A decimal integer with optional sign and blanks around it; nothing otherwise.
std::optional<std::int32_t> ParseSaleWholeNumber(std::string_view text);

}  // namespace meta
