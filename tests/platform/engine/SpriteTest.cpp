/*
 * Checks that a sprite's pixel rectangle is turned into fractions of its texture, and that a
 * SpriteRenderer drops its full sprite record when only a new name is set, whether through
 * SetSprite or ReadFields.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "tests/support/HostFixture.h"

namespace {

using namespace platform::engine;

TEST(SpriteTest, NormalisesItsRectangleByTheTextureSize) {
    struct Case {
        Sprite sprite;
        Vector4 expected;
    };
    // For "leaf" the x values are divided by the width and the y values by the height: 64/256,
    // 32/128, 128/256 and 64/128 give 0.25, 0.25, 0.5 and 0.5. Without a usable texture size the
    // result is the whole texture.
    const Case cases[] = {
        {{"leaf", "atlas", Rect(64, 32, 128, 64), 256, 128}, {0.25f, 0.25f, 0.5f, 0.5f}},
        {{"whole", "tex", Rect(0, 0, 100, 50), 100, 50}, {0.0f, 0.0f, 1.0f, 1.0f}},
        {{"named", "", Rect(), 0, 0}, {0.0f, 0.0f, 1.0f, 1.0f}},           // name only
        {{"flat", "tex", Rect(8, 8, 8, 8), 64, 0}, {0.0f, 0.0f, 1.0f, 1.0f}},  // no height: no division by 0
    };
    for (const Case& c : cases) EXPECT_EQ(c.sprite.NormalizedTextureRect(), c.expected) << c.sprite.name;
}

class SpriteRendererSpriteTest : public test_support::HostFixture {};

TEST_F(SpriteRendererSpriteTest, KeepsTheRecordUntilTheNameChanges) {
    auto& renderer = SceneObject::Create("s").AddComponent<SpriteRenderer>();
    EXPECT_FALSE(renderer.hasSprite());
    EXPECT_EQ(renderer.spriteData().name, "");

    renderer.SetSpriteData({"leaf", "atlas", Rect(64, 32, 128, 64), 256, 128});
    EXPECT_EQ(renderer.sprite(), "leaf");
    EXPECT_TRUE(renderer.hasSprite());
    EXPECT_EQ(renderer.spriteData().texture, "atlas");
    EXPECT_EQ(renderer.spriteData().textureRect, Rect(64, 32, 128, 64));

    // A new name alone drops the old sprite's rectangle.
    renderer.SetSprite("stone");
    EXPECT_EQ(renderer.spriteData().name, "stone");
    EXPECT_EQ(renderer.spriteData().texture, "");
    EXPECT_EQ(renderer.spriteData().NormalizedTextureRect(), Vector4(0, 0, 1, 1));

    // Puts the full record back so that ReadFields has a texture and rectangle to drop.
    renderer.SetSpriteData({"leaf", "atlas", Rect(64, 32, 128, 64), 256, 128});
    renderer.ReadFields(nlohmann::json{{"sprite", "bush"}});
    EXPECT_EQ(renderer.sprite(), "bush");
    EXPECT_EQ(renderer.spriteData().texture, "");
}

}  // namespace
