// Flying goals through frames of the headless host: the straight and the
// long flight, their sounds, the progress flag, the pause, reused icons, and
// a goal without an item on the panel.

#include <gtest/gtest.h>

#include "app/flow/GameSignals.h"
#include "fx/audio/AudioSignals.h"
#include "fx/audio/AudioUIHandler.h"
#include "fx/effects/goals/FXFlyingGoal.h"
#include "fx/effects/goals/FXFlyingGoalInstaller.h"
#include "fx/effects/goals/FXFlyingGoalManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/transform/Transform.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/graphics/Image.h"
#include "tests/support/HostFixture.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/hud/panels/GamePlayPanel.h"

#include <memory>
#include <vector>

namespace {

using Clip = fx::AudioUIHandler::EUIAudioClip;
using platform::engine::SceneObject;
using platform::engine::Vector3;

// Runs goal icons through their flights in simulated time and checks when they land, what they
// play and how long the manager counts as busy. A test starts a flight with a callback, steps
// seconds and reads what the callback recorded, while the clips requested on the signal bus gather
// in sounds in the order they were fired. The panel is a bare component at a fixed place, with no
// goal items on it.
class FlyingGoalsTest : public test_support::HostFixture {
protected:
    FlyingGoalsTest() {
        platform::ui::RegisterComponents(host().Components());
        SceneObject& panelObject = SceneObject::Create("Panel");
        panelObject.transform().SetPosition({50, 60, 0});
        panel = &panelObject.AddComponent<ui::GamePlayPanel>();
        container.DeclareSignal<app::GamePauseChangedSignal>();
        container.DeclareSignal<fx::UIAudioPlaySignal>();
        tokens.push_back(container.Bus().Subscribe<fx::UIAudioPlaySignal>(
            [this](const fx::UIAudioPlaySignal& signal) { sounds.push_back(signal.AudioClip); }));
        container.Bind<ui::GamePlayPanel>().FromInstance(*panel);
        container.Install<fx::FXFlyingGoalInstaller>(platform::engine::Template::Load("fx/FXFlyingGoal"));
        container.Build();
    }
    fx::FXFlyingGoalManager& Goals() { return container.Resolve<fx::FXFlyingGoalManager>(); }

    ui::GamePlayPanel* panel = nullptr;
    platform::di::DiContainer container;
    std::vector<Clip> sounds;
    std::vector<platform::signals::SubscriptionToken> tokens;
};

// The flight lasts 0.8 s: at 0.75 s nothing has landed, at 0.85 s the callback has run.
// IsInProgress is also read from inside the callback, where it must still be true.
TEST_F(FlyingGoalsTest, AGoalWithoutAPanelItemFliesToThePanelAndItsCallbackRunsBeforeTheFlightEnds) {
    bool landed = false;
    bool inProgressInCallback = false;
    Goals().DropGoalInUi({0, 0, 0}, "hut", [&] {
        landed = true;
        inProgressInCallback = Goals().IsInProgress();
    });
    EXPECT_TRUE(Goals().IsInProgress());
    StepSeconds(0.75f);
    EXPECT_FALSE(landed);
    StepSeconds(0.1f);
    EXPECT_TRUE(landed);
    EXPECT_TRUE(inProgressInCallback) << "the flight counts until its callback has run";
    EXPECT_FALSE(Goals().IsInProgress());
    // The whole list is compared, so the short flight must not ask for GoalInCenter, which belongs
    // to the long one.
    EXPECT_EQ(sounds, (std::vector<Clip>{Clip::GoalFlying, Clip::GoalCompleted}));
}

// At 0.55 s the clip for the centre has been requested. At 1.15 s the icon has not landed and at
// 1.25 s it has, which brackets the 1.2 s.
TEST_F(FlyingGoalsTest, TheLongFlightHoldsAtTheOriginAndLandsAfterOnePointTwoSeconds) {
    int landed = 0;
    Goals().DropGoal({-30, 20, 0}, "hut", [&] { ++landed; });
    StepSeconds(0.55f);
    EXPECT_EQ(sounds, (std::vector<Clip>{Clip::GoalFlying, Clip::GoalInCenter}));
    StepSeconds(0.6f);
    EXPECT_EQ(landed, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(sounds.back(), Clip::GoalCompleted);
}

// The 0.4 s flown before the pause and the 0.5 s after it make 0.9 s, enough for the 0.8 s flight.
// The 3 s between must add nothing, or the icon would land during the pause.
TEST_F(FlyingGoalsTest, PauseFreezesTheFlightAndAReusedIconStartsFresh) {
    int landed = 0;
    Goals().DropGoalInUi({0, 0, 0}, "hut", [&] { ++landed; });
    StepSeconds(0.4f);
    container.Bus().Fire(app::GamePauseChangedSignal{true});
    StepSeconds(3.0f);
    EXPECT_EQ(landed, 0);
    container.Bus().Fire(app::GamePauseChangedSignal{false});
    StepSeconds(0.5f);
    EXPECT_EQ(landed, 1);

    // No frame is stepped after the spawn, so scale, position and alpha have to be right when
    // SpawnGoal returns, whatever the last flight left on the icon.
    fx::FXFlyingGoal* again = Goals().SpawnGoal({1, 1, 0}, "hut");
    EXPECT_FLOAT_EQ(again->transform().localScale().x, 1.0f);
    EXPECT_EQ(again->transform().position(), Vector3(1, 1, 0));
    ASSERT_NE(again->GetImage(), nullptr);
    EXPECT_FLOAT_EQ(again->GetImage()->color().a, 1.0f);
}

TEST_F(FlyingGoalsTest, ThreeIconsInFlightKeepTheManagerInProgressUntilTheLastHasLanded) {
    int landed = 0;
    for (int i = 0; i < 3; ++i) {
        Goals().DropGoalInUi({static_cast<float>(i), 0, 0}, "hut", [&] { ++landed; });
        StepSeconds(0.25f);
    }
    // Started at 0, 0.25 and 0.5 s; each flies 0.8 s.
    StepSeconds(0.35f);
    // The clock stands at 0.75 + 0.35 = 1.1 s. Landings fall at 0.8, 1.05 and 1.3 s, so two are
    // done and the third icon alone keeps the flag up; the next 0.25 s pass 1.3 s.
    EXPECT_EQ(landed, 2);
    EXPECT_TRUE(Goals().IsInProgress());
    StepSeconds(0.25f);
    EXPECT_EQ(landed, 3);
    EXPECT_FALSE(Goals().IsInProgress());
}

}  // namespace
