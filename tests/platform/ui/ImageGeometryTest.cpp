// What a window draws for an image: the fill methods cut to their amount
// from each origin, radial fills as fans, sliced sprites keeping their
// borders, on a 100 x 100 image at the screen's corner.

#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/ImageGeometry.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform::engine;
using namespace platform::ui;

namespace {

// Puts one image on a canvas so that it covers x 0 to 100 and y 0 to 100 in screen pixels. Anchors
// and pivot are zero, so the size delta is the whole size, and without a scaler one layout unit is
// one pixel. The numbers expected below rest on this.
class ImageGeometryTest : public test_support::HostFixture {
protected:
    ImageGeometryTest() {
        host().SetScreenSize(800, 600);
        canvas.AddComponent<Canvas>();
        SceneObject& object = SceneObject::Create("Image");
        object.SetParent(&canvas);
        layout = &object.AddComponent<RectTransform>();
        layout->SetAnchorMin({0, 0});
        layout->SetAnchorMax({0, 0});
        layout->SetPivot({0, 0});
        layout->SetSizeDelta({100, 100});
        image = &object.AddComponent<Image>();
    }
    SceneObject& canvas = SceneObject::Create("Canvas");
    RectTransform* layout = nullptr;
    Image* image = nullptr;
};

// Checks each vertex before returning the plain points: x and y over 100 must equal its texture
// coordinate, so (50, 0) needs uv (0.5, 0). This holds for the fixture's rectangle and an image
// without an atlas sprite.
std::vector<Vector2> FanPoints(const ImageGeometry& geometry) {
    std::vector<Vector2> points;
    for (int i = 0; i < geometry.fanCount; ++i) {
        const auto& v = geometry.fan[static_cast<std::size_t>(i)];
        // Screen and texture cover the same unit square here: they must agree.
        EXPECT_NEAR(v.screen.x / 100.0f, v.uv.x, 1e-4f);
        EXPECT_NEAR(v.screen.y / 100.0f, v.uv.y, 1e-4f);
        // Rounded to hundredths so that 49.99999 becomes 50 before the caller compares whole
        // lists.
        points.push_back({std::round(v.screen.x * 100.0f) / 100.0f, std::round(v.screen.y * 100.0f) / 100.0f});
    }
    return points;
}

struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    std::vector<Rect> quads;      // screen rectangles
    std::vector<Vector2> fan;     // fan points, centre first
};

TEST_F(ImageGeometryTest, FillMethodsCutFromTheirOrigins) {
    // y grows upwards, so the top half is {0, 50, 100, 50}. After the centre a fan lists the edge
    // point where the sweep starts, the corners it passes and its end point. A quarter of a half
    // turn is 45 degrees: from (0, 50) it starts straight down at (0, 0) and ends at (50, 0), 50
    // across for 50 down. Amounts 0 and 1 make no fan.
    const FillCase cases[] = {
        {"left third", FillMethod::Horizontal, 0, true, 0.25f, {{0, 0, 25, 100}}, {}},
        {"from the right", FillMethod::Horizontal, 1, true, 0.25f, {{75, 0, 25, 100}}, {}},
        {"from the top", FillMethod::Vertical, 1, true, 0.5f, {{0, 50, 100, 50}}, {}},
        {"from the bottom", FillMethod::Vertical, 0, true, 0.1f, {{0, 0, 100, 10}}, {}},
        {"quarter turn from the bottom, clockwise", FillMethod::Radial360, 0, true, 0.25f, {},
         {{50, 50}, {50, 0}, {0, 0}, {0, 50}}},
        {"half turn from the top, anticlockwise", FillMethod::Radial360, 2, false, 0.5f, {},
         {{50, 50}, {50, 100}, {0, 100}, {0, 0}, {50, 0}}},
        {"three quarters from the right, clockwise", FillMethod::Radial360, 1, true, 0.75f, {},
         {{50, 50}, {100, 50}, {100, 0}, {0, 0}, {0, 100}, {50, 100}}},
        {"half of a half turn on the bottom", FillMethod::Radial180, 0, true, 0.5f, {},
         {{50, 0}, {0, 0}, {0, 100}, {50, 100}}},
        {"half turn on the left, anticlockwise, a quarter", FillMethod::Radial180, 1, false, 0.25f, {},
         {{0, 50}, {0, 0}, {50, 0}}},
        {"corner turn from the bottom left, clockwise", FillMethod::Radial90, 0, true, 0.5f, {},
         {{0, 0}, {0, 100}, {100, 100}}},
        {"corner turn from the bottom left, anticlockwise", FillMethod::Radial90, 0, false, 0.5f, {},
         {{0, 0}, {100, 0}, {100, 100}}},
        {"corner turn from the top right, clockwise", FillMethod::Radial90, 2, true, 0.5f, {},
         {{100, 100}, {100, 0}, {0, 0}}},
        {"full shows the whole image", FillMethod::Radial360, 0, true, 1.0f, {{0, 0, 100, 100}}, {}},
        {"empty shows nothing", FillMethod::Radial90, 0, true, 0.0f, {}, {}},
    };
    image->SetType(ImageType::Filled);
    // The cases share one image, so each pass sets all four properties; one left out would carry
    // over from the case before.
    for (const FillCase& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        const ImageGeometry geometry = ImageGeometry::Of(*image);
        ASSERT_EQ(geometry.quadCount, static_cast<int>(c.quads.size())) << c.name;
        for (std::size_t i = 0; i < c.quads.size(); ++i) {
            EXPECT_EQ(geometry.quads[i].screen, c.quads[i]) << c.name;
            EXPECT_EQ(geometry.quads[i].uv, Rect(c.quads[i].x / 100, c.quads[i].y / 100, c.quads[i].width / 100,
                                                 c.quads[i].height / 100))
                << c.name;
        }
        // Compared for the quad cases too, where it shows that no fan was made as well.
        EXPECT_EQ(FanPoints(geometry), c.fan) << c.name;
    }
}

TEST_F(ImageGeometryTest, SlicedSpritesKeepTheirBordersAtTheCorners) {
    Sprite sprite;
    sprite.name = "panel";
    sprite.texture = "atlas";
    sprite.textureRect = {40, 0, 40, 40};  // the right half of an 80 x 40 atlas
    sprite.textureWidth = 80;
    sprite.textureHeight = 40;
    image->SetSpriteData(sprite);
    image->SetType(ImageType::Sliced);
    image->SetSpriteBorder({10, 5, 10, 5});
    layout->SetSizeDelta({100, 60});
    // Cells run left to right from the bottom row up, so 0 is the bottom left and 8 the top right.
    // The middle gets what the borders leave: 100 - 2 x 10 = 80 wide, 60 - 2 x 5 = 50 high.
    ImageGeometry geometry = ImageGeometry::Of(*image);
    ASSERT_EQ(geometry.quadCount, 9);
    EXPECT_EQ(geometry.quads[0].screen, Rect(0, 0, 10, 5));
    EXPECT_EQ(geometry.quads[4].screen, Rect(10, 5, 80, 50)) << "the middle stretches";
    EXPECT_EQ(geometry.quads[8].screen, Rect(90, 55, 10, 5));
    // Texture coordinates are fractions of the whole atlas, not of the sprite: the left edge is 40
    // / 80 = 0.5, the side border 10 / 80 = 0.125 wide and the top border 5 / 40 = 0.125 high.
    EXPECT_FLOAT_EQ(geometry.quads[0].uv.x, 0.5f);
    EXPECT_FLOAT_EQ(geometry.quads[0].uv.width, 0.125f);
    EXPECT_FLOAT_EQ(geometry.quads[8].uv.xMax(), 1.0f);
    EXPECT_FLOAT_EQ(geometry.quads[8].uv.height, 0.125f);

    // Borders are layout units: a scaled canvas draws them wider.
    canvas.AddComponent<CanvasScaler>().SetReferenceResolution({400, 300});
    // The 400 x 300 reference on an 800 x 600 screen doubles each layout unit, and stays in force
    // for the rest of the test.
    geometry = ImageGeometry::Of(*image);
    EXPECT_EQ(geometry.quads[0].screen, Rect(0, 0, 20, 10));
    // Narrower than its borders: they shrink together; no centre when not filled.
    layout->SetSizeDelta({10, 60});
    image->SetFillCenter(false);
    geometry = ImageGeometry::Of(*image);
    // Ten units are 20 pixels, too few for side borders of 20 + 20, so each shrinks to 10; the
    // height has room and keeps its 10. Two columns of three rows remain, and index 1 is now the
    // bottom right, as cells left out hold no place.
    ASSERT_EQ(geometry.quadCount, 6) << "the empty middle column and the centre are left out";
    EXPECT_EQ(geometry.quads[0].screen, Rect(0, 0, 10, 10));
    EXPECT_EQ(geometry.quads[1].screen, Rect(10, 0, 10, 10));

    // A sprite known by name: the window gives the texture size.
    image->SetSprite("frame");
    EXPECT_EQ(image->spriteBorder(), Vector4(0, 0, 0, 0)) << "the border goes with the sprite";
    image->SetSpriteBorder({10, 5, 10, 5});
    image->SetFillCenter(true);
    layout->SetSizeDelta({100, 60});
    EXPECT_EQ(ImageGeometry::Of(*image).quadCount, 1) << "no size known: drawn whole";
    // The size passed in serves where the sprite has none: 10 / 20 makes the corner's uv width
    // 0.5.
    geometry = ImageGeometry::Of(*image, {20, 20});
    ASSERT_EQ(geometry.quadCount, 9);
    EXPECT_FLOAT_EQ(geometry.quads[0].uv.width, 0.5f);
    // Negative and NaN sides are both stored as 0, so neither reaches the geometry.
    image->SetSpriteBorder({-3, NAN, 0, 0});
    EXPECT_EQ(image->spriteBorder(), Vector4(0, 0, 0, 0));
}

TEST_F(ImageGeometryTest, SimpleImagesAndEmptyRectangles) {
    ImageGeometry geometry = ImageGeometry::Of(*image);
    ASSERT_EQ(geometry.quadCount, 1);
    EXPECT_EQ(geometry.quads[0].uv, Rect(0, 0, 1, 1));
    layout->SetSizeDelta({0, 100});
    EXPECT_TRUE(ImageGeometry::Of(*image).empty());
    // An image under no canvas gives empty geometry rather than a failure.
    EXPECT_TRUE(ImageGeometry::Of(SceneObject::Create("Loose").AddComponent<Image>()).empty());
}

}  // namespace
