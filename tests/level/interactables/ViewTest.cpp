/*
 * Steps time by hand and checks what the animation helpers leave behind: values in the renderers'
 * property blocks and time scales on skeletons. The material tests build renderers, let an
 * animator write to them, advance the clock and read the overrides back. The skeleton test sends
 * pause signals over a bus of its own and compares time scales before, during and after the pause.
 */
#include "app/flow/GameSignals.h"
#include "level/interactables/view/MaterialAnimator.h"
#include "level/interactables/view/SkeletonAnimationPauseController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace interactables_test {
namespace {

using platform::engine::SceneObject;
using platform::engine::SpriteRenderer;

class MaterialAnimatorTest : public test_support::HostFixture {
protected:
    // Setting _Flash, even to 0, is what gives the material the property. With flashShader false
    // the material lacks it, and the animator has to leave such a renderer out.
    SpriteRenderer& MakeRenderer(bool flashShader) {
        auto& object = SceneObject::Create("sprite");
        auto& renderer = object.AddComponent<SpriteRenderer>();
        auto material = std::make_shared<platform::engine::Material>("Sprites/Interactable");
        if (flashShader) material->SetFloat("_Flash", 0);
        renderer.SetSharedMaterial(material);
        return renderer;
    }
    // Reads the renderer's own override instead of the shared material, so the value is what an
    // animator wrote for this one renderer.
    static float Get(const SpriteRenderer& renderer, const char* property) {
        platform::engine::MaterialPropertyBlock block;
        renderer.GetPropertyBlock(block);
        return block.GetFloat(property);
    }
};

TEST_F(MaterialAnimatorTest, RenderersWithoutTheFlashPropertyAreNeverTouched) {
    auto& plain = MakeRenderer(false);
    auto& lit = MakeRenderer(true);
    level::MaterialAnimator animator({&plain, &lit});
    EXPECT_EQ(animator.AnimatedRendererCount(), 1u);
    animator.SetAlpha(0.25f);
    animator.PunchHighlight();
    StepSeconds(0.5f);
    EXPECT_FALSE(plain.HasPropertyBlock());
    platform::engine::MaterialPropertyBlock block;
    lit.GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetColor("_Color").a, 0.25f);
}

TEST_F(MaterialAnimatorTest, ASecondHighlightWhileTheFirstRunsDoesNothing) {
    auto& renderer = MakeRenderer(true);
    level::MaterialAnimator animator({&renderer});
    animator.PunchHighlight();
    StepSeconds(0.5f);
    animator.PunchHighlight();  // busy: not restarted
    // A restart at 0.5 s would leave the highlight only 0.55 s in at this check. Finding the end
    // value -0.2 after 1.05 s in total shows that the first run went on undisturbed.
    StepSeconds(0.55f);
    EXPECT_NEAR(Get(renderer, "_HighlightU"), -0.2f, 1e-4f);
    EXPECT_NEAR(Get(renderer, "_Flash"), 0.0f, 1e-4f);
    animator.PunchFlash();  // the slot is free again
    StepSeconds(0.15f);
    EXPECT_NEAR(Get(renderer, "_Flash"), 0.7f, 1e-3f);
}

TEST_F(MaterialAnimatorTest, StopFlashingClearsTheFlashOfFreeRenderers) {
    auto& flashing = MakeRenderer(true);
    auto& busy = MakeRenderer(true);
    // Each renderer has an animator of its own, so the highlight on busy cannot get in the way of
    // the flashing that is checked first.
    level::MaterialAnimator highlightFirst({&busy});
    level::MaterialAnimator animator({&flashing});
    animator.StartFlashing();
    StepSeconds(0.3f);
    EXPECT_GT(Get(flashing, "_Flash"), 0.0f);
    animator.StopFlashing();
    EXPECT_EQ(Get(flashing, "_Flash"), 0.0f);
    StepSeconds(1.0f);
    EXPECT_EQ(Get(flashing, "_Flash"), 0.0f);  // the loop is gone
    // A renderer busy with a highlight does not start flashing.
    highlightFirst.PunchHighlight();
    highlightFirst.StartFlashing();
    StepSeconds(1.1f);
    EXPECT_NEAR(Get(busy, "_Flash"), 0.0f, 1e-4f);
}

class SkeletonAnimationPauseTest : public test_support::HostFixture {};

TEST_F(SkeletonAnimationPauseTest, ARepeatedPauseDoesNotFreezeTheAnimationsAfterResume) {
    platform::signals::SignalBus bus;
    bus.DeclareSignal<app::GamePauseChangedSignal>();
    auto& root = SceneObject::Create("Mill");
    auto& wheel = root.AddComponent<platform::anim::SkeletonAnimation>();
    auto& hidden = SceneObject::Create("sails");
    hidden.transform().SetParent(&root.transform());
    // A search limited to active objects would miss sails and leave it at 1.5 during the pause.
    hidden.SetActive(false);
    auto& sails = hidden.AddComponent<platform::anim::SkeletonAnimation>();
    // Two different scales, neither of them 1, show that each skeleton gets its own value back and
    // not a common default.
    wheel.SetTimeScale(0.5f);
    sails.SetTimeScale(1.5f);

    level::SkeletonAnimationPauseController controller(bus, root.transform());
    controller.Initialize();
    bus.Fire(app::GamePauseChangedSignal{true});
    EXPECT_EQ(wheel.timeScale(), 0.0f);
    EXPECT_EQ(sails.timeScale(), 0.0f);
    // Saving the scales again here would replace 0.5 and 1.5 with the 0 set by the first pause,
    // and the resume would then bring back 0.
    bus.Fire(app::GamePauseChangedSignal{true});  // announced again while paused
    bus.Fire(app::GamePauseChangedSignal{false});
    EXPECT_EQ(wheel.timeScale(), 0.5f);
    EXPECT_EQ(sails.timeScale(), 1.5f);
    bus.Fire(app::GamePauseChangedSignal{false});  // a repeated resume changes nothing
    EXPECT_EQ(wheel.timeScale(), 0.5f);
    controller.Dispose();
    EXPECT_EQ(bus.SubscriberCount<app::GamePauseChangedSignal>(), 0u);
}

}  // namespace
}  // namespace interactables_test
