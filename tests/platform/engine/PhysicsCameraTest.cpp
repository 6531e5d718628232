/*
 * Checks 2D overlap and ray queries, camera conversions and sprite bounds against positions worked
 * out by hand. The physics tests place boxes and circles through the fixture's helpers, then ask
 * which colliders a point, circle or ray meets as layers, enabled flags and activity change. The
 * camera test follows one camera through a change of screen size, a rotation and a change of tag,
 * so its later expectations depend on the earlier steps.
 */
#include "EngineTestSupport.h"

#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/render/SpriteRenderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace platform::engine;
using engine_test::EngineTest;
using ::testing::ElementsAre;

namespace {

class PhysicsCameraTest : public EngineTest {
protected:
    // Makes a new root object for each collider; the returned reference gives access to its
    // transform and game object for later changes.
    BoxCollider2D& Box(const char* name, Vector3 position, Vector2 size) {
        SceneObject& object = SceneObject::Create(name);
        object.transform().SetLocalPosition(position);
        auto& box = object.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        return box;
    }
    CircleCollider2D& Circle(const char* name, Vector3 position, float radius) {
        SceneObject& object = SceneObject::Create(name);
        object.transform().SetLocalPosition(position);
        auto& circle = object.AddComponent<CircleCollider2D>();
        circle.SetRadius(radius);
        return circle;
    }
};

TEST_F(PhysicsCameraTest, OverlapsRespectShapeTransformLayerAndActivity) {
    auto& box = Box("box", {0, 0, 5}, {2, 2});  // z is ignored
    auto& circle = Circle("circle", {0.5f, 0, 0}, 1.0f);
    // Unturned it would cover x 8 to 12; after the quarter turn it covers x 9.5 to 10.5 and y -2
    // to 2. That is why (10, 1.9) hits and (11.9, 0) misses.
    auto& turned = Box("turned", {10, 0, 0}, {4, 1});
    turned.transform().SetLocalEulerAngles({0, 0, 90});

    // The box reaches x = 1 and the circle x = 1.5, so 0.9 lies in both and 1.4 in the circle
    // alone.
    EXPECT_THAT(Physics2D::OverlapPointAll({0.9f, 0}), ElementsAre(&box, &circle));
    EXPECT_EQ(Physics2D::OverlapPoint({1.4f, 0}), &circle);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 1.9f}), &turned);   // long along y once turned
    EXPECT_EQ(Physics2D::OverlapPoint({11.9f, 0}), nullptr);

    circle.gameObject().SetLayer(8);
    // The mask has one bit per layer: 1 << 0 admits layer 0 and leaves out the circle, now on
    // layer 8.
    EXPECT_THAT(Physics2D::OverlapPointAll({0.9f, 0}, 1 << 0), ElementsAre(&box));
    box.SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0}, 1 << 0), nullptr);
    circle.gameObject().SetActive(false);
    EXPECT_TRUE(Physics2D::OverlapPointAll({0.9f, 0}).empty());
}

TEST_F(PhysicsCameraTest, CircleQueriesAndIgnoreRaycastLayer) {
    auto& near = Box("near", {2, 0, 0}, {1, 1});
    auto& far = Circle("far", {5, 0, 0}, 0.5f);
    // The near box starts at x = 1.5, just beyond a radius of 1.4 and within 1.6.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1.4f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1.6f), &near);
    // This circle spans x 2.4 to 4.6, overlapping the box's edge at 2.5 and the far circle's edge
    // at 4.5.
    EXPECT_THAT(Physics2D::OverlapCircleAll({3.5f, 0}, 1.1f), ElementsAre(&near, &far));
    near.gameObject().SetLayer(2);  // "Ignore Raycast": out of the default mask
    EXPECT_THAT(Physics2D::OverlapCircleAll({3.5f, 0}, 1.1f), ElementsAre(&far));
    EXPECT_THAT(Physics2D::OverlapCircleAll({3.5f, 0}, 1.1f, Physics2D::AllLayers), ElementsAre(&near, &far));
}

TEST_F(PhysicsCameraTest, RaycastFindsTheNearestHitAlongTheDirection) {
    // The far collider is created first, so the nearest hit cannot come from creation order.
    auto& far = Circle("far", {10, 0, 0}, 1.0f);
    auto& near = Box("near", {5, 0, 0}, {2, 2});
    // The direction has length 2, yet the distance to the box face at x = 4 is 4: distances are in
    // world units, not multiples of the vector.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, &near);
    EXPECT_FLOAT_EQ(hit.distance, 4.0f);
    EXPECT_EQ(hit.point, Vector2(4, 0));
    EXPECT_EQ(hit.normal, Vector2(-1, 0));

    std::vector<RaycastHit2D> all = Physics2D::RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider, &far);
    EXPECT_FLOAT_EQ(all[1].distance, 9.0f);

    // Three misses: the range ends before x = 4, the ray points away, or it passes above shapes
    // that reach only y = 1.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 3.0f));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
    EXPECT_FALSE(Physics2D::Raycast({0, 3}, {1, 0}));
    // A ray that starts inside a collider hits it at distance 0.
    RaycastHit2D inside = Physics2D::Raycast({5, 0}, {0, 1});
    EXPECT_EQ(inside.collider, &near);
    EXPECT_FLOAT_EQ(inside.distance, 0.0f);
}

TEST_F(PhysicsCameraTest, OrthographicCameraConvertsBetweenScreenViewportAndWorld) {
    host().SetScreenSize(1920, 1080);
    SceneObject& object = SceneObject::Create("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetLocalPosition({3, 4, -10});
    auto& camera = object.AddComponent<Camera>();
    // The size is half the view's height: 9 units up and, at 16:9, 16 units across from the
    // centre.
    camera.SetOrthographicSize(9);

    EXPECT_EQ(Camera::main(), &camera);
    EXPECT_FLOAT_EQ(camera.aspect(), 1920.0f / 1080.0f);
    EXPECT_EQ(camera.ScreenToWorldPoint({960, 540, 10}), Vector3(3, 4, 0));
    EXPECT_EQ(camera.ScreenToWorldPoint({0, 0, 10}), Vector3(3 - 16, 4 - 9, 0));
    EXPECT_EQ(camera.ViewportToWorldPoint({1, 1, 10}), Vector3(3 + 16, 4 + 9, 0));
    // 8 units right is half of the 16 unit half-width, so 960 + 480 = 1440 pixels; z is the
    // distance in front of the camera.
    EXPECT_EQ(camera.WorldToScreenPoint({3 + 8, 4, 0}), Vector3(1440, 540, 10));
    Ray ray = camera.ScreenPointToRay({1920, 1080, 0});
    EXPECT_EQ(ray.origin, Vector3(19, 13, -10 + 0.3f));
    EXPECT_EQ(ray.direction, Vector3(0, 0, 1));

    host().SetScreenSize(1000, 1000);  // aspect follows the screen
    EXPECT_EQ(camera.ViewportToWorldPoint({0, 0.5f, 10}), Vector3(3 - 9, 4, 0));

    // After a quarter turn the view's right edge points along world +y, so it lands 9 units above
    // the camera.
    object.transform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(camera.ViewportToWorldPoint({1, 0.5f, 10}), Vector3(3, 4 + 9, 0));
    EXPECT_EQ(camera.WorldToViewportPoint({3, 13, 0}), Vector3(1, 0.5f, 10));

    object.SetTag("Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(PhysicsCameraTest, SpriteBoundsFollowTheTransform) {
    SceneObject& object = SceneObject::Create("sprite");
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.SetSize({2, 1});
    object.transform().SetLocalPosition({1, 1, 0});
    object.transform().SetLocalScale({2, 2, 1});
    // A 2 by 1 sprite scaled by 2 covers 4 by 2 units around its position.
    Bounds bounds = sprite.bounds();
    EXPECT_EQ(bounds.center, Vector3(1, 1, 0));
    EXPECT_EQ(bounds.size(), Vector3(4, 2, 0));
    // Asking for the material gives the renderer its own, and sharedMaterial then returns that
    // one, with the value set here.
    Material& own = sprite.material();
    own.SetFloat("_HighlightVisibility", 0.5f);
    EXPECT_TRUE(sprite.hasOwnMaterial());
    EXPECT_FLOAT_EQ(sprite.sharedMaterial()->GetFloat("_HighlightVisibility"), 0.5f);
    EXPECT_FALSE(own.HasProperty("_HighlightTexture"));
}

}  // namespace
