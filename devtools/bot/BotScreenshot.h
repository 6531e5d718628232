#pragma once
// The bot's screenshots as they are posted: the captured screen (rows from
// the bottom, as ScreenCapture gives them) at most kMaxSide pixels on its
// longer side, its rows reversed so the picture reads from the top, as lossy
// WebP of kQuality in standard Base64. An image the encoder refuses gives
// empty text (the post then carries only the prefix).

#include "platform/image/Texture2D.h"

#include <string>

namespace devtools {

class BotScreenshot {
public:
    static constexpr int kMaxSide = 512;
    static constexpr int kQuality = 70;
    static constexpr const char* kDataPrefix = "data:image/webp;base64,";

    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };

    // Unchanged when neither side exceeds kMaxSide; otherwise the longer
    // side (the width of a square) becomes kMaxSide and the other keeps the
    // proportion, computed in single precision, halves rounded to even.
    static Size ScaledSize(int width, int height);
    static std::string Encode(const platform::image::Texture2D& captured);
};

}  // namespace devtools
