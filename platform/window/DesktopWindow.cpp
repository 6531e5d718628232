/*
 * Opens an SDL window for a host, draws the host's scene in it and feeds it input, screen size
 * and, if wanted, sound. The constructor builds everything in order of dependence and ends by
 * adding a Render phase handler that draws and presents. The owner calls PumpEvents once a frame
 * to pass on events and follow size changes, until it returns false. All state sits in Impl, whose
 * destructor takes it apart by hand because the SDL objects have to outlast what was made on them.
 */
#include "platform/window/DesktopWindow.h"

#include "platform/engine/host/Screen.h"
#include "platform/audio/AudioSystem.h"
#include "platform/log/Debug.h"
#include "platform/window/FontLibrary.h"
#include "platform/window/MixerAudioOutput.h"
#include "platform/window/SceneDrawer.h"
#include "platform/window/TextDrawer.h"
#include "platform/window/TextureCache.h"
#include "platform/window/WindowInput.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace platform::window {

// Holds the host by reference, so the host must outlive the window.
struct DesktopWindow::Impl {
    engine::Host& host;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<TextDrawer> texts;
    std::unique_ptr<SceneDrawer> drawer;
    std::unique_ptr<WindowInput> input;
    engine::PhaseHandlerToken render;
    bool sound = false;  // the host's audio plays through SDL2_mixer

    explicit Impl(engine::Host& owner) : host(owner) {}
    ~Impl() {
        // The render handler goes first, since it uses the drawer and the renderer that are freed
        // below.
        render = {};
        // The host keeps its audio: back to the silent output.
        if (sound) audio::AudioSystem::For(host).SetOutput(nullptr);
        // The drawer was given the text drawer and the textures, and the text drawer the fonts, so
        // each user goes before what it uses.
        drawer.reset();
        texts.reset();     // these two before the renderer they made textures on
        textures.reset();
        fonts.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void SyncScreenSize() {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        // Without a usable size the host keeps the last one it was given.
        if (width <= 0 || height <= 0) return;
        host.SetScreenSize(width, height);
        int units = 0, unitsHigh = 0;
        SDL_GetWindowSize(window, &units, &unitsHigh);
        if (input && units > 0 && unitsHigh > 0) {
            // Pixels per window unit: 1080 pixels across a window 540 units wide give a scale of
            // 2.
            input->SetPixelScale(static_cast<float>(width) / static_cast<float>(units),
                                 static_cast<float>(height) / static_cast<float>(unitsHigh));
        }
    }
};

WindowPixels FitToDisplay(int displayWidth, int displayHeight) {
    // Leaves a tenth of the display free each way; max keeps a zero or negative size from reaching
    // the scale.
    const double height = std::max(1, displayHeight) * 0.9;
    const double width = std::max(1, displayWidth) * 0.9;
    // Whole pixels of the game's shape, never over either bound.
    double scale = std::min(height / kGameAspectHeight, width / kGameAspectWidth);
    // If the shape were 9 by 16, a 1920x1080 display would allow 1728 by 972, the height would set
    // the scale at 60.75, and the window would be 546 by 972.
    WindowPixels fitted{static_cast<int>(std::floor(scale * kGameAspectWidth)),
                        static_cast<int>(std::floor(scale * kGameAspectHeight))};
    // Rounding down can reach 0 on a tiny display, and a window needs at least one pixel.
    fitted.width = std::max(1, fitted.width);
    fitted.height = std::max(1, fitted.height);
    return fitted;
}

bool DesktopWindow::DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display. Only the environment is read, so a
    // true result does not promise that a window will open.
    return (x11 && *x11) || (wayland && *wayland);
}

DesktopWindow::DesktopWindow(engine::Host& host, DesktopWindowOptions options)
    : _impl(std::make_unique<Impl>(host)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot start the display: ") + SDL_GetError());
    Impl& impl = *_impl;
    // One missing dimension replaces both, so the fitted shape is kept.
    if (options.width <= 0 || options.height <= 0) {
        // The first display, where a centred window opens.
        SDL_Rect usable{0, 0, 540, 960};
        // Usable bounds leave out areas such as a taskbar; the full bounds are the second choice,
        // and 540x960 stands if both calls fail.
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
        const WindowPixels fitted = FitToDisplay(usable.w, usable.h);
        options.width = fitted.width;
        options.height = fitted.height;
    }
    impl.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // _impl is already built, so a throw here still runs ~Impl, which is why it tests the window
    // and renderer for null.
    if (!impl.window) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    impl.renderer = SDL_CreateRenderer(impl.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!impl.renderer) {
        platform::log::Debug::LogWarning(std::string("[window] no accelerated renderer (") + SDL_GetError() +
                                         "), drawing in software");
        impl.renderer = SDL_CreateRenderer(impl.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!impl.renderer) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    impl.textures = std::make_unique<TextureCache>(impl.renderer, options.textureFolder, options.resourceFolder);
    impl.fonts = std::make_unique<FontLibrary>(options.fontFolder);
    impl.texts = std::make_unique<TextDrawer>(impl.renderer, *impl.fonts);
    impl.drawer = std::make_unique<SceneDrawer>(impl.renderer, *impl.textures);
    impl.drawer->SetTextDrawer(impl.texts.get());
    impl.input = std::make_unique<WindowInput>(host);
    // Needs the renderer and the input made above, and gives the host its size before the first
    // frame.
    impl.SyncScreenSize();
    if (options.sound) {
        try {
            audio::AudioSystem::For(host).SetOutput(std::make_unique<MixerAudioOutput>());
            // Set only once the output is in place, so ~Impl resets just an output that was really
            // set. A failure here costs the sound, not the window.
            impl.sound = true;
        } catch (const std::runtime_error& error) {
            platform::log::Debug::LogWarning(std::string("[window] playing without sound: ") + error.what());
        }
    }
    platform::log::Debug::Log("[window] open, " + std::to_string(engine::Screen::width()) + "x" +
                              std::to_string(engine::Screen::height()) + " pixels, video driver " +
                              SDL_GetCurrentVideoDriver() + ", font " +
                              (impl.fonts->defaultFont().empty() ? std::string("none")
                                                                 : impl.fonts->defaultFont().string()) +
                              (impl.sound ? ", sound on" : ", no sound"));
    // Added last, so the handler never meets a half-built Impl. The captured reference stays good
    // because Impl lives on the heap behind _impl.
    impl.render = host.AddPhaseHandler(engine::FramePhase::Render, [&impl] {
        impl.drawer->Draw();
        SDL_RenderPresent(impl.renderer);
    });
}

// Defined here because unique_ptr needs the complete Impl to delete it.
DesktopWindow::~DesktopWindow() = default;

bool DesktopWindow::PumpEvents() {
    Impl& impl = *_impl;
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // A request to close does not end the loop: the queue is still drained, so the frame's
        // remaining input is handled.
        if (impl.input->Handle(event)) open = false;
    }
    impl.input->EndFrame();
    // High-density displays draw more pixels than the window's size says.
    impl.SyncScreenSize();
    return open;
}

}  // namespace platform::window
