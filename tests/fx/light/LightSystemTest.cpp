// The night light through frames of a fresh host: which points are lit, the
// light sources and smoke components, and the mask, camera and overlay the
// light system builds and keeps in step with the camera, the screen and the
// sub-levels.

#include "app/cameras/MainCamera.h"
#include "fx/light/LightSystem.h"
#include "fx/light/LightSystemInstaller.h"
#include "fx/light/LightSystemUpdated.h"
#include "fx/light/ParticleForceField.h"
#include "fx/light/RegisterLightComponents.h"
#include "fx/light/SmokeComponent.h"
#include "fx/light/SmokeLevelSettings.h"
#include "fx/light/VisionComponent.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/render/CameraTarget.h"
#include "platform/render/RenderTexture.h"
#include "tests/app/CamerasAndTransitionsFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;

// Every image is 200 by 100, which the overlay test below counts as 2 x 1 units.
fx::SmokeType Smoke(fx::ESmokeType tag, std::string texture) { return {{std::move(texture), 200, 100}, tag}; }

// Gives each test a container with the light system, the cameras and the sub-level manager, and
// counts the update signals. Build is called by the test and not by SetUp, so a test can first
// change the settings, the screen size or the tagged objects that initialization reads.
class LightSystemTest : public app_test::CamerasAndTransitionsFixture {
protected:
    // The component types are registered before a test body can add them to an object.
    LightSystemTest() { fx::RegisterLightComponents(host().Components()); }

    void SetUp() override {
        platform::engine::LayerMask::SetLayerName(8, "Light");
        // The second name has no layer. The camera's culling mask is later expected to be the bit
        // of layer 8 alone, so an unknown name must add nothing.
        settings.LayerName = {"Light", "NoSuchLayer"};
        // The order matters: when several tagged kinds are in the scene the later entry wins, so
        // night beats smoke. Maya stands last so that one test can drop it with pop_back.
        settings.SmokeTypes = {Smoke(fx::ESmokeType::MysteryShopSmokeGreen, "shop_green"),
                               Smoke(fx::ESmokeType::Smoke, "smoke"),
                               Smoke(fx::ESmokeType::NightBackground, "night"),
                               Smoke(fx::ESmokeType::MayaSmoke, "maya")};
    }

    fx::LightSystem& Build() {
        // A second call in the same test replaces the container, so the test disposes of the old
        // one first.
        container = std::make_unique<platform::di::DiContainer>();
        auto& c = *container;
        c.Install<ui::UIGlobalCanvasInstaller>();
        c.Install<app::CameraManagerInstaller>();
        c.DeclareSignal<level::SubLevelChangedSignal>();
        c.Bind<level::SubLevelManager>().AsSingle();
        installer = std::make_unique<fx::LightSystemInstaller>(settings);
        c.Install(*installer);
        c.Build();
        // Reset after the container is built, so that only signals caused by the test itself are
        // counted.
        updates = 0;
        token = c.Bus().Subscribe<fx::LightSystemUpdated>([this](const fx::LightSystemUpdated&) { ++updates; });
        return Lights();
    }
    fx::LightSystem& Lights() { return container->Resolve<fx::LightSystem>(); }
    platform::engine::Camera& MainView() { return *container->Resolve<app::MainCamera>().GetView(); }
    // Objects start switched off so that their components' fields can be set, and injected where
    // needed, before activation makes the components act on them.
    static SceneObject& Inactive(const char* name) {
        auto& object = SceneObject::Create(name);
        object.SetActive(false);
        return object;
    }
    static platform::engine::Scene Here() { return platform::engine::Scenes::GetActiveScene(); }

    fx::LightSystemInstallerSettings settings;
    std::unique_ptr<fx::LightSystemInstaller> installer;
    platform::signals::SubscriptionToken token;
    int updates = 0;
};

TEST_F(LightSystemTest, PointsAreLitInsideAnOpenCircleOfSomeLightAndEverywhereWithoutLights) {
    auto& lights = Build();
    // With no light registered there is no darkness at all, however far away the point is.
    EXPECT_TRUE(lights.IsPointLighted(0, 0));
    EXPECT_TRUE(lights.IsPointLighted(-500, 1e6f));
    // Asking about points must not build the mask or the camera.
    EXPECT_FALSE(lights.IsInitialized());

    lights.RegisterLight(0, 0, 2, Here());
    lights.RegisterLight(10, 10, 1, Here());
    struct Case {
        float x, y;
        bool lit;
    };
    // The squared distance must be strictly below the squared radius. For the light of radius 2,
    // (1.4, 1.4) gives 3.92 < 4 and is lit, (1.5, 1.5) gives 4.5 and is not, and (2, 0) gives
    // exactly 4 and is dark. (11, 10) lies on the rim of the second light in the same way.
    const Case cases[] = {{1.9f, 0, true},   {2, 0, false},        {0, -1.5f, true}, {0, 2, false},
                          {1.5f, 1.5f, false}, {1.4f, 1.4f, true}, {10.5f, 10, true}, {11, 10, false},
                          {5, 5, false},      {-1.99f, 0, true}};
    for (const Case& c : cases) EXPECT_EQ(lights.IsPointLighted(c.x, c.y), c.lit) << c.x << ", " << c.y;
    // One signal for each registered light.
    EXPECT_EQ(updates, 2);
    ASSERT_EQ(lights.GetLights().size(), 2u);
    EXPECT_FLOAT_EQ(lights.GetLights()[0].SqrRadius, 4.0f);
}

TEST_F(LightSystemTest, TheFirstLightBuildsTheQuarterMaskTheLightCameraAndTheOverlayOnce) {
    host().SetScreenSize(1080, 1920);
    auto& lights = Build();
    MainView().transform().SetPosition({3, 4, -10});
    auto& nightBack = SceneObject::Create("Back");
    nightBack.SetTag("NightBackground");
    auto& backSprite = nightBack.AddComponent<platform::engine::SpriteRenderer>();
    // The sprite is a part of its atlas: it starts at x 50, y 0, is 100 wide and 50 high, and the
    // atlas is 200 by 100. The _UV_Vector checks below follow from these numbers.
    backSprite.SetSpriteData({"back", "atlas", {50, 0, 100, 50}, 200, 100});
    SceneObject::Create("Smoky").SetTag("Smoke");

    lights.RegisterLight(0, 0, 1, Here());
    // The second light must find everything built; the count of cameras further down proves it.
    lights.RegisterLight(1, 0, 1, Here());
    ASSERT_TRUE(lights.IsInitialized());
    const auto mask = lights.GetMaskTexture();
    ASSERT_NE(mask, nullptr);
    // A quarter of the screen each way: 1080 / 4 and 1920 / 4.
    EXPECT_EQ(mask->width(), 270);
    EXPECT_EQ(mask->height(), 480);
    EXPECT_EQ(mask->depth(), 0);

    platform::engine::Camera* camera = lights.GetRenderCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject().name(), "RenderLightCamera");
    // One unit larger than the main view, so the mask reaches past the visible edge.
    EXPECT_FLOAT_EQ(camera->orthographicSize(), MainView().orthographicSize() + 1);
    EXPECT_EQ(camera->cullingMask(), 1 << 8);
    EXPECT_EQ(platform::render::CameraTarget::TargetTexture(*camera), mask);
    EXPECT_EQ(camera->transform().position(), Vector3(3, 4, -10));

    // Both night background and smoke are tagged in the scene: the later kind in the list wins.
    EXPECT_EQ(lights.GetTargetTexture().Name, "night");
    platform::engine::SpriteRenderer* overlay = lights.GetOverlaySprite();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->gameObject().name(), "RenderOverlayLightSprite");
    // One unit in front of the camera at z -10.
    EXPECT_EQ(overlay->transform().position(), Vector3(3, 4, -9));
    EXPECT_EQ(overlay->sharedMaterial()->shader(), "Sprites/LightShader");
    EXPECT_EQ(overlay->sharedMaterial()->GetTexture("_MainTex"), "night");
    EXPECT_EQ(overlay->sharedMaterial()->GetTexture("_MaskTex"), mask->name());
    // The 2 x 1 unit overlay covers the enlarged view.
    const float size = camera->orthographicSize();
    // The view is 2 * size high and that times 1080 / 1920 wide, and each is divided by the
    // overlay's own extent. With a size of 6 the view is 6.75 by 12 units, so the scale is 3.375
    // by 12.
    EXPECT_NEAR(overlay->transform().localScale().x, 2 * size / 1920 * 1080 / 2, 1e-4);
    EXPECT_NEAR(overlay->transform().localScale().y, 2 * size / 1, 1e-4);

    EXPECT_EQ(backSprite.material().GetTexture("_MaskTex"), mask->name());
    const auto uv = backSprite.material().GetVector("_UV_Vector");
    // Left, bottom, right and top of the sprite as shares of the atlas: 50 / 200, 0 / 100, 150 /
    // 200 and 50 / 100.
    EXPECT_FLOAT_EQ(uv.x, 0.25f);
    EXPECT_FLOAT_EQ(uv.y, 0.0f);
    EXPECT_FLOAT_EQ(uv.z, 0.75f);
    EXPECT_FLOAT_EQ(uv.w, 0.5f);

    int cameras = 0;
    // A comparison adds 0 or 1, so this counts the root objects with the camera's name.
    for (SceneObject* root : Here().GetRootGameObjects()) cameras += root->name() == "RenderLightCamera";
    EXPECT_EQ(cameras, 1);

    // The test holds its own handle to the mask and can still ask it once the system has released
    // the texture.
    lights.Dispose();
    EXPECT_FALSE(mask->isCreated());
}

// Three rounds with a new container each, all in the same scene, so objects left by one round are
// still there for the next.
TEST_F(LightSystemTest, TheOverlayImageFollowsTheLevelsSmokeKindOrTheTaggedObjectsOrTheNightDefault) {
    {
        auto& lights = Build();
        auto& level = SceneObject::Create("LevelSmoke");
        level.AddComponent<fx::SmokeLevelSettings>().LevelSmokeType = fx::ESmokeType::MysteryShopSmokeGreen;
        container->InjectGameObject(level);
        // Builds the mask and the overlay without any light being registered.
        lights.RequestInitialization(Here());
        EXPECT_EQ(lights.GetTargetTexture().Name, "shop_green");
        // Removed at once, or the level's own smoke kind would also decide the rounds after this
        // one.
        platform::engine::Object::DestroyImmediate(&level);
        container->Dispose();
    }
    {
        // Only the three tagged kinds are looked for: a shop tag is not one of them.
        SceneObject::Create("Shop").SetTag("MysteryShopSmokeGreen");
        SceneObject::Create("Maya").SetTag("MayaSmoke");
        // Built after the tagged objects exist, as the kind is chosen during initialization.
        auto& lights = Build();
        lights.RequestInitialization(Here());
        EXPECT_EQ(lights.GetTargetTexture().Name, "maya");
        lights.RequestInitialization(Here());  // once only
        container->Dispose();
    }
    {
        settings.SmokeTypes.pop_back();  // no maya image: nothing tagged matches, the night image is taken
        // Shop and Maya are still in the scene from the round before, but neither leads to an
        // image now: one tag is not looked for and the other has lost its entry.
        auto& lights = Build();
        lights.RequestInitialization(Here());
        EXPECT_EQ(lights.GetTargetTexture().Name, "night");
    }
}

// Each change is checked by identity: a rebuild gives a new mask and releases the old one, while a
// quiet frame keeps the same mask.
TEST_F(LightSystemTest, CameraMovesScreenChangesAndSubLevelsRebuildOrMoveTheMask) {
    host().SetScreenSize(800, 400);
    auto& lights = Build();
    MainView().transform().SetPosition({0, 0, -10});
    lights.RequestInitialization(Here());
    // These first rebuilds have to be over before a mask is remembered, or the comparison after
    // the quiet frames would fail.
    Step(1);  // the first frames rebuild once for the camera, once for the screen
    auto first = lights.GetMaskTexture();
    Step(3);
    EXPECT_EQ(lights.GetMaskTexture(), first);  // nothing changed

    host().SetScreenSize(400, 800);
    Step(1);
    auto turned = lights.GetMaskTexture();
    // The replaced mask must be released, not just dropped from the system; the handle kept here
    // lets the test see that.
    EXPECT_FALSE(first->isCreated());
    EXPECT_EQ(turned->width(), 100);
    EXPECT_EQ(turned->height(), 200);
    // The overlay's material has to be pointed at the new mask, or it would go on using the
    // released one.
    EXPECT_EQ(lights.GetOverlaySprite()->sharedMaterial()->GetTexture("_MaskTex"), turned->name());

    MainView().SetOrthographicSize(7);
    MainView().transform().SetPosition({0, 2, -10});
    Step(1);
    EXPECT_FALSE(turned->isCreated());
    // The main view's 7 plus the margin of one.
    EXPECT_FLOAT_EQ(lights.GetRenderCamera()->orthographicSize(), 8);
    EXPECT_EQ(platform::render::CameraTarget::TargetTexture(*lights.GetRenderCamera()), lights.GetMaskTexture());

    // A change of sub-level moves the camera and the overlay in x and y only. Their depths are
    // kept here to show that the distance between them survives.
    const float cameraZ = lights.GetRenderCamera()->transform().position().z;
    const float overlayZ = lights.GetOverlaySprite()->transform().position().z;
    // No step follows, so the move has to happen while the signal is being handled.
    container->Bus().Fire(level::SubLevelChangedSignal{level::ESubLevelType::SubDown2});
    const auto floor = level::SubLevelManager::GetCameraPositionStatic(level::ESubLevelType::SubDown2);
    EXPECT_EQ(lights.GetRenderCamera()->transform().position(), Vector3(floor.x, floor.y, cameraZ));
    EXPECT_EQ(lights.GetOverlaySprite()->transform().position(), Vector3(floor.x, floor.y, overlayZ));
}

TEST_F(LightSystemTest, ALightEnabledDuringPlayRegistersAndAppearsAndStaysRegisteredWhenSwitchedOff) {
    auto& lights = Build();
    auto& lamp = Inactive("Lamp");
    lamp.transform().SetPosition({4, 1, 0});
    auto& sprite = lamp.AddComponent<platform::engine::SpriteRenderer>();
    // Switched off on purpose: injection is expected to switch the renderer on.
    sprite.SetEnabled(false);
    auto& vision = lamp.AddComponent<fx::VisionComponent>();
    vision.Radius = 1.5f;
    vision.ScaleFactor = 2;
    container->InjectGameObject(lamp);
    EXPECT_TRUE(sprite.enabled());

    EXPECT_TRUE(lights.GetLights().empty());
    // Activation alone registers the light, before any frame has run.
    lamp.SetActive(true);
    EXPECT_EQ(updates, 1);
    ASSERT_EQ(lights.GetLights().size(), 1u);
    EXPECT_FLOAT_EQ(lights.GetLights()[0].X, 4);
    // The radius alone counts here, 1.5 squared; the scale factor changes only the picture.
    EXPECT_FLOAT_EQ(lights.GetLights()[0].SqrRadius, 2.25f);
    // The light starts invisible, with no size and no opacity, and grows from there.
    EXPECT_EQ(lamp.transform().localScale(), Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(sprite.color().a, 0);
    StepSeconds(0.5f);
    // The full size is 1.5 * 2 = 3 and is reached by half a second, while the fade is still going
    // on and ends by 1.5 s.
    EXPECT_EQ(lamp.transform().localScale(), Vector3(3, 3, 3));
    EXPECT_LT(sprite.color().a, 1);
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(sprite.color().a, 1);
    EXPECT_EQ(lights.GetLights().size(), 1u);  // not on at the start: no second registration

    lamp.SetActive(false);
    // The point is one unit from the lamp at (4, 1), inside its radius of 1.5, and stays lit
    // because switching off does not remove the light.
    EXPECT_TRUE(lights.IsPointLighted(4, 2));
    EXPECT_EQ(lights.GetLights().size(), 1u);
}

// Such a light is entered twice, once on activation and once on its first frame, so the list holds
// two entries for one lamp and two signals are sent.
TEST_F(LightSystemTest, ALightOnFromTheStartRegistersWhenEnabledAndAgainOnItsFirstFrame) {
    auto& lights = Build();
    auto& lamp = Inactive("Lamp");
    auto& vision = lamp.AddComponent<fx::VisionComponent>();
    vision.ActiveOnStart = true;
    vision.Radius = 2;
    container->InjectGameObject(lamp);
    lamp.SetActive(true);
    EXPECT_EQ(lights.GetLights().size(), 1u);
    Step(1);
    EXPECT_EQ(lights.GetLights().size(), 2u);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(lamp.transform().localScale(), Vector3(1, 1, 1));  // no sprite: no scale, no animation
}

TEST_F(LightSystemTest, SmokeUnderALightOnFromTheStartIsGoneOtherSmokeSettlesAndForceFieldsTimeOut) {
    Build();
    auto& clearLamp = SceneObject::Create("ClearLamp").AddComponent<fx::VisionComponent>();
    // The smoke looks at this flag of its light to decide whether its particle goes or stays.
    clearLamp.ActiveOnStart = true;
    auto& darkLamp = SceneObject::Create("DarkLamp").AddComponent<fx::VisionComponent>();
    auto& clearParticle = SceneObject::Create("ClearParticle");
    auto& darkParticle = SceneObject::Create("DarkParticle");
    darkParticle.transform().SetPosition({0, 0, 5});

    auto& cleared = Inactive("Cleared");
    auto& clearSmoke = cleared.AddComponent<fx::SmokeComponent>();
    clearSmoke.SmokeParticle = &clearParticle;
    clearSmoke.VisionComponent = &clearLamp;
    auto& dark = Inactive("Dark");
    dark.transform().SetPosition({2, 3, 7});
    auto& darkSmoke = dark.AddComponent<fx::SmokeComponent>();
    darkSmoke.SmokeParticle = &darkParticle;
    darkSmoke.VisionComponent = &darkLamp;
    // A reference that can be asked whether its object is gone; the plain one must not be used
    // after the particle is destroyed.
    platform::engine::ObjectRef<SceneObject> clearRef = &clearParticle;
    // Activated only now that the particle and the light are set on both smokes.
    cleared.SetActive(true);
    dark.SetActive(true);
    Step(1);
    EXPECT_TRUE(clearRef.IsGone());
    // The particle takes x and y from its smoke object, and its z becomes 0 whatever the two had:
    // 5 and 7 here.
    EXPECT_EQ(darkParticle.transform().position(), Vector3(2, 3, 0));

    auto& field = SceneObject::Create("Field");
    field.transform().SetPosition({1, 1, 4});
    field.AddComponent<fx::ParticleForceField>().DisableTimeout = 0.25f;
    Step(1, 0.1f);  // starts: z 0, 0.15 s left
    EXPECT_EQ(field.transform().position(), Vector3(1, 1, 0));
    // About 0.05 s are left after this step, so the field is still on; the next step uses them up.
    Step(1, 0.1f);
    EXPECT_TRUE(field.activeSelf());
    Step(1, 0.1f);
    EXPECT_FALSE(field.activeSelf());
}

}  // namespace
