/*
 * Converts between octets, UTF-8 text and Base64. Decoding has two stages, Base64 to octets and
 * then octets to well-formed UTF-8, and an exception from either becomes a failed result instead
 * of leaving the call. The variant with a default builds on that result, while the index search
 * tests characters one by one and decodes nothing.
 */
#include "core/orvex/EncodingUtils.h"

#include <unicode/utf8.h>

#include <cstdint>

#include "core/text/Base64Helper.h"

namespace Orvex::Utils {
std::string EncodingUtils::StringFromBytes(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto length = static_cast<int32_t>(bytes.size());
    int32_t offset = 0;
    while (offset < length) {
        const int32_t start = offset;
        UChar32 c = 0;
        // Moves offset past one character, or past at least one byte of a malformed sequence, so
        // the loop ends. Bytes 61 FF 62 come out as 61 EF BF BD 62.
        U8_NEXT(data, offset, length, c);
        if (c < 0) {
            text += "\xEF\xBF\xBD";
        } else {
            text.append(bytes.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(offset - start)));
        }
    }
    return text;
}

std::string EncodingUtils::StringToBase64(std::string_view text) { return core::Base64Helper::Base64Encode(text); }

EncodingResult EncodingUtils::TryToDecodeStringFromBase64(std::string_view base64) {
    try {
        return EncodingResult::Encoded(StringFromBytes(core::Base64Helper::Base64Decode(base64)));
    } catch (...) {
        return EncodingResult::Failed(std::current_exception());
    }
}

std::string EncodingUtils::SafeDecodeStringFromBase64(std::string_view base64, std::string_view def) {
    EncodingResult result = TryToDecodeStringFromBase64(base64);
    // An input that decodes to an empty text is a success and does not give def.
    return result.Success ? std::move(result.Value) : std::string(def);
}

int EncodingUtils::GetInvalidBase64CharIndex(std::string_view value) {
    if (value.empty()) return 0;
    int end = static_cast<int>(value.size()) - 1;
    // Steps over at most two trailing "=". For "QQ==" end goes from 3 to 1 and just the two
    // letters are tested; for "==" it falls below 0 and the answer is 0.
    for (int k = 0; k < 2; ++k) {
        if (value[static_cast<std::size_t>(end)] == '=') --end;
        if (end < 0) return 0;
    }
    for (int i = 0; i <= end; ++i) {
        if (!IsValidBase64Char(value[static_cast<std::size_t>(i)])) return i;
    }
    return -1;
}

bool EncodingUtils::IsValidBase64Char(char value) { return core::Base64Helper::SextetOf(value) >= 0; }

}  // namespace Orvex::Utils
