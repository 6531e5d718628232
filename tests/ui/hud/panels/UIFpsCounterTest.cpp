// The developer frame-rate overlay: its thresholds, its lines, and developer
// mode showing and hiding it.

#include "devtools/DevModeChangedSignal.h"
#include "devtools/DevModeCommandSignal.h"
#include "devtools/devmode/DevModeUIHandler.h"
#include "devtools/devmode/DevModeUIHandlerInstaller.h"
#include "devtools/diagnostics/ProfilerManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/graphics/Text.h"
#include "tests/ui/UiFixture.h"
#include "ui/hud/HudComponents.h"
#include "ui/hud/panels/UIFpsCounter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

// Drives one counter through a real container: the tests fire signals or call the hide-UI handler,
// feed frame times to the profiler by hand, and read back the texts and the active flag. The
// signals, the profiler and the installer are all set up before Build, and the counter is created
// from a template afterwards. TearDown destroys the scenes while the container and the profiler
// still exist, because members go only after it.
class UIFpsCounterTest : public UiFixture {
protected:
    void SetUp() override {
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterHudComponents(host().Components());
        container.DeclareSignal<devtools::DevModeChangedSignal>();
        container.DeclareSignal<devtools::DevModeCommandSignal>();
        container.Bind<devtools::ProfilerManager>().FromInstance(profiler);
        container.Install(hideUI);
        container.Build();
        // Below a canvas, as on the global canvas: its own object stays as it sets it.
        counter = container
                      .InstantiatePrefab(platform::engine::Template::Parse(R"({"objects": [{"name": "canvas",
            "children": [{"name": "fps",
              "components": [{"type": "UIFpsCounter", "_fpsText": "canvas/fps/a", "_timeText": "canvas/fps/b",
                              "_memoryText": "canvas/fps/c"}],
              "children": [{"name": "a", "components": [{"type": "Text"}]}, {"name": "b", "components": [{"type": "Text"}]},
                           {"name": "c", "components": [{"type": "Text"}]}]}]}]})",
                                                                           "test"))
                      .GetComponentInChildren<ui::UIFpsCounter>(true);
    }
    void DevMode(bool on) { container.Bus().Fire(devtools::DevModeChangedSignal{on}); }
    void TearDown() override { DestroyScenes(); }
    // Frames of 1/60 s until a window closes.
    void Measure() {
        // Forty frames are about 0.67 s, more than the 30 or 31 frames of one window but fewer
        // than two windows hold, so one call closes a window without depending on its exact frame.
        for (int frame = 0; frame < 40; ++frame) profiler.Measure(1.0f / 60);
    }

    // Declared before the container, as is the installer, so both outlive it: the container holds
    // this object by FromInstance and does not create its own.
    devtools::ProfilerManager profiler;
    devtools::DevModeUIHandlerInstaller hideUI;
    platform::di::DiContainer container;
    // Not owned here; it lives in the scene. The lookup passes true because the counter's object
    // is already inactive when it is searched for.
    ui::UIFpsCounter* counter = nullptr;
};

TEST_F(UIFpsCounterTest, ValuesAreColouredByFixedThresholds) {
    const std::string green = "14f05c", yellow = "f0e814", red = "f0143d";
    // The pairs sit on both sides of each limit, and the limit itself takes the worse colour: 36
    // is green but 35 yellow, 26 is yellow but 25 red.
    for (const auto& [fps, color] : std::vector<std::pair<int, std::string>>{
             {36, green}, {35, yellow}, {26, yellow}, {25, red}}) {
        EXPECT_EQ(counter->GetFpsColor(fps), color) << fps;
    }
    // Here a higher value is worse, and the limit again belongs to the worse colour: 20.0 is
    // already yellow and 35.0 already red.
    for (const auto& [ms, color] : std::vector<std::pair<float, std::string>>{
             {19.9f, green}, {20.0f, yellow}, {34.9f, yellow}, {35.0f, red}}) {
        EXPECT_EQ(counter->GetTimeColor(ms), color) << ms;
    }
}

TEST_F(UIFpsCounterTest, DevelopersModeShowsTheCounterWithItsLastLines) {
    EXPECT_FALSE(counter->gameObject().activeSelf()) << "hidden from injection on";
    Measure();
    EXPECT_EQ(counter->FpsText()->text(), "") << "a hidden counter is not refreshed";

    DevMode(true);
    ASSERT_TRUE(counter->gameObject().activeSelf());
    Step(1);  // a frame time of 1/60 s for the time line
    Measure();
    const std::string fps = "<color=#14f05c>60</color>";
    // Every measured frame has the same length, so the three figures agree, and 60 lies above the
    // green limit of 35.
    EXPECT_EQ(counter->FpsText()->text(), "Fps: " + fps + "/" + fps + "/" + fps);
    const std::string time = counter->TimeText()->text();
    // A search that may only match at position 0 is a prefix test; the first figure's colour is
    // left open.
    EXPECT_EQ(time.rfind("Time (ms): <color=#", 0), 0u) << time;
    // The average (16 or 17 ms: 31 or 30 frames in the window) is whole, with one decimal.
    EXPECT_NE(time.find("</color>/<color=#14f05c>1"), std::string::npos) << time;
    // Ten characters are exactly the length of the expected ending, so this checks the very end of
    // the line.
    EXPECT_EQ(time.substr(time.size() - 10), ".0</color>") << time;
    const std::string memory = counter->MemoryText()->text();
    EXPECT_EQ(memory.rfind("Memory (mb): ", 0), 0u) << memory;
    EXPECT_NE(memory.find("r/"), std::string::npos);

    // Developer mode stays on here, so hiding the interface works on its own and undoing it is
    // enough to bring the counter back.
    counter->OnDevHideUI(true);
    EXPECT_FALSE(counter->gameObject().activeSelf());
    counter->OnDevHideUI(false);
    EXPECT_EQ(counter->FpsText()->text(), "Fps: " + fps + "/" + fps + "/" + fps) << "the last lines until the next";
    DevMode(false);
    EXPECT_FALSE(counter->gameObject().activeSelf());
}

TEST_F(UIFpsCounterTest, TheHideUICommandHidesTheCounterUntilTheInterfaceIsShownAgain) {
    auto& handler = container.Resolve<devtools::DevModeUIHandler>();
    DevMode(true);
    handler.ShowUI();
    EXPECT_TRUE(counter->gameObject().activeSelf()) << "nothing hidden: showing changes nothing";

    // Inside this test the name covers the fixture's installer member of the same name.
    auto hideUI = [&] {
        container.Bus().Fire(devtools::DevModeCommandSignal{devtools::DevModeCommandSignal::ECommand::HideUI, {}});
    };
    hideUI();
    EXPECT_TRUE(handler.IsUIHidden());
    EXPECT_FALSE(counter->gameObject().activeSelf());
    hideUI();
    EXPECT_TRUE(handler.IsUIHidden()) << "a second command keeps it hidden";
    // Fired while the interface is hidden, so a command that wrongly showed it again would be
    // noticed.
    container.Bus().Fire(devtools::DevModeCommandSignal{devtools::DevModeCommandSignal::ECommand::Win, {}});
    EXPECT_FALSE(counter->gameObject().activeSelf()) << "other commands leave it";

    // One call undoes both hide commands: they are not counted. The counter returns because
    // developer mode is still on.
    handler.ShowUI();  // as the pause button does
    EXPECT_FALSE(handler.IsUIHidden());
    EXPECT_TRUE(counter->gameObject().activeSelf());
}

}  // namespace
}  // namespace ui_test
