// The button and window animation components through frames: the press
// scale (a quick tap snaps the shrink to its end), the attention wiggle's
// delays, the breathing and rocking, and the shine's pulse.
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/random/Random.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Image.h"
#include "tests/platform/di/DiTestSupport.h"
#include "ui/windows/animations/ButtonScaleAnimationComponent.h"
#include "ui/windows/animations/OpenAnimationComponent.h"
#include "ui/windows/base/WindowSignals.h"
#include "ui/windows/installers/RegisterWindowComponents.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <utility>
#include <string>

namespace ui_test {
namespace {

using nlohmann::json;
using platform::engine::SceneObject;
using platform::engine::Vector3;

constexpr float kDt = 0.05f;

class ButtonAnimationComponentsTest : public di_test::DiTest {
protected:
    ButtonAnimationComponentsTest() {
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
    }
    // An object "Button" with a child "Art", carrying `component` (and an Image).
    SceneObject& Make(json component) {
        json art = {{"name", "Art"}, {"components", json::array({{{"type", "RectTransform"}}})}};
        json button = {{"name", "Button"},
                       {"components", json::array({{{"type", "RectTransform"}}, {{"type", "Image"}}, component})},
                       {"children", json::array({art})}};
        auto prefab = platform::engine::Template::Parse(json{{"objects", json::array({button})}}.dump(), "button");
        SceneObject& object = platform::engine::Object::Instantiate(prefab);
        Step();
        return object;
    }
    static float Scale(const SceneObject& object) { return object.transform().localScale().x; }
    static float Turn(const SceneObject& object) {
        float z = object.transform().localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    // The lowest and highest of `value` over `seconds`, by frames of 0.01 s.
    template <class F>
    std::pair<float, float> Sample(float seconds, F value) {
        float low = value();
        float high = low;
        for (int i = 0; i < static_cast<int>(seconds * 100.0f + 0.5f); ++i) {
            Step(1, 0.01f);
            low = std::min(low, value());
            high = std::max(high, value());
        }
        return {low, high};
    }
};

TEST_F(ButtonAnimationComponentsTest, APressShrinksAndAReleaseBeforeTheEndSnapsItAndGrowsBack) {
    SceneObject& button = Make({{"type", "ButtonScaleAnimationComponent"}});
    auto& scale = *button.GetComponent<ui::ButtonScaleAnimationComponent>();
    platform::ui::PointerEventData pointer;
    scale.OnPointerDown(pointer);
    Step(1, kDt);
    Step(1, kDt / 2);  // halfway between the first frame and the end
    const float midway = Scale(button);
    EXPECT_GT(midway, 0.95f);
    EXPECT_LT(midway, 1.0f);
    scale.OnPointerUp(pointer);
    EXPECT_FLOAT_EQ(Scale(button), 0.95f) << "the shrink is finished first";
    Step(3, kDt);
    EXPECT_FLOAT_EQ(Scale(button), 1.0f);

    // A new resting scale: the press goes to it times the multiplier.
    scale.SetStartScale({2.0f, 2.0f, 2.0f});
    scale.OnPointerDown(pointer);
    Step(4, kDt);
    EXPECT_FLOAT_EQ(Scale(button), 1.9f);
    scale.OnPointerUp(pointer);
    scale.TryForceComplete();
    EXPECT_FLOAT_EQ(Scale(button), 2.0f);
}

TEST_F(ButtonAnimationComponentsTest, ThePressScalesTheNamedTargetOnly) {
    SceneObject& button =
        Make({{"type", "ButtonScaleAnimationComponent"}, {"ScaleMultiply", 0.5}, {"TargetTransform", "Button/Art"}});
    platform::ui::PointerEventData pointer;
    button.GetComponent<ui::ButtonScaleAnimationComponent>()->OnPointerDown(pointer);
    Step(4, kDt);
    EXPECT_FLOAT_EQ(Scale(*button.Find("Art")), 0.5f);
    EXPECT_FLOAT_EQ(Scale(button), 1.0f);
}

TEST_F(ButtonAnimationComponentsTest, TheWiggleComesAfterTheStartDelayThenEveryPeriod) {
    platform::random::ScopedGlobalRandom random(7);
    SceneObject& button = Make({{"type", "ButtonAttentionRotationComponent"},
                                {"StartDelay", 2},
                                {"MinDelay", 3},
                                {"MaxDelay", 3},
                                {"Duration", 0.5}});
    // Frame by frame: the times at which a wiggle begins.
    std::vector<int> starts;
    bool still = true;
    for (int frame = 1; frame <= 200; ++frame) {  // 10 s
        Step(1, kDt);
        const bool moving = std::abs(Turn(button)) > 1e-3f;
        if (moving && still) starts.push_back(frame);
        still = !moving;
    }
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_NEAR(starts[0] * kDt, 2.0f, 2 * kDt);
    EXPECT_NEAR((starts[1] - starts[0]) * kDt, 3.0f, 2 * kDt);
    EXPECT_NEAR((starts[2] - starts[1]) * kDt, 3.0f, 2 * kDt);
}

TEST_F(ButtonAnimationComponentsTest, TheAttentionAnimationBreathesAndRocksBackAndForthForEver) {
    SceneObject& button = Make({{"type", "ButtonAttentionAnimationComponent"}});
    for (int round = 0; round < 2; ++round) {  // each round is there and back
        const auto [low, high] = Sample(2.0f, [&] { return Scale(button); });
        EXPECT_NEAR(low, 1.0f, 2e-3f);
        EXPECT_NEAR(high, 1.05f, 2e-3f);
    }
    const auto [low, high] = Sample(2.0f, [&] { return Turn(button); });
    EXPECT_NEAR(low, -15.0f, 0.1f);
    EXPECT_NEAR(high, 0.0f, 0.1f);
}

TEST_F(ButtonAnimationComponentsTest, TheShinePulsesBetweenHalfAndFullAlpha) {
    SceneObject& button = Make({{"type", "ButtonShineAnimationComponent"}});
    const auto alpha = [&] { return button.GetComponent<platform::ui::Image>()->color().a; };
    for (int round = 0; round < 2; ++round) {  // 1.5 s each
        const auto [low, high] = Sample(1.5f, alpha);
        EXPECT_NEAR(low, 0.5f, 0.01f);
        EXPECT_NEAR(high, 1.0f, 0.01f);
    }
}

TEST_F(ButtonAnimationComponentsTest, AWindowShowPlaysTheOpeningAnimationFromItsStart) {
    SceneObject& art = SceneObject::Create("Art");
    auto& skeleton = art.AddComponent<platform::anim::SkeletonAnimation>();
    skeleton.SetSkeletonDataAsset(platform::anim::SkeletonDataAsset::FromData(platform::anim::SkeletonData::FromJson(
        json::parse(R"({"name": "window", "animations": {"open": {"duration": 1}}})"))));
    skeleton.Initialize(false);
    platform::anim::TrackEntry& entry = skeleton.animationState()->SetAnimation(0, "open", false);
    Step(30);
    ASSERT_GT(entry.trackTime(), 0.0f);
    platform::signals::SignalBus bus;
    auto& open = art.AddComponent<ui::OpenAnimationComponent>();
    open.Construct(bus);
    open.OnWindowShow(ui::WindowShowSignal{});
    EXPECT_EQ(entry.trackTime(), 0.0f);

    // Without an animation running, a show changes nothing.
    SceneObject& bare = SceneObject::Create("Bare");
    auto& none = bare.AddComponent<ui::OpenAnimationComponent>();
    none.Construct(bus);
    none.OnWindowShow(ui::WindowShowSignal{});
}

}  // namespace
}  // namespace ui_test
