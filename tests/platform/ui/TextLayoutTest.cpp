// Labels laid out by font metrics: where links are hit (fixed-width stand-in,
// proportional metrics as a window would give, scaled canvases) and which
// size auto sizing picks.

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

#include <string_view>

using namespace platform::engine;
using namespace platform::ui;

namespace {

// 'i' is narrow, everything else as wide as the font size; lines 1.5 sizes.
class ProportionalMetrics final : public IFontMetrics {
public:
    float MeasureWidth(std::string_view text, int fontSize) const override {
        float width = 0;
        for (char c : text) width += (c == 'i' ? 0.25f : 1.0f) * static_cast<float>(fontSize);
        return width;
    }
    float LineHeight(int fontSize) const override { return 1.5f * static_cast<float>(fontSize); }
};

class TextLayoutTest : public test_support::HostFixture {
protected:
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
    ~TextLayoutTest() override { TextLayout::SetFontMetrics(nullptr); }

    SceneObject& canvas = SceneObject::Create("Canvas");
    RectTransform* layout = nullptr;
    Text* text = nullptr;
};

TEST_F(TextLayoutTest, LinkRectanglesFollowTheFontMetrics) {
    text->SetText("go <link=a>here</link> or <color=red><link=b>ii</link></color>");  // "go here or ii"
    struct Case {
        const char* name;
        const IFontMetrics* metrics;
        Rect first, second;
    };
    const ProportionalMetrics proportional;
    const Case cases[] = {
        {"fixed width: 10 a character", nullptr, {130, 100, 40, 40}, {210, 100, 20, 40}},
        {"proportional", &proportional, {160, 100, 80, 40}, {320, 100, 10, 40}},
    };
    for (const Case& c : cases) {
        TextLayout::SetFontMetrics(c.metrics);
        const auto rects = text->LinkRects();
        ASSERT_EQ(rects.size(), 2u) << c.name;
        EXPECT_EQ(rects[0], c.first) << c.name;
        EXPECT_EQ(rects[1], c.second) << c.name;
        EXPECT_EQ(text->FindIntersectingLink(c.first.center()), 0) << c.name;
        EXPECT_EQ(text->FindIntersectingLink(c.second.center()), 1) << c.name;
        EXPECT_EQ(text->FindIntersectingLink({c.first.xMin() - 0.5f, 110}), -1) << c.name;
        EXPECT_EQ(text->FindIntersectingLink({c.first.center().x, 141}), -1) << c.name << ": above the label";
    }
    // Scaled canvas: twice the pixels, links hit where they are drawn.
    TextLayout::SetFontMetrics(nullptr);
    canvas.AddComponent<CanvasScaler>().SetReferenceResolution({400, 300});
    EXPECT_EQ(text->LinkRects()[0], Rect(260, 200, 80, 80));
    EXPECT_EQ(text->FindIntersectingLink({300, 240}), 0);
    EXPECT_EQ(text->FindIntersectingLink({165, 240}), -1);
}

TEST_F(TextLayoutTest, FixedWidthCountsCharactersNotBytes) {
    const FixedWidthFontMetrics metrics;
    EXPECT_FLOAT_EQ(metrics.MeasureWidth("abc", 10), 15.0f);
    EXPECT_FLOAT_EQ(metrics.MeasureWidth("\xC3\xA9t\xC3\xA9", 10), 15.0f);  // two-byte letters
    EXPECT_FLOAT_EQ(metrics.MeasureWidth("x", -4), 0.0f);
}

TEST_F(TextLayoutTest, AutoSizingPicksTheLargestSizeThatFits) {
    struct Case {
        const char* name;
        const char* text;
        Vector2 size;
        int min, max, expected;
    };
    const Case cases[] = {
        {"width bound", "0123456789", {300, 100}, 10, 80, 60},       // 10 chars x 0.5 x 60 = 300
        {"height bound", "ab", {300, 40}, 10, 80, 40},
        {"markup not counted", "<b>0123456789</b>", {300, 100}, 10, 80, 60},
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
    EXPECT_EQ(text->LinkRects()[0].width, 300.0f);
    text->SetEnableAutoSizing(false);
    EXPECT_EQ(text->resolvedFontSize(), 20);
    EXPECT_EQ(text->LinkRects()[0].width, 100.0f);
}

}  // namespace
