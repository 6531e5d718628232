/*
 * Checks, cuts and escapes texts on one shared helper, SequenceLength, which measures the
 * well-formed character at a position or returns 0. IsUtf8 fails at the first 0, Utf8Prefix ends
 * before it, and LogSafe writes that byte as an escape. Each round moves on by at least one byte,
 * so the loops end.
 */
#include "server/util/Utf8.h"

namespace server {

namespace {

// The length of the well-formed sequence at `at`, 0 when there is none.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    // The cast keeps bytes from 0x80 up comparable with the bounds below where char is signed.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
        return 0;
    }
    // Must come before the reads below: a text ending in the bytes E2 82 needs 3 and has 2, so the
    // result is 0.
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    }
    return length;
}

}  // namespace

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t length = SequenceLength(text, end);
        // With maxBytes 4, a text of characters of 1, 3 and 3 bytes keeps the first two, since 4 +
        // 3 passes the limit.
        if (length == 0 || end + length > maxBytes) break;
        end += length;
    }
    return text.substr(0, end);
}

std::string LogSafe(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text, i);
        const auto c = static_cast<unsigned char>(text[i]);
        if (length > 1) {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        // Doubling the backslash keeps a literal \x0a in the text apart from an escaped newline
        // byte.
        if (c == '\\') {
            out += "\\\\";
        } else if (length == 1 && c >= 0x20 && c != 0x7F) {
            out.push_back(static_cast<char>(c));
        } else {
            out += "\\x";
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        }
        ++i;
    }
    return out;
}

}  // namespace server
