#include "app/config/CaseInsensitiveStringComparer.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace app {

namespace {

// The next character of `text` from `at`, lower-cased; a byte that starts no
// valid UTF-8 sequence comes back as itself, marked by a bit no code point has.
std::int32_t NextLower(std::string_view text, std::int32_t& at) {
    const auto byte = static_cast<unsigned char>(text[static_cast<std::size_t>(at)]);
    if (byte < 0x80) {
        ++at;
        return (byte >= 'A' && byte <= 'Z') ? byte + ('a' - 'A') : byte;
    }
    const std::int32_t start = at;
    UChar32 c = 0;
    U8_NEXT(text.data(), at, static_cast<std::int32_t>(text.size()), c);
    if (c < 0) {
        at = start + 1;
        return 0x40000000 | byte;
    }
    return u_tolower(c);
}

}  // namespace

bool CaseInsensitiveStringComparer::Equals(std::string_view a, std::string_view b) const {
    std::int32_t i = 0;
    std::int32_t j = 0;
    const auto sizeA = static_cast<std::int32_t>(a.size());
    const auto sizeB = static_cast<std::int32_t>(b.size());
    while (i < sizeA && j < sizeB) {
        if (NextLower(a, i) != NextLower(b, j)) return false;
    }
    return i == sizeA && j == sizeB;
}

std::size_t CaseInsensitiveStringComparer::GetHashCode(std::string_view text) const {
    // FNV-1a over the lower-cased characters.
    std::uint64_t hash = 14695981039346656037ull;
    std::int32_t at = 0;
    while (at < static_cast<std::int32_t>(text.size())) {
        auto c = static_cast<std::uint32_t>(NextLower(text, at));
        for (int i = 0; i < 4; ++i, c >>= 8) {
            hash ^= c & 0xFFu;
            hash *= 1099511628211ull;
        }
    }
    return static_cast<std::size_t>(hash);
}

}  // namespace app
