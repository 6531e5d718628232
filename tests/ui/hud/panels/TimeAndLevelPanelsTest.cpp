// The time panel's "m:ss" and its count-down without a level timer, and the
// level number the service panel shows for each kind of level.

#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/signals/SignalBus.h"
#include "platform/engine/render/Camera.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveStorage.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"
#include "ui/framework/controls/UIProgressBar.h"
#include "ui/hud/panels/GamePlayPausePanel.h"
#include "ui/hud/HudComponents.h"
#include "tests/support/FakeEventManager.h"
#include "ui/hud/panels/ServicePanel.h"

// Complete types of what the panels' Construct take.
#include "app/flow/GameManager.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/timer/TimeManager.h"
#include "save/ISaveManager.h"
#include "tests/support/TestWindows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ui_test {
namespace {

// Builds small pieces of the HUD from JSON held in the tests and checks what their components work
// out: time texts, level numbers, bar sprites and the world position of a bar's edge. The
// container holds just a save double and an event double, and Make() creates objects through it so
// that the panels are given them. A test therefore sets the doubles first, then calls Make(), then
// reads the component. Tests that loop destroy their object at the end of each round, and TearDown
// clears the scenes.
class TimeAndLevelPanelsTest : public test_support::HostFixture {
protected:
    void SetUp() override {
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterHudComponents(host().Components());
        container.Bind<save::ISaveManager>().FromInstance(saves);
        container.Bind<meta::IEventManager>().FromInstance(events);
        container.Build();
    }
    void TearDown() override { DestroyScenes(); }

    // Templates refer to their parts by path from the root's name, as in "pause/bar", so renaming
    // a root means changing those paths too.
    platform::engine::SceneObject& Make(const char* json) {
        return container.InstantiatePrefab(platform::engine::Template::Parse(json, "test"));
    }

    // Both doubles are declared before the container, so they are destroyed after it and its
    // references to them hold to the end.
    test_support::ProfileSaveManager saves;
    test_support::FakeEventManager events;
    platform::di::DiContainer container;
};

class LevelEvent final : public test_support::StubEvent {
public:
    // The level is an index from 0: an event made with 3 is shown as level 4. The fields are set
    // in the body because they belong to the base class, which an initializer list cannot reach.
    LevelEvent(meta::EEventType type, meta::EEventState state, int level) : StubEvent(type, state) {
        levelIndex = level;
        attempt = 0;
    }
};

TEST_F(TimeAndLevelPanelsTest, TimesReadMinutesAndTwoDigitSeconds) {
    // 9 and 60 check the padding of the seconds, 75 is one minute and 15 seconds, and 600 shows
    // that minutes may take two digits.
    for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{
             {0, "0:00"}, {9, "0:09"}, {59, "0:59"}, {60, "1:00"}, {75, "1:15"}, {600, "10:00"}}) {
        EXPECT_EQ(ui::GamePlayPausePanel::TimeText(seconds), text) << seconds;
    }
}

TEST_F(TimeAndLevelPanelsTest, CountingDownALevelWithoutFullTimeEmptiesTheBarAndNeverGoesBelowZero) {
    platform::engine::SceneObject& pause = Make(R"({"objects": [{"name": "pause",
        "components": [{"type": "GamePlayPausePanel", "_timeProgressBar": "pause/bar", "_timeText": "pause/text"}],
        "children": [{"name": "bar", "components": [{"type": "UIProgressBar", "_foregroundImage": "pause/bar/fill"}],
                      "children": [{"name": "fill", "components": [{"type": "Image"}]}]},
                     {"name": "text", "components": [{"type": "Text"}]}]}]})");
    auto& panel = *pause.GetComponent<ui::GamePlayPausePanel>();
    // Starts the bar half full, so the zero read below must have been written by the countdown.
    panel.TimeProgressBar()->SetProgress(0.5f);
    panel.DecreaseTime(10);
    EXPECT_EQ(panel.ShownTime(), "0:00");
    const float fill = panel.TimeProgressBar()->Progress();
    // Without a full time, a plain division of time left by full time would be 0 / 0, which is NaN
    // in floating point. This check names that case before the value is compared.
    EXPECT_FALSE(std::isnan(fill));
    EXPECT_EQ(fill, 0.0f);
}

TEST_F(TimeAndLevelPanelsTest, TheLevelNumberFollowsTheKindOfLevel) {
    // number is what the panel should report; -1 marks a kind of level that has no number to show.
    struct Case {
        save::ELevelType type;
        int current;
        int number;
    };
    // A replay of the previous level shows the level played: the one before
    // the current level, at least 1.
    const std::vector<Case> cases = {
        {save::ELevelType::Current, 0, 1},   {save::ELevelType::Current, 6, 7},  {save::ELevelType::Previous, 6, 6},
        {save::ELevelType::Previous, 0, 1},  {save::ELevelType::Random, 6, -1},  {save::ELevelType::Strike5, 6, 2},
        {save::ELevelType::Halloween, 6, 2},
    };
    // No live events yet: the five-streak and seasonal levels show 2.
    for (const Case& c : cases) {
        // Puts the kind and the level into one number, kind * 100 + level; the levels here stay
        // far below 100, so each row reads differently.
        SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.current);
        saves.profile.SetTypeLevel(c.type);
        saves.profile.SetCurrentLevel(c.current);
        platform::engine::SceneObject& object = Make(R"({"objects": [{"name": "service_panel",
            "components": [{"type": "ServicePanel", "_levelText": "service_panel/text"}],
            "children": [{"name": "text", "components": [{"type": "Text"}]}]}]})");
        auto& panel = *object.GetComponent<ui::ServicePanel>();
        EXPECT_EQ(panel.GetCurrentLevelNumber(), c.number);
        EXPECT_EQ(panel.LevelText()->text(), std::to_string(c.number));
        // Any number that is not positive hides the text: a Random level still writes "-1", but
        // its text object is inactive.
        EXPECT_EQ(panel.LevelText()->gameObject().activeSelf(), c.number > 0);
        // Removes the panel at once, so the next row does not find a second object of the same
        // name in the scene.
        platform::engine::Object::DestroyImmediate(&object);
    }
}

TEST_F(TimeAndLevelPanelsTest, AnEventLevelShowsTheLevelOfTheFirstActiveEventOfItsKind) {
    // Used as a state other than Active. The Halloween event with index 8 would show 9 if it
    // counted; the panel is expected to fall back to 2.
    const auto planned = static_cast<meta::EEventState>(0);
    // Two active events of one kind, with indexes 3 and 1. The first gives 3 + 1 = 4, while both
    // the second and the fallback would give 2, so 4 can only come from the first.
    events.SetCurrentEvents({std::make_shared<LevelEvent>(meta::EEventType::Halloween, planned, 8),
                             std::make_shared<LevelEvent>(meta::EEventType::StrikeFive, meta::EEventState::Active, 3),
                             std::make_shared<LevelEvent>(meta::EEventType::StrikeFive, meta::EEventState::Active, 1)});
    for (const auto& [type, number] : std::vector<std::pair<save::ELevelType, int>>{
             {save::ELevelType::Strike5, 4}, {save::ELevelType::Halloween, 2}}) {
        SCOPED_TRACE(static_cast<int>(type));
        saves.profile.SetTypeLevel(type);
        platform::engine::SceneObject& object = Make(R"({"objects": [{"name": "service_panel",
            "components": [{"type": "ServicePanel", "_levelText": "service_panel/text"}],
            "children": [{"name": "text", "components": [{"type": "Text"}]}]}]})");
        EXPECT_EQ(object.GetComponent<ui::ServicePanel>()->GetCurrentLevelNumber(), number);
        platform::engine::Object::DestroyImmediate(&object);
    }
}

TEST_F(TimeAndLevelPanelsTest, TheLowTimeSpriteSwapsOnceAndAKindWithoutAnEntryChangesNothing) {
    // The list has a LowTime entry and no Default one, which the last checks rely on.
    platform::engine::SceneObject& object = Make(R"({"objects": [{"name": "bar",
        "components": [{"type": "UIProgressBar", "_foregroundImage": "bar/fill",
                        "_foregroundSpriteSettings": [{"SpriteType": "LowTime", "SpriteImage": "low"}]}],
        "children": [{"name": "fill", "components": [{"type": "Image", "sprite": "designed"}]}]}]})");
    auto& bar = *object.GetComponent<ui::UIProgressBar>();
    EXPECT_EQ(bar.ForegroundImage()->sprite(), "designed") << "the reset at creation keeps the designed sprite";
    bar.SetForegroundSprite(ui::UIProgressBarSpriteType::LowTime);
    EXPECT_EQ(bar.ForegroundImage()->sprite(), "low");
    bar.SetForegroundSprite(ui::UIProgressBarSpriteType::Default);  // no Default entry
    EXPECT_EQ(bar.ForegroundImage()->sprite(), "low");
    // The recorded type stays with the sprite on show: a request without an entry changes neither
    // of them.
    EXPECT_EQ(bar.CurrentForegroundSpriteType(), ui::UIProgressBarSpriteType::LowTime);
}

TEST_F(TimeAndLevelPanelsTest, TheBarsEdgeIsAWorldPointOfItsScaledCameraCanvas) {
    // 800 x 600 pixels over a 400 x 300 layout: two pixels a unit. The camera
    // sees 10 world units top to bottom (60 pixels each) around (10, 5).
    host().SetScreenSize(800, 600);
    // The bar has straight fills, and its edge is marked by a pivot inside the fill. The dial has
    // a radial fill, and its pivot sits on the rim of a rotor, 25 layout units above the centre,
    // so turning the rotor carries it round.
    platform::engine::SceneObject& canvas = Make(R"({"objects": [{"name": "canvas",
        "components": [{"type": "Canvas", "renderMode": "ScreenSpaceCamera", "planeDistance": 10},
                       {"type": "CanvasScaler", "referenceResolution": [400, 300]}],
        "children": [{"name": "bar", "components": [{"type": "RectTransform", "sizeDelta": [200, 40]},
                        {"type": "UIProgressBar", "_foregroundImage": "canvas/bar/fill",
                         "_rotor": "canvas/bar/rotor", "_pivot": "canvas/bar/fill/pivot"}],
          "children": [{"name": "fill", "components": [{"type": "RectTransform", "sizeDelta": [200, 40]},
                          {"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal"}],
                        "children": [{"name": "pivot", "components": [{"type": "RectTransform"}]}]},
                       {"name": "rotor"}]},
         {"name": "dial", "components": [{"type": "UIProgressBar", "_foregroundImage": "canvas/dial/fill",
                         "_rotor": "canvas/dial/rotor", "_pivot": "canvas/dial/rotor/rim"}],
          "children": [{"name": "fill", "components": [{"type": "Image", "imageType": "Filled", "fillMethod": "Radial360"}]},
                       {"name": "rotor", "components": [{"type": "RectTransform", "sizeDelta": [50, 50]}],
                        "children": [{"name": "rim", "components": [{"type": "RectTransform",
                                                                      "anchoredPosition": [0, 25]}]}]}]}]}]})");
    platform::engine::SceneObject& cameraObject = platform::engine::SceneObject::Create("UICamera");
    // The canvas lies 10 units in front of the camera, so its plane is at z = -10 + 10 = 0, the
    // depth expectWorld checks.
    cameraObject.transform().SetPosition({10, 5, -10});
    auto& camera = cameraObject.AddComponent<platform::engine::Camera>();
    // The orthographic size is half the visible height, so 5 gives 10 world units over 600 pixels.
    camera.SetOrthographicSize(5.0f);
    // A canvas in camera mode takes its place in the world from this camera, so it is set before
    // any position is read.
    canvas.GetComponent<platform::ui::Canvas>()->SetWorldCamera(&camera);

    auto& bar = *canvas.Find("bar")->GetComponent<ui::UIProgressBar>();
    platform::ui::Image& fill = *bar.ForegroundImage();
    platform::engine::SceneObject& pivot = *canvas.Find("bar/fill/pivot");
    const auto expectWorld = [](const platform::engine::Vector3& world, float x, float y) {
        EXPECT_NEAR(world.x, x, 1e-3f);
        EXPECT_NEAR(world.y, y, 1e-3f);
        EXPECT_NEAR(world.z, 0.0f, 1e-3f);
    };
    struct Case {
        platform::ui::FillMethod method;
        int origin;
        float amount;
        float layout;  // the pivot's anchored position on the fill axis, in layout units
        float worldX, worldY;
    };
    const auto H = platform::ui::FillMethod::Horizontal;
    const auto V = platform::ui::FillMethod::Vertical;
    // The bar is 200 x 40 layout units, or 400 x 80 pixels. Half full from the left, the edge is
    // at the centre. Full, it is 100 units or 200 pixels to the right, 200 / 60 = 3.33 world
    // units. Origin 1 mirrors that to the left. An empty vertical fill has its edge at the bottom,
    // 20 units or 40 pixels down, 0.67 world units.
    for (const Case& c : std::vector<Case>{{H, 0, 0.5f, 0.0f, 10.0f, 5.0f},
                                           {H, 0, 1.0f, 100.0f, 10.0f + 200.0f / 60.0f, 5.0f},
                                           {H, 1, 1.0f, -100.0f, 10.0f - 200.0f / 60.0f, 5.0f},
                                           {V, 0, 0.0f, -20.0f, 10.0f, 5.0f - 40.0f / 60.0f}}) {
        SCOPED_TRACE(c.amount);
        // Clears what the row before left behind: the third row ends with the pivot at x = -100,
        // while the vertical row expects it at the centre in x.
        pivot.GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition({0, 0});  // anchored at the centre
        fill.SetFillMethod(c.method);
        fill.SetFillOrigin(c.origin);
        bar.SetProgress(c.amount);
        // Asked for before the anchored position is read, so the pivot is compared after the bar
        // has placed it.
        const platform::engine::Vector3 world = bar.GetProgressPosition();
        const auto anchored = pivot.GetComponent<platform::ui::RectTransform>()->anchoredPosition();
        EXPECT_NEAR(c.method == H ? anchored.x : anchored.y, c.layout, 1e-3f);
        expectWorld(world, c.worldX, c.worldY);
    }
    // A quarter turn clockwise carries the rim's top (50 pixels up) to the right.
    auto& dial = *canvas.Find("dial")->GetComponent<ui::UIProgressBar>();
    // 0.25 of a full circle is 90 degrees. The rim is 25 units or 50 pixels from the centre, 50 /
    // 60 = 0.83 world units, so after the turn that distance lies wholly in x and y is back at the
    // centre's 5.
    dial.SetProgress(0.25f);
    expectWorld(dial.GetProgressPosition(), 10.0f + 50.0f / 60.0f, 5.0f);
    // Angles read back in 0..360: -90 degrees is 270.
    EXPECT_NEAR(canvas.Find("dial/rotor")->transform().localEulerAngles().z, 270.0f, 1e-3f);
    // Only the image's direction changes and the progress stays at 0.25. The next request for the
    // position must follow it, turning the rotor to +90 degrees and carrying the rim to the left.
    dial.ForegroundImage()->SetFillClockwise(false);
    expectWorld(dial.GetProgressPosition(), 10.0f - 50.0f / 60.0f, 5.0f);
    EXPECT_NEAR(canvas.Find("dial/rotor")->transform().localEulerAngles().z, 90.0f, 1e-3f);
    // The 180-degree radial fill: the bar's own place.
    dial.ForegroundImage()->SetFillMethod(platform::ui::FillMethod::Radial180);
    expectWorld(dial.GetProgressPosition(), 10.0f, 5.0f);
    // Not a filled image: the bar's own place, the middle of the screen.
    fill.SetType(platform::ui::ImageType::Simple);
    expectWorld(bar.GetProgressPosition(), 10.0f, 5.0f);
    platform::engine::Object::DestroyImmediate(&cameraObject);
}

}  // namespace
}  // namespace ui_test
