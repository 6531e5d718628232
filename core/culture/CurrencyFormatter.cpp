/*
 * Turns exact decimal amounts into price text through ICU. A currency code is upper-cased and
 * looked up in a map to a culture; a hit formats in that culture with the currency as unit, a miss
 * formats a plain number in the current culture. Amounts go to ICU as decimal text and do not pass
 * through a double here. Formatters for FormatCurrency are cached under a lock, while
 * FormatCurrentCultureCurrency builds its own on each call.
 */
#include "core/culture/CurrencyFormatter.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/ucurr.h>

#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "core/culture/Culture.h"

namespace core {
namespace {

// Changes only a to z, whatever the process locale, so map keys and lookups agree: "usd" and "USD"
// are one key.
std::string UpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

// A specific culture names a country: two letters (regions such as "001" or
// "419" are groups of countries and have no currency of their own).
bool IsCountry(const char* country) {
    // The tests stop at the first mismatch, so a shorter or empty string is not read past its
    // terminator.
    return country[0] >= 'A' && country[0] <= 'Z' && country[1] >= 'A' && country[1] <= 'Z' && country[2] == '\0';
}

const std::unordered_map<std::string, std::string>& IsoCurrenciesToACultureMap() {
    static const std::unordered_map<std::string, std::string> map = [] {
        std::unordered_map<std::string, std::string> built;
        int32_t count = 0;
        const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
        for (int32_t i = 0; i < count; ++i) {
            const icu::Locale& locale = locales[i];
            if (!IsCountry(locale.getCountry())) continue;
            // Room for three letters and the terminator.
            UChar code[4] = {};
            UErrorCode status = U_ZERO_ERROR;
            ucurr_forLocale(locale.getName(), code, 4, &status);
            if (U_FAILURE(status) || code[0] == 0) continue;
            std::string iso;
            for (int k = 0; k < 3 && code[k] != 0; ++k) iso.push_back(static_cast<char>(code[k]));
            // XXX is the ISO 4217 code for no currency.
            if (iso == "XXX") continue;
            // emplace keeps the entry already there, so the first culture in ICU's order wins for
            // a currency that many countries share, such as EUR.
            built.emplace(UpperAscii(iso), locale.getName());
        }
        return built;
    }();
    return map;
}

// The status comes in from the formatting call unchecked; toString passes a failure on, so one
// check covers both steps.
std::string ToUtf8(const icu::number::FormattedNumber& formatted, UErrorCode& status) {
    std::string text;
    formatted.toString(status).toUTF8String(text);
    if (U_FAILURE(status)) throw std::runtime_error(std::string("Currency formatting failed: ") + u_errorName(status));
    return text;
}

}  // namespace

std::string CurrencyFormatter::CultureFor(std::string_view currencyCode) {
    const auto& map = IsoCurrenciesToACultureMap();
    const auto it = map.find(UpperAscii(currencyCode));
    return it == map.end() ? std::string() : it->second;
}

namespace {

// Formatters are immutable once made; keep one per currency and one per
// device culture so a price costs one lookup and one format.
const icu::number::LocalizedNumberFormatter& CachedFormatter(const std::string& key, const std::string& locale,
                                                             const std::string& currency) {
    static std::mutex mutex;
    static std::unordered_map<std::string, icu::number::LocalizedNumberFormatter> cache;
    // The lock covers lookup and insertion. The returned reference outlives it, because
    // unordered_map keeps its elements in place when it grows and nothing here erases one.
    std::lock_guard lock(mutex);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    auto formatter = icu::number::NumberFormatter::withLocale(icu::Locale(locale.c_str()))
                         .roundingMode(UNUM_ROUND_HALFUP);
    // An empty currency selects the plain form: "4.5" becomes "4.50" in en_US. Otherwise the
    // number of decimals is left to the currency's own rule.
    if (currency.empty()) {
        formatter = formatter.precision(icu::number::Precision::fixedFraction(2)).grouping(UNUM_GROUPING_OFF);
    } else {
        UErrorCode status = U_ZERO_ERROR;
        const icu::CurrencyUnit unit(icu::StringPiece(currency.data(), static_cast<int32_t>(currency.size())), status);
        if (U_FAILURE(status)) throw std::runtime_error(std::string("Bad currency code: ") + u_errorName(status));
        formatter = formatter.unit(unit);
    }
    return cache.emplace(key, std::move(formatter)).first->second;
}

}  // namespace

std::string CurrencyFormatter::FormatCurrency(const Decimal& amount, std::string_view currencyCode) {
    const std::string& digits = amount.ToString();
    const std::string culture = CultureFor(currencyCode);
    // The prefixes keep the two kinds of key apart. The plain key carries the culture, so a
    // changed culture gets its own formatter.
    const auto& formatter = culture.empty()
                                ? CachedFormatter("plain:" + Culture::Current(), Culture::Current(), {})
                                : CachedFormatter("currency:" + UpperAscii(currencyCode), culture, UpperAscii(currencyCode));
    UErrorCode status = U_ZERO_ERROR;
    const auto formatted =
        formatter.formatDecimal(icu::StringPiece(digits.data(), static_cast<int32_t>(digits.size())), status);
    return ToUtf8(formatted, status);
}

std::string CurrencyFormatter::FormatCurrentCultureCurrency(const Decimal& amount, int decimals) {
    const std::string& culture = Culture::Current();
    UChar code[4] = {};
    UErrorCode status = U_ZERO_ERROR;
    ucurr_forLocale(culture.c_str(), code, 4, &status);
    std::string iso;
    if (U_SUCCESS(status)) {
        for (int k = 0; k < 3 && code[k] != 0; ++k) iso.push_back(static_cast<char>(code[k]));
    }
    auto formatter = icu::number::NumberFormatter::withLocale(icu::Locale(culture.c_str()))
                         .roundingMode(UNUM_ROUND_HALFUP)
                         .precision(icu::number::Precision::fixedFraction(decimals));
    // Without a usable code the formatter gets no unit and writes a plain number.
    if (iso.size() == 3 && iso != "XXX") {
        status = U_ZERO_ERROR;
        const icu::CurrencyUnit unit(icu::StringPiece(iso.data(), 3), status);
        if (U_SUCCESS(status)) formatter = formatter.unit(unit);
    }
    const std::string& digits = amount.ToString();
    // ICU does nothing when handed a failed status, so a failure to make the optional unit must be
    // cleared first.
    status = U_ZERO_ERROR;
    const auto formatted =
        formatter.formatDecimal(icu::StringPiece(digits.data(), static_cast<int32_t>(digits.size())), status);
    return ToUtf8(formatted, status);
}

std::string CurrencyFormatter::CurrencySymbol(std::string_view currencyCode) {
    const std::string culture = CultureFor(currencyCode);
    // The caller's spelling comes back unchanged, lower case included.
    if (culture.empty()) return std::string(currencyCode);
    const std::string upper = UpperAscii(currencyCode);
    UChar code[4] = {};
    // The zero-filled fourth element stays as the terminator.
    for (std::size_t k = 0; k < 3 && k < upper.size(); ++k) code[k] = static_cast<UChar>(upper[k]);
    UBool isChoiceFormat = false;
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    const UChar* name = ucurr_getName(code, culture.c_str(), UCURR_SYMBOL_NAME, &isChoiceFormat, &length, &status);
    if (U_FAILURE(status) || name == nullptr) return std::string(currencyCode);
    std::string symbol;
    icu::UnicodeString(name, length).toUTF8String(symbol);
    return symbol;
}

}  // namespace core
