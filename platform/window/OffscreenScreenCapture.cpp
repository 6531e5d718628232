#include "platform/window/OffscreenScreenCapture.h"

#include "platform/engine/host/Screen.h"
#include "platform/window/FontLibrary.h"
#include "platform/window/OffscreenCanvas.h"
#include "platform/window/SceneDrawer.h"
#include "platform/window/TextDrawer.h"
#include "platform/window/TextureCache.h"

#include <algorithm>
#include <cstddef>

namespace platform::window {

struct OffscreenScreenCapture::Drawing {
    Drawing(int width, int height, const OffscreenScreenCaptureOptions& options)
        : canvas(width, height),
          textures(canvas.renderer(), options.textureFolder, options.resourceFolder),
          fonts(options.fontFolder),
          texts(canvas.renderer(), fonts),
          drawer(canvas.renderer(), textures) {
        drawer.SetTextDrawer(&texts);
    }
    // Declared in the order they depend on each other; freed the other way.
    OffscreenCanvas canvas;
    TextureCache textures;
    FontLibrary fonts;
    TextDrawer texts;
    SceneDrawer drawer;
};

OffscreenScreenCapture::OffscreenScreenCapture(engine::Host& host, OffscreenScreenCaptureOptions options)
    : _options(std::move(options)), _installation(host, [this] { return Capture(); }) {}

OffscreenScreenCapture::~OffscreenScreenCapture() = default;

image::Texture2D OffscreenScreenCapture::Capture() {
    const int width = std::max(1, engine::Screen::width());
    const int height = std::max(1, engine::Screen::height());
    // Made for this picture only: while its text drawer lives the interface
    // measures texts with its fonts, which a headless game must not keep.
    image::Texture2D picture;
    {
        Drawing drawing(width, height, _options);
        drawing.drawer.Draw();
        picture = drawing.canvas.ReadPixels();
    }
    // The canvas reads from the top; the engine's capture from the bottom.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(picture.pixels.begin() + static_cast<std::ptrdiff_t>(top * row),
                         picture.pixels.begin() + static_cast<std::ptrdiff_t>((top + 1) * row),
                         picture.pixels.begin() + static_cast<std::ptrdiff_t>(bottom * row));
    }
    return picture;
}

}  // namespace platform::window
