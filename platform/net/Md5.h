#pragma once
// The MD5 digest (RFC 1321) of bytes, for fingerprints only: MD5 is broken
// as a signature, so nothing that must resist forgery uses it.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::net {

class Md5 {
public:
    // 32 upper-case hexadecimal digits without separators.
    static std::string HexDigest(std::string_view bytes);
    // The same over a file's whole content, read in pieces; a file that
    // cannot be read throws std::runtime_error naming it.
    static std::string HexDigestOfFile(const std::filesystem::path& file);
};

}  // namespace platform::net
