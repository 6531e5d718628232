// Interface rectangles: anchors, pivot, size delta and anchored position
// placed in the parent's rectangle, down from the canvas; the canvas scaler,
// local scales, and screen / world / local points both ways.

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/objects/Object.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform::engine;
using namespace platform::ui;

namespace {

// Sets anchors, pivots, sizes and scales on objects under a canvas on an 800 x 600 screen and
// checks the rectangles and points that follow from them. No test here steps a frame: results are
// read straight after the setters, so they must be current without a layout pass. Rectangles are
// in screen pixels from the bottom left, except for rect(), which is in the object's own units
// around its pivot. The later tests change the canvas itself, through a scaler or a camera, and
// check that the objects below follow.
class RectTransformTest : public test_support::HostFixture {
protected:
    RectTransformTest() {
        host().SetScreenSize(800, 600);
        canvas.AddComponent<Canvas>();
    }
    // Bound before the constructor body, which adds the Canvas component to it.
    SceneObject& canvas = SceneObject::Create("Canvas");
};

struct PlacementCase {
    const char* name;
    // The size is the parent's size times the anchor span, plus sizeDelta. The pivot lies at that
    // same fraction between the anchors, moved by anchoredPosition. For the moved box, x = 400 +
    // 10 - 0.5 * 100 = 360 and y = 300 - 20 - 0.5 * 50 = 255.
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;
};

TEST_F(RectTransformTest, PlacesInParentRectangle) {
    // When the anchors are apart, a negative sizeDelta becomes a margin: -20 and -40 leave 780 x
    // 560, and the centred pivot splits them into 10 and 20 on each side. The bottom bar mixes
    // both kinds, stretched in width and with a fixed height of 100.
    const PlacementCase cases[] = {
        {"centred box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {350, 275, 100, 50}},
        {"moved box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}, {360, 255, 100, 50}},
        {"bottom-left pivot", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {40, 30}, {5, 5, 40, 30}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {40, 30}, {760, 570, 40, 30}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 800, 600}},
        {"stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 780, 560}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 100}, {0, 0, 800, 100}},
    };
    // Children of earlier cases stay on the canvas. They do not affect later ones, as the canvas
    // has no layout group and each child is placed from the canvas rectangle alone.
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
    // Anchors and pivot keep their centred defaults. The panel covers 100 to 300 both ways, so its
    // centre is (200, 200) and the icon starts at (190, 195).
    iconLayout.SetSizeDelta({20, 10});

    EXPECT_EQ(RectTransform::ScreenRectOf(group), Rect(100, 100, 200, 200));
    EXPECT_EQ(iconLayout.screenRect(), Rect(190, 195, 20, 10));
    // The canvas has no RectTransform here and stands for the whole screen. An object with no
    // canvas above it has no rectangle at all, which is an empty result and not a zero-sized one.
    EXPECT_EQ(RectTransform::ScreenRectOf(canvas), Rect(0, 0, 800, 600));
    EXPECT_FALSE(RectTransform::ScreenRectOf(SceneObject::Create("Outside")).has_value());
}

// Compares with a tolerance, since the scaler cases include the square root of 0.5, which a float
// cannot hold exactly.
void ExpectRectNear(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

struct ScalerCase {
    const char* name;
    ScaleMode mode;
    Vector2 reference;
    // 0 takes the scale from the width, 1 from the height, and values between mix the two.
    float match;
    // Used in ConstantPixelSize mode, where it is the scale itself and the reference size has no
    // say: 1.5 is expected although 400 x 300 would give 2.
    float factor;
    float expectedScale;
};

// A box in the top-right corner, 10 units in, keeps its place in layout
// units while the scaler sets how many pixels a unit is.
TEST_F(RectTransformTest, ScalerSetsPixelsPerLayoutUnit) {
    // Against 1600 x 600 the width ratio is 800 / 1600 = 0.5 and the height ratio 600 / 600 = 1.
    // Half way between their logarithms, -1 and 0 in base 2, is -0.5, and 2 to that power is the
    // square root of 0.5, about 0.707; a plain average would give 0.75.
    const ScalerCase cases[] = {
        {"height matched", ScaleMode::ScaleWithScreenSize, {400, 300}, 1.0f, 1.0f, 2.0f},
        {"width matched", ScaleMode::ScaleWithScreenSize, {1600, 600}, 0.0f, 1.0f, 0.5f},
        {"height of a wide reference", ScaleMode::ScaleWithScreenSize, {1600, 600}, 1.0f, 1.0f, 1.0f},
        {"half way on a log scale", ScaleMode::ScaleWithScreenSize, {1600, 600}, 0.5f, 1.0f, std::sqrt(0.5f)},
        {"constant pixel size", ScaleMode::ConstantPixelSize, {400, 300}, 1.0f, 1.5f, 1.5f},
    };
    SceneObject& box = SceneObject::Create("Box");
    box.SetParent(&canvas);
    RectTransform& layout = box.AddComponent<RectTransform>();
    layout.SetAnchorMin({1, 1});
    layout.SetAnchorMax({1, 1});
    layout.SetPivot({1, 1});
    layout.SetAnchoredPosition({-10, -10});
    layout.SetSizeDelta({100, 50});
    EXPECT_FLOAT_EQ(canvas.GetComponent<Canvas>()->scaleFactor(), 1.0f);  // no scaler
    CanvasScaler& scaler = canvas.AddComponent<CanvasScaler>();
    // One scaler serves all cases, so each round sets all four values and nothing carries over.
    for (const ScalerCase& c : cases) {
        scaler.SetUiScaleMode(c.mode);
        scaler.SetReferenceResolution(c.reference);
        scaler.SetMatchWidthOrHeight(c.match);
        scaler.SetScaleFactor(c.factor);
        const float s = c.expectedScale;
        EXPECT_NEAR(canvas.GetComponent<Canvas>()->scaleFactor(), s, 1e-5f) << c.name;
        // The box is 10 + 100 units from its left edge to the right of the screen and 10 + 50 from
        // its bottom edge to the top. At scale 2 that gives {580, 480, 200, 100}.
        ExpectRectNear(layout.screenRect(), {800 - 110 * s, 600 - 60 * s, 100 * s, 50 * s}, c.name);
        // The canvas rectangle in layout units: the screen divided by the scale.
        ExpectRectNear(canvas.AddComponent<RectTransform>().rect(), {-400 / s, -300 / s, 800 / s, 600 / s}, c.name);
        // The canvas has a RectTransform just for the check above. Taking it off lets the next
        // round add a new one and place the box under a bare canvas again.
        Object::DestroyImmediate(canvas.GetComponent<RectTransform>());
    }
    // A resize relays out: the same box follows the new corner and scale.
    scaler.SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({400, 300});
    scaler.SetMatchWidthOrHeight(1.0f);
    // The height now gives 900 / 300 = 3, so the offsets of 110 and 60 units become 330 and 180
    // pixels.
    host().SetScreenSize(1200, 900);
    ExpectRectNear(layout.screenRect(), {1200 - 330, 900 - 180, 300, 150}, "after the resize");
    // Screen size is divided by the scale to get layout units, so 0 is refused by the setter.
    EXPECT_THROW(scaler.SetScaleFactor(0.0f), std::invalid_argument);
}

TEST_F(RectTransformTest, LocalScaleScalesAboutThePivotDownTheChain) {
    SceneObject& panel = SceneObject::Create("Panel");
    panel.SetParent(&canvas);
    RectTransform& panelLayout = panel.AddComponent<RectTransform>();
    panelLayout.SetSizeDelta({200, 100});  // centred: 300..500 x 250..350
    SceneObject& icon = SceneObject::Create("Icon");
    icon.SetParent(&panel);
    RectTransform& iconLayout = icon.AddComponent<RectTransform>();
    iconLayout.SetAnchorMin({0, 0});
    iconLayout.SetAnchorMax({0, 0});
    iconLayout.SetPivot({0, 0});
    iconLayout.SetSizeDelta({20, 10});
    EXPECT_EQ(iconLayout.screenRect(), Rect(300, 250, 20, 10));

    panel.transform().SetLocalScale({0.5f, 2.0f, 1.0f});
    // The pivot at (400, 300) stays put while the width halves to 100 and the height doubles to
    // 200.
    EXPECT_EQ(panelLayout.screenRect(), Rect(350, 200, 100, 200));
    // The icon hangs on the panel's bottom-left corner, so it moves with that corner to (350, 200)
    // and takes on the panel's scale: 20 x 10 becomes 10 x 20.
    EXPECT_EQ(iconLayout.screenRect(), Rect(350, 200, 10, 20));
    EXPECT_EQ(panelLayout.rect(), Rect(-100, -50, 200, 100)) << "its own units are unscaled";
    // Local points go through the scale both ways.
    EXPECT_EQ(iconLayout.ScreenToLocalPoint({355, 210}), Vector2(10, 5));
    // The scale is applied before the offset: (10, 5) becomes (5, 10) and is added to the icon's
    // pivot at (350, 200). The way back divides by the same scale.
    EXPECT_EQ(iconLayout.LocalToScreenPoint({10, 5}), Vector2(355, 210));
    // A mirrored scale still gives a proper rectangle.
    panel.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    // Mirrored about x = 400, the icon's left edge goes from 300 to 500 and the icon extends to
    // the left. The rectangle still has a positive width, so it starts at 480.
    EXPECT_EQ(iconLayout.screenRect(), Rect(480, 250, 20, 10));
    panel.transform().SetLocalScale({0.0f, 1.0f, 1.0f});
    // With a scale of 0 in x, all local x values fall on one screen column, so there is no single
    // local point to return.
    EXPECT_FALSE(iconLayout.ScreenToLocalPoint({400, 300}).has_value());
}

// Screen pixels and world points of an overlay and of a camera canvas agree both ways.
TEST_F(RectTransformTest, WorldCornersAndScreenPointsAgreeBothWays) {
    SceneObject& full = SceneObject::Create("Full");
    full.SetParent(&canvas);
    RectTransform& layout = full.AddComponent<RectTransform>();
    layout.SetFullStretch();
    Vector3 corners[4];
    // An overlay canvas uses screen pixels as world coordinates at z = 0. The array is read right
    // after, so failing to fill it ends the test.
    ASSERT_TRUE(layout.GetWorldCorners(corners));
    EXPECT_EQ(corners[0], Vector3(0, 0, 0));
    EXPECT_EQ(corners[2], Vector3(800, 600, 0));

    SceneObject& cameraObject = SceneObject::Create("UICamera");
    cameraObject.transform().SetPosition({10, 5, -10});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetOrthographicSize(5.0f);
    Canvas& owner = *canvas.GetComponent<Canvas>();
    owner.SetRenderMode(RenderMode::ScreenSpaceCamera);
    owner.SetWorldCamera(&camera);
    // Measured from the camera along its view: from z = -10, a distance of 10 puts the canvas
    // plane at z = 0.
    owner.SetPlaneDistance(10.0f);
    ASSERT_TRUE(layout.GetWorldCorners(corners));
    // The orthographic size is half the height of the view, so the half width is that times the
    // screen's aspect, about 6.67.
    const float halfWidth = 5.0f * 800.0f / 600.0f;
    // Corners run bottom left, top left, top right, bottom right, around the camera's (10, 5).
    const Vector3 expected[4] = {{10 - halfWidth, 0, 0}, {10 - halfWidth, 10, 0}, {10 + halfWidth, 10, 0}, {10 + halfWidth, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-4f) << i;
        EXPECT_NEAR(corners[i].z, expected[i].z, 1e-4f) << i;
    }
    // The centre alone would hide a wrong scale or a flipped axis, so points near the edges and a
    // fractional one are sent there and back too.
    for (const Vector2 pixel : {Vector2{0, 0}, Vector2{400, 300}, Vector2{799, 1}, Vector2{123.5f, 456.25f}}) {
        const Vector3 world = owner.ScreenToWorldPoint(pixel);
        EXPECT_NEAR(world.z, 0.0f, 1e-4f);
        const Vector2 back = owner.WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, pixel.x, 1e-2f);
        EXPECT_NEAR(back.y, pixel.y, 1e-2f);
    }
    // Without its camera the canvas acts as an overlay.
    Object::DestroyImmediate(&cameraObject);
    // The render mode is still ScreenSpaceCamera, yet pixels again map straight to world points.
    EXPECT_EQ(owner.ScreenToWorldPoint({3, 4}), Vector3(3, 4, 0));
    EXPECT_FALSE(RectTransform::ScreenRectOf(SceneObject::Create("Loose")).has_value());
    EXPECT_FALSE(SceneObject::Create("Loose2").AddComponent<RectTransform>().GetWorldCorners(corners));
}

TEST_F(RectTransformTest, ScalerAndCanvasFieldsComeFromDocuments) {
    RegisterComponents(host().Components());
    SceneObject& root = Object::Instantiate(Template::Parse(R"({"objects": [{"name": "HUD", "components": [
            {"type": "Canvas", "renderMode": "ScreenSpaceCamera", "planeDistance": 7},
            {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1600, 600],
             "matchWidthOrHeight": 0}]}]})", "hud"));
    EXPECT_FLOAT_EQ(root.GetComponent<Canvas>()->planeDistance(), 7.0f);
    // Matching the width gives 800 / 1600 = 0.5; matching the height would give 1, so the value
    // shows that both the reference size and the 0 for matchWidthOrHeight were read.
    EXPECT_FLOAT_EQ(root.GetComponent<Canvas>()->scaleFactor(), 0.5f);
    // An unknown mode name, a reference width of 0, by which the screen width would be divided,
    // and a negative scale must each be refused.
    const char* bad[] = {
        R"({"objects": [{"name": "B", "components": [{"type": "CanvasScaler", "uiScaleMode": "Stretch"}]}]})",
        R"({"objects": [{"name": "B", "components": [{"type": "CanvasScaler", "referenceResolution": [0, 10]}]}]})",
        R"({"objects": [{"name": "B", "components": [{"type": "CanvasScaler", "scaleFactor": -1}]}]})",
    };
    for (const char* document : bad) EXPECT_THROW(Object::Instantiate(Template::Parse(document, "bad")), std::exception) << document;
}

}  // namespace
