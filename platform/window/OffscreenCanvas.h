#pragma once
// A drawing target in memory: an RGBA surface with SDL's software renderer
// on it. Needs no display and no video driver, so tests and benchmarks draw
// the scene on any machine. std::runtime_error when SDL cannot make it.

#include "platform/image/Texture2D.h"

#include <filesystem>

struct SDL_Renderer;
struct SDL_Surface;

namespace platform::window {

class OffscreenCanvas {
public:
    OffscreenCanvas(int width, int height);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    SDL_Renderer* renderer() const { return _renderer; }
    int width() const { return _width; }
    int height() const { return _height; }

    // What has been drawn, rows from the top.
    image::Texture2D ReadPixels() const;
    // std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

private:
    int _width;
    int _height;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

}  // namespace platform::window
