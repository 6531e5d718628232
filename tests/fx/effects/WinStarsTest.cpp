// The win stars through frames of the headless host: the gather point, the
// pacing and growth of the show, clearing on leaving Victory only, and the
// lent stars' anchors.

#include <gtest/gtest.h>

#include "app/async/AsyncManager.h"
#include "app/flow/GameSignals.h"
#include "fx/effects/winstars/FXWinStar.h"
#include "fx/effects/winstars/FXWinStarInstaller.h"
#include "fx/effects/winstars/FXWinStarManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Screen.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/transform/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/support/HostFixture.h"
#include "ui/framework/canvases/UIGlobalCanvas.h"

#include <memory>
#include <vector>

namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;
using save::GameState;

// Checks the star show from outside: a routine from Show runs on the runner and sends stars to the
// gather point, and the manager clears them when a state change arrives on the bus. Shown reads
// the scene itself instead of asking the manager, so it proves what is visible, while RunningPaths
// tells whether movement is still going on. Build has to come first in a test, since the container
// does not exist before it.
class WinStarsTest : public test_support::HostFixture {
protected:
    // Called by the tests and not by a constructor, so that the first one can set the screen size
    // before the manager exists.
    void Build() {
        platform::ui::RegisterComponents(host().Components());
        runner = &SceneObject::Create("Async").AddComponent<app::AsyncManager>();
        container = std::make_unique<platform::di::DiContainer>();
        container->DeclareSignal<app::GameStateChangedSignalPtr>();
        container->Install<fx::FXWinStarInstaller>(platform::engine::Template::Load("fx/FXWinStar"));
        container->Build();
    }
    fx::FXWinStarManager& Manager() { return container->Resolve<fx::FXWinStarManager>(); }
    void Change(GameState from, GameState to) {
        auto signal = std::make_shared<app::GameStateChangedSignal>();
        signal->OldGameState = from;
        signal->NewGameState = to;
        container->Bus().Fire(signal);
    }
    // Looks through inactive objects too and then filters by the star's own flag, so stars resting
    // in the pool are left out.
    std::vector<fx::FXWinStar*> Shown() {
        std::vector<fx::FXWinStar*> stars;
        for (SceneObject* root : platform::engine::Scenes::GetActiveScene().GetRootGameObjects()) {
            for (fx::FXWinStar* star : root->GetComponentsInChildren<fx::FXWinStar>(true)) {
                if (star->gameObject().activeSelf()) stars.push_back(star);
            }
        }
        return stars;
    }

    app::AsyncManager* runner = nullptr;
    std::unique_ptr<platform::di::DiContainer> container;
};

TEST_F(WinStarsTest, StarsRiseOneEveryTwelfthOfASecondAndGatherGrownAtTheLowerLeft) {
    host().SetScreenSize(1080, 1920);
    Build();
    // A fifth of the width and three tenths of the height: 1080 x 0.2 = 216 and 1920 x 0.3 = 576.
    EXPECT_EQ(Manager().GatherPoint(), Vector3(216, 576, 0));

    int started = 0;
    platform::routines::StartRoutine(*runner, Manager().Show({{10, 10, 0}, {20, 10, 0}, {30, 10, 0}}, [&] { ++started; }));
    // The first star starts inside StartRoutine; the waits lie between stars and not before the
    // first.
    EXPECT_EQ(started, 1);
    constexpr float kDt = 1.0f / 64.0f;  // 0.12 s is 7.68 frames: the next star comes in the 8th
    Step(7, kDt);
    EXPECT_EQ(started, 1);
    Step(1, kDt);
    EXPECT_EQ(started, 2);
    // The third star is due at 0.24 s, which is 15.36 frames, so it comes in the 16th.
    Step(8, kDt);
    EXPECT_EQ(started, 3);
    ASSERT_EQ(Shown().size(), 3u);

    // Long enough for every path to end. Stars that have arrived stay visible at three times their
    // size until they are cleared.
    StepSeconds(1.0f);
    for (fx::FXWinStar* star : Shown()) {
        EXPECT_EQ(star->transform().position(), Vector3(216, 576, 0));
        EXPECT_FLOAT_EQ(star->transform().localScale().x, 3.0f);
    }
    EXPECT_EQ(Manager().RunningPaths(), 0);

    Change(GameState::Menu, GameState::LevelLoading);
    EXPECT_EQ(Shown().size(), 3u) << "only leaving Victory clears them";
    // The state being left decides, not the one entered: Menu is the new state here and was the
    // old one in the change above.
    Change(GameState::Victory, GameState::Menu);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(WinStarsTest, LeavingVictoryMidFlightReturnsTheStarsAndStopsTheirPaths) {
    Build();
    platform::routines::StartRoutine(*runner, Manager().Show({{0, 0, 0}, {5, 0, 0}}, [] {}));
    // The second star started after 0.12 s, and by now both are still on their way.
    StepSeconds(0.3f);
    EXPECT_EQ(Manager().RunningPaths(), 2);
    Change(GameState::Victory, GameState::Menu);
    // Both are checked without a Step, so stopping the paths and hiding the stars belong to the
    // signal's handling. A path left running would go on moving a pooled star.
    EXPECT_EQ(Manager().RunningPaths(), 0);
    EXPECT_TRUE(Shown().empty());

    // The pool can return a star that had begun to grow. Its scale must be back at 1 when the new
    // show starts.
    platform::routines::StartRoutine(*runner, Manager().Show({{0, 0, 0}}, [] {}));
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_FLOAT_EQ(Shown()[0]->transform().localScale().x, 1.0f) << "a clean star";
}

TEST_F(WinStarsTest, LentStarGetsItsAnchorsBackWhenReturned) {
    Build();
    // A lent star gets no path. The caller may change it freely and hands it back through
    // CustomDespawn.
    fx::FXWinStar* star = Manager().SpawnCustom({3, 4, 0});
    EXPECT_EQ(star->transform().position(), Vector3(3, 4, 0));
    platform::ui::RectTransform* rect = star->GetRectTransform();
    ASSERT_NE(rect, nullptr);
    // Copies of the values, so the changes below do not alter what the returned star is compared
    // with.
    const auto min = rect->anchorMin();
    const auto max = rect->anchorMax();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0.1f, 0.9f});
    star->transform().SetLocalScale({2, 2, 2});
    // Undoes both kinds of change, anchors and scale, and hides the star; otherwise its next user
    // would inherit them.
    Manager().CustomDespawn(star);
    EXPECT_EQ(rect->anchorMin(), min);
    EXPECT_EQ(rect->anchorMax(), max);
    EXPECT_FLOAT_EQ(star->transform().localScale().x, 1.0f);
    EXPECT_FALSE(star->gameObject().activeSelf());
}

}  // namespace
