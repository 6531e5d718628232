#pragma once
// Capture of what the screen of the current Host shows, as the engine's
// capture gives it: RGBA rows from the bottom (the screen's pixel rows run
// upwards), at the screen's size. The program installs the drawer that
// makes the picture (platform/window's OffscreenScreenCapture) with an
// Installation for its host; while none is installed for the current Host,
// a capture gives nothing. Main thread only.

#include "platform/image/Texture2D.h"

#include <functional>
#include <optional>

namespace platform::engine {
class Host;
}

namespace platform::render {

class ScreenCapture {
public:
    using Capturer = std::function<image::Texture2D()>;

    // Holds the capturer of one host from construction to destruction; a
    // later installation for the same host takes over until it ends.
    class Installation {
    public:
        Installation(engine::Host& host, Capturer capturer);
        ~Installation();
        Installation(const Installation&) = delete;
        Installation& operator=(const Installation&) = delete;
    };

    // Nothing without a capturer for the current Host; a capturer that
    // throws gives nothing too (the reason is logged as a warning).
    static std::optional<image::Texture2D> CaptureScreenshotAsTexture();
};

}  // namespace platform::render
