#pragma once
// Fingerprints of texts (the developer bot and the crash reporter name log
// messages by them). The digest is over the text as seen one UTF-16 unit at
// a time: ASCII stays, every unit outside ASCII counts as "?", so a letter
// beyond the basic plane counts as "??". Texts differing only there share a
// fingerprint, which is how the reports have always matched them.

#include <string>
#include <string_view>

namespace online {

class MD5 {
public:
    // 32 upper-case hexadecimal digits. `text` is UTF-8; a byte that starts
    // no valid sequence counts as one unit.
    static std::string ComputeMD5(std::string_view text);
};

}  // namespace online
