// Render textures, cameras that copy another and draw into a texture,
// sprites made from textures, and trails, through frames of the headless host.

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/render/CameraCopy.h"
#include "platform/render/CameraRenderer.h"
#include "platform/render/CameraTarget.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/TextureSprite.h"
#include "platform/render/TrailRenderer.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

using namespace platform::engine;
using namespace platform::render;

namespace {

class RenderDataTest : public test_support::HostFixture {};

TEST_F(RenderDataTest, TemporaryTexturesAreNamedPerHostAndReleasedOnce) {
    // Depth and format are left out here to check their defaults, 0 and ARGB32; the second call
    // passes both.
    auto mask = RenderTexture::GetTemporary(240, 135);
    auto other = RenderTexture::GetTemporary(8, 8, 24, RenderTextureFormat::Default);
    EXPECT_EQ(mask->name(), "TempBuffer 1 240x135");  // a new Host counts from 1
    EXPECT_EQ(other->name(), "TempBuffer 2 8x8");
    EXPECT_EQ(mask->depth(), 0);
    EXPECT_EQ(mask->format(), RenderTextureFormat::ARGB32);
    EXPECT_EQ(other->depth(), 24);

    Material overlay("Sprites/LightShader");
    // The material is given the texture's name and not the object, so the name is what links the
    // two and has to be unique.
    overlay.SetTexture("_MaskTex", mask->name());
    EXPECT_EQ(overlay.GetTexture("_MaskTex"), "TempBuffer 1 240x135");

    RenderTexture::ReleaseTemporary(mask);
    // Releasing doesn't destroy the object: the shared handle stays usable and tells that the
    // texture is gone.
    EXPECT_FALSE(mask->isCreated());
    RenderTexture::ReleaseTemporary(mask);  // twice, and nullptr: nothing
    RenderTexture::ReleaseTemporary(nullptr);
    EXPECT_TRUE(other->isCreated());

    struct Bad {
        int width, height, depth;
    };
    // Each entry breaks one rule: no width, a negative height, and a depth of 8, where 0 and 24
    // were accepted above.
    for (const Bad& bad : {Bad{0, 10, 0}, Bad{10, -1, 0}, Bad{10, 10, 8}}) {
        EXPECT_THROW(RenderTexture::GetTemporary(bad.width, bad.height, bad.depth), std::invalid_argument)
            << bad.width << "x" << bad.height << " depth " << bad.depth;
    }
}

TEST_F(RenderDataTest, ACameraCopiesAnotherAndDrawsIntoItsTexture) {
    host().SetScreenSize(960, 540);
    SceneObject& mainObject = SceneObject::Create("Main Camera");
    mainObject.transform().SetPosition({3, 4, -10});
    mainObject.transform().SetEulerAngles({0, 0, 15});
    Camera& main = mainObject.AddComponent<Camera>();
    main.SetOrthographicSize(6.0f);
    main.SetDepth(-1);
    main.SetBackgroundColor({0.2f, 0.3f, 0.4f, 1.0f});
    main.SetCullingMask(0b1011);
    main.SetRect({0.0f, 0.1f, 1.0f, 0.9f});

    SceneObject& lightObject = SceneObject::Create("RenderLightCamera");
    Camera& light = lightObject.AddComponent<Camera>();
    // Takes over the place and rotation of the object as well as the camera's own settings, so all
    // of them are set on main beforehand.
    CopyCamera(light, main);
    EXPECT_EQ(lightObject.transform().position(), Vector3(3, 4, -10));
    EXPECT_NEAR(lightObject.transform().eulerAngles().z, 15.0f, 1e-3f);
    EXPECT_EQ(light.orthographicSize(), 6.0f);
    EXPECT_EQ(light.aspect(), main.aspect());
    EXPECT_EQ(light.depth(), -1.0f);
    EXPECT_EQ(light.backgroundColor(), main.backgroundColor());
    EXPECT_EQ(light.cullingMask(), 0b1011);
    EXPECT_EQ(light.rect(), main.rect());
    EXPECT_EQ(CameraTarget::TargetTexture(light), nullptr);

    auto mask = RenderTexture::GetTemporary(960 / 4, 540 / 4);
    // Has to follow CopyCamera, which would overwrite the size with main's 6.
    light.SetOrthographicSize(main.orthographicSize() + 1.0f);
    CameraTarget::SetTargetTexture(light, mask);
    // The image takes its size from the target, 960 / 4 = 240 by 540 / 4 = 135, and not from the
    // screen. It is returned and also kept in the texture.
    const RenderImage image = CameraRenderer::Render(light);
    EXPECT_EQ(image.width, 240);
    EXPECT_EQ(image.height, 135);
    EXPECT_EQ(mask->image(), image);
    // The content is the name of the object that carries the camera, which shows who drew into the
    // texture.
    EXPECT_EQ(mask->image().content, "RenderLightCamera");
    EXPECT_EQ(CameraRenderer::Render(main).width, 960);  // the screen camera is untouched

    // A copy takes the source's target too; a released target draws nothing.
    SceneObject& thirdObject = SceneObject::Create("third");
    Camera& third = thirdObject.AddComponent<Camera>();
    CopyCamera(third, light);
    EXPECT_EQ(CameraTarget::TargetTexture(third), mask);
    RenderTexture::ReleaseTemporary(mask);
    // The released texture is still set as the target, so the camera gives an empty image and
    // doesn't fall back to the screen.
    EXPECT_EQ(CameraRenderer::Render(light), RenderImage{});
    EXPECT_EQ(mask->image(), RenderImage{});
    // A null target puts the camera back on the screen, with its width of 960.
    CameraTarget::SetTargetTexture(third, nullptr);
    EXPECT_EQ(CameraRenderer::Render(third).width, 960);
}

TEST_F(RenderDataTest, SpritesFromTexturesHaveTheirWorldSizeAndTextureCoordinates) {
    const TextureSprite whole = TextureSprite::Create("night_overlay", 1024, 512, {0, 0, 1024, 512}, 100.0f);
    // World size is pixels divided by pixels per unit: 1024 / 100 = 10.24 and 512 / 100 = 5.12.
    // The extents are half of that.
    EXPECT_EQ(whole.size(), Vector2(10.24f, 5.12f));
    EXPECT_EQ(whole.extents(), Vector2(5.12f, 2.56f));
    EXPECT_EQ(whole.uvBounds(), Vector4(0, 0, 1, 1));

    const TextureSprite part = TextureSprite::Create("atlas", 256, 128, {64, 32, 128, 64}, 32.0f);
    EXPECT_EQ(part.size(), Vector2(4, 2));
    // The bounds are the left, bottom, right and top edges as fractions of the texture: 64 / 256
    // and 32 / 128 give 0.25, (64 + 128) / 256 and (32 + 64) / 128 give 0.75.
    EXPECT_EQ(part.uvBounds(), Vector4(0.25f, 0.25f, 0.75f, 0.75f));
    SceneObject& object = SceneObject::Create("RenderOverlayLightSprite");
    auto& renderer = object.AddComponent<SpriteRenderer>();
    part.ApplyTo(renderer);
    EXPECT_EQ(renderer.sprite(), "atlas");
    EXPECT_EQ(renderer.spriteData().textureRect, Rect(64, 32, 128, 64));
    EXPECT_EQ(renderer.size(), Vector2(4, 2));

    auto mask = RenderTexture::GetTemporary(200, 100);
    // No scale is given, and 200 by 100 pixels become 2 by 1 units, so the default is 100 pixels
    // per unit.
    EXPECT_EQ(TextureSprite::Create(*mask).size(), Vector2(2, 1));

    struct Bad {
        const char* what;
        const char* texture;
        int width, height;
        Rect rect;
        float pixelsPerUnit;
    };
    // Each row is valid but for the one fault it names. The rectangle past the texture starts at 4
    // and is 8 wide, so it ends at 12 in a texture of 8.
    const Bad bads[] = {
        {"no texture name", "", 8, 8, {0, 0, 8, 8}, 100},
        {"an empty texture", "t", 0, 8, {0, 0, 8, 8}, 100},
        {"a rectangle past the texture", "t", 8, 8, {4, 0, 8, 8}, 100},
        {"a rectangle of no area", "t", 8, 8, {0, 0, 0, 8}, 100},
        {"no pixels per unit", "t", 8, 8, {0, 0, 8, 8}, 0},
    };
    for (const Bad& bad : bads) {
        EXPECT_THROW(TextureSprite::Create(bad.texture, bad.width, bad.height, bad.rect, bad.pixelsPerUnit),
                     std::invalid_argument)
            << bad.what;
    }
}

TEST_F(RenderDataTest, TrailsKeepTheRecentPlacesAndClearOnRequest) {
    SceneObject& rocket = SceneObject::Create("rocket");
    // Kept inactive until the fields are read, so that the trail doesn't run a frame with other
    // values.
    rocket.SetActive(false);
    auto& trail = rocket.AddComponent<TrailRenderer>();
    trail.ReadFields(nlohmann::json::parse(R"({"time": 0.5, "minVertexDistance": 0.5})"));
    rocket.SetActive(true);

    // Falling a quarter unit a frame: every second place is far enough to keep.
    for (int frame = 0; frame < 4; ++frame) {
        rocket.transform().SetPosition({0, -0.25f * static_cast<float>(frame), 0});
        Step(1, 0.125f);
    }
    // The places are 0, -0.25, -0.5 and -0.75. Only -0.5 is the required 0.5 away from the first
    // point, and -0.75 is just 0.25 past that one, so two are kept.
    ASSERT_EQ(trail.positionCount(), 2);
    EXPECT_EQ(trail.GetPosition(0), Vector3(0, 0, 0));
    EXPECT_EQ(trail.GetPosition(1), Vector3(0, -0.5f, 0));

    // Standing still, points older than `time` drop off; once the trail is
    // empty the object's own place starts it again.
    Step(2, 0.125f);
    // Six frames of 0.125 seconds have passed. The first point is 5 frames old, 0.625 seconds and
    // over the limit of 0.5; the second is 3 frames old, 0.375 seconds, and stays.
    ASSERT_EQ(trail.positionCount(), 1);
    EXPECT_EQ(trail.GetPosition(0), Vector3(0, -0.5f, 0));
    Step(2, 0.125f);
    ASSERT_EQ(trail.positionCount(), 1);
    // Two frames later the point at -0.5 has expired as well, and the trail starts again from
    // where the object stands, -0.75.
    EXPECT_EQ(trail.GetPosition(0), Vector3(0, -0.75f, 0));

    rocket.transform().SetPosition({5, 5, 0});
    // Cleared after the move, so that no old point is left to be joined to the new place.
    trail.Clear();
    EXPECT_EQ(trail.positionCount(), 0);
    trail.SetEmitting(false);
    Step(1, 0.125f);
    // A trail that doesn't emit stays empty even though the object's place would otherwise start
    // it.
    EXPECT_EQ(trail.positionCount(), 0);
    trail.SetEmitting(true);
    Step(1, 0.125f);
    ASSERT_EQ(trail.positionCount(), 1);
    EXPECT_EQ(trail.GetPosition(0), Vector3(5, 5, 0));  // no streak from the old place

    // A negative lifetime is refused when the fields are read and not when the trail next runs.
    EXPECT_THROW(trail.ReadFields(nlohmann::json::parse(R"({"time": -1})")), std::exception);
}

}  // namespace
