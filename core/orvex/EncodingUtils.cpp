#include "core/orvex/EncodingUtils.h"

#include <unicode/utf8.h>

#include <cstdint>

#include "core/Exceptions.h"

namespace Orvex::Utils {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Strict decoding: length a multiple of four, "=" only as the last one or two
// characters of the last quartet.
std::string DecodeBase64(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (!IsBlank(c)) compact.push_back(c);
    }
    if (compact.size() % 4 != 0) {
        throw core::FormatException("The input is not a valid Base-64 string: its length is not a multiple of 4");
    }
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
                if (!(c == '=' && last && k >= 4 - padding)) {
                    throw core::FormatException("The input is not a valid Base-64 string: bad character at " +
                                                std::to_string(i + k));
                }
                sextet = 0;
            }
            group = (group << 6) | static_cast<std::uint32_t>(sextet);
        }
        const std::size_t count = last ? 3 - padding : 3;
        for (std::size_t k = 0; k < count; ++k) bytes.push_back(static_cast<char>((group >> (16 - 8 * k)) & 0xFF));
    }
    return bytes;
}

}  // namespace

std::string EncodingUtils::StringFromBytes(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto length = static_cast<int32_t>(bytes.size());
    int32_t offset = 0;
    while (offset < length) {
        const int32_t start = offset;
        UChar32 c = 0;
        U8_NEXT(data, offset, length, c);
        if (c < 0) {
            text += "\xEF\xBF\xBD";
        } else {
            text.append(bytes.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(offset - start)));
        }
    }
    return text;
}

std::string EncodingUtils::StringToBase64(std::string_view text) {
    std::string out;
    out.reserve((text.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= text.size(); i += 3) {
        const std::uint32_t group = static_cast<std::uint8_t>(text[i]) << 16 |
                                    static_cast<std::uint8_t>(text[i + 1]) << 8 | static_cast<std::uint8_t>(text[i + 2]);
        for (int k = 0; k < 4; ++k) out.push_back(kAlphabet[(group >> (18 - 6 * k)) & 0x3F]);
    }
    const std::size_t rest = text.size() - i;
    if (rest > 0) {
        std::uint32_t group = static_cast<std::uint8_t>(text[i]) << 16;
        if (rest == 2) group |= static_cast<std::uint8_t>(text[i + 1]) << 8;
        out.push_back(kAlphabet[(group >> 18) & 0x3F]);
        out.push_back(kAlphabet[(group >> 12) & 0x3F]);
        out.push_back(rest == 2 ? kAlphabet[(group >> 6) & 0x3F] : '=');
        out.push_back('=');
    }
    return out;
}

EncodingResult EncodingUtils::TryToDecodeStringFromBase64(std::string_view base64) {
    try {
        return EncodingResult::Encoded(StringFromBytes(DecodeBase64(base64)));
    } catch (...) {
        return EncodingResult::Failed(std::current_exception());
    }
}

std::string EncodingUtils::SafeDecodeStringFromBase64(std::string_view base64, std::string_view def) {
    EncodingResult result = TryToDecodeStringFromBase64(base64);
    return result.Success ? std::move(result.Value) : std::string(def);
}

int EncodingUtils::GetInvalidBase64CharIndex(std::string_view value) {
    if (value.empty()) return 0;
    int end = static_cast<int>(value.size()) - 1;
    for (int k = 0; k < 2; ++k) {
        if (value[static_cast<std::size_t>(end)] == '=') --end;
        if (end < 0) return 0;
    }
    for (int i = 0; i <= end; ++i) {
        if (!IsValidBase64Char(value[static_cast<std::size_t>(i)])) return i;
    }
    return -1;
}

bool EncodingUtils::IsValidBase64Char(char value) { return SextetOf(value) >= 0; }

}  // namespace Orvex::Utils
