/*
 * Converts numbers to text and back without keeping any state. FormatDouble and FormatFloat share
 * FormatFloating, which takes the shortest scientific digits and lays them out again in fixed or
 * scientific notation. ParseFloating goes the other way, rewriting culture text into the form
 * std::from_chars accepts. ReadDouble and ReadFloat go through ReadFloating, which parses strictly
 * first and retries with replaced separators only after a failure.
 */
#include "save/codecs/NumberText.h"

#include "core/text/StringExtensions.h"
#include "save/codecs/CodecExceptions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace save::number_text {

namespace {

constexpr std::string_view kArabicSeparator = "\xD9\xAB";  // U+066B
// Beyond this many integer digits, and below 1E-05, numbers are written in
// scientific form, as the earlier releases wrote them.
constexpr int kFixedDigits = 15;
constexpr int kSmallestFixedExponent = -5;

// Gives a view into the caller's text, without copying. A text of blanks alone must return early,
// because substr throws when it starts at npos.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\r\v\f";
    auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

template <class F>
std::string FormatFloating(F value, const NumberCulture& culture) {
    // These go first because to_chars would give "nan" or "inf", which have no exponent part to
    // split on below.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char buffer[64];
    // Without a precision, to_chars gives the fewest digits that read back to the same F. It
    // writes no terminating zero, so the length comes from result.ptr.
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // "-d.ddde+XX": split into sign, digits and exponent.
    bool negative = scientific.front() == '-';
    if (negative) scientific.remove_prefix(1);
    auto e = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, e)) {
        if (c != '.') digits += c;
    }
    int exponent = 0;
    // from_chars refuses a leading '+', so that sign is stepped over, while a '-' is left for it
    // to read: "e+20" gives 20 and "e-05" gives -5.
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+' ? 1 : 0), scientific.data() + scientific.size(),
                    exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text = negative ? "-" : "";
    // 1e14 has exponent 14 and stays fixed as "100000000000000", while 1e15 becomes "1E+15".
    // Likewise 0.00001 stays fixed and 0.000001 becomes "1E-06".
    if (exponent >= kFixedDigits || exponent < kSmallestFixedExponent) {
        text += digits[0];
        if (digits.size() > 1) {
            text += culture.DecimalSeparator;
            text.append(digits, 1);
        }
        text += exponent < 0 ? "E-" : "E+";
        int magnitude = exponent < 0 ? -exponent : exponent;
        // The exponent has at least two digits: 6 is written "06", 100 stays "100".
        if (magnitude < 10) text += '0';
        text += std::to_string(magnitude);
        return text;
    }
    // For 0.00125 the digits are "125" and the exponent is -3, so two zeros go between the
    // separator and the digits.
    if (exponent < 0) {
        text += "0";
        text += culture.DecimalSeparator;
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
        return text;
    }
    auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    // 1500 has digits "15" and exponent 3, so four integer digits are due and two zeros are added.
    // 123.45 has five digits for three integer places and takes the other branch, "123" and "45"
    // around the separator.
    if (digits.size() <= integerDigits) {
        text += digits;
        text.append(integerDigits - digits.size(), '0');
    } else {
        text.append(digits, 0, integerDigits);
        text += culture.DecimalSeparator;
        text.append(digits, integerDigits);
    }
    return text;
}

template <class F>
std::optional<F> ParseFloating(std::string_view text, const NumberCulture& culture) {
    text = Trim(text);
    // These spellings are matched exactly, including case; "nan" falls through and fails for lack
    // of a digit.
    if (text == "NaN") return std::numeric_limits<F>::quiet_NaN();
    if (text == "Infinity" || text == "+Infinity" || text == "\xE2\x88\x9E") return std::numeric_limits<F>::infinity();
    if (text == "-Infinity" || text == "-\xE2\x88\x9E") return -std::numeric_limits<F>::infinity();

    // Rewrite into the invariant form that from_chars reads, checking the grammar:
    // [sign] digits [separator digits] [e [sign] digits], at least one digit.
    std::string plain;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        // Only '-' is copied, since from_chars accepts no '+' in front of a number; in the
        // exponent it does.
        if (text[i] == '-') plain += '-';
        ++i;
    }
    bool anyDigit = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        plain += text[i++];
        anyDigit = true;
    }
    const std::string& separator = culture.DecimalSeparator;
    // The separator may be longer than one byte. An empty one would match at every position, so it
    // is ruled out first.
    if (!separator.empty() && text.substr(i, separator.size()) == separator) {
        i += separator.size();
        plain += '.';
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            plain += text[i++];
            anyDigit = true;
        }
    }
    // One digit on either side of the separator is enough: "5." and ".5" pass in a "." culture, a
    // lone sign or separator does not.
    if (!anyDigit) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
        bool exponentDigit = false;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            plain += text[i++];
            exponentDigit = true;
        }
        if (!exponentDigit) return std::nullopt;
    }
    // Anything left over rejects the text, such as the second separator in "1.2.3".
    if (i != text.size()) return std::nullopt;

    F value{};
    auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::general);
    // A value too large for F, such as "1E+400" for a double, also gives nothing.
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size()) return std::nullopt;
    return value;
}

template <class F>
F ReadFloating(std::string_view text, const NumberCulture& culture, const char* typeName) {
    // The test is for a parsed value, not for a nonzero one, so "0" returns here.
    if (auto value = ParseFloating<F>(text, culture)) return *value;
    // In a "," culture "1.5" fails at first, becomes "1,5" and reads as 1.5. "1.234,5" becomes
    // "1,234,5", fails again and throws, so a group separator is not silently taken for a decimal
    // one.
    std::string repaired = core::StringExtensions::ReplaceMany(text, {",", ".", kArabicSeparator}, culture.DecimalSeparator);
    if (auto value = ParseFloating<F>(repaired, culture)) return *value;
    throw DecodeException("The text \"" + std::string(text) + "\" is not a " + typeName + " number");
}

}  // namespace

std::string FormatInteger(std::int64_t value) { return std::to_string(value); }
std::string FormatUnsigned(std::uint64_t value) { return std::to_string(value); }

std::string FormatDouble(double value, const NumberCulture& culture) { return FormatFloating(value, culture); }
// Staying in float matters: 0.1f gives "0.1", while the same value widened to double would need
// many more digits.
std::string FormatFloat(float value, const NumberCulture& culture) { return FormatFloating(value, culture); }

std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t min, std::int64_t max) {
    text = Trim(text);
    bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    // from_chars reads '-' but not '+', so the plus was removed above. Without this check "+-5"
    // would then pass as -5.
    if (text.empty() || text.front() == '+' || (plus && text.front() == '-')) return std::nullopt;
    std::int64_t value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12.0" gives nothing instead of 12.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    if (value < min || value > max) return std::nullopt;
    return value;
}

std::optional<double> ParseDouble(std::string_view text, const NumberCulture& culture) {
    return ParseFloating<double>(text, culture);
}
std::optional<float> ParseFloat(std::string_view text, const NumberCulture& culture) {
    return ParseFloating<float>(text, culture);
}

double ReadDouble(std::string_view text, const NumberCulture& culture) {
    return ReadFloating<double>(text, culture, "double-precision");
}
float ReadFloat(std::string_view text, const NumberCulture& culture) {
    return ReadFloating<float>(text, culture, "single-precision");
}

}  // namespace save::number_text
