// The scroll view through frames of the headless host: drags with the mouse
// and with a finger, clamping and the elastic ends, inertia, the normalised
// positions, value-changed, the wheel, and the viewport's clip of rows.

#include "platform/engine/host/Time.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "tests/platform/ui/ScrollListScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace platform::engine;
using namespace platform::ui;
using scroll_test::Pointer;
using scroll_test::ScrollList;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Ten rows of 100 in a view 300 high: the content may rise 700 units.
constexpr float kTravel = 700.0f;

// Gives each test a list of ten rows on a fresh host and a mouse to drag it with.
class ScrollRectTest : public test_support::HostFixture {
protected:
    ScrollRectTest() {
        host().SetScreenSize(800, 600);
        scroll_test::BuildEventSystem();
        // The buttons' callbacks hold pointers into the list's clicks vector. Moving the list here
        // keeps the vector's elements where they are; a copy would leave the callbacks counting in
        // the old one.
        list = scroll_test::BuildList(10);
    }
    // Keeps the order of RaycastAll, which the tests compare as well: what lies in front comes
    // first, such as a row before the list's background. It asks directly, without stepping a
    // frame.
    std::vector<std::string> HitsAt(Vector2 point) const {
        std::vector<std::string> names;
        for (const RaycastResult& hit : EventSystem::current()->RaycastAll(point)) names.push_back(hit.gameObject->name());
        return names;
    }
    // Tests compare the sum as well as single rows, so that a click landing on a wrong row shows
    // up.
    int TotalClicks() const {
        int total = 0;
        for (int c : list.clicks) total += c;
        return total;
    }

    ScrollList list;
    Pointer mouse{*this, false};
};

// Both pointers the input module knows: the mouse's left button and a finger
// (the desktop window turns its mouse into one).
class ScrollRectDragTest : public ScrollRectTest, public ::testing::WithParamInterface<bool> {
protected:
    // False drives the mouse and true the finger. This pointer is separate from the base's mouse,
    // and each remembers its own last position.
    Pointer pointer{*this, GetParam()};
};

// Inertia is off, so each expected position is simply the pointer's height minus 262, the height
// at which the drag began.
TEST_P(ScrollRectDragTest, TheContentFollowsThePointerFromWhereTheDragBegan) {
    list.scroll->SetInertia(false);
    pointer.Press({200, 250});  // on Row1
    pointer.MoveTo({200, 262});  // past the 10 pixel threshold: the drag begins here
    EXPECT_FLOAT_EQ(list.contentY(), 0.0f) << "the threshold's pixels do not jump the content";
    pointer.MoveTo({200, 312});
    EXPECT_FLOAT_EQ(list.contentY(), 50.0f);
    pointer.MoveTo({230, 412});  // sideways motion: the view scrolls up and down only
    EXPECT_FLOAT_EQ(list.contentY(), 150.0f);
    EXPECT_FLOAT_EQ(list.content->anchoredPosition().x, 0.0f);
    // Turning back is followed at once: 362 - 262 = 100.
    pointer.MoveTo({230, 362});
    EXPECT_FLOAT_EQ(list.contentY(), 100.0f);
    pointer.Release({230, 362});
    Step(5);
    EXPECT_FLOAT_EQ(list.contentY(), 100.0f) << "without inertia it stays where it was let go";
    // The position is 1 at the top and 0 at the bottom, so 100 of 700 units down reads about
    // 0.857.
    EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 1.0f - 100.0f / kTravel, 1e-5);
    EXPECT_EQ(TotalClicks(), 0) << "a drag that started on a row button does not press it";
}

// The move of 4 across and 7 up is about 8 pixels long, less than the 10 that start a drag, and it
// ends on the same row, so the press still counts as a click.
TEST_P(ScrollRectDragTest, AShortPressStillClicksTheRowAndMovesNothing) {
    pointer.Press({200, 250});
    pointer.MoveTo({204, 257});  // under the threshold
    pointer.Release({204, 257});
    EXPECT_EQ(list.clicks[1], 1);
    EXPECT_EQ(TotalClicks(), 1);
    EXPECT_FLOAT_EQ(list.contentY(), 0.0f);
}

TEST_P(ScrollRectDragTest, ClampedContentStopsAtBothEnds) {
    list.scroll->SetMovementType(MovementType::Clamped);
    list.scroll->SetInertia(false);
    // Four steps of 50 pull the content below its top position, which Clamped does not allow even
    // during the drag.
    pointer.Drag({200, 350}, {200, 150}, 4);  // down from the top: nothing above it
    EXPECT_FLOAT_EQ(list.contentY(), 0.0f);
    EXPECT_FLOAT_EQ(list.scroll->verticalNormalizedPosition(), 1.0f);

    pointer.Press({200, 110});
    // The first move, to 150, starts the drag. The last one is 960 above that, 260 more than the
    // content can travel, and well outside the screen.
    for (float y = 150; y <= 1110; y += 80) pointer.MoveTo({200, y});  // far past the bottom end
    EXPECT_FLOAT_EQ(list.contentY(), kTravel);
    EXPECT_FLOAT_EQ(list.scroll->verticalNormalizedPosition(), 0.0f);
    // Back: it follows again once the pointer is back where the end was met
    // (700 above where the drag began).
    pointer.MoveTo({200, 900});
    EXPECT_FLOAT_EQ(list.contentY(), kTravel);
    // The pointer is now 650 above the start of the drag, so the content is at 650. At 900 it was
    // still 750 above, beyond the end, and the content stayed put.
    pointer.MoveTo({200, 800});
    EXPECT_FLOAT_EQ(list.contentY(), kTravel - 50.0f);
    pointer.Release({200, 800});
}

// Runs every drag test once for each pointer and names the runs after it, so that a failure tells
// which input path broke.
INSTANTIATE_TEST_SUITE_P(MouseAndTouch, ScrollRectDragTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Touch" : "Mouse"; });

TEST_F(ScrollRectTest, ElasticEndsGiveWayLessThanThePullAndSpringBack) {
    ASSERT_EQ(list.scroll->movementType(), MovementType::Elastic) << "the default";
    mouse.Press({200, 300});
    mouse.MoveTo({200, 290});
    // The pointer ends at 90. Content that followed it fully from 290 would be at -200, which is
    // the bound the pull is compared with below.
    for (int i = 1; i <= 10; ++i) mouse.MoveTo({200, 290 - 20.0f * static_cast<float>(i)});  // 200 down past the top
    const float pulled = list.contentY();
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -200.0f) << "resistance past the end";
    // Reading does not clamp: content pulled below its top position has a negative y, which puts
    // the normalised position above 1.
    EXPECT_GT(list.scroll->verticalNormalizedPosition(), 1.0f);
    mouse.Release({200, 90});
    Step(60);
    EXPECT_NEAR(list.contentY(), 0.0f, 0.05f) << "sprung back in a second";
    // The velocity has to be exactly zero, not just small, so the spring comes to a real end
    // instead of creeping on.
    EXPECT_EQ(list.scroll->velocity(), Vector2{});
}

// Clamped keeps the elastic spring out of the numbers, so what moves the content after the release
// is inertia alone.
TEST_F(ScrollRectTest, InertiaCarriesOnAfterTheReleaseAndDecays) {
    list.scroll->SetMovementType(MovementType::Clamped);
    mouse.Press({200, 110});
    for (int i = 1; i <= 12; ++i) mouse.MoveTo({200, 110 + 10.0f * static_cast<float>(i)});  // 10 a frame
    const float atRelease = list.contentY();
    mouse.Release({200, 230});
    // Read after the release's own frame. The pointer's 10 units a frame make 600 a second at 60
    // frames, and smoothing keeps the view's velocity below that.
    const float speed = list.scroll->velocity().y;
    EXPECT_GT(speed, 300.0f) << "near 600 units a second, smoothed";
    EXPECT_LT(speed, 600.0f);

    // Entry 0 is the state right after the release, so the checks below start at 1 and compare
    // each frame with the one before.
    std::vector<float> speeds{speed};
    std::vector<float> places{list.contentY()};
    for (int i = 0; i < 30; ++i) {
        Step();
        speeds.push_back(list.scroll->velocity().y);
        places.push_back(list.contentY());
    }
    EXPECT_GT(places.back(), atRelease + 20.0f) << "it went on after the release";
    for (std::size_t i = 1; i < speeds.size(); ++i) {
        // Each frame keeps decelerationRate to the power of the frame's seconds.
        EXPECT_NEAR(speeds[i], speeds[i - 1] * std::pow(0.135f, 1.0f / 60.0f), 1e-3f) << "frame " << i;
        // The speed decays first and the reduced speed then moves the content: from 500 a second,
        // a frame leaves about 483.6 and moves the content about 8.06 units. Swapping the two
        // steps would break this check.
        EXPECT_NEAR(places[i] - places[i - 1], speeds[i] / 60.0f, 1e-3f) << "frame " << i;
    }
    // A speed of 600 decays to 1 in about 3.2 seconds, so ten seconds are ample. It coasts at most
    // about 300 units in that time, so the decay stops the content and not the end of the list.
    Step(600);
    EXPECT_EQ(list.scroll->velocity(), Vector2{}) << "stops below a unit a second";
    const float rest = list.contentY();
    Step(10);
    EXPECT_FLOAT_EQ(list.contentY(), rest);
}

TEST_F(ScrollRectTest, InertiaRunsOnUnscaledTimeStopsAtAClampedEndAndUnderAPress) {
    list.scroll->SetMovementType(MovementType::Clamped);
    Time::SetTimeScale(0.0f);  // a paused game's menu still scrolls
    Step();
    // Set directly, without a drag, so the first frame's motion can be worked out exactly: 3000 x
    // 0.967 / 60 is about 48.4 units.
    list.scroll->SetVelocity({0, 3000});
    Step();
    EXPECT_NEAR(list.contentY(), 3000.0f * std::pow(0.135f, 1.0f / 60.0f) / 60.0f, 1e-3f);
    // Unhindered, a second at this speed would carry the content about 1300 units, far more than
    // the 700 it has.
    Step(60);
    EXPECT_FLOAT_EQ(list.contentY(), kTravel);
    EXPECT_EQ(list.scroll->velocity(), Vector2{}) << "nothing left to coast at the end";

    // Back to the top, so that the next motion has room and does not end at the bottom edge.
    list.scroll->SetVerticalNormalizedPosition(1.0f);
    list.scroll->SetVelocity({0, 500});
    Step();
    const float before = list.contentY();
    EXPECT_GT(before, 0.0f);
    // The press's own frame must not move the content either, so the press has to take effect
    // before inertia does in that frame. Let go on the same spot, it still clicks the row under
    // it.
    mouse.Press({200, 300});  // a finger on a moving list stops it
    Step(3);
    EXPECT_FLOAT_EQ(list.contentY(), before);
    mouse.Release({200, 300});
    EXPECT_EQ(TotalClicks(), 1);

    // StopMovement has to drop a velocity before any frame has used it.
    list.scroll->SetVelocity({0, 500});
    list.scroll->StopMovement();
    Step();
    EXPECT_FLOAT_EQ(list.contentY(), before);
}

TEST_F(ScrollRectTest, NormalizedPositionsPlaceTheContentAndReadBack) {
    struct Case {
        float set, read, contentY;
    };
    // The content's height is (1 - set) x 700, so 0.25 gives 525. Values outside 0 to 1 are
    // clamped when set, and read back as the nearer end.
    const Case cases[] = {{1.0f, 1.0f, 0.0f},     {0.0f, 0.0f, kTravel}, {0.25f, 0.25f, 525.0f},
                          {0.5f, 0.5f, 350.0f},   {-0.5f, 0.0f, kTravel}, {1.5f, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        list.scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_FLOAT_EQ(list.scroll->verticalNormalizedPosition(), c.read) << c.set;
        EXPECT_NEAR(list.contentY(), c.contentY, 1e-3f) << c.set;
        // A frame of the view's own update must leave the placed content alone; a position past an
        // end would start to spring back here.
        Step();
        EXPECT_NEAR(list.contentY(), c.contentY, 1e-3f) << "stays after a frame: " << c.set;
    }

    // Across: a content 300 wider than the view, left end in view at 0.
    ScrollList wide = scroll_test::BuildList(2, 300.0f);
    // Moves the second list beside the first, which BuildList puts at the same place.
    wide.view->GetComponent<RectTransform>()->SetAnchoredPosition({400, 100});
    wide.scroll->SetHorizontal(true);
    wide.scroll->SetHorizontalNormalizedPosition(1.0f);
    // Sideways the sign turns round: showing the right end means moving the content left, from 0
    // to -300.
    EXPECT_FLOAT_EQ(wide.content->anchoredPosition().x, -300.0f);
    wide.scroll->SetNormalizedPosition({0.5f, 0.5f});
    EXPECT_FLOAT_EQ(wide.content->anchoredPosition().x, -150.0f);
    EXPECT_EQ(wide.scroll->normalizedPosition(), Vector2(0.5f, 0.5f))
        << "two rows fit the view up and down: that axis reads back what was set";
    EXPECT_FLOAT_EQ(wide.contentY(), 0.0f);
}

// The callback gets one float, so these checks cover both when it is called and which axis it
// reports.
TEST_F(ScrollRectTest, ValueChangedFollowsEveryMoveOfTheContent) {
    std::vector<float> values;
    CallbackToken token = list.scroll->onValueChanged().Add([&](float value) { values.push_back(value); });
    list.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_THAT(values, ElementsAre(0.5f)) << "a vertical view reports its vertical position";
    Step(3);
    EXPECT_EQ(values.size(), 1u) << "nothing moved";

    values.clear();
    list.scroll->SetInertia(false);
    // The content starts at 350. The moves to 285 and 355 are 70 and 140 above the drag's start at
    // 215 and give 0.4 and 0.3. The frames of the press, the drag's start and the release move
    // nothing and so report nothing.
    mouse.Press({200, 200});
    mouse.MoveTo({200, 215});  // the drag begins; no motion yet
    mouse.MoveTo({200, 285});
    mouse.MoveTo({200, 355});
    mouse.Release({200, 355});
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[0], 0.5f - 70.0f / kTravel, 1e-5f);
    EXPECT_NEAR(values[1], 0.5f - 140.0f / kTravel, 1e-5f);

    values.clear();
    list.scroll->SetInertia(true);
    // A negative speed lowers the content towards its top position, so the normalised values rise
    // from frame to frame.
    list.scroll->SetVelocity({0, -120});
    Step(4);
    EXPECT_EQ(values.size(), 4u) << "each frame of inertia";
    EXPECT_LT(values[0], values[1]);
}

TEST_F(ScrollRectTest, TheWheelScrollsTheListUnderTheMouse) {
    // The content moves by the wheel's delta times this, with the sign turned: -2 raises it by 80,
    // and +1 then lowers it by 40.
    list.scroll->SetScrollSensitivity(40.0f);
    host().Input().QueueMousePosition({200, 200});
    host().Input().QueueMouseScroll({0, -2});  // towards the player: further down the list
    Step();
    EXPECT_FLOAT_EQ(list.contentY(), 80.0f);
    // No position is queued here: the mouse stays over the list from the frame before.
    host().Input().QueueMouseScroll({0, 1});
    Step();
    EXPECT_FLOAT_EQ(list.contentY(), 40.0f);
    host().Input().QueueMousePosition({600, 200});  // not over the list
    host().Input().QueueMouseScroll({0, -5});
    Step();
    EXPECT_FLOAT_EQ(list.contentY(), 40.0f);
}

TEST_F(ScrollRectTest, RowsClippedByTheViewportTakeNoPointer) {
    // Row3 lies at pixels y 0..100, below the viewport (100..400).
    EXPECT_THAT(HitsAt({200, 50}), IsEmpty());
    // Row2 covers 100 to 200. The viewport and the content lie there too but have no image, so
    // they are not among the hits.
    EXPECT_THAT(HitsAt({200, 150}), ElementsAre("Row2", "List"));
    mouse.Press({200, 50});
    mouse.Release({200, 50});
    EXPECT_EQ(TotalClicks(), 0);

    // Scrolled into view, the same row takes the click.
    list.scroll->SetVerticalNormalizedPosition(1.0f - 100.0f / kTravel);  // Row3 at 100..200
    mouse.Press({200, 150});
    mouse.Release({200, 150});
    EXPECT_EQ(list.clicks[3], 1);

    // Masks nest: one on a part of the row reaching past the viewport's left
    // edge (pixels 0..200 across) keeps its image to 100..200.
    SceneObject& part = SceneObject::Create("Part");
    // The row starts at pixel 100, so an offset of -100 puts the part's left edge at 0. Anchors
    // from 0 to 1 with no extra height make it as high as the row.
    scroll_test::Place(part, *list.rows[3], {0, 0}, {0, 1}, {0, 0.5f}, {-100, 0}, {200, 0});
    part.AddComponent<RectMask2D>();
    SceneObject& inner = SceneObject::Create("Inner");
    scroll_test::Place(inner, part, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {300, 0});  // pixels 0..300
    inner.AddComponent<Image>();
    EXPECT_THAT(HitsAt({150, 150}), ElementsAre("Inner", "Row3", "List"));
    EXPECT_THAT(HitsAt({50, 150}), IsEmpty()) << "inside the part's mask, outside the viewport's";
    EXPECT_THAT(HitsAt({250, 150}), ElementsAre("Row3", "List")) << "inside the viewport's, outside the part's";
    // With this mask off, the content also takes hits outside the list's own rectangle. The
    // background is missing from the next two results because it starts at 100 on both axes.
    list.viewport->GetComponent<RectMask2D>()->SetEnabled(false);
    EXPECT_THAT(HitsAt({200, 50}), ElementsAre("Row4")) << "a disabled mask clips nothing";
    EXPECT_THAT(HitsAt({50, 150}), ElementsAre("Inner"));
    EXPECT_THAT(HitsAt({250, 150}), ElementsAre("Row3", "List")) << "the part's mask still holds";
}

TEST_F(ScrollRectTest, ComesFromDocuments) {
    // Has to come before the documents are instantiated, since they name their components by these
    // registered types.
    RegisterComponents(host().Components());
    Template document = Template::Parse(R"({"objects": [
        {"name": "Menu", "components": [{"type": "Canvas"}, {"type": "EventSystem", "pixelDragThreshold": 25}],
         "children": [
        {"name": "Board", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
             "anchoredPosition": [0, 0], "sizeDelta": [200, 300]},
            {"type": "ScrollRect", "content": "Menu/Board/Viewport/Content", "viewport": "Menu/Board/Viewport",
             "horizontal": false, "vertical": true, "movementType": "Clamped", "elasticity": 0.2,
             "inertia": false, "decelerationRate": 0.5, "scrollSensitivity": 30}],
         "children": [{"name": "Viewport", "components": [
             {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, -100]},
             {"type": "RectMask2D"}],
           "children": [{"name": "Content", "components": [
             {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
              "sizeDelta": [0, 1000]}]}]}]}]}]})",
                                        "board");
    Object::Instantiate(document);
    ScrollRect* scroll = nullptr;
    // The fixture's list has a ScrollRect as well. The loop keeps the last one found, so the test
    // relies on the document's coming after it.
    for (ScrollRect* each : Object::FindObjectsOfType<ScrollRect>()) scroll = each;
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(scroll->content(), nullptr);
    ASSERT_NE(scroll->viewport(), nullptr);
    EXPECT_EQ(scroll->content()->gameObject().name(), "Content");
    EXPECT_EQ(scroll->viewport()->gameObject().name(), "Viewport");
    EXPECT_NE(scroll->viewport()->GetComponent<RectMask2D>(), nullptr);
    EXPECT_EQ(scroll->movementType(), MovementType::Clamped);
    EXPECT_FLOAT_EQ(scroll->elasticity(), 0.2f);
    EXPECT_FALSE(scroll->inertia());
    EXPECT_FLOAT_EQ(scroll->decelerationRate(), 0.5f);
    EXPECT_FLOAT_EQ(scroll->scrollSensitivity(), 30.0f);
    // The fixture's event system is found too, so the test counts those with the document's
    // threshold instead of taking the first.
    int thresholds = 0;
    for (EventSystem* system : Object::FindObjectsOfType<EventSystem>()) {
        if (system->pixelDragThreshold() == 25) ++thresholds;
    }
    EXPECT_EQ(thresholds, 1);
    // The viewport (200 high) is the view, not the board (300): 800 to travel.
    scroll->SetVerticalNormalizedPosition(0.0f);
    // The viewport fills the board's 300 less 100, which leaves 200, and the content is 1000 high.
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().y, 800.0f);

    // An unknown movement type, a deceleration rate out of range and a property the mask does not
    // have. Each must raise an error rather than fall back to a default.
    const char* bad[] = {
        R"({"objects": [{"name": "S", "components": [{"type": "ScrollRect", "movementType": "Bouncy"}]}]})",
        R"({"objects": [{"name": "S", "components": [{"type": "ScrollRect", "decelerationRate": 2}]}]})",
        R"({"objects": [{"name": "S", "components": [{"type": "RectMask2D", "padding": 3}]}]})",
    };
    for (const char* text : bad) {
        // Parsing and instantiating are both inside the check, so it does not matter which of them
        // rejects the document.
        EXPECT_THROW(Object::Instantiate(Template::Parse(text, "bad")), std::exception) << text;
    }
}

}  // namespace
