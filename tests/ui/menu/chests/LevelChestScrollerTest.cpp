// The level chest scroller from its shipped templates through frames: the
// cards and spacers of the next ten level chests, a refused argument, a
// second show, the return to the pools, the gap layout's bands and the
// snaps to whole cards (within the strip's ends).
#include "platform/engine/host/Screen.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/ScrollRect.h"
#include "tests/ui/menu/chests/ChestWidgetsRig.h"
#include "ui/framework/canvases/ICanvas.h"
#include "ui/menu/chests/LevelChestScroller.h"
#include "ui/menu/chests/LevelChestSpace.h"
#include "ui/menu/chests/UILevelChest.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ui_test {
namespace {

using ScrollerDirection = ui::LevelChestScroller::EDirection;

// The size matches the screen size set by the fixture. The half width, 540, is the centre from
// which the expected gap and end-space widths are worked out.
struct ScrollerCanvas final : ui::ICanvas {
    platform::engine::Vector2 GetCanvasSize() const override { return {1080.0f, 1920.0f}; }
    platform::engine::Vector2 GetCanvasScale() const override { return {1.0f, 1.0f}; }
};

// The window the strip goes into.
class ScrollerHostWindow final : public ui::BaseWindow {};

// BuildScroller installs the scroller and its templates in the menu container, and Show puts the
// strip into a host window. After that the tests place the content or the spacers by hand and call
// GapLayout and Snap themselves, or let frames do it, so positions come out as exact numbers.
class LevelChestScrollerTest : public ChestWidgetsRig {
protected:
    // Set in the constructor, which runs before SetUp, so the host has its size before anything is
    // laid out.
    LevelChestScrollerTest() { host().SetScreenSize(1080, 1920); }
    void BuildScroller() {
        BuildChests({}, [](DiContainer& m) {
            m.Install<ui::LevelChestScrollerInstaller>(ui::LevelChestScrollerInstallerSettings{
                "ui/menu/LevelChestScroller", "ui/menu/LevelChestCard", "ui/menu/LevelChestSpace"});
        });
        scroller = &menu->Resolve<ui::LevelChestScroller>();
        hostWindow = &SceneObject::Create("Host").AddComponent<ScrollerHostWindow>();
    }
    void Show() {
        // Show takes its argument as std::any and casts it to this exact type, so the parameter
        // has to be wrapped as LevelChestScrollerParam itself.
        scroller->Show({std::any(ui::LevelChestScrollerParam{hostWindow, &canvas})});
        // The strip is moved by hand here: the scroll view stays out of it.
        scroller->gameObject().GetComponent<platform::ui::ScrollRect>()->SetEnabled(false);
    }
    SceneObject& Content() { return *scroller->gameObject().Find("Viewport/Content"); }
    float ContentX() { return Content().transform().position().x; }
    void MoveContent(float x) {
        auto position = Content().transform().position();
        position.x = x;
        Content().transform().SetPosition(position);
    }
    // A drag that leaves the strip at `x`, coming from `from`.
    void DragTo(float from, float x) {
        MoveContent(from);
        scroller->GapLayout();
        // Settles the first layout. Without it the scroller would still be dirty and would ignore
        // the second GapLayout of the same frame, so the move from `from` to `x` would give no
        // direction.
        scroller->Snap();
        MoveContent(x);
        scroller->GapLayout();
    }

    ScrollerCanvas canvas;
    ui::LevelChestScroller* scroller = nullptr;
    ui::BaseWindow* hostWindow = nullptr;
};

TEST_F(LevelChestScrollerTest, TenLevelsGiveTenCardsAndNineSpacersTheLowestLevelLeft) {
    BuildScroller();
    // An argument of the wrong type must be refused before the scroller takes cards from the pools
    // or changes its parent.
    EXPECT_THROW(scroller->Show({std::any(42)}), std::bad_any_cast);
    EXPECT_TRUE(scroller->Chests().empty()) << "refused before anything is laid out";
    Show();
    EXPECT_EQ(scroller->gameObject().parent(), &hostWindow->gameObject());
    ASSERT_EQ(scroller->Chests().size(), 10u);
    ASSERT_EQ(scroller->Spaces().size(), 9u);
    SceneObject& content = Content();
    EXPECT_EQ(content.GetChild(0).name(), "LeftSpace");
    int previous = 0;
    for (int i = 0; i < 10; ++i) {
        // Children alternate after LeftSpace: card i is at 1 + 2i and the spacer after it at 2 +
        // 2i. So card 0 is child 1, spacer 0 is child 2, spacer 8 is child 18 and card 9 is child
        // 19.
        auto* card = content.GetChild(1 + 2 * i).GetComponent<ui::UILevelChest>();
        ASSERT_NE(card, nullptr) << i;
        EXPECT_EQ(card, scroller->Chests()[static_cast<std::size_t>(i)]);
        // Starting from 0, this demands strictly rising levels, so a duplicate fails as well as a
        // wrong order.
        EXPECT_GT(card->Level, previous);
        previous = card->Level;
        // There is no spacer after the tenth card; without the guard the last round would read
        // past the nine spacers.
        if (i < 9) EXPECT_EQ(content.GetChild(2 + 2 * i).GetComponent<ui::LevelChestSpace>(), scroller->Spaces()[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(scroller->Chests().front()->Level, 5) << "the overridden level first";
    // Both end spaces come out at -100. The negative width is intended: it pulls the strip's ends
    // in past the edges of the content.
    EXPECT_FLOAT_EQ(content.Find("LeftSpace")->GetComponent<platform::ui::RectTransform>()->sizeDelta().x, 540.0f - 640.0f);
    EXPECT_FLOAT_EQ(content.Find("RightSpace")->GetComponent<platform::ui::RectTransform>()->sizeDelta().x, 1080.0f - 1180.0f);

    // A second show lays out afresh: still nine spacers.
    Show();
    EXPECT_EQ(scroller->Spaces().size(), 9u);
    auto& spaces = menu->Resolve<ui::LevelChestSpace::Pool>();
    // Nine and not eighteen active spacers show that the second show returned the first show's
    // spacers to the pool.
    EXPECT_EQ(spaces.NumActive(), 9);
    scroller->Hide();
    EXPECT_TRUE(scroller->Chests().empty());
    EXPECT_EQ(spaces.NumActive(), 0);
    EXPECT_EQ(menu->Resolve<ui::UILevelChest::Pool>().NumActive(), 0);
    EXPECT_NE(scroller->gameObject().parent(), &hostWindow->gameObject());
}

TEST_F(LevelChestScrollerTest, TheGapLayoutWidensTheGapByTheCentreAndClosesTheRest) {
    BuildScroller();
    Show();
    // Clears the dirty mark left by Show; otherwise the first GapLayout below would be skipped.
    scroller->Snap();  // the show's own layout
    struct Case {
        std::vector<float> xs;
        std::vector<float> widths;
    };
    // Centre 540: L 120, R 960, LE -100, RE 1180, S 220.
    const float left = (100.0f / 220.0f) * (840.0f + 220.0f - 100.0f);
    // The spacer at 500 is 380 past L, which gives 840 - 380 + (380 / 840) * 220, about 559.5.
    const float middle = 840.0f - 380.0f + (380.0f / 840.0f) * 220.0f;
    // In the first case the spacer at 0 is 100 past LE and gets about 436.4, and the one at 500
    // gets the rest of 840, about 403.6. In the second case the spacer at 1000 gets 180, its
    // distance to RE at 1180. Spacers outside these bands are closed to 0.
    for (const Case& c : {Case{{-200, 0, 500, 1000, 1300}, {0, left, 840.0f - left, 0, 0}},
                          Case{{-300, 500, 1000, 1500, 1600}, {0, middle, 180, 0, 0}}}) {
        for (std::size_t i = 0; i < scroller->Spaces().size(); ++i) {
            // Spacers without a listed position go to 2000, well right of RE, so they must close.
            const float x = i < c.xs.size() ? c.xs[i] : 2000.0f;
            auto position = scroller->Spaces()[i]->transform().position();
            position.x = x;
            scroller->Spaces()[i]->transform().SetPosition(position);
        }
        scroller->GapLayout();
        EXPECT_TRUE(scroller->IsDirty());
        for (std::size_t i = 0; i < c.widths.size(); ++i) EXPECT_NEAR(scroller->Spaces()[i]->Width(), c.widths[i], 1e-3) << i;
        for (std::size_t i = c.widths.size(); i < scroller->Spaces().size(); ++i) EXPECT_EQ(scroller->Spaces()[i]->Width(), 0.0f);
        // Once between two frames: a second change waits for the next frame.
        scroller->Spaces()[1]->SetWidth(7.0f);
        // The scroller is still dirty, so this call must leave the hand-set 7 alone.
        scroller->GapLayout();
        EXPECT_EQ(scroller->Spaces()[1]->Width(), 7.0f);
        // The frame clears the dirty mark, which the next case also needs for its own GapLayout to
        // take effect.
        Step(1);
        EXPECT_FALSE(scroller->IsDirty());
    }
}

TEST_F(LevelChestScrollerTest, TheStripSnapsToWholeCards) {
    BuildScroller();
    Show();
    Step(1);
    // The content moves right by 300, so the strip goes on to the next whole card in that
    // direction. Whole cards lie at multiples of 220, and from -300 that is -220.
    DragTo(-600.0f, -300.0f);
    EXPECT_EQ(scroller->Direction(), ScrollerDirection::Right);
    Step(1);
    EXPECT_FLOAT_EQ(ContentX(), -300.0f) << "the frame of the layout moves nothing";
    Step(1);
    EXPECT_FLOAT_EQ(ContentX(), -290.0f) << "10 units a frame";
    // Seven of these frames cover the 70 units left from -290 to -220, and by the eighth the
    // direction is back to None.
    Step(8);
    EXPECT_FLOAT_EQ(ContentX(), -220.0f);
    EXPECT_EQ(scroller->Direction(), ScrollerDirection::None);
    Step(5);
    EXPECT_FLOAT_EQ(ContentX(), -220.0f);

    DragTo(-200.0f, -435.0f);
    EXPECT_EQ(scroller->Direction(), ScrollerDirection::Left);
    // One frame for the layout and one for the move. The target is 5 units away, less than the
    // step of 10, so the strip must stop at -440 and not run on to -445.
    Step(2);
    EXPECT_FLOAT_EQ(ContentX(), -440.0f);
    EXPECT_EQ(scroller->Direction(), ScrollerDirection::None);

    // Past the strip's right end: the target is that end, reached at once.
    DragTo(-1900.0f, -2100.0f);
    // The end is -1980, nine steps of 220, where the tenth card stands. The strip covers the 120
    // units back in one frame instead of moving 10 at a time.
    Step(2);
    EXPECT_FLOAT_EQ(ContentX(), -1980.0f);
    EXPECT_EQ(scroller->Direction(), ScrollerDirection::None);
}

}  // namespace
}  // namespace ui_test
