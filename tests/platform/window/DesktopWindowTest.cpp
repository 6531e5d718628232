#include "platform/engine/host/Screen.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/StandaloneInputModule.h"
#include "platform/ui/graphics/IFontMetrics.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RectMask2D.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/ScrollRect.h"
#include "platform/ui/graphics/TextLayout.h"
#include "platform/window/DesktopWindow.h"
#include "platform/window/FontLibrary.h"
#include "platform/window/MixerAudioOutput.h"
#include "tests/support/HostFixture.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace platform::engine;
using platform::window::DesktopWindow;

// SDL's offscreen video driver: a real window object with no display, so
// this runs on any machine.
class DesktopWindowTest : public test_support::HostFixture {
protected:
    DesktopWindowTest() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    ~DesktopWindowTest() override { unsetenv("SDL_VIDEODRIVER"); }
};

TEST_F(DesktopWindowTest, TakesTheScreenSizeDrawsEachFrameAndStopsWhenClosed) {
    SceneObject::Create("camera").AddComponent<Camera>();
    {
        DesktopWindow window(host(), {.title = "test", .width = 300, .height = 200, .textureFolder = {},
                                      .resourceFolder = {}, .fontFolder = {}, .sound = false});
        EXPECT_EQ(Screen::width(), 300);
        EXPECT_EQ(Screen::height(), 200);
        for (int frame = 0; frame < 3; ++frame) {
            ASSERT_TRUE(window.PumpEvents());
            Step();
        }
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        EXPECT_FALSE(window.PumpEvents());
    }
    // The window is gone with its drawing: the host steps on without it.
    Step();
}

// Without a size the window takes 90 % of the display's height (or width,
// whichever binds first) in the game's upright 9:16 shape.
TEST(DesktopWindowSize, FitsTheDisplayInTheGamesShape) {
    struct Case {
        int displayWidth, displayHeight;
        int width, height;
    };
    const Case cases[] = {
        {1280, 800, 405, 720},    // a laptop: the height binds
        {1920, 1080, 546, 972},
        {800, 1280, 648, 1152},   // a display turned upright
        {300, 2000, 270, 480},    // so narrow that the width binds
        {0, 0, 1, 1},             // nothing known: still a window
    };
    for (const Case& c : cases) {
        const platform::window::WindowPixels fitted = platform::window::FitToDisplay(c.displayWidth, c.displayHeight);
        EXPECT_EQ(fitted.width, c.width) << c.displayWidth << "x" << c.displayHeight;
        EXPECT_EQ(fitted.height, c.height) << c.displayWidth << "x" << c.displayHeight;
    }
}

TEST_F(DesktopWindowTest, WithoutASizeItOpensFittedToItsDisplay) {
    DesktopWindow window(host(), {.title = "test", .textureFolder = {}, .resourceFolder = {}, .fontFolder = {}, .sound = false});
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    const platform::window::WindowPixels fitted = platform::window::FitToDisplay(usable.w, usable.h);
    EXPECT_EQ(Screen::width(), fitted.width);
    EXPECT_EQ(Screen::height(), fitted.height);
}

// While the window is open the interface lays texts out by the window's
// fonts (a proportional one); after it, by the fixed-width stand-in again.
TEST_F(DesktopWindowTest, TheInterfaceMeasuresTextsWithTheWindowsFontsWhileOpen) {
    auto narrowAsWide = [] {
        const platform::ui::IFontMetrics& metrics = platform::ui::TextLayout::fontMetrics();
        return metrics.MeasureWidth({}, "iiii", 20) == metrics.MeasureWidth({}, "MMMM", 20);
    };
    EXPECT_TRUE(narrowAsWide());
    {
        DesktopWindow window(host(), {.title = "test", .width = 100, .height = 100, .textureFolder = {},
                                      .resourceFolder = {}, .fontFolder = {}, .sound = false});
        ASSERT_FALSE(platform::window::FontLibrary::FindSystemFont() == std::nullopt) << "scripts/setup.sh installs one";
        EXPECT_FALSE(narrowAsWide());
    }
    EXPECT_TRUE(narrowAsWide());
}

// The window plays the host's audio while it is open; the host keeps a silent
// output after it.
TEST_F(DesktopWindowTest, PlaysTheHostsAudioWhileOpen) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto& audio = platform::audio::AudioSystem::For(host());
    {
        DesktopWindow window(host(), {.title = "test", .width = 100, .height = 100, .textureFolder = {},
                                      .resourceFolder = {}, .fontFolder = {}, .sound = true});
        EXPECT_NE(dynamic_cast<platform::window::MixerAudioOutput*>(&audio.Output()), nullptr);
        EXPECT_EQ(audio.NullOutput(), nullptr);
    }
    EXPECT_NE(audio.NullOutput(), nullptr);
    unsetenv("SDL_AUDIODRIVER");
}

namespace ui = platform::ui;

ui::RectTransform& PlaceAt(SceneObject& object, SceneObject& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                           Vector2 at, Vector2 size) {
    object.SetParent(&parent);
    ui::RectTransform& rect = object.AddComponent<ui::RectTransform>();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    return rect;
}

// A person's drag in the window scrolls a list, and the list's viewport mask
// keeps the content's pixels inside it: read back from the window's own renderer.
TEST_F(DesktopWindowTest, AMouseDragScrollsAListWhoseViewportClipsItsContent) {
    setenv("SDL_RENDER_DRIVER", "software", 1);  // its pixels stay readable after the present
    SceneObject::Create("camera").AddComponent<Camera>().SetBackgroundColor(Color::black());
    SceneObject& events = SceneObject::Create("EventSystem");
    events.AddComponent<ui::EventSystem>();
    events.AddComponent<ui::StandaloneInputModule>();
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<ui::Canvas>();
    SceneObject& view = SceneObject::Create("List");
    PlaceAt(view, canvas, {0, 0}, {0, 0}, {0, 0}, {20, 20}, {80, 60});  // pixels 20..100 across, 20..80 up
    auto& scroll = view.AddComponent<ui::ScrollRect>();
    SceneObject& viewport = SceneObject::Create("Viewport");
    scroll.SetViewport(&PlaceAt(viewport, view, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}));
    viewport.AddComponent<ui::RectMask2D>();
    SceneObject& content = SceneObject::Create("Content");
    scroll.SetContent(&PlaceAt(content, viewport, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}));  // down to -120
    content.AddComponent<ui::Image>().SetColor(Color::red());
    SceneObject& top = SceneObject::Create("TopRow");
    PlaceAt(top, content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40});  // 40..80 up at first
    top.AddComponent<ui::Image>().SetColor(Color::green());
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetMovementType(ui::MovementType::Clamped);
    scroll.SetInertia(false);

    constexpr int kSize = 120;
    DesktopWindow window(host(), {.title = "scroll test", .width = kSize, .height = kSize, .textureFolder = {},
                                  .resourceFolder = {}, .fontFolder = {}, .sound = false});
    SDL_Renderer* renderer = nullptr;
    for (Uint32 id = 1; id < 64 && renderer == nullptr; ++id) {
        SDL_Window* found = SDL_GetWindowFromID(id);
        if (found != nullptr && std::string(SDL_GetWindowTitle(found)) == "scroll test") renderer = SDL_GetRenderer(found);
    }
    ASSERT_NE(renderer, nullptr);
    // Window coordinates run from the top; the screen's from the bottom.
    auto mouse = [](Uint32 type, int x, int screenY) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = kSize - 1 - screenY;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = x;
            event.button.y = kSize - 1 - screenY;
        }
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    };
    auto frame = [&] {
        ASSERT_TRUE(window.PumpEvents());
        Step();
    };
    auto pixel = [&](int x, int screenY) {
        std::vector<Uint8> rgba(4);
        const SDL_Rect one{x, kSize - 1 - screenY, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, rgba.data(), 4), 0) << SDL_GetError();
        return std::vector<int>{rgba[0], rgba[1], rgba[2]};
    };
    const std::vector<int> red{255, 0, 0}, green{0, 255, 0}, black{0, 0, 0};

    frame();
    EXPECT_EQ(pixel(60, 60), green);
    EXPECT_EQ(pixel(60, 30), red);
    EXPECT_EQ(pixel(60, 10), black) << "the content reaches down here, outside the viewport";

    mouse(SDL_MOUSEBUTTONDOWN, 60, 50);
    frame();
    mouse(SDL_MOUSEMOTION, 60, 65);  // past the threshold: the drag begins
    frame();
    mouse(SDL_MOUSEMOTION, 60, 95);  // the pointer leaves the list; the drag goes on
    frame();
    mouse(SDL_MOUSEBUTTONUP, 60, 95);
    frame();
    frame();
    EXPECT_FLOAT_EQ(scroll.content()->anchoredPosition().y, 30.0f);
    EXPECT_EQ(pixel(60, 60), red) << "the top row went up 30 pixels";
    EXPECT_EQ(pixel(60, 75), green);
    EXPECT_EQ(pixel(60, 90), black) << "the top row is here now, outside the viewport";
    EXPECT_EQ(pixel(10, 50), black);
    unsetenv("SDL_RENDER_DRIVER");
}

}  // namespace
