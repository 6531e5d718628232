#include <png.h>

#include <cstring>

#include "platform/image/ImageDecoder.h"
#include "platform/image/detail/ImageLimits.h"

namespace platform::image {

// libpng's simplified API reports errors through the image record instead of
// a long jump, so no C++ frame is skipped.
Texture2D DecodePng(std::string_view bytes, int maxSide) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        const std::string message = image.message;
        png_image_free(&image);
        throw ImageDecodeError("PNG data is damaged: " + message);
    }
    try {
        detail::CheckSize("PNG", image.width, image.height, maxSide);
    } catch (...) {
        png_image_free(&image);
        throw;
    }
    image.format = PNG_FORMAT_RGBA;
    // Without this, libpng takes 16-bit samples as linear light and brightens
    // them on the way to 8 bits; image files store sRGB-coded values.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Texture2D texture;
    texture.width = static_cast<int>(image.width);
    texture.height = static_cast<int>(image.height);
    texture.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, texture.pixels.data(), 0, nullptr)) {
        const std::string message = image.message;
        png_image_free(&image);
        throw ImageDecodeError("PNG data is damaged: " + message);
    }
    return texture;
}

}  // namespace platform::image
