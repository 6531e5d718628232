// The touch manager wired to the real game-state machine through
// GameManagerStateSource: input follows the states GameManager changes to.

#include "tests/app/GameFlowFixture.h"

#include "app/cameras/CameraComponents.h"
#include "app/cameras/CameraManagerInstaller.h"
#include "app/flow/GameManagerStateSource.h"
#include "app/input/IInputProvider.h"
#include "app/input/InputManagerInstaller.h"
#include "app/input/InputSignals.h"
#include "app/cameras/MainCamera.h"
#include "app/input/TouchInputManager.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/input/InputDevice.h"
#include "platform/ui/UiComponents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace app_test {
namespace {

using platform::engine::TouchPhase;
using save::GameState;

// The least that a tap can land on: a component that reports itself as a Simple input target.
class House : public platform::engine::Behaviour, public app::IInputProvider {
public:
    platform::engine::SceneObject& GetGameObject() override { return gameObject(); }
    app::EInputType GetInputType() const override { return app::EInputType::Simple; }
};

// Adds cameras and input to the container of the real game flow. No state is faked here, so
// touches are accepted or ignored according to what GameManager reports.
class TouchInputGameFlowTest : public GameFlowFixture {
protected:
    TouchInputGameFlowTest() {
        platform::ui::RegisterComponents(host().Components());
        app::RegisterCameraComponents(host().Components());
        Build([](platform::di::DiContainer& c) {
            c.Install<app::CameraManagerInstaller>();
            c.Install<app::InputManagerInstaller>();
        });
        // Down is raised when a tap is completed, so this counts whole taps and not presses.
        token = container->Bus().Subscribe<app::InputDownSignal>([this] { ++taps; });
        auto& house = platform::engine::SceneObject::Create("house");
        house.AddComponent<platform::engine::BoxCollider2D>();
        house.AddComponent<House>();
    }
    void Tap() {
        // Touches are given in screen positions, so the world origin, where the house is expected,
        // is converted through the main camera. This needs a built container.
        const platform::engine::Vector3 s =
            container->Resolve<app::MainCamera>().GetView()->WorldToScreenPoint(platform::engine::Vector3(0, 0, 0));
        // Press and release each get a frame of their own, as a real tap would.
        for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            host().Input().QueueTouch(platform::engine::Touch{0, phase, {s.x, s.y}, {}});
            Step();
        }
    }
    platform::signals::SubscriptionToken token;
    int taps = 0;
};

TEST_F(TouchInputGameFlowTest, InputFollowsGameManagerStates) {
    Tap();  // Empty
    EXPECT_EQ(taps, 0);
    Game().ChangeState(GameState::Gameplay);
    Tap();
    EXPECT_EQ(taps, 1);
    Game().ChangeState(GameState::Menu);
    // The finger of the previous tap is forgotten on entering Menu, before any further touch
    // arrives.
    EXPECT_THAT(container->Resolve<app::TouchInputManager>().touchStates(), ::testing::IsEmpty());
    Tap();
    // Still 1, so the tap in Menu was ignored and the one made in Gameplay remains the only one
    // counted.
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace app_test
