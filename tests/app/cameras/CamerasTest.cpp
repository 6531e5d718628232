// Cameras: the orthographic size rule, the screen watch, moves, shakes,
// zoom and the main camera's image effects.

#include "tests/app/CamerasAndTransitionsFixture.h"

#include "app/cameras/CameraAspectRatioCalculator.h"
#include "app/cameras/CameraEffectView.h"
#include "app/cameras/CameraManager.h"
#include "app/cameras/CameraSignals.h"
#include "app/cameras/InterfaceCamera.h"
#include "app/cameras/MainCamera.h"
#include "app/cameras/NightEffect.h"
#include "platform/engine/input/InputDevice.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/random/Random.h"
#include "platform/render/CameraRenderer.h"
#include "platform/render/Shader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace platform::engine;
using app::CameraAspectRatioCalculator;
using app::InterfaceCamera;
using app::MainCamera;

namespace {

// Both helpers resolve from the container on each call, so they work only after Build and before
// the container is disposed of.
class CamerasTest : public app_test::CamerasAndTransitionsFixture {
protected:
    Camera& Main() { return *container->Resolve<MainCamera>().GetView(); }
    Camera& Interface() { return *container->Resolve<InterfaceCamera>().GetView()->GetEngineView(); }
};

TEST(CameraAspectRatioCalculatorTest, SizeFollowsAspectRatio) {
    struct Case {
        int width, height;
        float size;
    };
    // The size depends on width divided by height: 9 up to 4:3, 8 from 3:2 on, and a straight line
    // between them. For 1400 x 1000 the ratio 1.4 lies 0.4 of the way from 1.333 to 1.5, which
    // gives 9 - 0.4 = 8.6.
    const Case cases[] = {{1920, 1080, 8.0f}, {1500, 1000, 8.0f}, {2048, 1536, 9.0f}, {1080, 1920, 9.0f},
                          {1400, 1000, 8.6f}, {1000, 1000, 9.0f}, {2960, 1440, 8.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(CameraAspectRatioCalculator::GetOrthoSize(c.width, c.height), c.size, 1e-5f)
            << c.width << " x " << c.height;
    }
}

TEST_F(CamerasTest, BothCamerasFollowTheScreenSize) {
    Build(false);
    EXPECT_EQ(Camera::main(), &Main());
    EXPECT_FLOAT_EQ(Main().orthographicSize(), 9.0f);  // the template's size until the first tick
    Step();
    EXPECT_FLOAT_EQ(Main().orthographicSize(), 8.0f);
    EXPECT_FLOAT_EQ(Interface().orthographicSize(), 8.0f);

    // Fitting happens on a change of the screen size, not on each tick, so a size set by hand
    // survives the next step.
    Main().SetOrthographicSize(5.0f);  // no screen change: left alone
    Step();
    EXPECT_FLOAT_EQ(Main().orthographicSize(), 5.0f);

    host().SetScreenSize(1536, 2048);  // the device turned
    Step();
    EXPECT_FLOAT_EQ(Main().orthographicSize(), 9.0f);
    EXPECT_FLOAT_EQ(Interface().orthographicSize(), 9.0f);
}

// A desktop's wheel: steps of 10% of the fitted size, bounded, fitted anew
// when the screen changes.
TEST_F(CamerasTest, TheScrollWheelZoomsTheMainCameraFromItsFittedSize) {
    Build(false);
    Step();
    ASSERT_FLOAT_EQ(Main().orthographicSize(), 8.0f);
    // One notch nearer multiplies the size by 0.9: 8 becomes 7.2.
    host().Input().QueueMouseScroll({0, 1});  // away from the player: nearer
    Step();
    // The zoom glides to its target, so the size is read after the glide has had time to end.
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Main().orthographicSize(), 7.2f);
    // Each notch away divides by 0.9. Two of them from 7.2 pass through 8 and end at about 8.89,
    // which is 8 / 0.9.
    host().Input().QueueMouseScroll({0, -2});
    Step();
    StepSeconds(0.2f);
    EXPECT_NEAR(Main().orthographicSize(), 8.0f / 0.9f, 1e-4f);
    host().Input().QueueMouseScroll({0, -40});  // bounded: twice the fitted size
    Step();
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Main().orthographicSize(), 16.0f);
    EXPECT_FLOAT_EQ(Interface().orthographicSize(), 8.0f) << "the interface camera keeps its size";

    // A new screen size discards the wheel zoom: the camera was at twice its fitted size, yet
    // returns to 9 and not to 18.
    host().SetScreenSize(1536, 2048);
    Step();
    EXPECT_FLOAT_EQ(Main().orthographicSize(), 9.0f);
    host().Input().QueueMouseScroll({0, 40});  // bounded: half the new fitted size
    Step();
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Main().orthographicSize(), 4.5f);
}

// The two cameras get different depths first, so that a shared z value would show. The call takes
// x and y, and each camera keeps its own z.
TEST_F(CamerasTest, CamerasMoveTogetherKeepingTheirDepth) {
    Build(false);
    Interface().transform().SetPosition({0, 0, -20});
    container->Resolve<app::CameraManager>().SetCameraPosition({3.5f, -2.0f});
    EXPECT_EQ(Main().transform().position(), Vector3(3.5f, -2.0f, -10.0f));
    EXPECT_EQ(Interface().transform().position(), Vector3(3.5f, -2.0f, -20.0f));
    EXPECT_EQ(container->Resolve<MainCamera>().Position(), Vector3(3.5f, -2.0f, -10.0f));
}

TEST_F(CamerasTest, ShakeMovesVerticallyAndBlocksOtherShakes) {
    Build(false);
    auto& bus = container->Bus();
    bus.Fire(app::CameraShakedSignal{1.0f});
    float lowest = 0.0f, highest = 0.0f;
    // Half of the shake is sampled. The exact path is not checked, only that y moves, stays within
    // 0.1 for a strength of 1, and x does not move.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        const Vector3 p = Main().transform().position();
        EXPECT_FLOAT_EQ(p.x, 0.0f);
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
    }
    EXPECT_GT(highest - lowest, 0.0f);
    EXPECT_LE(highest, 0.1f + 1e-5f);
    EXPECT_GE(lowest, -0.1f - 1e-5f);

    // Had this signal been taken, a new shake of one second would still be running after the 0.55
    // s below, and the camera would not be back at rest.
    bus.Fire(app::CameraSmoothShakedSignal{1.0f, 10.0f});  // half-way through the shake: ignored
    StepSeconds(0.55f);
    EXPECT_EQ(Main().transform().position(), Vector3(0, 0, -10));
    EXPECT_LE(container->Resolve<MainCamera>().timeoutShake(), 0.0f);

    bus.Fire(app::CameraSmoothShakedSignal{1.0f, 10.0f});  // the shake is over: taken
    Step();
    // The plain shake leaves x at zero, so a moved x proves that the smooth shake is the one
    // running.
    EXPECT_NE(Main().transform().position().x, 0.0f);
}

// Draws the rows it is told, in order.
class ScriptedRandom final : public platform::random::IRandomSource {
public:
    // Next ignores its bound and hands out the values in turn; `at` throws once more rows are
    // drawn than were given. The other draws return their lower end, so they add no variation.
    explicit ScriptedRandom(std::vector<int> values) : _values(std::move(values)) {}
    int Next(int) override { return _values.at(_next++); }
    int Range(int a, int) override { return a; }
    float Range(float a, float) override { return a; }
    float Value() override { return 0.0f; }

private:
    std::vector<int> _values;
    std::size_t _next = 0;
};

TEST_F(CamerasTest, SmoothShakeFollowsTheDrawnRowsAndEndsAtRest) {
    Build(false);
    // Has to be in place before the signal is fired, since the rows are drawn from the global
    // source. The draw order is X, rotation, Y, so 2, 4, 1 picks X row 2, rotation row 4 and Y row
    // 1.
    platform::random::ScopedGlobalRandom rows(std::make_shared<ScriptedRandom>(std::vector<int>{2, 4, 1}));
    container->Bus().Fire(app::CameraSmoothShakedSignal{0.6f, 10.0f});
    const float dt = 0.025f;
    Step(4, dt);  // one step of 0.1 s: the first entries of X row 2, rotation row 4, Y row 1
    Vector3 p = Main().transform().position();
    EXPECT_NEAR(p.x, MainCamera::_numberSequenceForX[2][0] * 10.0f, 1e-3f);
    EXPECT_NEAR(p.y, MainCamera::_numberSequenceForY[1][0] * 10.0f, 1e-3f);
    EXPECT_NEAR(Main().transform().eulerAngles().z, MainCamera::_numberSequenceForRotate[4][0] * 10.0f, 1e-2f);
    // Another 0.1 s moves on to the second entry of the same rows; no new row is drawn.
    Step(4, dt);
    p = Main().transform().position();
    EXPECT_NEAR(p.x, MainCamera::_numberSequenceForX[2][1] * 10.0f, 1e-3f);
    EXPECT_NEAR(p.y, MainCamera::_numberSequenceForY[1][1] * 10.0f, 1e-3f);

    // 28 steps of 0.025 s make 0.7 s, past the duration of 0.6 s, so position and rotation must be
    // back at their start.
    Step(20, dt);
    EXPECT_EQ(Main().transform().position(), Vector3(0, 0, -10));
    EXPECT_NEAR(Main().transform().eulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(CamerasTest, ZoomScalesTheAwakeSize) {
    Build(false);
    Step();  // fitted to 8; the base stays the size at awake (9)
    MainCamera& main = container->Resolve<MainCamera>();
    // The factor applies to the awake size 9, not to the fitted 8 or the current size: 0.5 gives
    // 4.5 at once, as the duration is zero, and 2.0 later gives 18.
    main.Zoom(0.5f, 0.0f);
    EXPECT_FLOAT_EQ(Main().orthographicSize(), 4.5f);
    main.Zoom(2.0f, 0.5f);
    // One frame into a zoom of half a second, the size must lie strictly between start and target,
    // which shows that it glides and does not jump.
    Step();
    const float midway = Main().orthographicSize();
    EXPECT_GT(midway, 4.5f);
    EXPECT_LT(midway, 18.0f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Main().orthographicSize(), 18.0f);
}

TEST_F(CamerasTest, ImageEffectsRenderTheMainCameraImage) {
    Build(false);
    Step();
    // Kept as the reference for the last check: once the effect is gone, the image must equal this
    // one again.
    const platform::render::RenderImage plain = platform::render::CameraRenderer::Render(Main());
    EXPECT_TRUE(plain.passes.empty());  // no effect: the image unchanged
    EXPECT_EQ(plain.content, "MainCamera(Clone)");

    // Registered before the step in which the effect starts, because that is when it looks for its
    // shader; the next test shows what happens without it.
    platform::render::Shaders::Register(app::NightEffect::kShaderName);
    SceneObject& lights = SceneObject::Create("Lights");
    app::NightEffect& night = container->InstantiateComponent<app::NightEffect>(lights);
    night.Brightness = 0.4f;
    Step();  // started: shader found and supported
    platform::render::RenderImage image = platform::render::CameraRenderer::Render(Main());
    ASSERT_EQ(image.passes.size(), 1u);
    EXPECT_EQ(image.passes[0].shader, "Hidden/Night Effect");
    EXPECT_FLOAT_EQ(image.passes[0].properties.GetFloat("_Brightness"), 0.4f);
    EXPECT_EQ(image.content, "MainCamera(Clone)");

    Object::Destroy(&lights);  // unregisters
    // Destroy takes effect with the step, so the effect list is checked after it.
    Step();
    EXPECT_TRUE(container->Resolve<MainCamera>().GetEffectView()->effects().empty());
    EXPECT_EQ(platform::render::CameraRenderer::Render(Main()), plain);
}

TEST_F(CamerasTest, EffectWithoutItsShaderSwitchesItselfOff) {
    Build(false);
    SceneObject& lights = SceneObject::Create("Lights");
    app::NightEffect& night = container->InstantiateComponent<app::NightEffect>(lights);
    Step();
    EXPECT_FALSE(night.enabled());
    EXPECT_FALSE(night.hasMaterial());
    EXPECT_TRUE(platform::render::CameraRenderer::Render(Main()).passes.empty());

    // The second way to fail: the shader now exists, but image effects are reported as
    // unsupported, and that alone must switch the effect off.
    platform::render::Shaders::Register(app::NightEffect::kShaderName);
    platform::render::Shaders::SetSupportsImageEffects(false);
    app::NightEffect& second = container->InstantiateComponent<app::NightEffect>(SceneObject::Create("More"));
    Step();
    EXPECT_FALSE(second.enabled());
}

TEST_F(CamerasTest, DisposingTheContextDestroysTheCameras) {
    Build(false);
    // These references notice destruction, so they can still be asked after the cameras are gone,
    // when a plain pointer could not.
    ObjectRef<Camera> main = &Main();
    ObjectRef<Camera> hud = &Interface();
    container->Dispose();
    container.reset();
    Step();
    EXPECT_TRUE(main.IsGone());
    EXPECT_TRUE(hud.IsGone());
}

// A template path that leads nowhere must fail during Install, before Build or any Resolve.
TEST_F(CamerasTest, MissingTemplateFailsTheInstall) {
    container = std::make_unique<platform::di::DiContainer>();
    EXPECT_THROW(container->Install<app::CameraManagerInstaller>(
                     app::CameraManagerSettings{"cameras/Nope", "cameras/InterfaceCamera"}),
                 std::exception);
    container.reset();
}

}  // namespace
