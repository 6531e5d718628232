/*
 * Draws into a memory surface through SDL's software renderer and hands the result out as an image
 * or a PNG file.
 */
#include "platform/window/OffscreenCanvas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace platform::window {

OffscreenCanvas::OffscreenCanvas(int width, int height) : _width(width), _height(height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("offscreen canvas needs a positive size");
    // RGBA32 names the byte order R, G, B, A on every platform, which lets ReadPixels copy rows
    // unchanged.
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!_surface) throw std::runtime_error(std::string("offscreen surface: ") + SDL_GetError());
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) {
        // The destructor does not run when the constructor throws, so the surface is freed here.
        SDL_FreeSurface(_surface);
        throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
    }
}

OffscreenCanvas::~OffscreenCanvas() {
    // The renderer draws on the surface and therefore goes first.
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
}

image::Texture2D OffscreenCanvas::ReadPixels() const {
    image::Texture2D image;
    image.width = _width;
    image.height = _height;
    image.pixels.resize(static_cast<std::size_t>(_width) * _height * 4);
    SDL_LockSurface(_surface);
    // Copied row by row because the surface's pitch may exceed width * 4, while the image is
    // packed tightly.
    for (int y = 0; y < _height; ++y) {
        std::memcpy(image.pixels.data() + static_cast<std::size_t>(y) * _width * 4,
                    static_cast<const std::uint8_t*>(_surface->pixels) + static_cast<std::size_t>(y) * _surface->pitch,
                    static_cast<std::size_t>(_width) * 4);
    }
    SDL_UnlockSurface(_surface);
    return image;
}

void OffscreenCanvas::SavePng(const std::filesystem::path& path) const {
    if (IMG_SavePNG(_surface, path.string().c_str()) != 0)
        throw std::runtime_error("cannot write " + path.string() + ": " + IMG_GetError());
}

}  // namespace platform::window
