// The two parts every clan list shares, through frames: the loading bar
// lowered by its height and hidden at construction, sliding in from there
// by its height in half a second with "0%", counting "{0}%" of the rows in
// whole numbers, sliding back and hiding; a slide in over a slide out that
// still runs finishes that one first. The layout rebuild places the rows
// and sizes the list at once, nested groups too, and leaves a missing or
// hidden rectangle alone.
#include "tests/ui/menu/clans/rows/ClanRowsFixture.h"
#include "ui/menu/clans/rows/ClanListLayout.h"
#include "ui/menu/clans/rows/LoadingBarSettings.h"

#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutRebuilder.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

// MakeBar hands out a bar still at its scene place, so a test calls Lower first. That records the
// hidden position in DefaultLocalPosition, and the tests expect the later slides and Rest to end
// relative to it. The fixture's Build must run before MakeBar, because the bar is parented to the
// fixture's list.
class ClanListPartsTest : public ClanRowsFixture {
protected:
    // A bar of 80 units high whose resting place in the scene is y = 40.
    ui::LoadingBarSettings MakeBar() {
        // The anchors share one point, so the size delta is the bar's real size and the slide
        // distance is 80 units. Lowering it from y = 40 gives 40 - 80 = -40, the position the
        // tests check. The x of 15 is there to show that sliding leaves the horizontal position
        // alone.
        SceneObject& bar = SceneObject::Create("Bar");
        bar.SetParent(list, false);
        auto& rect = bar.AddComponent<platform::ui::RectTransform>();
        rect.SetAnchorMin({0.5f, 0.0f});
        rect.SetAnchorMax({0.5f, 0.0f});
        rect.SetSizeDelta({600.0f, 80.0f});
        rect.SetAnchoredPosition({15.0f, 40.0f});
        SceneObject& percent = SceneObject::Create("Percent");
        percent.SetParent(&bar, false);
        percent.AddComponent<platform::ui::RectTransform>();
        ui::LoadingBarSettings settings;
        settings.Transform = &rect;
        settings.Percent = &percent.AddComponent<platform::ui::Text>();
        return settings;
    }
    static float Y(const ui::LoadingBarSettings& bar) { return bar.Transform.Get()->anchoredPosition().y; }
    static std::string Percent(const ui::LoadingBarSettings& bar) { return bar.Percent.Get()->text(); }
};

TEST_F(ClanListPartsTest, TheBarRestsBelowItsPlaceSlidesUpByItsHeightCountsAndSlidesBack) {
    Build();
    ui::LoadingBarSettings bar = MakeBar();
    ASSERT_TRUE(ui::LoadingBarSettings::IsLoadingBarSettingsValid(&bar));
    // Lower moves the bar down by its own height, hides it and keeps the lowered place as the
    // default, with x unchanged.
    bar.Lower();
    EXPECT_FLOAT_EQ(Y(bar), -40.0f);
    EXPECT_FALSE(bar.IsShowing());
    EXPECT_FLOAT_EQ(bar.DefaultLocalPosition.x, 15.0f);
    EXPECT_FLOAT_EQ(bar.DefaultLocalPosition.y, -40.0f);

    // A stale text is put in first, so that the "0%" below can only come from SlideIn resetting
    // it.
    bar.Percent.Get()->SetText("100%");
    bar.SlideIn();
    EXPECT_TRUE(bar.IsShowing());
    EXPECT_EQ(Percent(bar), "0%");
    // Halfway through the half second only a range is checked, which leaves the easing curve free
    // to change. The next step brings the total to 0.55 s, past the end, where the exact place
    // must be reached: -40 + 80 = 40.
    StepSeconds(0.25f);
    EXPECT_GT(Y(bar), -40.0f);
    EXPECT_LT(Y(bar), 40.0f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Y(bar), 40.0f);
    EXPECT_FLOAT_EQ(bar.Transform.Get()->anchoredPosition().x, 15.0f);

    // ShowPercent takes a zero-based row index and counts that row as done: (i + 1) * 100 / count,
    // cut to a whole number. Of three rows, index 1 gives 200 / 3 = 66, not 67, and the last index
    // gives exactly 100.
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        bar.ShowPercent(i, 3);
        shown.push_back(Percent(bar));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"33%", "66%", "100%"}));
    bar.ShowPercent(0, 1);
    EXPECT_EQ(Percent(bar), "100%");
    // Index 2 of 4 is the third row: 3 * 100 / 4 = 75.
    bar.ShowPercent(2, 4);
    EXPECT_EQ(Percent(bar), "75%");

    bar.SlideOut();
    StepSeconds(0.25f);
    EXPECT_TRUE(bar.IsShowing()) << "hidden only on arrival";
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Y(bar), -40.0f);
    EXPECT_FALSE(bar.IsShowing());
}

TEST_F(ClanListPartsTest, ASlideInOverARunningSlideOutFinishesItFirstAndRestPutsTheBarAway) {
    Build();
    ui::LoadingBarSettings bar = MakeBar();
    bar.Lower();
    bar.SlideIn();
    StepSeconds(0.6f);
    // The slide out gets only 0.1 s of its half second, so the bar is caught somewhere between 40
    // and -40 when the next slide in begins. Adding the height to that caught place would end
    // above 40; finishing the slide out first starts the new one from -40.
    bar.SlideOut();
    StepSeconds(0.1f);
    bar.SlideIn();
    EXPECT_TRUE(bar.IsShowing()) << "the slide out's end hid it, the slide in shows it again";
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Y(bar), 40.0f) << "one height above its resting place, not above where it was caught";
    // The extra second would expose a leftover end of the first slide out, which would hide the
    // bar again while it should be showing.
    StepSeconds(1.0f);
    EXPECT_TRUE(bar.IsShowing());

    // The bar is moved by hand to a place no slide ends at. Rest must return it to the stored -40
    // and hide it at once, without any frames being stepped.
    bar.Transform.Get()->SetAnchoredPosition({15.0f, 10.0f});
    bar.Rest();
    EXPECT_FALSE(bar.IsShowing());
    EXPECT_FLOAT_EQ(Y(bar), -40.0f);
}

TEST_F(ClanListPartsTest, ABarWithoutItsPartsDoesNothing) {
    Build();
    ui::LoadingBarSettings none;
    EXPECT_FALSE(ui::LoadingBarSettings::IsLoadingBarSettingsValid(&none));
    EXPECT_FALSE(ui::LoadingBarSettings::IsLoadingBarSettingsValid(nullptr));
    // With neither part set, each call has to return without touching a null reference, so callers
    // need not check the bar before using it.
    none.Lower();
    none.Rest();
    none.SlideIn();
    none.ShowPercent(0, 2);
    none.SlideOut();
    EXPECT_FALSE(none.IsShowing());
    // One missing part makes the whole bar invalid. The rectangle is still set here, yet Lower
    // must not move it, so y stays at 40.
    ui::LoadingBarSettings noText = MakeBar();
    noText.Percent = nullptr;
    EXPECT_FALSE(noText.IsValid());
    noText.Lower();
    EXPECT_FLOAT_EQ(Y(noText), 40.0f);
}

TEST_F(ClanListPartsTest, TheLayoutRebuildPlacesTheRowsAndSizesTheListAtOnce) {
    Build();
    auto* content = Content().GetComponent<platform::ui::RectTransform>();
    // One frame passes before the rows are spawned, and the pass counter is read only after the
    // spawns, so passes made up to then are not counted as the refresh's own.
    Step();
    for (int i = 0; i < 3; ++i) Spawn(ClanRowKind::PlayerCommon, i + 1);
    const std::uint64_t passes = platform::ui::LayoutRebuilder::PassCount();
    ui::ClanListLayout::RefreshLayout(content);
    EXPECT_GT(platform::ui::LayoutRebuilder::PassCount(), passes) << "the fitter rebuilds now, not at the frame's end";
    // Three rows of 130 with two gaps of 10 make 410.
    EXPECT_FLOAT_EQ(content->rect().height, 3 * 130.0f + 2 * 10.0f);
    std::vector<float> tops;
    for (int i = 0; i < Content().childCount(); ++i) {
        tops.push_back(Content().GetChild(i).GetComponent<platform::ui::RectTransform>()->anchoredPosition().y);
    }
    // These are the rows' centres, measured down from the list's top: the first at 130 / 2 = 65,
    // each next one 130 + 10 = 140 lower.
    EXPECT_EQ(tops, (std::vector<float>{-65.0f, -205.0f, -345.0f}));

    // A row's own group is laid out with the list.
    SceneObject& strip = SceneObject::Create("Strip");
    strip.SetParent(&Content(), false);
    strip.AddComponent<platform::ui::RectTransform>().SetSizeDelta({300.0f, 50.0f});
    // The list controls its children's heights, so the strip needs a preferred height; its size
    // delta alone would not keep it 50 high.
    strip.AddComponent<platform::ui::LayoutElement>().preferredHeight = 50.0f;
    auto& row = strip.AddComponent<platform::ui::HorizontalLayoutGroup>();
    row.SetChildControlWidth(false);
    row.SetChildForceExpandWidth(false);
    row.SetSpacing(20.0f);
    for (const char* name : {"A", "B"}) {
        SceneObject& cell = SceneObject::Create(name);
        cell.SetParent(&strip, false);
        cell.AddComponent<platform::ui::RectTransform>().SetSizeDelta({100.0f, 50.0f});
    }
    ui::ClanListLayout::RefreshLayout(content);
    // B's centre is A's width, the gap and half of B: 100 + 20 + 50 = 170. It is right only if the
    // strip's own group was laid out in the same call.
    EXPECT_FLOAT_EQ(strip.Find("B")->GetComponent<platform::ui::RectTransform>()->anchoredPosition().x, 170.0f);
    // The strip is a fourth child, so there is a third gap: 390 + 30 + 50 = 470.
    EXPECT_FLOAT_EQ(content->rect().height, 3 * 130.0f + 3 * 10.0f + 50.0f);
}

TEST_F(ClanListPartsTest, TheLayoutRebuildLeavesAMissingOrHiddenListAlone) {
    Build();
    ui::ClanListLayout::RefreshLayout(nullptr);
    auto* content = Content().GetComponent<platform::ui::RectTransform>();
    Spawn(ClanRowKind::TeamCommon);
    Content().SetActive(false);
    // The height is read after hiding, so the comparison shows only what the refresh does. The
    // unchanged pass count shows that it skipped the rebuild, not merely that a rebuild gave the
    // same height.
    const float before = content->rect().height;
    const std::uint64_t passes = platform::ui::LayoutRebuilder::PassCount();
    ui::ClanListLayout::RefreshLayout(content);
    EXPECT_EQ(platform::ui::LayoutRebuilder::PassCount(), passes);
    EXPECT_FLOAT_EQ(content->rect().height, before);
}

}  // namespace
}  // namespace ui_test
