#include "platform/image/ImageResize.h"

#include "platform/image/ImageEncoder.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace platform::image {

Texture2D Resize(const Texture2D& source, int width, int height) {
    if (width < 1 || height < 1) throw std::invalid_argument("an image cannot be resized to less than 1x1");
    if (source.width <= 0 || source.height <= 0 ||
        source.pixels.size() != static_cast<std::size_t>(source.width) * static_cast<std::size_t>(source.height) * 4) {
        throw ImageEncodeError("cannot resize an empty or inconsistent texture");
    }
    if (width == source.width && height == source.height) return source;
    Texture2D result;
    result.width = width;
    result.height = height;
    result.name = source.name;
    result.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    const float scaleX = static_cast<float>(source.width) / static_cast<float>(width);
    const float scaleY = static_cast<float>(source.height) / static_cast<float>(height);
    auto at = [&source](int x, int y, int channel) {
        return static_cast<float>(source.pixels[(static_cast<std::size_t>(y) * source.width + x) * 4 + channel]);
    };
    for (int y = 0; y < height; ++y) {
        const float sy = std::clamp((static_cast<float>(y) + 0.5f) * scaleY - 0.5f, 0.0f,
                                    static_cast<float>(source.height - 1));
        const int y0 = static_cast<int>(sy);
        const int y1 = std::min(y0 + 1, source.height - 1);
        const float fy = sy - static_cast<float>(y0);
        for (int x = 0; x < width; ++x) {
            const float sx = std::clamp((static_cast<float>(x) + 0.5f) * scaleX - 0.5f, 0.0f,
                                        static_cast<float>(source.width - 1));
            const int x0 = static_cast<int>(sx);
            const int x1 = std::min(x0 + 1, source.width - 1);
            const float fx = sx - static_cast<float>(x0);
            for (int c = 0; c < 4; ++c) {
                const float top = at(x0, y0, c) * (1.0f - fx) + at(x1, y0, c) * fx;
                const float bottom = at(x0, y1, c) * (1.0f - fx) + at(x1, y1, c) * fx;
                const float value = top * (1.0f - fy) + bottom * fy;
                result.pixels[(static_cast<std::size_t>(y) * width + x) * 4 + c] =
                    static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
            }
        }
    }
    return result;
}

}  // namespace platform::image
