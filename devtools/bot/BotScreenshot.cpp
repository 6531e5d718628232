#include "devtools/bot/BotScreenshot.h"

#include "core/text/Base64Helper.h"
#include "platform/image/ImageEncoder.h"
#include "platform/image/ImageResize.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace devtools {

BotScreenshot::Size BotScreenshot::ScaledSize(int width, int height) {
    if (width <= kMaxSide && height <= kMaxSide) return {width, height};
    const bool wide = width >= height;
    const float longer = static_cast<float>(wide ? width : height);
    const float shorter = static_cast<float>(wide ? height : width);
    // nearbyint rounds halves to the even neighbour in the default mode.
    const int other = std::max(1, static_cast<int>(std::nearbyintf(static_cast<float>(kMaxSide) * shorter / longer)));
    return wide ? Size{kMaxSide, other} : Size{other, kMaxSide};
}

void BotScreenshot::FlipRows(platform::image::Texture2D& image) {
    const std::size_t row = static_cast<std::size_t>(std::max(image.width, 0)) * 4;
    if (row == 0 || image.pixels.size() < row * static_cast<std::size_t>(std::max(image.height, 0))) return;
    // Whole rows through one spare row: a byte-wise swap took ten times as long.
    std::vector<std::uint8_t> spare(row);
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* upper = image.pixels.data() + static_cast<std::size_t>(top) * row;
        std::uint8_t* lower = image.pixels.data() + static_cast<std::size_t>(bottom) * row;
        std::memcpy(spare.data(), upper, row);
        std::memcpy(upper, lower, row);
        std::memcpy(lower, spare.data(), row);
    }
}

std::string BotScreenshot::Encode(const platform::image::Texture2D& captured) {
    std::string bytes;
    try {
        const Size size = ScaledSize(captured.width, captured.height);
        platform::image::Texture2D image = size == Size{captured.width, captured.height}
                                               ? captured
                                               : platform::image::Resize(captured, size.width, size.height);
        FlipRows(image);
        bytes = platform::image::EncodeToWebP(image, kQuality);
    } catch (const std::exception&) {
        // An image the encoder refuses is posted empty, as the capture promised.
    }
    return core::Base64Helper::Base64Encode(bytes);
}

}  // namespace devtools
