/*
 * Trims by walking whole UTF-8 characters inward from one end and returns a view into the caller's
 * text, without copying.
 */
#include "app/config/IniText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace app::ini_text {

std::string_view TrimStart(std::string_view text) {
    std::int32_t at = 0;
    const auto size = static_cast<std::int32_t>(text.size());
    while (at < size) {
        std::int32_t next = at;
        UChar32 c = 0;
        U8_NEXT(text.data(), next, size, c);
        // U8_NEXT sets c negative for malformed bytes, which ends the trim. The position advances
        // only past accepted white space.
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        at = next;
    }
    return text.substr(static_cast<std::size_t>(at));
}

std::string_view TrimEnd(std::string_view text) {
    auto end = static_cast<std::int32_t>(text.size());
    while (end > 0) {
        std::int32_t previous = end;
        UChar32 c = 0;
        // Steps back over a whole character, so a multi-byte space is removed complete or not at
        // all.
        U8_PREV(text.data(), 0, previous, c);
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        end = previous;
    }
    return text.substr(0, static_cast<std::size_t>(end));
}

}  // namespace app::ini_text
