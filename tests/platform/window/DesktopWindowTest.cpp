#include "platform/engine/host/Screen.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/graphics/IFontMetrics.h"
#include "platform/ui/graphics/TextLayout.h"
#include "platform/window/DesktopWindow.h"
#include "platform/window/FontLibrary.h"
#include "platform/window/MixerAudioOutput.h"
#include "tests/support/HostFixture.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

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

}  // namespace
