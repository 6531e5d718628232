/*
 * Scales a picture by blending, for each target pixel, up to four source pixels around the
 * matching point. The horizontal positions and weights depend only on the column, so they are
 * computed once and reused by each row; the vertical ones are computed per row. Alpha is blended
 * like the colour channels.
 */
#include "platform/image/ImageResize.h"

#include "platform/image/ImageEncoder.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace platform::image {

Texture2D Resize(const Texture2D& source, int width, int height) {
    if (width < 1 || height < 1) throw std::invalid_argument("an image cannot be resized to less than 1x1");
    if (source.width <= 0 || source.height <= 0 ||
        source.pixels.size() != static_cast<std::size_t>(source.width) * static_cast<std::size_t>(source.height) * 4) {
        throw ImageEncodeError("cannot resize an empty or inconsistent texture");
    }
    // This shortcut follows the consistency check, so a broken source is rejected even when no
    // scaling is asked for.
    if (width == source.width && height == source.height) return source;
    Texture2D result;
    result.width = width;
    result.height = height;
    result.name = source.name;
    result.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    const float scaleX = static_cast<float>(source.width) / static_cast<float>(width);
    const float scaleY = static_cast<float>(source.height) / static_cast<float>(height);
    // Each column's two source pixels and weight, worked out once for every row.
    struct Tap {
        // Byte offsets within a row, already multiplied by 4, so the inner loop only adds the
        // channel number.
        std::size_t first;
        std::size_t second;
        float weight;
    };
    std::vector<Tap> columns(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        // Maps pixel centres, not corners. From 4 wide to 2, scaleX is 2 and x = 0 gives 0.5 * 2 -
        // 0.5 = 0.5: an even mix of pixels 0 and 1. From 2 wide to 4, x = 0 gives -0.25, which the
        // clamp raises to 0.
        const float sx = std::clamp((static_cast<float>(x) + 0.5f) * scaleX - 0.5f, 0.0f,
                                    static_cast<float>(source.width - 1));
        const int x0 = static_cast<int>(sx);
        // In the last source column the right neighbour is the pixel itself; without the min the
        // read would run into the next row or past the buffer.
        const int x1 = std::min(x0 + 1, source.width - 1);
        columns[static_cast<std::size_t>(x)] = {static_cast<std::size_t>(x0) * 4, static_cast<std::size_t>(x1) * 4,
                                                sx - static_cast<float>(x0)};
    }
    const std::size_t stride = static_cast<std::size_t>(source.width) * 4;
    std::uint8_t* out = result.pixels.data();
    for (int y = 0; y < height; ++y) {
        const float sy = std::clamp((static_cast<float>(y) + 0.5f) * scaleY - 0.5f, 0.0f,
                                    static_cast<float>(source.height - 1));
        const int y0 = static_cast<int>(sy);
        const int y1 = std::min(y0 + 1, source.height - 1);
        const float fy = sy - static_cast<float>(y0);
        const std::uint8_t* top = source.pixels.data() + static_cast<std::size_t>(y0) * stride;
        const std::uint8_t* bottom = source.pixels.data() + static_cast<std::size_t>(y1) * stride;
        for (const Tap& column : columns) {
            const float fx = column.weight;
            // The output pointer only moves forward, so the loops must stay in the order row,
            // column, channel.
            for (std::size_t c = 0; c < 4; ++c) {
                const float upper = static_cast<float>(top[column.first + c]) * (1.0f - fx) +
                                    static_cast<float>(top[column.second + c]) * fx;
                const float lower = static_cast<float>(bottom[column.first + c]) * (1.0f - fx) +
                                    static_cast<float>(bottom[column.second + c]) * fx;
                const float value = upper * (1.0f - fy) + lower * fy;
                // Never negative: adding a half and cutting rounds halves up, as lround does.
                *out++ = static_cast<std::uint8_t>(std::min(value + 0.5f, 255.0f));
            }
        }
    }
    return result;
}

}  // namespace platform::image
