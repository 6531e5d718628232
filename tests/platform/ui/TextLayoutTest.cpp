// Labels laid out by font metrics as a window draws them (lines broken to
// the width, centred): where links are hit (fixed-width stand-in,
// proportional metrics as a window would give, several lines, scaled
// canvases), where lines break and which size auto sizing picks.

#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/graphics/FixedWidthFontMetrics.h"
#include "platform/ui/graphics/IFontMetrics.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/graphics/TextLayout.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using namespace platform::engine;
using namespace platform::ui;

namespace {

// 'i' is narrow, everything else as wide as the font size; lines 1.5 sizes.
class ProportionalMetrics final : public IFontMetrics {
public:
    // At size 20 "here" is 80 wide but "ii" just 10, so a layout that assumed equal characters
    // would put the second link in the wrong place.
    float MeasureWidth(std::string_view, std::string_view text, int fontSize) const override {
        float width = 0;
        for (char c : text) width += (c == 'i' ? 0.25f : 1.0f) * static_cast<float>(fontSize);
        return width;
    }
    float LineHeight(std::string_view, int fontSize) const override { return 1.5f * static_cast<float>(fontSize); }
};

class TextLayoutTest : public test_support::HostFixture {
protected:
    // The canvas has no scaler at first, so one unit is one pixel and the expected rectangles can
    // be read as pixels.
    TextLayoutTest() {
        host().SetScreenSize(800, 600);
        canvas.AddComponent<Canvas>();
        SceneObject& label = SceneObject::Create("Label");
        label.SetParent(&canvas);
        layout = &label.AddComponent<RectTransform>();
        layout->SetAnchorMin({0, 0});
        layout->SetAnchorMax({0, 0});
        layout->SetPivot({0, 0});
        layout->SetAnchoredPosition({100, 100});
        layout->SetSizeDelta({300, 40});
        text = &label.AddComponent<Text>();
        text->SetFontSize(20);
    }
    // The metrics are shared by all layouts, and some tests point them at a local object that is
    // gone by now. Null brings back the fixed-width measure for the next test.
    ~TextLayoutTest() override { TextLayout::SetFontMetrics(nullptr); }

    // Created before the constructor's body runs and after the host in the base class, which it
    // needs.
    SceneObject& canvas = SceneObject::Create("Canvas");
    RectTransform* layout = nullptr;
    Text* text = nullptr;
};

// With fixed width the 13 characters take 130 of 300, so the line starts at 100 + 85 = 185 and
// "here", three characters on, at 215. With the proportional metrics the line is 230 wide and
// starts at 135, which puts "here" at 195.
TEST_F(TextLayoutTest, LinkRectanglesFollowTheFontMetrics) {
    text->SetText("go <link=a>here</link> or <color=red><link=b>ii</link></color>");  // "go here or ii"
    struct Case {
        const char* name;
        const IFontMetrics* metrics;
        Rect first, second;
    };
    const ProportionalMetrics proportional;
    // "go here or ii" centred in 300 x 40 at (100, 100).
    const Case cases[] = {
        {"fixed width: 10 a character, lines 20 high", nullptr, {215, 110, 40, 20}, {295, 110, 20, 20}},
        {"proportional, lines 30 high", &proportional, {195, 105, 80, 30}, {355, 105, 10, 30}},
    };
    for (const Case& c : cases) {
        TextLayout::SetFontMetrics(c.metrics);
        const auto rects = text->LinkRects();
        ASSERT_EQ(rects.size(), 2u) << c.name;
        EXPECT_EQ(rects[0].link, 0) << c.name;
        EXPECT_EQ(rects[0].rect, c.first) << c.name;
        EXPECT_EQ(rects[1].link, 1) << c.name;
        EXPECT_EQ(rects[1].rect, c.second) << c.name;
        EXPECT_EQ(text->FindIntersectingLink(c.first.center()), 0) << c.name;
        EXPECT_EQ(text->FindIntersectingLink(c.second.center()), 1) << c.name;
        // Half a pixel left of the link is already outside, though still on the line of text.
        EXPECT_EQ(text->FindIntersectingLink({c.first.xMin() - 0.5f, 112}), -1) << c.name;
        // The higher of the two lines ends at 135, so 136 is above both and still inside the
        // label's rectangle.
        EXPECT_EQ(text->FindIntersectingLink({c.first.center().x, 136}), -1) << c.name << ": above the line";
    }
    // Scaled canvas: twice the pixels, links hit where they are drawn.
    TextLayout::SetFontMetrics(nullptr);
    // A 400 x 300 reference on an 800 x 600 screen doubles everything. The label starts at 200 and
    // is 600 wide, the text is 260 wide, and "here" begins at 200 + 170 + 60 = 430.
    canvas.AddComponent<CanvasScaler>().SetReferenceResolution({400, 300});
    EXPECT_EQ(text->LinkRects()[0].rect, Rect(430, 220, 80, 40));
    EXPECT_EQ(text->FindIntersectingLink({470, 240}), 0);
    EXPECT_EQ(text->FindIntersectingLink({165, 240}), -1);
}

// Both boxes carry index 0, since it is one link. Each line is centred on its own: "one two" is 70
// wide and starts at 215, which puts "two" at 255, while "three four" is 100 wide and starts at
// 200.
TEST_F(TextLayoutTest, ALinkOverTwoLinesHasABoxOnEach) {
    text->SetText("one <link=a>two\nthree</link> four");  // "one two" over "three four"
    const auto rects = text->LinkRects();
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].link, 0);
    EXPECT_EQ(rects[0].rect, Rect(255, 120, 30, 20));
    EXPECT_EQ(rects[1].link, 0);
    EXPECT_EQ(rects[1].rect, Rect(200, 100, 50, 20));
    EXPECT_EQ(text->FindIntersectingLink({210, 110}), 0);
    EXPECT_EQ(text->FindIntersectingLink({225, 130}), -1) << "\"one\" is no link";
}

// The metrics hear the font the text names.
class NamedFontMetrics final : public IFontMetrics {
public:
    // One name doubles the width, so a link's box tells which font name reached the metrics.
    float MeasureWidth(std::string_view font, std::string_view text, int fontSize) const override {
        return (font == "Fonts/Wide" ? 1.0f : 0.5f) * static_cast<float>(text.size() * fontSize);
    }
    float LineHeight(std::string_view, int fontSize) const override { return static_cast<float>(fontSize); }
};

TEST_F(TextLayoutTest, LinesBreakAtSpacesToFitTheWidth) {
    // Fixed width at size 20: 10 a character; the rectangle is 300 x 40 at (100, 100).
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> lines;
    };
    // A line holds 30 characters. In the second case two words take 21 and the third would make
    // 32, so it moves down. In the last case 20 and 10 with the space make 31, one too many.
    const Case cases[] = {
        {"fits on one line", "short words", {"short words"}},
        {"broken at the last space that fits", "aaaaaaaaaa bbbbbbbbbb cccccccccc", {"aaaaaaaaaa bbbbbbbbbb", "cccccccccc"}},
        {"a line exactly the width", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa b", {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "b"}},
        {"spaces at a break belong to no line", "aaaaaaaaaaaaaaaaaaaaaaaaaaaa   bb",
         {"aaaaaaaaaaaaaaaaaaaaaaaaaaaa", "bb"}},
        {"a word wider than the line stands alone", "a wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww b",
         {"a", "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww", "b"}},
        {"paragraphs break on their own", "one\ntwo three", {"one", "two three"}},
        {"an empty paragraph is a line", "a\n\nb", {"a", "", "b"}},
        {"markup is not measured", "<color=red>aaaaaaaaaaaaaaaaaaaa</color> bbbbbbbbbb", {"aaaaaaaaaaaaaaaaaaaa", "bbbbbbbbbb"}},
    };
    for (const Case& c : cases) {
        const TextLayout::Block block = TextLayout::Layout(c.text, {100, 100, 300, 40}, 20);
        std::vector<std::string> lines;
        // A line stores offsets into the visible text, with last exclusive, so an empty paragraph
        // gives an empty string.
        for (const TextLayout::Line& line : block.lines)
            lines.push_back(block.parsed.visible.substr(line.first, line.last - line.first));
        EXPECT_EQ(lines, c.lines) << c.name;
    }
    // Two lines of 20 centred up and down and each across.
    const TextLayout::Block block = TextLayout::Layout("aaaaaaaaaa bbbbbbbbbb cccccccccc", {100, 100, 300, 40}, 20);
    ASSERT_EQ(block.lines.size(), 2u);
    // Lines run from the top down while y grows upwards, so the first has the larger y. Its 21
    // characters take 210, which leaves 45 on each side.
    EXPECT_EQ(block.lines[0].rect, Rect(145, 120, 210, 20));
    EXPECT_EQ(block.lines[1].rect, Rect(200, 100, 100, 20));
    // The second argument counts characters of the visible text: 145 + 11 x 10 = 255, where the
    // second word starts.
    EXPECT_FLOAT_EQ(block.XAt(block.lines[0], 11), 255.0f);

    // A link on the second line is hit there; auto sizing counts the broken lines.
    text->SetText("see the <link=a>long</link> way round");  // 22 characters: 220 wide at 20
    layout->SetSizeDelta({150, 40});                          // "see the long" over "way round"
    // The first line, "see the long", is 120 wide in 150, so it starts 15 in, and "see the " takes
    // another 80.
    const auto rects = text->LinkRects();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].rect, Rect(100 + 15 + 80, 120, 40, 20));
    text->SetEnableAutoSizing(true);
    text->SetFontSizeMin(4);
    text->SetFontSizeMax(40);
    EXPECT_EQ(text->resolvedFontSize(), 20) << "two lines of 20 fill the height";
    // The height now has room for two lines of up to 30, so the width sets the limit.
    layout->SetSizeDelta({150, 60});
    EXPECT_EQ(text->resolvedFontSize(), 25) << "\"see the long\" fills the width at 25; at 26 it takes three lines";

    // The font the text's material names reaches the metrics.
    const NamedFontMetrics named;
    TextLayout::SetFontMetrics(&named);
    text->SetEnableAutoSizing(false);
    text->SetText("<link=a>ab</link>");
    EXPECT_EQ(text->LinkRects()[0].rect.width, 20.0f);
    // Neither the text nor the size is set again: the next query has to pick up the new name by
    // itself.
    text->material().SetName("Fonts/Wide");
    EXPECT_EQ(text->fontName(), "Fonts/Wide");
    EXPECT_EQ(text->LinkRects()[0].rect.width, 40.0f);
}

TEST_F(TextLayoutTest, FixedWidthCountsCharactersNotBytes) {
    const FixedWidthFontMetrics metrics;
    EXPECT_FLOAT_EQ(metrics.MeasureWidth({}, "abc", 10), 15.0f);
    // Five bytes but three characters; counting bytes would give 25.
    EXPECT_FLOAT_EQ(metrics.MeasureWidth({}, "\xC3\xA9t\xC3\xA9", 10), 15.0f);  // two-byte letters
    // A negative size measures as zero, not as a negative width.
    EXPECT_FLOAT_EQ(metrics.MeasureWidth({}, "x", -4), 0.0f);
}

TEST_F(TextLayoutTest, AutoSizingPicksTheLargestSizeThatFits) {
    struct Case {
        const char* name;
        const char* text;
        Vector2 size;
        int min, max, expected;
    };
    // A fixed-width character is half the font size wide and a line as high as the size. Two lines
    // in 40 therefore allow 20. Ten characters in a width of 10 would need size 2, so the minimum
    // is used although the text overflows.
    const Case cases[] = {
        {"width bound", "0123456789", {300, 100}, 10, 80, 60},       // 10 chars x 0.5 x 60 = 300
        {"height bound", "ab", {300, 40}, 10, 80, 40},
        {"markup not counted", "<b>0123456789</b>", {300, 100}, 10, 80, 60},
        {"two lines share the height", "ab\ncd", {300, 40}, 10, 80, 20},
        {"the widest line bounds", "ab\n0123456789", {300, 400}, 10, 80, 60},
        {"nothing fits: the minimum", "0123456789", {10, 100}, 18, 72, 18},
        {"min above max: min", "x", {300, 100}, 30, 20, 30},
    };
    text->SetEnableAutoSizing(true);
    for (const Case& c : cases) {
        text->SetText(c.text);
        layout->SetSizeDelta(c.size);
        text->SetFontSizeMin(c.min);
        text->SetFontSizeMax(c.max);
        EXPECT_EQ(text->resolvedFontSize(), c.expected) << c.name;
    }
    // Links are measured at the fitted size.
    text->SetText("<link=x>0123456789</link>");
    layout->SetSizeDelta({300, 100});
    text->SetFontSizeMin(10);
    text->SetFontSizeMax(80);
    // Ten characters at the fitted size of 60 fill the width.
    EXPECT_EQ(text->LinkRects()[0].rect.width, 300.0f);
    text->SetEnableAutoSizing(false);
    // Auto sizing left the size set in the fixture untouched, so turning it off brings 20 back and
    // the link shrinks to 10 x 10.
    EXPECT_EQ(text->resolvedFontSize(), 20);
    EXPECT_EQ(text->LinkRects()[0].rect.width, 100.0f);
}

}  // namespace
