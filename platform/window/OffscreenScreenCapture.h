#pragma once
// The screen capture of a host without a display (and with one: the same
// picture): while it lives it is the host's ScreenCapture capturer, and each
// capture draws the host's scene with the window's own drawer into an
// offscreen canvas of the screen's size, handing it over with its rows from
// the bottom as the engine's capture does. The canvas, its textures and
// fonts are made for each capture and freed after it (captures are rare), so
// between captures nothing of it changes how the interface measures texts.
// Make it after the Host, let it die before the Host.

#include "platform/engine/host/Host.h"
#include "platform/image/Texture2D.h"
#include "platform/render/ScreenCapture.h"

#include <filesystem>

namespace platform::window {

struct OffscreenScreenCaptureOptions {
    std::filesystem::path textureFolder;
    std::filesystem::path resourceFolder;
    std::filesystem::path fontFolder;
};

class OffscreenScreenCapture {
public:
    OffscreenScreenCapture(engine::Host& host, OffscreenScreenCaptureOptions options);
    ~OffscreenScreenCapture();
    OffscreenScreenCapture(const OffscreenScreenCapture&) = delete;
    OffscreenScreenCapture& operator=(const OffscreenScreenCapture&) = delete;

    // The screen now, rows from the bottom. std::runtime_error when SDL
    // cannot draw.
    image::Texture2D Capture();

private:
    struct Drawing;
    OffscreenScreenCaptureOptions _options;
    render::ScreenCapture::Installation _installation;
};

}  // namespace platform::window
