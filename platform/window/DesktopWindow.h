#pragma once
// The game's window on a desktop: an SDL window with a renderer (vsync where
// the driver has it, else software), drawing the current Host's scene in the
// host's Render phase and feeding the window's events to the host's input
// (WindowInput). The host's screen size follows the window's drawing area.
//
// Protocol: make it after the Host and let it die before the Host. Each
// frame call PumpEvents() before Host::Step; it returns false once the
// window was closed. std::runtime_error when no window can be opened.
// While it lives, the host's audio plays through SDL2_mixer; clips loaded
// before it opened have no PCM and stay silent, so open it before the game.

#include "platform/engine/host/Host.h"

#include <filesystem>
#include <memory>
#include <string>

namespace platform::window {

struct DesktopWindowOptions {
    std::string title = "Game";
    int width = 540;
    int height = 960;
    // Images of the sprites' textures, by name.
    std::filesystem::path textureFolder;
    // The built-in resources that sprites name by path (content/resources).
    std::filesystem::path resourceFolder;
    // The fonts texts name (FontLibrary.h); others take a system font.
    std::filesystem::path fontFolder;
    // Plays the host's audio through the sound device (MixerAudioOutput);
    // without a device the game runs silent, with a warning.
    bool sound = true;
};

class DesktopWindow {
public:
    // Whether a display is there to open a window on.
    static bool DisplayAvailable();

    DesktopWindow(engine::Host& host, DesktopWindowOptions options);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    bool PumpEvents();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform::window
