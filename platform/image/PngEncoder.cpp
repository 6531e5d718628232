#include "platform/image/ImageEncoder.h"

#include <png.h>

#include <cstring>

namespace platform::image {

std::string EncodeToPNG(const Texture2D& texture) {
    if (texture.width <= 0 || texture.height <= 0 ||
        texture.pixels.size() != static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4) {
        throw ImageEncodeError("cannot encode an empty or inconsistent texture as PNG");
    }
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(texture.width);
    image.height = static_cast<png_uint_32>(texture.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, texture.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        throw ImageEncodeError("PNG encoding failed");
    }
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, texture.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        throw ImageEncodeError("PNG encoding failed");
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace platform::image
