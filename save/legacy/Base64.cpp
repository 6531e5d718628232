#include "save/legacy/Base64.h"

#include "save/LegacySaveException.h"

#include <string>

namespace save {

namespace {

int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

[[noreturn]] void Fail(const std::string& what, std::size_t position) {
    throw LegacySaveException("Invalid Base64 text: " + what + " at " + std::to_string(position));
}

}  // namespace

std::vector<std::uint8_t> Base64Decode(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int count = 0;    // characters in the current group of four
    int padding = 0;  // "=" seen so far; only the end of the text may follow
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (IsBlank(c)) continue;
        if (c == '=') {
            if (count < 2) Fail("padding too early", i);
            ++padding;
            ++count;
            if (padding > 2) Fail("too much padding", i);
        } else {
            int value = Sextet(c);
            if (value < 0) Fail("a character outside the alphabet", i);
            if (padding > 0) Fail("data after padding", i);
            group = (group << 6) | static_cast<std::uint32_t>(value);
            ++count;
        }
        if (count == 4) {
            group <<= 6 * padding;
            bytes.push_back(static_cast<std::uint8_t>(group >> 16));
            if (padding < 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
            if (padding < 1) bytes.push_back(static_cast<std::uint8_t>(group));
            group = 0;
            count = 0;
            if (padding > 0) {
                // Nothing but blanks may follow a padded group.
                for (std::size_t j = i + 1; j < text.size(); ++j) {
                    if (!IsBlank(text[j])) Fail("data after padding", j);
                }
                break;
            }
        }
    }
    if (count != 0) Fail("a length that is not a multiple of four", text.size());
    return bytes;
}

}  // namespace save
