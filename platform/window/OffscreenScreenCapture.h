#pragma once
// The screen capture of a host without a display (and with one: the same
// picture): while it lives it is the host's ScreenCapture capturer, and each
// capture draws the host's scene with the window's own drawer into an
// offscreen canvas of the screen's size, handing it over with its rows from
// the bottom as the engine's capture does. The fonts are opened at the
// first capture, the canvas with its textures and text pictures at the
// first capture of each screen size; all are kept until the size changes or
// the capture dies, so a capture of a known size only draws and reads back.
// The text drawer lends its fonts to the interface's layout only during a
// capture: between captures the interface measures texts as the headless
// game does.
// Make it after the Host, let it die before the Host.

#include "platform/engine/host/Host.h"
#include "platform/image/Texture2D.h"
#include "platform/render/ScreenCapture.h"

#include <filesystem>
#include <memory>

namespace platform::window {

class FontLibrary;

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
    std::unique_ptr<FontLibrary> _fonts;
    std::unique_ptr<Drawing> _drawing;  // of one screen size; uses _fonts
    render::ScreenCapture::Installation _installation;
};

}  // namespace platform::window
