// What a skeleton looks like beyond its animations: the tint of the whole
// skeleton, material overrides that outlive a rebuild, and the initial skin
// and flip applied at each build.

#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace {

using namespace platform::anim;

class SkeletonLookTest : public test_support::HostFixture {};

TEST_F(SkeletonLookTest, TintOverridesInitialSkinAndFlip) {
    auto& object = platform::engine::SceneObject::Create("fog");
    object.SetActive(false);
    auto& skeleton = object.AddComponent<SkeletonAnimation>();
    skeleton.SetSkeletonDataAsset(SkeletonDataAsset::FromData(SkeletonData::FromJson(
        nlohmann::json::parse(R"({"skins": ["day", "night"], "animations": {"idle": {"duration": 1}}})"))));
    skeleton.SetInitialSkinName("night");
    skeleton.SetInitialFlipX(true);
    auto shared = std::make_shared<platform::engine::Material>("Skeleton/Fog");
    auto tinted = std::make_shared<platform::engine::Material>(*shared);
    tinted->SetColor("_Color", platform::engine::Color(0.5f, 0.5f, 1, 1));
    skeleton.customMaterialOverride()[shared] = tinted;
    object.SetActive(true);

    ASSERT_TRUE(skeleton.valid());
    EXPECT_EQ(skeleton.skeleton()->skinName(), "night");
    EXPECT_TRUE(skeleton.skeleton()->flipX());
    EXPECT_EQ(skeleton.skeleton()->color(), platform::engine::Color::white());
    skeleton.skeleton()->SetColor(platform::engine::Color(1, 1, 1, 0));
    EXPECT_FLOAT_EQ(skeleton.skeleton()->color().a, 0.0f);
    EXPECT_EQ(skeleton.DrawnMaterial(shared), tinted);

    // A rebuild (a skin swap) makes a fresh skeleton: white again, the overrides kept.
    skeleton.Initialize(true);
    EXPECT_EQ(skeleton.skeleton()->color(), platform::engine::Color::white());
    EXPECT_EQ(skeleton.DrawnMaterial(shared), tinted);
    auto other = std::make_shared<platform::engine::Material>();
    EXPECT_EQ(skeleton.DrawnMaterial(other), other);
}

}  // namespace
