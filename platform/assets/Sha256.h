#pragma once
// SHA-256 of some bytes as 64 lower-case hex digits.

#include <string>
#include <string_view>

namespace platform::assets {

std::string Sha256Hex(std::string_view bytes);

}  // namespace platform::assets
