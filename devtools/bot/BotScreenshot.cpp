/*
 * Turns a captured screen into the text the bot posts. Encode asks ScaledSize for the target size,
 * resizes only when that differs from the capture, then flips, compresses and encodes the result.
 */
#include "devtools/bot/BotScreenshot.h"

#include "core/text/Base64Helper.h"
#include "platform/image/ImageEncoder.h"
#include "platform/image/ImageResize.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <stdexcept>

namespace devtools {

BotScreenshot::Size BotScreenshot::ScaledSize(int width, int height) {
    // Small captures are never enlarged: 400 by 300 comes back as it is.
    if (width <= kMaxSide && height <= kMaxSide) return {width, height};
    const bool wide = width >= height;
    const float longer = static_cast<float>(wide ? width : height);
    // A 1920 by 1080 capture gives 512 * 1080 / 1920 = 288, so 512 by 288. A 1024 by 513 one gives
    // 256.5, which rounds to 256. The floor of 1 keeps a very thin picture from losing a side:
    // 2000 by 1 would round to 0.
    const float shorter = static_cast<float>(wide ? height : width);
    // nearbyint rounds halves to the even neighbour in the default mode.
    const int other = std::max(1, static_cast<int>(std::nearbyintf(static_cast<float>(kMaxSide) * shorter / longer)));
    return wide ? Size{kMaxSide, other} : Size{other, kMaxSide};
}

std::string BotScreenshot::Encode(const platform::image::Texture2D& captured) {
    std::string bytes;
    try {
        const Size size = ScaledSize(captured.width, captured.height);
        platform::image::Texture2D image = size == Size{captured.width, captured.height}
                                               ? captured
                                               : platform::image::Resize(captured, size.width, size.height);
        platform::image::FlipRows(image);
        bytes = platform::image::EncodeToWebP(image, kQuality);
    } catch (const std::exception&) {
        // An image the encoder refuses is posted empty, as the capture promised.
    }
    return core::Base64Helper::Base64Encode(bytes);
}

}  // namespace devtools
