// Likes and flying icons through frames of the headless host: the likes'
// pacing, lengths and done marks; the flying icons' fade, flight and single
// return, also when the game leaves Victory mid-flight.

#include <gtest/gtest.h>

#include "app/async/AsyncManager.h"
#include "app/flow/GameSignals.h"
#include "fx/effects/likes/FXFlyingIcon.h"
#include "fx/effects/likes/FXFlyingIconManager.h"
#include "fx/effects/likes/FXFlyingIconManagerInstaller.h"
#include "fx/effects/likes/FXLike.h"
#include "fx/effects/likes/FXLikeManager.h"
#include "fx/effects/likes/FXLikeManagerInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/transform/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/graphics/Image.h"
#include "tests/support/HostFixture.h"
#include "ui/framework/canvases/UIGlobalCanvas.h"

#include <memory>
#include <vector>

namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;
using save::GameState;

// Plays likes and flying icons on a fixed frame of 1/64 s and checks when they start, land and go
// back. Each test hands the routine from Show to the AsyncManager, which runs it as frames are
// stepped, while callbacks record what happened. The step is a power of two, so sums of frames are
// exact: 64 of them make 1.0 s, with no rounding that could push a landing into the next frame.
constexpr float kDt = 1.0f / 64.0f;

class LikesAndFlyingIconsTest : public test_support::HostFixture {
protected:
    LikesAndFlyingIconsTest() {
        platform::ui::RegisterComponents(host().Components());
        // The expected like point (200, 1400) belongs to this screen: a fifth of its width and
        // seven tenths of its height.
        host().SetScreenSize(1000, 2000);
        runner = &SceneObject::Create("Async").AddComponent<app::AsyncManager>();
        container.DeclareSignal<app::GameStateChangedSignalPtr>();
        container.Install<fx::FXLikeManagerInstaller>(platform::engine::Template::Load("fx/FXLike"));
        container.Install<fx::FXFlyingIconManagerInstaller>(platform::engine::Template::Load("fx/FXFlyingIcon"));
        container.Build();
    }
    fx::FXLikeManager& Likes() { return container.Resolve<fx::FXLikeManager>(); }
    fx::FXFlyingIconManager& Icons() { return container.Resolve<fx::FXFlyingIconManager>(); }
    int ActiveIcons() { return container.Resolve<fx::FXFlyingIcon::Pool>().NumActive(); }

    app::AsyncManager* runner = nullptr;
    platform::di::DiContainer container;
};

TEST_F(LikesAndFlyingIconsTest, DoneMarksStartAnEighthOfASecondApartFlyLongerEachAndStayGrown) {
    EXPECT_EQ(Likes().Point(), Vector3(200, 1400, 0));
    std::vector<int> landedAt;
    // Declared outside the loop so that the landing callback can read the number of the frame
    // being stepped.
    int frame = 0;
    int started = 0;
    platform::routines::StartRoutine(*runner, Likes().Show({500, 100, 0}, 3, [&] { landedAt.push_back(frame); },
                                                           [&] { ++started; }, false));
    // No frame has been stepped yet: the routine runs up to its first wait inside StartRoutine, so
    // the first like has already started.
    EXPECT_EQ(started, 1);
    for (frame = 1; frame <= 120; ++frame) Step(1, kDt);
    EXPECT_EQ(started, 3);
    // Starts before frame 1, then in the routine pass of frames 8 and 16 (0.12 s
    // is 7.68 frames), whose tween pass already moves them; 0.8, 0.9 and 1.0 s
    // of flight are 51.2, 57.6 and 64 frames.
    EXPECT_EQ(landedAt, (std::vector<int>{52, 65, 79}));
    EXPECT_EQ(Likes().RunningSequences(), 0);

    int marks = 0;
    for (SceneObject* root : platform::engine::Scenes::GetActiveScene().GetRootGameObjects()) {
        // The search takes in inactive likes too, and these are then passed over. The count after
        // the loop keeps the test from succeeding when no visible mark was found at all.
        for (fx::FXLike* like : root->GetComponentsInChildren<fx::FXLike>(true)) {
            if (!like->gameObject().activeSelf()) continue;
            EXPECT_FLOAT_EQ(like->transform().localScale().x, 3.0f);
            EXPECT_TRUE(like->Strike5->gameObject().activeSelf());
            EXPECT_FALSE(like->Like->enabled());
            ++marks;
        }
    }
    EXPECT_EQ(marks, 3);
}

// At 0.6 s the icon is still out. By 2.1 s its end callback has run once, and the pool, the flight
// count and the sequences are all back to zero.
TEST_F(LikesAndFlyingIconsTest, FlyingIconFadesInFliesAndFadesOutThenGoesBackOnce) {
    int ended = 0;
    platform::routines::StartRoutine(*runner, Icons().Show({0, 0, 0}, {400, 0, 0}, {}, 1, [&] { ++ended; }));
    ASSERT_EQ(Icons().Flying(), 1);
    StepSeconds(0.6f, kDt);
    EXPECT_EQ(ActiveIcons(), 1);
    StepSeconds(1.5f, kDt);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(ActiveIcons(), 0);
    EXPECT_EQ(Icons().Flying(), 0);
    EXPECT_EQ(Icons().RunningSequences(), 0);
}

// Three sequences are running when the state leaves Victory. The counts drop to zero with no
// further frame, so the flights are killed while the signal is being handled; the 2 s afterwards
// show that a killed flight does not report its end later.
TEST_F(LikesAndFlyingIconsTest, LeavingVictoryKillsEveryFlightWithoutItsEnd) {
    int ended = 0;
    platform::routines::StartRoutine(*runner, Icons().Show({0, 0, 0}, {400, 0, 0}, {}, 3, [&] { ++ended; }));
    StepSeconds(0.5f, kDt);
    EXPECT_EQ(Icons().RunningSequences(), 3);
    // The declared signal type is a pointer, so the shared pointer itself is fired, not the struct
    // it holds.
    auto signal = std::make_shared<app::GameStateChangedSignal>();
    signal->OldGameState = GameState::Victory;
    signal->NewGameState = GameState::Menu;
    container.Bus().Fire(signal);
    EXPECT_EQ(Icons().RunningSequences(), 0);
    EXPECT_EQ(ActiveIcons(), 0) << "each icon went back once";
    StepSeconds(2.0f, kDt);
    EXPECT_EQ(ended, 0);
}

}  // namespace
