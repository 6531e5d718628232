#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks) of raw
// bytes. Bytes are held in std::string (any octets).

#include <string>
#include <string_view>

namespace core {

class Base64Helper {
public:
    static std::string Base64Encode(std::string_view data);
    // The length (blanks, tabs and line breaks ignored) must be a multiple of
    // four, with "=" only as the last one or two characters; anything else
    // throws FormatException naming what is wrong.
    static std::string Base64Decode(std::string_view base64EncodedData);
    // The value (0 to 63) of a character of the alphabet, -1 for any other.
    static int SextetOf(char c);
};

}  // namespace core
