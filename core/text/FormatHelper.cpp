/*
 * Turns a time span into localised countdown text in two stages: each chosen component becomes a
 * unit text through its own key, then the unit texts are joined by spaces or handed as arguments
 * to a sale template. The generic countdown draws on the "ui.common.countdown" keys, the other
 * formats on the "ui.market.sale" ones. A unit counts as present when its component is at least 1,
 * so negative spans take the same path as a span of zero. No state is kept between calls.
 */
#include "core/text/FormatHelper.h"

#include <vector>

namespace core {
namespace {

using namespace timespan;

std::string Unit(const ILocalizationSystem& loc, std::string_view key, std::string number) {
    const std::string args[] = {std::move(number)};
    return loc._(key, args);
}

std::string Plain(long long value) { return std::to_string(value); }

// Zero-padded to two digits; a component of 0 or below shows as "00".
std::string TwoDigits(int value) {
    // Without the clamp, -5 would come out as "0-5".
    if (value < 0) value = 0;
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text.push_back(' ');
        text += part;
    }
    return text;
}

constexpr std::string_view kSaleDays = "ui.market.sale.countdown.days";
constexpr std::string_view kSaleHours = "ui.market.sale.countdown.hours";
constexpr std::string_view kSaleMinutes = "ui.market.sale.countdown.minutes";
constexpr std::string_view kSaleSeconds = "ui.market.sale.countdown.seconds";
constexpr std::string_view kSaleTemplate1 = "ui.market.sale.countdown_1";

// The days, hours and minutes texts of the components of at least 1.
std::vector<std::string> PresentDHM(const ILocalizationSystem& loc, TimeSpan span) {
    // Largest unit first: the order decides which placeholder a text fills when the list goes to a
    // template.
    std::vector<std::string> units;
    if (Days(span) >= 1) units.push_back(Unit(loc, kSaleDays, Plain(Days(span))));
    if (Hours(span) >= 1) units.push_back(Unit(loc, kSaleHours, Plain(Hours(span))));
    if (Minutes(span) >= 1) units.push_back(Unit(loc, kSaleMinutes, Plain(Minutes(span))));
    return units;
}

std::string OneMinute(const ILocalizationSystem& loc) {
    // Goes through the one-unit template, the same lookup FormatTimeSpanCountDownDHM makes when a
    // single unit is left.
    const std::string args[] = {Unit(loc, kSaleMinutes, "1")};
    return loc._(kSaleTemplate1, args);
}

}  // namespace

std::string FormatHelper::FormatGenericCountDown(const ILocalizationSystem& loc, TimeSpan span) {
    if (Days(span) >= 1) {
        return Unit(loc, "ui.common.countdown.days", Plain(Days(span))) + " " +
               Unit(loc, "ui.common.countdown.hours", TwoDigits(Hours(span)));
    }
    if (Hours(span) >= 1) {
        return Unit(loc, "ui.common.countdown.hours", Plain(Hours(span))) + " " +
               Unit(loc, "ui.common.countdown.minutes", TwoDigits(Minutes(span)));
    }
    // Minutes show even at 0, so 45 seconds give the texts for "0" and "45".
    return Unit(loc, "ui.common.countdown.minutes", Plain(Minutes(span) > 0 ? Minutes(span) : 0)) + " " +
           Unit(loc, "ui.common.countdown.seconds", TwoDigits(Seconds(span)));
}

std::string FormatHelper::FormatTimeSpanDHMS(const ILocalizationSystem& loc, TimeSpan span) {
    const std::string days = Unit(loc, kSaleDays, Plain(Days(span)));
    const std::string hours = Unit(loc, kSaleHours, Plain(Hours(span)));
    const std::string minutes = Unit(loc, kSaleMinutes, Plain(Minutes(span)));
    const std::string seconds = Unit(loc, kSaleSeconds, Plain(Seconds(span)));
    // Only the largest unit is tested; the smaller ones follow even at 0, so 2 h 0 min 5 s keeps
    // its "0" minutes.
    if (Days(span) >= 1) return Join({days, hours, minutes});
    if (Hours(span) >= 1) return Join({hours, minutes, seconds});
    if (Minutes(span) >= 1) return Join({minutes, seconds});
    if (Seconds(span) >= 1) return seconds;
    return {};
}

std::string FormatHelper::FormatTimeSpanDHM(const ILocalizationSystem& loc, TimeSpan span) {
    const std::vector<std::string> units = PresentDHM(loc, span);
    if (units.empty()) return OneMinute(loc);
    return Join(units);
}

std::string FormatHelper::FormatTimeSpanCountDownDHM(const ILocalizationSystem& loc, TimeSpan span) {
    std::vector<std::string> units = PresentDHM(loc, span);
    if (units.empty()) units.push_back(Unit(loc, kSaleMinutes, "1"));
    // One to three units are left here, so the suffix stays within 1 to 3. For 1 day 0 h 5 min it
    // is 2, with days as "{0}" and minutes as "{1}".
    const std::string key = "ui.market.sale.countdown_" + std::to_string(units.size());
    return loc._(key, units);
}

std::string FormatHelper::FormatTimeSpanHM(const ILocalizationSystem& loc, TimeSpan span) {
    // Hours() wraps at 24, so the total is taken from the ticks: 1 day 2 h gives 26.
    const long long totalHours = span.count() / kTicksPerHour;
    if (totalHours >= 1) {
        std::string text = Unit(loc, kSaleHours, Plain(totalHours));
        if (Minutes(span) >= 1) text += " " + Unit(loc, kSaleMinutes, Plain(Minutes(span)));
        return text;
    }
    if (Minutes(span) >= 1) return Unit(loc, kSaleMinutes, Plain(Minutes(span)));
    return OneMinute(loc);
}

}  // namespace core
