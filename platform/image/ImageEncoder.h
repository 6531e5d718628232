#pragma once
// Encoding of a Texture2D as PNG or WebP bytes (RGBA, 8 bits a channel). An empty
// or inconsistent texture (no pixels, a buffer that does not match its size)
// throws ImageEncodeError.

#include "platform/image/Texture2D.h"

#include <stdexcept>
#include <string>

namespace platform::image {

class ImageEncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string EncodeToPNG(const Texture2D& texture);
// Quality 0 to 99: lossy at that quality; 100 (or more): lossless. Alpha kept.
std::string EncodeToWebP(const Texture2D& texture, int quality);

}  // namespace platform::image
