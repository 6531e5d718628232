// Transitions: the queue, fades of the shared fader with their input flags,
// circle wipes with their delay and material parameters, the stand-alone
// fader, and the installer's overlays.

#include "tests/app/CamerasAndTransitionsFixture.h"

#include "app/transitions/FadeManager.h"
#include "app/transitions/FadeManagerInstaller.h"
#include "app/transitions/IUIGlobalCanvas.h"
#include "app/transitions/TransitionManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/events/StandaloneInputModule.h"

#include <gtest/gtest.h>

using namespace platform::engine;
using app::TransitionManager;
using platform::ui::CanvasGroup;
using platform::ui::Image;

namespace {

// 1/16 s frames: fade steps of 3/16 are exact in binary, so frame counts are exact.
constexpr float kTransitionDt = 0.0625f;

// Runs the transition queue on the real overlays with fixed frames, so each step changes opacity
// or radius by a known amount. The constructor builds the container and takes one frame, which
// settles the camera size that the circle's radii are divided by. The accessors resolve the shared
// overlays by their ids, and the tests watch these instead of the queue's internals.
class TransitionsTest : public app_test::CamerasAndTransitionsFixture {
protected:
    TransitionsTest() {
        Build();
        Step(1, kTransitionDt);  // the cameras fit the 16:9 screen (size 8)
    }
    TransitionManager& Transitions() { return container->Resolve<TransitionManager>(); }
    CanvasGroup& Fader() { return container->Resolve<CanvasGroup>("TransitionFader"); }
    Image& Circle() { return container->Resolve<Image>("TransitionCircle"); }
    SceneObject& TransitionsRoot() { return container->Resolve<app::IUIGlobalCanvas>().GetTransitions(); }
};

TEST_F(TransitionsTest, OverlaysAreMadeOnceUnderTheTransitionsObject) {
    EXPECT_EQ(Fader().gameObject().parent(), &TransitionsRoot());
    EXPECT_EQ(Circle().gameObject().parent(), &TransitionsRoot());
    EXPECT_EQ(TransitionsRoot().childCount(), 2);
    EXPECT_FALSE(Fader().gameObject().activeSelf());
    EXPECT_FALSE(Circle().gameObject().activeSelf());
    // Two queued fades would add two more children if each transition made its own overlay.
    Transitions().Fade(1.0f);
    Transitions().Fade(0.0f);
    EXPECT_EQ(TransitionsRoot().childCount(), 2);  // shared, not made per transition
}

TEST_F(TransitionsTest, FadeInThenOutRunOneAfterTheOther) {
    Transitions().Fade(1.0f);
    Transitions().Fade(0.0f);
    // The first fade shows the overlay at once, before any frame has passed.
    EXPECT_TRUE(Fader().gameObject().activeSelf());
    EXPECT_FALSE(Transitions().IsTransitionsCompleted());

    // 0 -> 1 in six steps of 3/16 (the last lands on 1), the end reported on the seventh.
    Step(6, kTransitionDt);
    EXPECT_FLOAT_EQ(Fader().alpha(), 1.0f);
    EXPECT_TRUE(Fader().blocksRaycasts());
    EXPECT_TRUE(Fader().interactable());
    Step(1, kTransitionDt);  // the fade in ends, the fade out starts
    EXPECT_FLOAT_EQ(Fader().alpha(), 1.0f);
    Step(1, kTransitionDt);
    EXPECT_FLOAT_EQ(Fader().alpha(), 1.0f - 0.1875f);
    // With the step above this makes six of 3/16, or 18/16, so the last one is cut short at 0
    // instead of going below it.
    Step(5, kTransitionDt);
    EXPECT_FLOAT_EQ(Fader().alpha(), 0.0f);
    EXPECT_FALSE(Fader().blocksRaycasts());
    EXPECT_FALSE(Fader().interactable());
    // Opacity 0 is not yet the end: one more update reports the fade as finished and hides the
    // overlay.
    EXPECT_FALSE(Transitions().IsTransitionsCompleted());
    Step(1, kTransitionDt);
    EXPECT_TRUE(Transitions().IsTransitionsCompleted());
    EXPECT_FALSE(Fader().gameObject().activeSelf());
}

TEST_F(TransitionsTest, CoveredScreenBlocksThePointer) {
    // Raycasts are asked of an event system, so the test adds one of its own.
    SceneObject& events = SceneObject::Create("EventSystem");
    auto& system = events.AddComponent<platform::ui::EventSystem>();
    events.AddComponent<platform::ui::StandaloneInputModule>();
    Transitions().Fade(1.0f);
    // Six frames of fading and one that ends it, after which the opaque fader is the only thing
    // hit.
    Step(7, kTransitionDt);
    EXPECT_EQ(system.RaycastAll({100, 100}).size(), 1u);
    Transitions().Fade(0.0f);
    Step(7, kTransitionDt);
    EXPECT_TRUE(system.RaycastAll({100, 100}).empty());
}

TEST_F(TransitionsTest, FadeToThePresentOpacityEndsOnItsFirstUpdate) {
    Transitions().Fade(0.0f);
    // The fader is already at 0, so no fading frame is needed and the first update reports the
    // end.
    Step(1, kTransitionDt);
    EXPECT_TRUE(Transitions().IsTransitionsCompleted());
    EXPECT_FALSE(Fader().gameObject().activeSelf());
}

TEST_F(TransitionsTest, CircleWaitsForItsDelayThenGrows) {
    // Centre 0, 0; the radius grows from 3 to 35 at 33 units a second after a delay of 0.5 s.
    Transitions().Circle(0.0f, 0.0f, 3.0f, 35.0f, 0.5f, 33.0f);
    Image& circle = Circle();
    EXPECT_TRUE(circle.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(circle.material().GetFloat("_Alpha"), 1.0f);
    // Centre in the middle; radius 3 over a view 16 high and 16 * 16/9 wide.
    Vector4 position = circle.material().GetVector("_Position");
    EXPECT_FLOAT_EQ(position.x, 0.5f);
    EXPECT_FLOAT_EQ(position.y, 0.5f);
    // z is the radius as a share of the view's width and w as a share of its height: about 0.105
    // and 0.1875 for radius 3. Two separate shares keep the circle round on a wide screen.
    EXPECT_NEAR(position.z, 3.0f / (16.0f * 16.0f / 9.0f), 1e-6f);
    EXPECT_NEAR(position.w, 3.0f / 16.0f, 1e-6f);

    // 8 * 0.0625 is exactly 0.5, so the delay is used up without any growth yet.
    Step(8, kTransitionDt);  // half a second: still the start radius
    EXPECT_NEAR(circle.material().GetVector("_Position").w, 3.0f / 16.0f, 1e-6f);
    Step(1, kTransitionDt);
    // One frame of growth: 3 + 33 * 0.0625 = 5.0625, or about 0.316 of the height.
    EXPECT_NEAR(circle.material().GetVector("_Position").w, (3.0f + 33.0f * kTransitionDt) / 16.0f, 1e-5f);

    // The remaining growth takes just under a second, so the radius has stopped at 35 well before
    // the check.
    StepSeconds(2.0f, kTransitionDt);
    EXPECT_TRUE(Transitions().IsTransitionsCompleted());
    EXPECT_NEAR(circle.material().GetVector("_Position").w, 35.0f / 16.0f, 1e-5f);
    EXPECT_FALSE(circle.gameObject().activeSelf());  // an opening wipe hides the overlay
}

TEST_F(TransitionsTest, ClosedCircleStaysUntilTheNextWipeReopens) {
    // Closing from 35 to 0 at 60 a second takes about 0.58 s, within the second stepped below.
    Transitions().Circle(2.0f, 1.0f, 35.0f, 0.0f, 0.0f, 60.0f);
    StepSeconds(1.0f, kTransitionDt);
    ASSERT_TRUE(Transitions().IsTransitionsCompleted());
    // A closed circle covers the screen, so the overlay has to stay active although the transition
    // is complete.
    EXPECT_TRUE(Circle().gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Circle().material().GetVector("_Position").z, 0.0f);

    Transitions().Circle(2.0f, 1.0f, 3.0f, 35.0f, 0.1f, 40.0f);
    EXPECT_TRUE(Circle().gameObject().activeSelf());
    // 0.1 s of delay and 32 / 40 = 0.8 s of growth end well within this time.
    StepSeconds(1.5f, kTransitionDt);
    EXPECT_TRUE(Transitions().IsTransitionsCompleted());
    EXPECT_FALSE(Circle().gameObject().activeSelf());
}

TEST_F(TransitionsTest, FadeQueuedDuringACircleWaitsForIt) {
    Transitions().Circle(0.0f, 0.0f, 3.0f, 35.0f, 0.0f, 33.0f);
    Transitions().Fade(1.0f);
    int frames = 0;
    // The limit turns a circle that never ends into a failed check instead of an endless loop; the
    // growth needs about 16 frames.
    while (Circle().gameObject().activeSelf() && frames < 100) {
        EXPECT_FALSE(Fader().gameObject().activeSelf()) << "frame " << frames;
        Step(1, kTransitionDt);
        ++frames;
    }
    EXPECT_TRUE(Fader().gameObject().activeSelf());  // started as the circle ended
    // The frame that ends the circle starts the fade but does not advance it; the first step of
    // 3/16 comes with the next frame.
    EXPECT_FLOAT_EQ(Fader().alpha(), 0.0f);
    Step(1, kTransitionDt);
    EXPECT_FLOAT_EQ(Fader().alpha(), 0.1875f);
}

TEST_F(TransitionsTest, InstallerNeedsBothTemplates) {
    platform::di::DiContainer other;
    // The canvas is installed first, so the exception cannot be put down to its absence.
    other.Install<ui::UIGlobalCanvasInstaller>();
    EXPECT_THROW(other.Install<app::TransitionManagerInstaller>(
                     app::TransitionManagerSettings{"", "transitions/CircleWipe", 3.0f}),
                 platform::di::DiException);
}

class FadeManagerTest : public app_test::CamerasAndTransitionsFixture {};

TEST_F(FadeManagerTest, OwnFaderStaysTransparentUntilAsked) {
    // Replaces the fixture's container with one that holds just the canvas and the fade manager,
    // without the transition queue.
    container = std::make_unique<platform::di::DiContainer>();
    container->Install<ui::UIGlobalCanvasInstaller>();
    container->Install<app::FadeManagerInstaller>();
    container->Build();
    CanvasGroup& fader = container->Resolve<CanvasGroup>("FadeManagerFader");
    app::FadeManager& manager = container->Resolve<app::FadeManager>();
    EXPECT_FLOAT_EQ(fader.alpha(), 0.0f);
    EXPECT_FALSE(fader.blocksRaycasts());
    EXPECT_TRUE(manager.IsFadeCompleted());
    // Frames without a request must not move the opacity.
    Step(3, kTransitionDt);
    EXPECT_FLOAT_EQ(fader.alpha(), 0.0f);

    manager.SetAlpha(1.0f);
    // The request counts as pending at once, while the opacity first moves on the next frame.
    EXPECT_FALSE(manager.IsFadeCompleted());
    Step(1, kTransitionDt);
    EXPECT_FLOAT_EQ(fader.alpha(), 0.1875f);
    EXPECT_TRUE(fader.blocksRaycasts());
    Step(5, kTransitionDt);
    EXPECT_FLOAT_EQ(fader.alpha(), 1.0f);
    // Complete on the sixth frame, as soon as the opacity is reached; the transition queue needs a
    // seventh to report its end.
    EXPECT_TRUE(manager.IsFadeCompleted());
}

}  // namespace
