// The headless screen capture keeps its canvas, textures and fonts between
// captures: each picture must still be the one a fresh capture draws, show
// what changed in the scene, follow the screen's size, and leave the
// interface measuring texts as the headless game does between captures.

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/FixedWidthFontMetrics.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/graphics/TextLayout.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/window/FontLibrary.h"
#include "platform/window/OffscreenScreenCapture.h"
#include "platform/window/TtfFontMetrics.h"
#include "tests/support/HostFixture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using namespace platform::engine;
using platform::image::Rgba32;
using platform::image::Texture2D;
using platform::window::OffscreenScreenCapture;
using platform::window::OffscreenScreenCaptureOptions;

// 20 pixels a unit: an orthographic size of 2 on 80 rows.
constexpr int kCaptureWidth = 160;
constexpr int kCaptureHeight = 80;
constexpr int kCaptureFontSize = 12;
constexpr const char* kCaptureLine = "MMMMMMMM";

bool CaptureIsRed(Rgba32 p) { return p.r > 200 && p.g < 60 && p.b < 60; }
bool CaptureIsWhite(Rgba32 p) { return p.r > 128 && p.g > 128 && p.b > 128; }

// The columns [first, last] of rows [rowFrom, rowTo) holding a pixel that
// `pick` takes; last < first when none does.
template <typename Pick>
std::pair<int, int> CaptureColumns(const Texture2D& image, int rowFrom, int rowTo, Pick pick) {
    int first = image.width, last = -1;
    for (int y = rowFrom; y < rowTo; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!pick(image.GetPixel(x, y))) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    return {first, last};
}

class OffscreenScreenCaptureTest : public test_support::HostFixture {
protected:
    OffscreenScreenCaptureTest() {
        host().SetScreenSize(kCaptureWidth, kCaptureHeight);
        WriteCrate();
        SceneObject& eye = SceneObject::Create("camera");
        eye.transform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<Camera>();
        camera->SetOrthographicSize(2.0f);
        camera->SetBackgroundColor(Color::blue());

        SceneObject& box = SceneObject::Create("crate");
        crate = &box.AddComponent<SpriteRenderer>();
        crate->SetSprite("crate");
        crate->SetSize({1, 1});

        // A line along the top 20 rows of the screen.
        SceneObject& root = SceneObject::Create("canvas");
        root.AddComponent<platform::ui::Canvas>();
        SceneObject& label = SceneObject::Create("label");
        label.transform().SetParent(&root.transform());
        auto& rect = label.AddComponent<platform::ui::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({0, 60});
        rect.SetSizeDelta({kCaptureWidth, 20});
        text = &label.AddComponent<platform::ui::Text>();
        text->SetText(kCaptureLine);
        text->SetFontSize(kCaptureFontSize);
    }

    // An 8x8 red texture named "crate".
    void WriteCrate() {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
        ASSERT_EQ(IMG_SavePNG(surface, (textures.path() / "crate.png").string().c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
    }

    OffscreenScreenCaptureOptions Options() const { return {textures.path(), {}, textures.path()}; }
    // What a capture made for this picture alone draws.
    Texture2D CaptureFresh() { return OffscreenScreenCapture(host(), Options()).Capture(); }

    test_support::TempDir textures;
    Camera* camera = nullptr;
    SpriteRenderer* crate = nullptr;
    platform::ui::Text* text = nullptr;
};

TEST_F(OffscreenScreenCaptureTest, AKeptCaptureDrawsWhatAFreshOneDrawsAndTheSceneChangesShow) {
    OffscreenScreenCapture kept(host(), Options());
    const std::optional<Texture2D> first = platform::render::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(first.has_value());
    ASSERT_EQ(first->width, kCaptureWidth);
    ASSERT_EQ(first->height, kCaptureHeight);
    // The crate in the middle (rows from the bottom), the line in the top rows.
    EXPECT_TRUE(CaptureIsRed(first->GetPixel(80, 40)));
    EXPECT_EQ(first->GetPixel(10, 40).b, 255);
    EXPECT_LE(CaptureColumns(*first, 60, 80, CaptureIsWhite).first, 80);

    const Texture2D second = kept.Capture();
    EXPECT_TRUE(second.pixels == first->pixels) << "a second capture of the same scene";
    EXPECT_TRUE(CaptureFresh().pixels == second.pixels) << "the kept state draws as a fresh one";

    // The crate moves right, the line changes, the background turns green.
    crate->transform().SetPosition({2, 0, 0});
    text->SetText("ii");
    camera->SetBackgroundColor(Color::green());
    const Texture2D changed = kept.Capture();
    EXPECT_TRUE(CaptureIsRed(changed.GetPixel(120, 40)));
    EXPECT_FALSE(CaptureIsRed(changed.GetPixel(80, 40)));
    EXPECT_EQ(changed.GetPixel(80, 40).g, 255);
    const auto [lineFirst, lineLast] = CaptureColumns(changed, 60, 80, CaptureIsWhite);
    ASSERT_LE(lineFirst, lineLast);
    EXPECT_LT(lineLast - lineFirst, 20) << "the short line, not the old picture";
    EXPECT_TRUE(CaptureFresh().pixels == changed.pixels);
}

TEST_F(OffscreenScreenCaptureTest, ACaptureAfterTheScreenSizeChangesHasTheNewSize) {
    OffscreenScreenCapture kept(host(), Options());
    const Texture2D before = kept.Capture();
    host().SetScreenSize(100, 60);
    const Texture2D smaller = kept.Capture();
    EXPECT_EQ(smaller.width, 100);
    EXPECT_EQ(smaller.height, 60);
    EXPECT_EQ(smaller.pixels.size(), 100u * 60u * 4u);
    EXPECT_TRUE(CaptureIsRed(smaller.GetPixel(50, 30))) << "the crate stays in the middle";
    EXPECT_TRUE(CaptureFresh().pixels == smaller.pixels);
    host().SetScreenSize(kCaptureWidth, kCaptureHeight);
    EXPECT_TRUE(kept.Capture().pixels == before.pixels);
}

TEST_F(OffscreenScreenCaptureTest, TexturesAreReadOnceAndKeptForLaterCaptures) {
    OffscreenScreenCapture kept(host(), Options());
    ASSERT_TRUE(CaptureIsRed(kept.Capture().GetPixel(80, 40)));
    std::filesystem::remove(textures.path() / "crate.png");
    EXPECT_TRUE(CaptureIsRed(kept.Capture().GetPixel(80, 40))) << "not read from the disk again";
    EXPECT_TRUE(CaptureIsWhite(CaptureFresh().GetPixel(80, 40))) << "a fresh capture finds no file: a white box";
}

// The fonts lay the texts out for the picture only: during the capture the
// line is as wide as the font draws it, after it the interface measures with
// the headless stand-in again.
TEST_F(OffscreenScreenCaptureTest, TheFontsMeasureTextsOnlyDuringACapture) {
    platform::window::FontLibrary fonts(textures.path());
    ASSERT_FALSE(fonts.defaultFont().empty()) << "no font: scripts/setup.sh installs fonts-dejavu-core";
    const float drawnWidth = platform::window::TtfFontMetrics(fonts).MeasureWidth({}, kCaptureLine, kCaptureFontSize);
    const float standInWidth =
        platform::ui::FixedWidthFontMetrics().MeasureWidth({}, kCaptureLine, kCaptureFontSize);
    ASSERT_GT(std::abs(drawnWidth - standInWidth), 10.0f);

    OffscreenScreenCapture kept(host(), Options());
    for (int capture = 0; capture < 2; ++capture) {
        const Texture2D picture = kept.Capture();
        const auto [first, last] = CaptureColumns(picture, 60, 80, CaptureIsWhite);
        EXPECT_NEAR(static_cast<float>(last - first + 1), drawnWidth, 3.0f) << "capture " << capture;
        EXPECT_FLOAT_EQ(platform::ui::TextLayout::fontMetrics().MeasureWidth({}, kCaptureLine, kCaptureFontSize),
                        standInWidth)
            << "capture " << capture;
    }
}

}  // namespace
