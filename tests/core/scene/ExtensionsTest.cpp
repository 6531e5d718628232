/*
 * Tests two highlight animations that write shader values into materials below an owner object,
 * one for sprite renderers and one for interface images. Each test starts an animation, steps the
 * host by a fixed time and compares the material with values worked out by hand. Objects that must
 * be left alone are set up beside the animated one: inactive, without a sprite, without the
 * highlight texture or outside the owner's tree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/scene/Extensions.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/ui/graphics/Image.h"
#include "tests/support/HostFixture.h"

namespace {

using namespace platform::engine;
using core::Extensions;
using platform::ui::Image;

class Owner final : public Behaviour {};

// dt = 0.25 keeps the sprite sweep's times exact in floats.
constexpr float kDt = 0.25f;

struct Highlight {
    float visibility;
    float u;
    float v;
};

void ExpectHighlight(const Material& material, const Highlight& expected, const std::string& where) {
    EXPECT_NEAR(material.GetFloat("_HighlightVisibility"), expected.visibility, 1e-5f) << where;
    EXPECT_NEAR(material.GetFloat("_HighlightU"), expected.u, 1e-5f) << where;
    EXPECT_NEAR(material.GetFloat("_HighlightV"), expected.v, 1e-5f) << where;
}

// The highlight texture is what makes a material take part; one without it is skipped.
std::shared_ptr<Material> HighlightMaterial() {
    auto material = std::make_shared<Material>("Sprites/Highlight");
    material->SetTexture("_HighlightTexture", "sweep");
    return material;
}

class ExtensionsTest : public test_support::HostFixture {
protected:
    SceneObject& root = SceneObject::Create("Root");
    Owner& owner = root.AddComponent<Owner>();

    SpriteRenderer& AddRenderer(const std::string& name, std::shared_ptr<Material> material, SceneObject* parent) {
        SceneObject& object = SceneObject::Create(name);
        // Without a parent the object stays at the scene root, outside the tree the sweep
        // searches.
        if (parent != nullptr) object.SetParent(parent);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }
};

TEST_F(ExtensionsTest, SpriteSweepWritesEachFramesValuesIntoOwnMaterialCopies) {
    auto shared = HighlightMaterial();
    SpriteRenderer& leaf = AddRenderer("Leaf", shared, &root);
    // The bounds are the rectangle divided by the atlas size: 64/256, 32/128, 128/256 and 64/128
    // give the (0.25, 0.25, 0.5, 0.5) expected in each frame.
    leaf.SetSpriteData({"leaf", "atlas", Rect(64, 32, 128, 64), 256, 128});
    SpriteRenderer& outside = AddRenderer("Outside", shared, nullptr);  // shares the material, not below Root
    outside.SetSprite("leaf");
    SpriteRenderer& blank = AddRenderer("Blank", HighlightMaterial(), &root);  // shows no sprite
    SpriteRenderer& plain = AddRenderer("Plain", std::make_shared<Material>(), &root);  // no highlight texture
    plain.SetSprite("rock");
    SpriteRenderer& hidden = AddRenderer("Hidden", HighlightMaterial(), &root);
    hidden.SetSprite("rock");
    hidden.gameObject().SetActive(false);

    Extensions::AnimateShaderHighlight(owner, 2.0f);
    EXPECT_TRUE(leaf.hasOwnMaterial());
    EXPECT_FALSE(leaf.material().HasProperty("_HighlightVisibility"));  // the first frame only waits

    // f = 0, 0.25, 0.5, 0.75; then the time is up and the last values stay.
    const Highlight frames[] = {
        {0.0f, 0.0f, -1.0f}, {1.0f, -0.1f, -0.5f}, {2.0f, -0.2f, 0.0f}, {1.0f, -0.3f, 0.5f},
        {1.0f, -0.3f, 0.5f}, {1.0f, -0.3f, 0.5f},
    };
    for (int frame = 0; frame < 6; ++frame) {
        Step(1, kDt);
        ExpectHighlight(leaf.material(), frames[frame], "frame " + std::to_string(frame + 1));
        EXPECT_EQ(leaf.material().GetVector("_SpriteBounds"), Vector4(0.25f, 0.25f, 0.5f, 0.5f));
    }
    // The sweep wrote to the renderer's own copy, so the shared material and the other renderer
    // using it are unchanged.
    EXPECT_FALSE(shared->HasProperty("_HighlightVisibility"));
    EXPECT_FALSE(outside.material().HasProperty("_HighlightVisibility"));
    EXPECT_FALSE(blank.material().HasProperty("_HighlightVisibility"));
    EXPECT_FALSE(plain.material().HasProperty("_HighlightVisibility"));
    EXPECT_FALSE(hidden.material().HasProperty("_HighlightVisibility"));
}

TEST_F(ExtensionsTest, SpriteSweepWithMultiplierZeroWritesZerosAndFollowsTheCurrentSprite) {
    SpriteRenderer& leaf = AddRenderer("Leaf", HighlightMaterial(), &root);
    leaf.SetSpriteData({"leaf", "atlas", Rect(64, 32, 128, 64), 256, 128});
    Extensions::AnimateShaderHighlight(owner, 0.0f);
    Step(1, kDt);
    ExpectHighlight(leaf.material(), {0, 0, 0}, "frame 1");
    // Changed in mid-sweep: the bounds are worked out anew each frame, and a sprite without atlas
    // data covers the whole texture.
    leaf.SetSprite("whole");
    for (int frame = 2; frame <= 4; ++frame) {
        Step(1, kDt);
        ExpectHighlight(leaf.material(), {0, 0, 0}, "frame " + std::to_string(frame));
        EXPECT_EQ(leaf.material().GetVector("_SpriteBounds"), Vector4(0, 0, 1, 1));
    }
}

TEST_F(ExtensionsTest, SpriteSweepStopsWithItsDeactivatedOwnerAndSurvivesADestroyedTarget) {
    SpriteRenderer& leaf = AddRenderer("Leaf", HighlightMaterial(), &root);
    leaf.SetSprite("leaf");
    SpriteRenderer& doomed = AddRenderer("Doomed", HighlightMaterial(), &root);
    doomed.SetSprite("leaf");
    Extensions::AnimateShaderHighlight(owner, 1.0f);
    Step(2, kDt);
    Object::DestroyImmediate(&doomed.gameObject());
    Step(1, kDt);
    // The third step is f = 0.5 with multiplier 1: full visibility, u = -0.1 and v = 0. The
    // destroyed renderer did not end the sweep for the other one.
    ExpectHighlight(leaf.material(), {1.0f, -0.1f, 0.0f}, "after destroy");

    // Switching the owner off ends the routine for good. If it resumed, the steps after
    // reactivation would move v on to 0.25.
    owner.gameObject().SetActive(false);
    Step(3, kDt);
    owner.gameObject().SetActive(true);
    Step(2, kDt);
    ExpectHighlight(leaf.material(), {1.0f, -0.1f, 0.0f}, "stopped");
}

TEST_F(ExtensionsTest, InterfaceSweepRunsOneAndTwoThirdSecondsAndEndsWithVisibilityZero) {
    SceneObject& child = SceneObject::Create("Coin");
    child.SetParent(&root);
    Image& coin = child.AddComponent<Image>();
    coin.SetSpriteData({"coin", "ui_atlas", Rect(0, 512, 256, 256), 1024, 1024});
    coin.material().SetTexture("_HighlightTexture", "sweep");
    // A value other than 0, so that the 0 expected later proves a write and not a default.
    coin.material().SetFloat("_HighlightU", 5.0f);
    // Sits on the owner's own object, which is searched along with its children.
    Image& plain = root.AddComponent<Image>();  // no highlight texture
    plain.SetSprite("frame");
    SceneObject& hiddenObject = SceneObject::Create("Hidden");
    hiddenObject.SetParent(&root);
    Image& hidden = hiddenObject.AddComponent<Image>();
    hiddenObject.SetActive(false);

    // Sets bounds and zeroes on every active image, even one without the highlight texture; the
    // animation afterwards skips that one.
    Extensions::UIShaderHighlightInitialize(owner);
    EXPECT_EQ(coin.material().GetVector("_SpriteBounds"), Vector4(0.0f, 0.5f, 0.25f, 0.25f));
    EXPECT_EQ(coin.material().GetFloat("_HighlightVisibility"), 0.0f);
    EXPECT_EQ(coin.material().GetFloat("_HighlightU"), 0.0f);
    EXPECT_EQ(plain.material().GetVector("_SpriteBounds"), Vector4(0, 0, 1, 1));
    EXPECT_FALSE(hidden.material().HasProperty("_HighlightVisibility"));

    Extensions::AnimateUIShaderHighlight(owner);
    EXPECT_FALSE(coin.material().HasProperty("_HighlightV"));
    // Each frame takes 0.6 x 0.25 = 0.15 of the time: a = 0, 0.15, ..., 0.9 over seven frames.
    for (int frame = 1; frame <= 7; ++frame) {
        Step(1, kDt);
        float a = 0.15f * static_cast<float>(frame - 1);
        // Visibility rises to 1 at a = 0.5 and falls again, while u runs from 0 towards -0.4 and v
        // from -0.5 towards 0.7. An eighth step would make a 1.05, past the end.
        ExpectHighlight(coin.material(), {1.0f - 2.0f * std::fabs(a - 0.5f), -0.4f * a, 1.2f * a - 0.5f},
                        "frame " + std::to_string(frame));
    }
    for (int frame = 8; frame <= 9; ++frame) {
        Step(1, kDt);
        // The closing write sets only visibility to 0. The other two keep their values for a =
        // 0.9: -0.4 x 0.9 = -0.36 and 1.2 x 0.9 - 0.5 = 0.58.
        ExpectHighlight(coin.material(), {0.0f, -0.36f, 0.58f}, "frame " + std::to_string(frame));
    }
    EXPECT_EQ(coin.material().GetVector("_SpriteBounds"), Vector4(0.0f, 0.5f, 0.25f, 0.25f));
    EXPECT_FALSE(plain.material().HasProperty("_HighlightV"));
    EXPECT_EQ(plain.material().GetFloat("_HighlightVisibility"), 0.0f);
}

}  // namespace
