#pragma once
// Decoding of PNG, JPEG and WebP bytes into a Texture2D. The format is told
// by the signature, never by a name. Damaged, truncated or unknown data, and
// images wider or higher than MaxImageSide, throw ImageDecodeError; nothing
// is written to the console.

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/image/Texture2D.h"

namespace platform::image {

enum class ImageFormat : int { Unknown = 0, Png = 1, Jpeg = 2, WebP = 3 };

const char* ToString(ImageFormat format);

class ImageDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int MaxImageSide = 16384;

ImageFormat DetectImageFormat(std::string_view bytes);

// Any of the three formats.
Texture2D DecodeImage(std::string_view bytes);
// Only PNG or JPEG (the engine's image request); WebP or anything else throws.
// `maxSide` (at most MaxImageSide) lowers the size limit for pictures from
// outside, such as avatars: a larger image throws before any pixel buffer.
Texture2D DecodePngOrJpeg(std::string_view bytes, int maxSide = MaxImageSide);

Texture2D DecodePng(std::string_view bytes, int maxSide = MaxImageSide);
Texture2D DecodeJpeg(std::string_view bytes, int maxSide = MaxImageSide);
Texture2D DecodeWebP(std::string_view bytes, int maxSide = MaxImageSide);

}  // namespace platform::image
