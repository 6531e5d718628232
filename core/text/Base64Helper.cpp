/*
 * Converts bytes to Base64 text and back, working through 24-bit groups: three bytes on one side,
 * four 6-bit characters on the other. Decoding first strips blanks, then checks the length and
 * settles the padding, and the group loop relies on both.
 */
#include "core/text/Base64Helper.h"

#include <cstdint>

#include "core/runtime/Exceptions.h"

namespace core {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

int Base64Helper::SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

std::string Base64Helper::Base64Encode(std::string_view data) {
    std::string out;
    // The exact output size, with a partial group rounded up: 4 bytes give (4 + 2) / 3 * 4 = 8
    // characters.
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        // The casts to an unsigned byte matter: where char is signed, a byte of 0x80 or more would
        // sign-extend and overwrite the higher bits of the group.
        const std::uint32_t group = static_cast<std::uint8_t>(data[i]) << 16 |
                                    static_cast<std::uint8_t>(data[i + 1]) << 8 |
                                    static_cast<std::uint8_t>(data[i + 2]);
        for (int k = 0; k < 4; ++k) out.push_back(kAlphabet[(group >> (18 - 6 * k)) & 0x3F]);
    }
    const std::size_t rest = data.size() - i;
    // One leftover byte becomes two characters and "==", two become three characters and "=". The
    // unused low bits of the group are zero.
    if (rest > 0) {
        std::uint32_t group = static_cast<std::uint8_t>(data[i]) << 16;
        if (rest == 2) group |= static_cast<std::uint8_t>(data[i + 1]) << 8;
        out.push_back(kAlphabet[(group >> 18) & 0x3F]);
        out.push_back(kAlphabet[(group >> 12) & 0x3F]);
        out.push_back(rest == 2 ? kAlphabet[(group >> 6) & 0x3F] : '=');
        out.push_back('=');
    }
    return out;
}

std::string Base64Helper::Base64Decode(std::string_view base64EncodedData) {
    std::string compact;
    compact.reserve(base64EncodedData.size());
    for (char c : base64EncodedData) {
        if (!IsBlank(c)) compact.push_back(c);
    }
    // From here on every group is complete, so the reads at `i + k` below stay in range.
    if (compact.size() % 4 != 0) {
        throw FormatException("The input is not a valid Base-64 string: its length is not a multiple of 4");
    }
    // Only the last two characters are counted; an "=" anywhere else is caught as a bad character
    // in the loop.
    std::size_t padding = 0;
    if (!compact.empty() && compact.back() == '=') ++padding;
    if (compact.size() >= 2 && compact[compact.size() - 2] == '=') ++padding;
    std::string bytes;
    bytes.reserve(compact.size() / 4 * 3);
    for (std::size_t i = 0; i < compact.size(); i += 4) {
        std::uint32_t group = 0;
        const bool last = i + 4 == compact.size();
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = compact[i + k];
            int sextet = SextetOf(c);
            if (sextet < 0) {
                // "AA=A" fails here: its padding is 1, so "=" is accepted at k = 3 but not at k =
                // 2. The reported position counts characters after blanks were removed, not those
                // of the original input.
                if (!(c == '=' && last && k >= 4 - padding)) {
                    throw FormatException("The input is not a valid Base-64 string: bad character at " +
                                          std::to_string(i + k));
                }
                sextet = 0;
            }
            group = (group << 6) | static_cast<std::uint32_t>(sextet);
        }
        // Padding shortens the last group: "TQ==" has a padding of 2 and yields the single byte
        // "M".
        const std::size_t count = last ? 3 - padding : 3;
        for (std::size_t k = 0; k < count; ++k) bytes.push_back(static_cast<char>((group >> (16 - 8 * k)) & 0xFF));
    }
    return bytes;
}

}  // namespace core
