#pragma once
// UTF-8 (no byte-order mark) and standard Base64 ("=" padded) conversions.
// Texts are UTF-8 in std::string; bytes are std::string too (any octets).

#include <string>
#include <string_view>

#include "core/orvex/Result.h"

namespace Orvex::Utils {

class EncodingUtils {
public:
    static std::string StringToBytes(std::string_view text) { return std::string(text); }
    // Malformed UTF-8 sequences become U+FFFD.
    static std::string StringFromBytes(std::string_view bytes);
    static std::string StringToBase64(std::string_view text);
    // Encoded with the decoded text, or Failed with the decoding's
    // FormatException. Blanks, tabs and line breaks in the input are ignored.
    static EncodingResult TryToDecodeStringFromBase64(std::string_view base64);
    static std::string SafeDecodeStringFromBase64(std::string_view base64, std::string_view def);
    // The position of the first character that is not Base64 (at most two
    // trailing "=" are allowed), or -1; 0 for an empty text.
    static int GetInvalidBase64CharIndex(std::string_view value);
    static bool IsValidBase64Char(char value);
};

}  // namespace Orvex::Utils
