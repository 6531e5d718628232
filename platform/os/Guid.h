#pragma once
// A new random (version 4) GUID in its 36-character text form: 32 lower-case
// hexadecimal digits in groups of 8-4-4-4-12 joined by hyphens. The bytes come
// from the operating system's cryptographic random source (OpenSSL), not from
// the game's seedable generator: callers use it where two devices must not
// draw the same value. Throws std::runtime_error when the source fails.

#include <string>

namespace platform::os {

std::string NewGuid();

}  // namespace platform::os
