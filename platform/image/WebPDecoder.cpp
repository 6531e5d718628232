/*
 * Decodes WebP straight into the texture's own buffer, with no intermediate copy.
 */
#include <webp/decode.h>

#include <cstdint>

#include "platform/image/ImageDecoder.h"
#include "platform/image/detail/ImageLimits.h"

namespace platform::image {

Texture2D DecodeWebP(std::string_view bytes, int maxSide) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    int width = 0;
    int height = 0;
    // Reads only the header, so the size can be checked before memory is allocated for it.
    if (!WebPGetInfo(data, bytes.size(), &width, &height)) throw ImageDecodeError("WebP data is damaged");
    detail::CheckSize("WebP", width, height, maxSide);
    Texture2D texture;
    texture.width = width;
    texture.height = height;
    texture.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    // Damage in the image data itself shows up only here; the texture is then discarded by the
    // throw.
    if (WebPDecodeRGBAInto(data, bytes.size(), texture.pixels.data(), texture.pixels.size(), width * 4) == nullptr) {
        throw ImageDecodeError("WebP data is damaged");
    }
    return texture;
}

}  // namespace platform::image
