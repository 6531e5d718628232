// Tweens of interface components reach their end values, stop with their
// object and are found by their component.

#include "platform/engine/objects/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::engine::Color;
using platform::engine::SceneObject;
using platform::engine::Vector2;
namespace tween = platform::tween;

class UiShortcutsTest : public test_support::HostFixture {};

// Each tween lasts 1 s and is looked at after 0.5 s and 1.1 s, so the second look is past the end
// whatever rounding the 0.1 s steps add up to.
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
    // Snapping rounds to whole units: 100.4 becomes 100 and -20.6 becomes -21.
    EXPECT_EQ(rect.anchoredPosition(), Vector2(100, -21));
    EXPECT_FALSE(tween::IsTweening(image));

    // A fresh fade, since the object must be destroyed while a tween on it still has time to run.
    tween::DOFade(image, 1.0f, 1.0f);
    platform::engine::Object::Destroy(&object);
    Step(3, 0.1f);  // the tween stopped with its object: nothing touched after
    EXPECT_EQ(tween::TotalPlayingTweens(), 0);
}

// Fills and group fades under the default ease (OutQuad: 0.75 of the way at
// half time), started from the value they find.
TEST_F(UiShortcutsTest, FillsAndGroupFadesFollowTheDefaultEase) {
    struct Case {
        const char* what;
        float start, end;
        float half, final;
    };
    // Half way OutQuad has covered 0.75: from 0.8 to 0.4 that is 0.8 - 0.4 * 0.75 = 0.5. In the
    // last two rows the end is limited before the tween runs, not the value on the way: towards
    // 1.5 the half value would be 1.125, not 0.75.
    const Case cases[] = {
        {"fill up", 0.0f, 1.0f, 0.75f, 1.0f},
        {"fill down part way", 0.8f, 0.4f, 0.5f, 0.4f},
        {"fill end above 1 is kept at 1", 0.0f, 1.5f, 0.75f, 1.0f},
        {"fill end below 0 is kept at 0", 1.0f, -2.0f, 0.25f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& object = SceneObject::Create("Bar");
        auto& image = object.AddComponent<platform::ui::Image>();
        auto& group = object.AddComponent<platform::ui::CanvasGroup>();
        image.SetFillAmount(c.start);
        group.SetAlpha(c.start);
        tween::DOFillAmount(image, c.end, 1.0f);
        // The fade gets its end already limited, so both components can share the expected
        // numbers.
        tween::DOFade(group, std::clamp(c.end, 0.0f, 1.0f), 1.0f);
        // Four steps of 0.125 s are exactly 0.5 s in binary, which puts the checks on the half and
        // the end.
        Step(4, 0.125f);
        EXPECT_NEAR(image.fillAmount(), c.half, 1e-5f);
        EXPECT_NEAR(group.alpha(), c.half, 1e-5f);
        Step(4, 0.125f);
        EXPECT_EQ(image.fillAmount(), c.final);
        EXPECT_EQ(group.alpha(), c.final);
        EXPECT_FALSE(tween::IsTweening(image));
        // The bar is destroyed and a frame run, to let the next case start without it.
        platform::engine::Object::Destroy(&object);
        Step(1);
    }
}

// A fill in a sequence with an update callback on every step, as a star's bar punches.
TEST_F(UiShortcutsTest, AFillInASequenceCallsItsUpdatesAndCompletes) {
    auto& object = SceneObject::Create("Star");
    auto& image = object.AddComponent<platform::ui::Image>();
    image.SetFillAmount(0.0f);
    int updates = 0;
    bool completed = false;
    // The callbacks belong to the sequence, not to the fill inside it. Its 0.5 s take four steps
    // of 0.125 s, the last of which both updates and completes it.
    tween::Sequence fill = tween::Tween::Sequence()
                               .Append(tween::DOFillAmount(image, 0.5f, 0.5f))
                               .OnUpdate([&] { ++updates; })
                               .OnComplete([&] { completed = true; });
    Step(4, 0.125f);
    EXPECT_EQ(updates, 4);
    EXPECT_TRUE(completed);
    EXPECT_EQ(image.fillAmount(), 0.5f);
    EXPECT_FALSE(fill.IsActive());
}

}  // namespace
