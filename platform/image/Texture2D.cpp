/*
 * Gives checked access to single pixels and reverses the row order in place, both relying on
 * tightly packed rows of width * 4 bytes.
 */
#include "platform/image/Texture2D.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace platform::image {

Rgba32 Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        throw std::out_of_range("Texture2D::GetPixel: (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside " + std::to_string(width) + "x" + std::to_string(height));
    }
    // At width 5, pixel (2, 1) starts at byte (1 * 5 + 2) * 4 = 28. The at() calls still throw if
    // the buffer is shorter than the size claims.
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
    return {pixels.at(at), pixels.at(at + 1), pixels.at(at + 2), pixels.at(at + 3)};
}

void FlipRows(Texture2D& texture) {
    // Negative sides count as 0, which keeps the conversion to size_t from turning them into huge
    // values.
    const std::size_t row = static_cast<std::size_t>(std::max(texture.width, 0)) * 4;
    if (row == 0 || texture.pixels.size() < row * static_cast<std::size_t>(std::max(texture.height, 0))) return;
    // Whole rows through one spare row: a byte-wise swap took ten times as long.
    std::vector<std::uint8_t> spare(row);
    // With an odd height the two indices meet at the middle row, which stays where it is.
    for (int top = 0, bottom = texture.height - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* upper = texture.pixels.data() + static_cast<std::size_t>(top) * row;
        std::uint8_t* lower = texture.pixels.data() + static_cast<std::size_t>(bottom) * row;
        std::memcpy(spare.data(), upper, row);
        std::memcpy(upper, lower, row);
        std::memcpy(lower, spare.data(), row);
    }
}

}  // namespace platform::image
