// Developer mode's flag and the speed-up command, through frames of the
// headless host: the start-up announcement, a player's build that never
// turns the flag on, the speeds and the button's label, a tolerant dispose.
#include "devtools/DevModeChangedSignal.h"
#include "devtools/DevModeCommandSignal.h"
#include "devtools/devmode/DevModeManager.h"
#include "devtools/devmode/DevModeSpeedUpHandler.h"
#include "devtools/devmode/DeveloperBuild.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs the developer mode manager and the speed-up handler on a bare signal bus, with no container
// between them. The fixture declares both signals and records the flags that are announced; the
// tests fire signals and then read the manager's flag, the time scale or the button's label. Both
// objects need Initialize before they react to the bus and are disposed at the end.
class DevModeCommandsTest : public test_support::HostFixture {
protected:
    // The signals are declared before anything subscribes to them or fires them.
    void SetUp() override {
        bus.DeclareSignal<devtools::DevModeChangedSignal>();
        bus.DeclareSignal<devtools::DevModeCommandSignal>();
        heard = bus.Subscribe<devtools::DevModeChangedSignal>(
            [this](const devtools::DevModeChangedSignal& s) { flags.push_back(s.Flag); });
    }
    // The time scale is global to the engine, so a speed left by one test would carry over into
    // the next.
    void TearDown() override { platform::engine::Time::SetTimeScale(1.0f); }

    platform::signals::SignalBus bus;
    platform::signals::SubscriptionToken heard;
    std::vector<bool> flags;
};

TEST_F(DevModeCommandsTest, AQABuildStartsOnAndAnnouncesItOnceAProdBuildStartsOff) {
    devtools::DevModeManager qa(&bus, true, core::GameVersion{"1.0.0.1", core::GameVersionType::QA});
    qa.Initialize();
    EXPECT_TRUE(qa.DevModeFlag);
    // Comparing the whole vector shows that the flag was announced exactly once.
    EXPECT_EQ(flags, std::vector<bool>{true});
    qa.Dispose();
    devtools::DevModeManager prod(&bus, true, core::GameVersion{"1.0.0.1", core::GameVersionType::Prod});
    // Read before Initialize: the version alone has already decided the starting value.
    EXPECT_FALSE(prod.DevModeFlag);
    prod.Initialize();
    bus.Fire(devtools::DevModeChangedSignal{true});
    EXPECT_TRUE(prod.DevModeFlag) << "a developer build follows the signal";
    prod.Dispose();
}

TEST_F(DevModeCommandsTest, APlayersBuildNeverTurnsDeveloperModeOn) {
    // Comes before the manager is constructed, so the player's build outranks the QA version from
    // the start.
    devtools::ScopedPlayerBuild playerBuild;
    devtools::DevModeManager manager(&bus, true, core::GameVersion{"1.0.0.1", core::GameVersionType::QA});
    manager.Initialize();
    EXPECT_FALSE(manager.DevModeFlag) << "not even a QA version";
    bus.Fire(devtools::DevModeChangedSignal{true});
    EXPECT_FALSE(manager.DevModeFlag);
    manager.Dispose();
}

TEST_F(DevModeCommandsTest, FiveSpeedUpsLeaveTheScaleAndTheLabelAt125) {
    auto& button = platform::engine::SceneObject::Create("SpeedUp");
    auto& caption = platform::engine::SceneObject::Create("Caption");
    caption.SetParent(&button, false);
    auto* label = &caption.AddComponent<platform::ui::Text>();
    // std::any remembers the exact type put into it, so the label is passed as a Component
    // pointer; a Text pointer would not match a cast to Component*.
    auto* component = static_cast<platform::engine::Component*>(label);
    devtools::DevModeSpeedUpHandler handler(&bus);
    handler.Initialize();
    std::vector<float> scales;
    for (int i = 0; i < 5; ++i) {
        bus.Fire(devtools::DevModeCommandSignal{devtools::DevModeCommandSignal::ECommand::SpeedUp, {std::any(component)}});
        Step();
        scales.push_back(platform::engine::Time::timeScale());
    }
    // The speeds go round 1, 1.25, 1.5, 2 and back to 1, so the fifth press lands on 1.25 again.
    // These values are exact in binary, which makes comparing floats for equality sound.
    EXPECT_EQ(scales, (std::vector<float>{1.25f, 1.5f, 2.0f, 1.0f, 1.25f}));
    EXPECT_EQ(label->text(), "x1.25");
    bus.Fire(devtools::DevModeCommandSignal{devtools::DevModeCommandSignal::ECommand::SpeedUp, {}});
    EXPECT_FLOAT_EQ(handler.CurrentSpeed(), 1.5f) << "no button still changes the speed";
    bus.Fire(devtools::DevModeCommandSignal{devtools::DevModeCommandSignal::ECommand::Restart, {}});
    EXPECT_FLOAT_EQ(handler.CurrentSpeed(), 1.5f) << "other commands are not its own";
    handler.Dispose();
    // A second Dispose must do no harm, nor must one on a handler that had no bus and was never
    // initialized.
    handler.Dispose();
    devtools::DevModeSpeedUpHandler never(nullptr);
    never.Dispose();
}

}  // namespace
