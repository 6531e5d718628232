// Texts drawn with a real font where the interface lays them out: placement
// in the rectangle, colour tags, line breaks, link boxes, scaled canvases,
// auto sizing, the picture cache and the missing-font path.

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/graphics/TextLayout.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/window/FontLibrary.h"
#include "platform/window/OffscreenCanvas.h"
#include "platform/window/SceneDrawer.h"
#include "platform/window/TextDrawer.h"
#include "platform/window/TextureCache.h"
#include "platform/window/TtfFontMetrics.h"
#include "tests/platform/window/GoldenImage.h"
#include "tests/support/HostFixture.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace platform::engine;
using platform::image::Rgba32;
using platform::image::Texture2D;
using platform::window::DrawStats;
using platform::window::FontLibrary;
using platform::window::OffscreenCanvas;
using platform::window::SceneDrawer;
using platform::window::TextDrawer;
using platform::window::TextureCache;
using platform::window::TtfFontMetrics;

constexpr int kWidth = 160;
constexpr int kHeight = 80;

// The bounding box of pixels whose channel `pick` is above 128 (x0 > x1: none).
struct Box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    bool empty() const { return x1 < x0; }
};
template <typename Pick>
Box Find(const Texture2D& image, Pick pick) {
    Box box;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!pick(image.GetPixel(x, y))) continue;
            box.x0 = std::min(box.x0, x);
            box.x1 = std::max(box.x1, x);
            box.y0 = std::min(box.y0, y);
            box.y1 = std::max(box.y1, y);
        }
    }
    return box;
}
bool Reddish(Rgba32 p) { return p.r > 128 && p.g < 80 && p.b < 80; }
bool Whitish(Rgba32 p) { return p.r > 128 && p.g > 128 && p.b > 128; }

class TextDrawerTest : public test_support::HostFixture {
protected:
    TextDrawerTest() {
        host().SetScreenSize(kWidth, kHeight);
        SceneObject& camera = SceneObject::Create("camera");
        camera.AddComponent<Camera>().SetBackgroundColor(Color::black());
        root = &SceneObject::Create("canvas");
        root->AddComponent<platform::ui::Canvas>();
        drawer.SetTextDrawer(&texts);
    }

    // A text in the rectangle (x, y, width, height) from the bottom left.
    platform::ui::Text& AddText(const std::string& markup, Rect at, int size) {
        SceneObject& object = SceneObject::Create("text");
        object.transform().SetParent(&root->transform());
        auto& rect = object.AddComponent<platform::ui::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({at.x, at.y});
        rect.SetSizeDelta({at.width, at.height});
        auto& text = object.AddComponent<platform::ui::Text>();
        text.SetText(markup);
        text.SetFontSize(size);
        return text;
    }

    SceneObject* root = nullptr;
    test_support::TempDir folder;
    OffscreenCanvas canvas{kWidth, kHeight};
    TextureCache cache{canvas.renderer(), folder.path()};
    FontLibrary fonts{folder.path()};
    TextDrawer texts{canvas.renderer(), fonts};
    SceneDrawer drawer{canvas.renderer(), cache};
};

TEST_F(TextDrawerTest, ASystemFontIsFound) {
    ASSERT_FALSE(fonts.defaultFont().empty()) << "no font: scripts/setup.sh installs fonts-dejavu-core";
    EXPECT_TRUE(std::filesystem::is_regular_file(fonts.defaultFont()));
}

TEST_F(TextDrawerTest, CentresTheTextInItsRectangleWithItsColourRuns) {
    ASSERT_FALSE(fonts.defaultFont().empty());
    // The top-left quarter of the screen, in screen points from the bottom left.
    AddText("<color=#ff0000>RED</color> WWW", Rect(0, 40, 80, 40), 14);
    const DrawStats stats = drawer.Draw();
    EXPECT_EQ(stats.texts, 1);
    const Texture2D image = canvas.ReadPixels();
    const Box red = Find(image, Reddish);
    const Box white = Find(image, Whitish);
    ASSERT_FALSE(red.empty());
    ASSERT_FALSE(white.empty());
    EXPECT_LT(red.x1, white.x0) << "the tagged run comes first";
    // The whole line is centred in the rectangle (0..80, 0..40 from the top).
    const int left = red.x0, right = white.x1;
    EXPECT_LE(std::abs((left + right) / 2 - 40), 3) << left << ".." << right;
    EXPECT_LE(std::abs((std::min(red.y0, white.y0) + std::max(red.y1, white.y1)) / 2 - 20), 4);
    EXPECT_GE(std::min(red.y0, white.y0), 0);
    EXPECT_LT(std::max(red.y1, white.y1), 40);
    EXPECT_TRUE(window_test::MatchesGolden(canvas, "text_runs", 40, 0.02));
}

TEST_F(TextDrawerTest, AutoSizingFitsTheRectangleAndAlphaFades) {
    ASSERT_FALSE(fonts.defaultFont().empty());
    // While the drawer lives the interface measures with its font.
    const TtfFontMetrics metrics(fonts);
    EXPECT_FLOAT_EQ(platform::ui::TextLayout::fontMetrics().MeasureWidth({}, "MMMMMMMM", 20),
                    metrics.MeasureWidth({}, "MMMMMMMM", 20));
    EXPECT_NE(metrics.MeasureWidth({}, "iiii", 20), metrics.MeasureWidth({}, "MMMM", 20)) << "a proportional font";
    auto& fitted = AddText("MMMMMMMM", Rect(0, 0, 60, 80), 14);
    fitted.SetEnableAutoSizing(true);
    fitted.SetFontSizeMin(4);
    fitted.SetFontSizeMax(60);
    const int size = fitted.resolvedFontSize();
    EXPECT_LE(metrics.MeasureWidth({}, "MMMMMMMM", size), 60.0f);
    EXPECT_GT(metrics.MeasureWidth({}, "MMMMMMMM", size + 1), 60.0f) << "the largest size that fits";
    // Nothing fits: the minimum.
    fitted.SetFontSizeMin(50);
    EXPECT_EQ(fitted.resolvedFontSize(), 50);

    // A half-clear colour draws dimmer than full white.
    auto& faded = AddText("MMM", Rect(80, 0, 80, 80), 30);
    faded.SetColor({1, 1, 1, 0.5f});
    fitted.gameObject().SetActive(false);
    drawer.Draw();
    const Texture2D image = canvas.ReadPixels();
    int brightest = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 80; x < kWidth; ++x) brightest = std::max(brightest, int(image.GetPixel(x, y).r));
    EXPECT_GT(brightest, 100);
    EXPECT_LT(brightest, 140);
}

TEST_F(TextDrawerTest, LinesBreakWhereTheLayoutBreaksThemAndLinksAreHitWhereDrawn) {
    ASSERT_FALSE(fonts.defaultFont().empty());
    // Too wide for one line of 100 pixels: "RED WWW" over "WWW".
    auto& text = AddText("<color=#ff0000><link=a>RED</link></color> WWW WWW", Rect(30, 0, 100, 80), 16);
    const auto laid = text.Layout();
    ASSERT_TRUE(laid.has_value());
    ASSERT_EQ(laid->block.lines.size(), 2u);
    EXPECT_EQ(drawer.Draw().texts, 1);
    const Texture2D image = canvas.ReadPixels();
    const Box red = Find(image, Reddish);
    const Box white = Find(image, Whitish);
    ASSERT_FALSE(red.empty());
    ASSERT_FALSE(white.empty());
    EXPECT_GT(white.y1, red.y1 + 8) << "the second line is drawn below the first";
    // The link's box (screen pixels from the bottom) holds the red pixels drawn.
    const auto links = text.LinkRects();
    ASSERT_EQ(links.size(), 1u);
    const Rect box = links[0].rect;
    EXPECT_GE(red.x0, box.xMin() - 1) << red.x0 << " " << box.xMin();
    EXPECT_LE(red.x1, box.xMax() + 1) << red.x1 << " " << box.xMax();
    EXPECT_GE(red.y0, kHeight - box.yMax() - 1);
    EXPECT_LE(red.y1, kHeight - box.yMin() + 1);
    EXPECT_LE(std::abs(red.x0 - box.xMin()), 3.0f) << "the box starts where the glyphs do";
    EXPECT_LE(std::abs(red.x1 - box.xMax()), 3.0f);
    EXPECT_EQ(text.FindIntersectingLink({(red.x0 + red.x1) / 2.0f, kHeight - (red.y0 + red.y1) / 2.0f}), 0);

    // A canvas scaled to twice the pixels draws the font twice as large, same lines.
    const int smallHeight = red.y1 - red.y0;
    root->AddComponent<platform::ui::CanvasScaler>().SetReferenceResolution({kWidth / 2.0f, kHeight / 2.0f});
    text.GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition({15, 0});
    text.GetComponent<platform::ui::RectTransform>()->SetSizeDelta({50, 40});
    text.SetFontSize(8);
    ASSERT_EQ(text.Layout()->block.lines.size(), 2u);
    drawer.Draw();
    const Box bigRed = Find(canvas.ReadPixels(), Reddish);
    ASSERT_FALSE(bigRed.empty());
    EXPECT_LE(std::abs((bigRed.y1 - bigRed.y0) - smallHeight), 2) << "8 units at 2 pixels each are 16 pixels";
    const Rect scaled = text.LinkRects()[0].rect;
    EXPECT_LE(std::abs(bigRed.x0 - scaled.xMin()), 3.0f);
    EXPECT_LE(std::abs(bigRed.x1 - scaled.xMax()), 3.0f);
}

// As the engine's texts, a line taller than its rectangle overflows it
// (centred on it) instead of being cut; the canvas still clips.
TEST_F(TextDrawerTest, ALineTallerThanItsRectangleOverflowsIt) {
    ASSERT_FALSE(fonts.defaultFont().empty());
    AddText("Hg", Rect(0, 36, 160, 8), 30);  // rows 36..44 from the top
    drawer.Draw();
    const Box white = Find(canvas.ReadPixels(), Whitish);
    ASSERT_FALSE(white.empty());
    EXPECT_LT(white.y0, 30) << "the capital reaches above the rectangle";
    EXPECT_GT(white.y1, 48) << "the descender below it";
}

TEST_F(TextDrawerTest, PicturesAreCachedAndFreedOnceUnused) {
    ASSERT_FALSE(fonts.defaultFont().empty());
    auto& counter = AddText("a <color=red>b</color>", Rect(0, 0, 160, 80), 20);
    drawer.Draw();
    drawer.Draw();
    EXPECT_EQ(texts.cachedCount(), 2) << "one picture per run, made once";
    counter.SetText("c");
    drawer.Draw();
    EXPECT_EQ(texts.cachedCount(), 3);
    for (int frame = 0; frame < TextDrawer::kKeepFrames; ++frame) drawer.Draw();
    EXPECT_EQ(texts.cachedCount(), 1) << "only the text still shown is kept";
}

// A drawer kept between rare drawings lends its fonts only inside a scope;
// the metrics before the scope, here the fixture's drawer's, come back after.
TEST_F(TextDrawerTest, AScopedDrawerLendsItsFontsOnlyInsideItsScope) {
    ASSERT_FALSE(fonts.defaultFont().empty());
    const platform::ui::IFontMetrics* window = &platform::ui::TextLayout::fontMetrics();
    FontLibrary captureFonts(folder.path());
    TextDrawer capture(canvas.renderer(), captureFonts, TextDrawer::Measure::InScope);
    EXPECT_EQ(&platform::ui::TextLayout::fontMetrics(), window) << "made without a scope: nothing changes";
    {
        const TextDrawer::MeasuringScope measuring(capture);
        EXPECT_NE(&platform::ui::TextLayout::fontMetrics(), window);
        EXPECT_FLOAT_EQ(platform::ui::TextLayout::fontMetrics().MeasureWidth({}, "MMMM", 20),
                        TtfFontMetrics(captureFonts).MeasureWidth({}, "MMMM", 20));
        // It draws inside the scope as a drawer of its own does.
        AddText("MMM", Rect(0, 0, 160, 80), 20);
        drawer.SetTextDrawer(&capture);
        EXPECT_EQ(drawer.Draw().texts, 1);
        drawer.SetTextDrawer(&texts);
    }
    EXPECT_EQ(&platform::ui::TextLayout::fontMetrics(), window);
    {
        const TextDrawer::MeasuringScope again(capture);
        EXPECT_NE(&platform::ui::TextLayout::fontMetrics(), window) << "a scope lends them each time";
    }
    EXPECT_EQ(&platform::ui::TextLayout::fontMetrics(), window);
    EXPECT_EQ(capture.cachedCount(), 1) << "its pictures outlive the scope";
}

TEST_F(TextDrawerTest, FontsByMaterialNameAndWithoutAnyFontNothingIsDrawn) {
    EXPECT_EQ(FontLibrary::FontName("Fonts/Title"), "Title");
    EXPECT_EQ(FontLibrary::FontName("UI/Default"), "");
    EXPECT_EQ(FontLibrary::FontName("Fonts/"), "");
    ASSERT_FALSE(fonts.defaultFont().empty());
    // A font the content ships is taken by name; one it lacks, or a path, is the default.
    std::filesystem::copy_file(fonts.defaultFont(), folder.path() / "Title.ttf");
    EXPECT_NE(fonts.Get("Title", 12), nullptr);
    EXPECT_EQ(fonts.Get("Title", 12), fonts.Get("Title", 12));
    EXPECT_NE(fonts.Get("Title", 12), fonts.Get("", 12));
    EXPECT_EQ(fonts.Get("Missing", 12), fonts.Get("", 12));
    EXPECT_EQ(fonts.Get("../Title", 12), fonts.Get("", 12));

    FontLibrary none(folder.path(), std::filesystem::path());
    TextDrawer blind(canvas.renderer(), none);
    drawer.SetTextDrawer(&blind);
    AddText("hidden", Rect(0, 0, 160, 80), 20);
    EXPECT_EQ(drawer.Draw().texts, 0);
    EXPECT_TRUE(Find(canvas.ReadPixels(), Whitish).empty());
}

}  // namespace
