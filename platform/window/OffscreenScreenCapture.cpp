#include "platform/window/OffscreenScreenCapture.h"

#include "platform/engine/host/Screen.h"
#include "platform/window/FontLibrary.h"
#include "platform/window/OffscreenCanvas.h"
#include "platform/window/SceneDrawer.h"
#include "platform/window/TextDrawer.h"
#include "platform/window/TextureCache.h"

#include <algorithm>

namespace platform::window {

// Everything bound to one canvas's renderer.
struct OffscreenScreenCapture::Drawing {
    Drawing(int width, int height, const OffscreenScreenCaptureOptions& options, FontLibrary& fonts)
        : canvas(width, height),
          textures(canvas.renderer(), options.textureFolder, options.resourceFolder),
          texts(canvas.renderer(), fonts, TextDrawer::Measure::InScope),
          drawer(canvas.renderer(), textures) {
        drawer.SetTextDrawer(&texts);
    }
    // Declared in the order they depend on each other; freed the other way.
    OffscreenCanvas canvas;
    TextureCache textures;
    TextDrawer texts;
    SceneDrawer drawer;
};

OffscreenScreenCapture::OffscreenScreenCapture(engine::Host& host, OffscreenScreenCaptureOptions options)
    : _options(std::move(options)), _installation(host, [this] { return Capture(); }) {}

OffscreenScreenCapture::~OffscreenScreenCapture() = default;

image::Texture2D OffscreenScreenCapture::Capture() {
    const int width = std::max(1, engine::Screen::width());
    const int height = std::max(1, engine::Screen::height());
    if (_fonts == nullptr) _fonts = std::make_unique<FontLibrary>(_options.fontFolder);
    if (_drawing == nullptr || _drawing->canvas.width() != width || _drawing->canvas.height() != height) {
        _drawing.reset();  // the old size's canvas goes before the new one is made
        _drawing = std::make_unique<Drawing>(width, height, _options, *_fonts);
    }
    image::Texture2D picture;
    {
        // The fonts measure the interface's texts for this picture only.
        const TextDrawer::MeasuringScope measuring(_drawing->texts);
        _drawing->drawer.Draw();
        picture = _drawing->canvas.ReadPixels();
    }
    // The canvas reads from the top; the engine's capture from the bottom.
    image::FlipRows(picture);
    return picture;
}

}  // namespace platform::window
