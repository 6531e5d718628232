#include "platform/image/Texture2D.h"

#include <cstddef>
#include <stdexcept>

namespace platform::image {

Rgba32 Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        throw std::out_of_range("Texture2D::GetPixel: (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside " + std::to_string(width) + "x" + std::to_string(height));
    }
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
    return {pixels.at(at), pixels.at(at + 1), pixels.at(at + 2), pixels.at(at + 3)};
}

}  // namespace platform::image
