#include "platform/image/ImageEncoder.h"

#include <webp/encode.h>

#include <algorithm>

namespace platform::image {

std::string EncodeToWebP(const Texture2D& texture, int quality) {
    if (texture.width <= 0 || texture.height <= 0 ||
        texture.pixels.size() != static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4) {
        throw ImageEncodeError("cannot encode an empty or inconsistent texture as WebP");
    }
    std::uint8_t* output = nullptr;
    // At 100 nothing is given away: lossless, so a stored picture reads back
    // as it was (lossy WebP blurs the colours of small art).
    const std::size_t size =
        quality >= 100 ? WebPEncodeLosslessRGBA(texture.pixels.data(), texture.width, texture.height, texture.width * 4,
                                                &output)
                       : WebPEncodeRGBA(texture.pixels.data(), texture.width, texture.height, texture.width * 4,
                                        static_cast<float>(std::clamp(quality, 0, 100)), &output);
    if (size == 0 || output == nullptr) {
        WebPFree(output);
        throw ImageEncodeError("WebP encoding failed");
    }
    std::string bytes(reinterpret_cast<const char*>(output), size);
    WebPFree(output);
    return bytes;
}

}  // namespace platform::image
