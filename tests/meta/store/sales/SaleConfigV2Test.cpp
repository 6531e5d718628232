// Reading the sale configuration: defaults, the texts that carry numbers and
// dates, the boosters' lists, what makes a file unreadable or invalid, and
// the bounds on what a file may grant.

#include "meta/store/sales/SaleConfigV2.h"
#include "meta/store/sales/SaleTime.h"
#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

namespace {

using namespace std::chrono_literals;

// Builds one sale entry from its members alone, adding the outer braces. A slip in the fragment
// throws in the JSON parser before FromJson is reached, and IsValid, which judges a whole file, is
// not involved.
meta::SaleConfigV2 Read(const std::string& members) {
    return meta::SaleConfigV2::FromJson(nlohmann::json::parse("{" + members + "}"));
}

// Midnight as a count from the system clock's epoch. The date is not checked with ok(), so callers
// must pass one that exists.
core::DateTime Day(int year, unsigned month, unsigned day) {
    return core::DateTime{std::chrono::sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}}
                              .time_since_epoch()};
}

TEST(SaleConfigV2, TheDateWindowStartsAtMidnightAndLastsTheDuration) {
    // The text is day, month, year: 05-03-2024 is 5 March, and its 48 hours end at midnight on 7
    // March.
    const auto entry = Read(R"("name": "spring", "trigger_date": "05-03-2024", "duration": "48")");
    EXPECT_EQ(entry.GetStartDateTime(), Day(2024, 3, 5));
    EXPECT_EQ(entry.GetEndDateTime(), Day(2024, 3, 7));
    EXPECT_EQ(entry.GetDuration(), core::TimeSpan(48h));
    // Year first, missing leading zeros, a day 32 and an empty text each give the minimum date
    // instead of throwing or rolling over into the next month.
    for (const char* date : {"2024-03-05", "5-3-2024", "32-01-2024", ""}) {
        EXPECT_EQ(Read(std::string(R"("trigger_date": ")") + date + "\"").GetStartDateTime(), meta::kMinDateTime) << date;
    }
    EXPECT_EQ(Read(R"("trigger_date": "-")").GetEndDateTime(), meta::kMinDateTime);
}

TEST(SaleConfigV2, NumbersInTextsReadAsWholeNumbersOrZero) {
    struct Case {
        const char* loop;
        std::int32_t value;
    };
    // The whole text has to be a number: surrounding spaces and a plus sign pass, but 1.5 becomes
    // 0, not 1.
    for (const Case& c : {Case{"-", 0}, Case{"12", 12}, Case{" 12 ", 12}, Case{"twelve", 0}, Case{"1.5", 0},
                          Case{"+3", 3}, Case{"", 0}}) {
        EXPECT_EQ(Read(std::string(R"("loop": ")") + c.loop + "\"").GetLoop(), c.value) << c.loop;
    }
    EXPECT_EQ(Read(R"("loop": 24)").GetLoop(), 24) << "a JSON number is taken as its text";
    // A negative length reads as zero, so the end cannot fall before the start.
    EXPECT_EQ(Read(R"("duration": "-5")").GetDuration(), core::TimeSpan(0));
    EXPECT_EQ(Read(R"("duration": "abc")").GetDuration(), core::TimeSpan(0));
    EXPECT_EQ(Read(R"("trigger_coins": "500")").GetNeedCoins(), 500);
    // Unlike the text 1.5 above, a fractional JSON number only loses its fraction here: 3.9 gives
    // level 3.
    EXPECT_EQ(Read(R"("min_level": 3.9, "max_level": "7")").min_level, 3);
    EXPECT_EQ(Read(R"("min_level": 3.9, "max_level": "7")").max_level, 7);
}

TEST(SaleConfigV2, CodesAreUpperCasedAndTriggersCounted) {
    const auto entry = Read(R"("countries": ["ru", "", "by"], "currencies": ["usd"], "trigger_coins": "500",
                               "after_loss": 2, "trigger_boosts": "-")");
    EXPECT_EQ(entry.countries, (std::vector<std::string>{"RU", "BY"}));
    EXPECT_EQ(entry.currencies, (std::vector<std::string>{"USD"}));
    // Coins and the loss count make two; the dash for boosts means not set, and the country and
    // currency lists are no triggers.
    EXPECT_EQ(entry.GetTriggerCount(), 2);
    EXPECT_EQ(Read(R"("countries": ["all"])").countries.front(), "ALL");
    EXPECT_EQ(Read(R"("trigger_date": "01-01-2024", "trigger_coins": "1", "trigger_boosts": "2", "after_loss": 1)")
                  .GetTriggerCount(),
              4);
    // The closing 1 is ignore_max_price, written as a number after the joined currency list.
    EXPECT_EQ(Read(R"("name": "n", "countries": ["ru"], "currencies": ["usd", "eur"], "ignore_max_price": 1)").ToString(),
              "name: n Countries: RU, currencies: USD, EUR, 1");
}

TEST(SaleConfigV2, BoostersAddUpPerTypeAndBrokenMembersAreSkipped) {
    const auto product = meta::SaleProductConfigV2::FromJson(nlohmann::json::parse(R"({
        "product_id": "sale_5",
        "boosters": [
            [{"type": "StartPack", "count": 1}, {"type": "StartPack", "count": 2, "is_infinity": true}],
            [{"type": "Acceleration", "count": 0}, {"type": "Unknown", "count": 4}, {"type": "SuperWorker", "count": 2}],
            "not a list",
            [{"type": "ProductionVan", "count": 1}, 7, {"type": "ProductionVan", "count": 5}],
            [{"type": "MultifunctionalHammer", "count": 3, "is_infinity": null}]
        ]})"));
    const meta::BoostersConfig& b = product.boosters_config;
    // Entries of one type are summed, 1 + 2 = 3, and one infinite entry is enough to set the
    // type's flag.
    EXPECT_EQ(b.StartPack, 3);
    EXPECT_TRUE(b.StartPackInf);
    EXPECT_EQ(b.Acceleration, 0);
    // The unknown type before it is passed over without ending its list, unlike the bare 7 further
    // down.
    EXPECT_EQ(b.SuperWorker, 2);
    EXPECT_EQ(b.ProductionVan, 1) << "the entry after a broken one is not read";
    // The text among the lists and the list cut short at the 7 do not stop later lists from being
    // read; a null flag counts as false and leaves the count alone.
    EXPECT_EQ(b.MultifunctionalHammer, 3);
    EXPECT_FALSE(b.MultifunctionalHammerInf);
}

TEST(SaleConfigV2, CustomSettingsReadAreasColoursAndTheCloseArtFlag) {
    const auto entry = Read(R"("custom_sale_config": {"language": "en", "window_image": "w.png",
        "close_area": {"x": 1, "y": 2, "w": 3, "h": 4}},
        "sale_products": [{"product_id": "sale_5", "header_custom_outline_color": "-",
                           "custom_pack_config": {"active_face_color": {"r": 255, "g": 0, "b": 51, "a": 255}}}])");
    // The flag follows the language, not the picture: close_image is absent here, yet the flag is
    // set. A missing language or the text "false" leaves it off.
    EXPECT_TRUE(entry.custom_sale_config.is_custom_close_art);
    EXPECT_EQ(entry.custom_sale_config.close_area.w, 3.0f);
    // NaN equals nothing, itself included, so EXPECT_EQ could not test this; it keeps an absent
    // area apart from one placed at 0, 0.
    EXPECT_TRUE(std::isnan(entry.custom_sale_config.window_image_area.x)) << "absent areas are not numbers";
    const auto& pack = entry.sale_products.at(0).custom_pack_config;
    // Channels are scaled from 0..255 to 0..1: 51 / 255 = 0.2, compared with a tolerance for float
    // rounding.
    EXPECT_FLOAT_EQ(pack.active_face_color.b, 0.2f);
    EXPECT_EQ(pack.inactive_face_color.a, 1.0f) << "absent colours are opaque black";
    EXPECT_EQ(entry.sale_products[0].header_custom_outline_color, "-");
    EXPECT_FALSE(Read(R"("custom_sale_config": {})").custom_sale_config.is_custom_close_art);
    EXPECT_FALSE(Read(R"("custom_sale_config": {"language": "false"})").custom_sale_config.is_custom_close_art);
}

// Only the twelve sale products can be sold; numbers a file could abuse are bounded.
TEST(SaleConfigV2, UnknownProductsAreDroppedAndGrantsBounded) {
    const auto entry = Read(R"("sale_products": [
        {"product_id": "coins_big", "price": 1},
        {"product_id": "sale_100", "price": 99999, "hard": 2000000000, "energy": -5, "discount": 250,
         "boosters": [[{"type": "SuperWorker", "count": 2000000000}, {"type": "SuperWorker", "count": 2000000000}]]}])");
    // coins_big is gone, so sale_100 has moved to index 0; the assertion stops the test before an
    // empty list is indexed.
    ASSERT_EQ(entry.sale_products.size(), 1u);
    const auto& product = entry.sale_products[0];
    EXPECT_EQ(product.product_id, "sale_100");
    EXPECT_EQ(product.price, meta::SaleProductConfigV2::kMaxPrice);
    EXPECT_EQ(product.hard, meta::SaleProductConfigV2::kMaxCoins);
    EXPECT_EQ(product.energy, 0);
    EXPECT_EQ(product.discount, meta::SaleProductConfigV2::kMaxDiscount);
    // The two grants add up to 4000000000, more than a signed 32-bit integer holds, so a sum of
    // that width must be bounded before it overflows.
    EXPECT_EQ(product.boosters_config.SuperWorker, meta::SaleProductConfigV2::kMaxBoosterCount);
}

TEST(SaleArrayV2, UnreadableFilesThrowAndInvalidOnesAreTold) {
    // Wrong shapes at any of these levels reject the whole file, even a plain text for countries,
    // whereas a broken booster list is merely skipped. Titles in EN and en count as the same
    // language twice.
    for (const char* text : {"{\"sales\": [", "[]", R"({"sales": {}})", R"({"sales": [{"titles": {}}]})",
                             R"({"sales": [{"titles": ["en"]}]})",
                             R"({"sales": [{"titles": [{"language": "EN", "title": "a"}, {"language": "en", "title": "b"}]}]})",
                             R"({"sales": [7]})", R"({"sales": [{"countries": "RU"}]})"}) {
        EXPECT_THROW(meta::SaleArrayV2::FromJson(text), meta::SaleConfigError) << text;
    }
    const std::string good = R"({"name": "a", "placement": "launch", "min_level": 1})";
    struct Case {
        std::string text;
        bool valid;
    };
    // These texts all parse without throwing; only IsValid tells them apart. One entry with
    // min_level 0 spoils the file even beside a good one, and the last two custom sales differ in
    // validity because the first of them lacks pack_image_area.
    const std::vector<Case> cases{
        {"{}", false},
        {R"({"sales": []})", false},
        {"{\"sales\": [" + good + "]}", true},
        {"{\"sales\": [" + good + R"(, {"name": "b", "placement": "launch", "min_level": 0}]})", false},
        {R"({"sales": [{"name": "b", "min_level": 2}]})", false},
        {R"({"sales": [{"placement": "x", "min_level": 2}]})", false},
        // A custom sale must lay its window out at real places.
        {R"({"sales": [{"name": "c", "placement": "launch", "min_level": 1, "is_custom_sale": true}]})", false},
        {R"({"sales": [{"name": "c", "placement": "launch", "min_level": 1, "is_custom_sale": true,
             "custom_sale_config": {"window_image": "w.png", "close_area": {"x": 0, "y": 0, "w": 1, "h": 1},
                                    "window_image_area": {"x": 0, "y": 0, "w": 1, "h": 1}},
             "sale_products": [{"product_id": "sale_5", "custom_pack_config": {"pack_image": "p.png",
                 "buy_area": {"x": 0, "y": 0, "w": 1, "h": 1}}}]}]})", false},
        {R"({"sales": [{"name": "c", "placement": "launch", "min_level": 1, "is_custom_sale": "yes",
             "custom_sale_config": {"window_image": "w.png", "close_area": {"x": 0, "y": 0, "w": 1, "h": 1},
                                    "window_image_area": {"x": 0, "y": 0, "w": 1, "h": 1}},
             "sale_products": [{"product_id": "sale_5", "custom_pack_config": {"pack_image": "p.png",
                 "buy_area": {"x": 0, "y": 0, "w": 1, "h": 1}, "pack_image_area": {"x": 0, "y": 0, "w": 1, "h": 1}}}]}]})",
         true},
    };
    for (const Case& c : cases) EXPECT_EQ(meta::SaleArrayV2::FromJson(c.text).IsValid(), c.valid) << c.text;
}

}  // namespace
