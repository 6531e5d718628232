// Interface rectangles: anchors, pivot, size delta and anchored position
// placed in the parent's rectangle, down from the canvas.

#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

using namespace platform::engine;
using namespace platform::ui;

namespace {

class RectTransformTest : public test_support::HostFixture {
protected:
    RectTransformTest() {
        host().SetScreenSize(800, 600);
        canvas.AddComponent<Canvas>();
    }
    SceneObject& canvas = SceneObject::Create("Canvas");
};

struct PlacementCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;
};

TEST_F(RectTransformTest, PlacesInParentRectangle) {
    const PlacementCase cases[] = {
        {"centred box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {350, 275, 100, 50}},
        {"moved box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}, {360, 255, 100, 50}},
        {"bottom-left pivot", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {40, 30}, {5, 5, 40, 30}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {40, 30}, {760, 570, 40, 30}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 800, 600}},
        {"stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 780, 560}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 100}, {0, 0, 800, 100}},
    };
    for (const PlacementCase& c : cases) {
        SceneObject& child = SceneObject::Create(c.name);
        child.SetParent(&canvas);
        RectTransform& layout = child.AddComponent<RectTransform>();
        layout.SetAnchorMin(c.anchorMin);
        layout.SetAnchorMax(c.anchorMax);
        layout.SetPivot(c.pivot);
        layout.SetAnchoredPosition(c.anchoredPosition);
        layout.SetSizeDelta(c.sizeDelta);
        EXPECT_EQ(layout.screenRect(), c.expected) << c.name;
    }
}

TEST_F(RectTransformTest, NestsAndPassesThroughObjectsWithoutLayout) {
    SceneObject& panel = SceneObject::Create("Panel");
    panel.SetParent(&canvas);
    RectTransform& panelLayout = panel.AddComponent<RectTransform>();
    panelLayout.SetAnchorMin({0, 0});
    panelLayout.SetAnchorMax({0, 0});
    panelLayout.SetPivot({0, 0});
    panelLayout.SetAnchoredPosition({100, 100});
    panelLayout.SetSizeDelta({200, 200});
    SceneObject& group = SceneObject::Create("Group");  // no RectTransform: the panel's rectangle
    group.SetParent(&panel);
    SceneObject& icon = SceneObject::Create("Icon");
    icon.SetParent(&group);
    RectTransform& iconLayout = icon.AddComponent<RectTransform>();
    iconLayout.SetSizeDelta({20, 10});

    EXPECT_EQ(RectTransform::ScreenRectOf(group), Rect(100, 100, 200, 200));
    EXPECT_EQ(iconLayout.screenRect(), Rect(190, 195, 20, 10));
    EXPECT_EQ(RectTransform::ScreenRectOf(canvas), Rect(0, 0, 800, 600));
    EXPECT_FALSE(RectTransform::ScreenRectOf(SceneObject::Create("Outside")).has_value());
}

}  // namespace
