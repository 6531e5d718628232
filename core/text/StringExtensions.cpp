/*
 * Converts and rewrites short texts without keeping state: a fixed table maps language codes,
 * ICU's UTF-8 macros and character properties drive the case conversion, and digit reading and
 * replacement work on plain bytes. Unknown codes and empty search texts throw, while malformed
 * UTF-8 is copied through and an unreadable number is reported by the return value.
 */
#include "core/text/StringExtensions.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <charconv>

#include "core/runtime/Exceptions.h"

namespace core {

ELanguage StringExtensions::FromPelcorString(std::string_view language) {
    static constexpr std::pair<std::string_view, ELanguage> kCodes[] = {
        {"ru", ELanguage::RU}, {"en", ELanguage::EN},    {"fr", ELanguage::FR}, {"de", ELanguage::DE},
        {"es", ELanguage::ES}, {"pt-br", ELanguage::PTBR}, {"ko", ELanguage::KO}, {"ja", ELanguage::JA},
        {"it", ELanguage::IT}, {"zhs", ELanguage::ZHS},
    };
    for (const auto& [code, value] : kCodes) {
        if (code == language) return value;
    }
    throw ArgumentException("[StringExtensions] Unknown language " + std::string(language));
}

std::string StringExtensions::ToUnderscoreCase(std::string_view str) {
    std::string result;
    result.reserve(str.size() + str.size() / 2);
    const auto* bytes = reinterpret_cast<const uint8_t*>(str.data());
    const auto length = static_cast<int32_t>(str.size());
    int32_t offset = 0;
    bool first = true;
    while (offset < length) {
        const int32_t start = offset;
        UChar32 c = 0;
        // Moves offset past the sequence it read, at least one byte even when malformed, so the
        // loop ends and offset - start is the length consumed.
        U8_NEXT(bytes, offset, length, c);
        if (c < 0) {
            // Not UTF-8: the bytes pass through unchanged.
            result.append(str.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(offset - start)));
            first = false;
            continue;
        }
        if (!first && u_isupper(c)) result.push_back('_');
        first = false;
        // Encoded afresh because a lower-case letter can take a different number of bytes than its
        // capital.
        char encoded[U8_MAX_LENGTH];
        int32_t written = 0;
        UBool error = false;
        U8_APPEND(reinterpret_cast<uint8_t*>(encoded), written, U8_MAX_LENGTH, u_tolower(c), error);
        if (error) continue;  // cannot happen for a valid code point
        result.append(encoded, static_cast<std::size_t>(written));
    }
    return result;
}

bool StringExtensions::TryGetDigit(std::string_view str, int& i) {
    std::string digits;
    for (char c : str) {
        if (c >= '0' && c <= '9') digits.push_back(c);
    }
    // Set before the early returns, so each failure leaves 0 in i.
    i = 0;
    if (digits.empty()) return false;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // "9999999999" does not fit an int: from_chars reports out of range and the result is false.
    if (error != std::errc{} || end != digits.data() + digits.size()) return false;
    i = value;
    return true;
}

std::string StringExtensions::ReplaceMany(std::string_view str, std::span<const std::string_view> froms,
                                          std::string_view to) {
    std::string text(str);
    for (std::string_view from : froms) {
        // An empty text would be found at `at` again and again without moving it, and the loop
        // below would not end.
        if (from.empty()) throw ArgumentException("ReplaceMany: a text to replace must not be empty");
        std::string next;
        next.reserve(text.size());
        std::size_t at = 0;
        // The search resumes behind the match in the old text, so inserted text is not searched
        // again in this pass: "aaa" with "aa" replaced by "b" gives "ba".
        for (std::size_t found; (found = text.find(from, at)) != std::string::npos; at = found + from.size()) {
            next.append(text, at, found - at);
            next.append(to);
        }
        next.append(text, at, std::string::npos);
        text = std::move(next);
    }
    return text;
}

}  // namespace core
