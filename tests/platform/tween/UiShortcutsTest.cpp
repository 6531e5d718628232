// Tweens of interface components reach their end values, stop with their
// object and are found by their component.

#include "platform/engine/objects/SceneObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

namespace {

using platform::engine::Color;
using platform::engine::SceneObject;
using platform::engine::Vector2;
namespace tween = platform::tween;

class UiShortcutsTest : public test_support::HostFixture {};

TEST_F(UiShortcutsTest, UiTweensDriveColourAlphaAndPosition) {
    auto& object = SceneObject::Create("Panel");
    auto& image = object.AddComponent<platform::ui::Image>();
    auto& group = object.AddComponent<platform::ui::CanvasGroup>();
    auto& rect = object.AddComponent<platform::ui::RectTransform>();
    tween::DOColor(image, Color(1, 0, 0, 0.5f), 1.0f);
    tween::DOFade(group, 0.0f, 1.0f);
    tween::DOAnchorPos(rect, Vector2(100.4f, -20.6f), 1.0f, /*snapping=*/true);
    EXPECT_TRUE(tween::IsTweening(image));
    EXPECT_TRUE(tween::IsTweening(group));
    StepSeconds(0.5f, 0.1f);
    EXPECT_GT(group.alpha(), 0.0f);
    EXPECT_LT(group.alpha(), 1.0f);
    StepSeconds(0.6f, 0.1f);
    EXPECT_EQ(image.color(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(group.alpha(), 0.0f);
    EXPECT_EQ(rect.anchoredPosition(), Vector2(100, -21));
    EXPECT_FALSE(tween::IsTweening(image));

    tween::DOFade(image, 1.0f, 1.0f);
    platform::engine::Object::Destroy(&object);
    Step(3, 0.1f);  // the tween stopped with its object: nothing touched after
    EXPECT_EQ(tween::TotalPlayingTweens(), 0);
}

}  // namespace
