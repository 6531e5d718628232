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
    const std::size_t size =
        WebPEncodeRGBA(texture.pixels.data(), texture.width, texture.height, texture.width * 4,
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
