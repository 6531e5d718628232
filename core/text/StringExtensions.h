#pragma once
// Text helpers: language codes back to languages, snake case for analytics
// names, the number inside a scene name, and chained replacements.

#include <span>
#include <string>
#include <string_view>

#include "core/enums/ELanguage.h"

namespace core {

class StringExtensions {
public:
    // The exact code ("ru", "en", ... "zhs"; case-sensitive, untrimmed);
    // anything else throws ArgumentException
    // "[StringExtensions] Unknown language " + the text.
    static ELanguage FromPelcorString(std::string_view language);

    // An underscore before every upper-case letter after the first character,
    // then the whole text lower-cased by culture-independent rules:
    // "LevelWon" -> "level_won", "ABTest" -> "a_b_test".
    static std::string ToUnderscoreCase(std::string_view str);

    // The decimal digits of `str`, wherever they stand, read as one 32-bit
    // number ("a1b2" -> 12). False (and 0) without digits or on overflow.
    static bool TryGetDigit(std::string_view str, int& i);

    // Replaces every occurrence of each of `froms`, in order, by `to`; each
    // replacement works on the previous result. An empty `from` throws
    // ArgumentException.
    static std::string ReplaceMany(std::string_view str, std::span<const std::string_view> froms, std::string_view to);
    static std::string ReplaceMany(std::string_view str, std::initializer_list<std::string_view> froms,
                                   std::string_view to) {
        return ReplaceMany(str, std::span<const std::string_view>(froms.begin(), froms.size()), to);
    }
};

}  // namespace core
