// Menu swipes: distance, time, direction, buttons under the press and the
// windows and overlay that suspend them.

#include "tests/app/InputFixture.h"

#include "app/input/EventSystemManager.h"
#include "app/input/SwipeInputManagerInstaller.h"
#include "app/input/SwipeSignals.h"
#include "platform/engine/host/Screen.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/RectTransform.h"
#include "app/input/ICircleFadeUpperground.h"
#include "tests/support/TestWindows.h"
#include "ui/windows/installers/WindowManagerInstaller.h"
#include "tests/support/RecordingWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace app_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using platform::engine::TouchPhase;
using platform::engine::Vector2;

class FakeFade : public app::ICircleFadeUpperground {
public:
    bool IsShowing() const override { return showing; }
    bool showing = false;
};

// Builds a container with cameras, pause, windows, the event system and the swipe manager, and
// starts in Menu, the state in which these tests expect swipes to work. The fade and the game
// state are plain members that a test changes directly.
class SwipeTest : public test_support::HostFixture {
protected:
    SwipeTest() {
        // Component types are registered before Build and before any test creates scene objects
        // that carry them.
        platform::ui::RegisterComponents(host().Components());
        app::RegisterCameraComponents(host().Components());
        gameState.state = save::GameState::Menu;
        container = std::make_unique<platform::di::DiContainer>();
        container->Bind<app::IGameStateSource>().FromInstance(gameState);
        container->Bind<app::ICircleFadeUpperground>().FromInstance(fade);
        container->Install<app::CameraManagerInstaller>();
        container->DeclareSignal<app::GamePauseChangedSignal>();
        container->Bind<app::GamePauseManager>().AsSingle();
        container->Install<ui::WindowManagerInstaller>();
        // No test here resolves this class, so without NonLazy the container would have no reason
        // to create it.
        container->Bind<app::EventSystemManager>().AsSingle().NonLazy();
        container->Install<app::SwipeInputManagerInstaller>();
        container->Build();
        token = container->Bus().Subscribe<app::InputSwipeSignal>([this](const app::InputSwipeSignal& s) {
            // Anything other than Left is written down as Right, so the list tells the two
            // directions apart and nothing more.
            swipes.push_back(s.Swipe == app::ESwipe::Left ? "Left" : "Right");
        });
        // Distances are taken as fractions of the screen height, so the tests do not depend on one
        // resolution.
        height = static_cast<float>(platform::engine::Screen::height());
    }
    ~SwipeTest() override {
        // The subscription goes first, so nothing fired while the container is being disposed can
        // reach the lambda and its list.
        token.Reset();
        container->Dispose();
    }

    void Touch(TouchPhase phase, Vector2 position, int finger = 0) {
        host().Input().QueueTouch(platform::engine::Touch{finger, phase, position, {}});
        Step();
    }
    // Press at `from`, `frames` frames of reports, release at `to`.
    void Swipe(Vector2 from, Vector2 to, int frames) {
        Touch(TouchPhase::Began, from);
        // These reports repeat the starting point, so they add time but no distance, and the whole
        // movement arrives with the release. There are frames + 1 steps after the press: 20 gives
        // 21/60 = 0.35 s and 36 gives 37/60, about 0.62 s.
        for (int i = 0; i < frames; ++i) Touch(TouchPhase::Moved, from);
        Touch(TouchPhase::Ended, to);
    }

    FixedGameState gameState;
    FakeFade fade;
    std::unique_ptr<platform::di::DiContainer> container;
    platform::signals::SubscriptionToken token;
    std::vector<std::string> swipes;
    float height = 0;
};

TEST_F(SwipeTest, QuickHorizontalSwipesFireTheirDirection) {
    // A fifth of the height clears the drag distance of 0.15 checked below. The y values also
    // differ by 20, which must not matter while x changes more.
    const float d = height * 0.20f;
    EXPECT_FLOAT_EQ(container->Resolve<app::SwipeInputManager>().dragDistance(), height * 0.15f);
    Swipe({800, 500}, {800 - d, 520}, 20);  // about 0.35 s
    Swipe({800, 500}, {800 + d, 480}, 20);
    EXPECT_THAT(swipes, ElementsAre("Left", "Right"));
    // The entry of a finger is gone once it is lifted, so one swipe leaves nothing behind for the
    // next.
    EXPECT_THAT(container->Resolve<app::SwipeInputManager>().touchStates(), IsEmpty());
}

TEST_F(SwipeTest, SlowShortOrVerticalSwipesFireNothing) {
    const float d = height * 0.20f;
    // Each of the three breaks one rule and keeps the others. The first is long enough but slow,
    // the second is quick but covers 0.14 of the height where 0.15 is needed, and the third rises
    // one unit more than it moves sideways.
    Swipe({800, 500}, {800 - d, 500}, 36);                 // 0.62 s
    Swipe({800, 500}, {800 - height * 0.14f, 500}, 5);     // too short
    Swipe({800, 300}, {800 - d, 300 + d + 1}, 5);          // mostly vertical
    EXPECT_THAT(swipes, IsEmpty());
}

TEST_F(SwipeTest, SwipeStartingOnButtonFiresNothing) {
    platform::engine::SceneObject& canvas = platform::engine::SceneObject::Create("Canvas");
    canvas.AddComponent<platform::ui::Canvas>();
    platform::engine::SceneObject& button = platform::engine::SceneObject::Create("Button");
    button.SetParent(&canvas);
    button.AddComponent<platform::ui::Button>();
    platform::engine::SceneObject& label = platform::engine::SceneObject::Create("Label");
    // The picture that is hit belongs to a child and the Button to its parent, so the manager has
    // to look up the hierarchy from the hit object to find the button.
    label.SetParent(&button);
    auto& layout = label.AddComponent<platform::ui::RectTransform>();
    layout.SetAnchorMin({0, 0});
    layout.SetAnchorMax({0, 0});
    layout.SetPivot({0, 0});
    // With anchors and pivot at zero this is the lower left corner. The label covers x from 700 to
    // 900 and y from 400 to 600, so a press at (800, 500) is on it and one at (1200, 500) is not.
    layout.SetAnchoredPosition({700, 400});
    layout.SetSizeDelta({200, 200});
    label.AddComponent<platform::ui::Image>();
    Step();

    const float d = height * 0.20f;
    Swipe({800, 500}, {800 - d, 500}, 5);
    EXPECT_THAT(swipes, IsEmpty());
    Swipe({1200, 500}, {1200 - d, 500}, 5);  // beside the button
    EXPECT_THAT(swipes, ElementsAre("Left"));
}

TEST_F(SwipeTest, WindowsOverlayAndOtherStatesSuspendSwipes) {
    // Each obstacle is put up, swiped against and removed before the next one, so every refused
    // swipe has a single cause.
    const float d = height * 0.20f;
    auto& windows = container->Resolve<ui::WindowManager>();
    windows.Show(test_support::RecordingWindowIn(windows, container->Bus(), "SettingsWindow"));
    Swipe({800, 500}, {800 - d, 500}, 5);
    windows.Hide(test_support::RecordingWindowIn(windows, container->Bus(), "SettingsWindow"));

    // A second window manager beside the one resolved above; a window open in either must stop
    // swipes.
    test_support::HandMadeMenuWindows menuWindows;
    menuWindows.Attach(*container);
    menuWindows->Show(test_support::RecordingWindowIn(*menuWindows, container->Bus(), "ShopWindow"));
    Swipe({800, 500}, {800 - d, 500}, 5);
    menuWindows->Hide(test_support::RecordingWindowIn(*menuWindows, container->Bus(), "ShopWindow"));

    fade.showing = true;
    Swipe({800, 500}, {800 - d, 500}, 5);
    fade.showing = false;

    gameState.state = save::GameState::Gameplay;
    Swipe({800, 500}, {800 - d, 500}, 5);
    // The list is not cleared in between, so this one check covers all four swipes.
    EXPECT_THAT(swipes, IsEmpty());

    gameState.state = save::GameState::Menu;
    // The same swipe now works, which shows that every obstacle was really lifted and that the
    // refused swipes left no state behind.
    Swipe({800, 500}, {800 - d, 500}, 5);
    EXPECT_THAT(swipes, ElementsAre("Left"));
}

TEST_F(SwipeTest, UnknownPhaseFails) {
    // HandleTouch is called directly with a forced value, so the exception reaches the test
    // without passing through a host frame.
    EXPECT_THROW(container->Resolve<app::SwipeInputManager>().HandleTouch(0, static_cast<TouchPhase>(7), {}),
                 std::invalid_argument);
}

}  // namespace
}  // namespace app_test
