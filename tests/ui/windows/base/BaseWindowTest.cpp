// The base window through frames: instant show and hide without a panel, the
// bounce and fade timeline with one, the showing flag across the hide, a
// show restarted or given during a hide, real screen time, the close click.
#include "platform/engine/host/Time.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "tests/ui/windows/WindowFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using ::testing::ElementsAre;

// Each test builds its own project, drives the window frame by frame, and compares the journal of
// begin, signal and complete entries with the showing flag, the active state, the scale and the
// alpha. Both sides are checked because the journal alone would not show a window left switched
// on.
class BaseWindowTest : public WindowFixture {
protected:
    template <class T>
    T& BuildWith(bool withRoot) {
        // withRoot decides whether the window gets a panel to animate. The journal is cleared
        // after the build, so a test's first ElementsAre sees only what its own Show or Hide
        // wrote.
        BuildProject([withRoot](DiContainer& c) { BindWindow<T>(c, "Win", withRoot); });
        journal.clear();
        return Window<T>();
    }
    // Scale is read from the panel child and the result of Find is dereferenced, so use it only on
    // windows built with a panel. Alpha belongs to the window's own object.
    static float Scale(ui::BaseWindow& window) { return window.gameObject().Find("Window")->transform().localScale().x; }
    static float Alpha(ui::BaseWindow& window) { return window.GetComponent<platform::ui::CanvasGroup>()->alpha(); }
    // Steps frames of 10 ms until `seconds` have passed since the call.
    void StepFor(float seconds) { StepSeconds(seconds, 0.01f); }
};

TEST_F(BaseWindowTest, WithoutAPanelShowAndHideCompleteInTheirOwnCall) {
    LoneWindow& window = BuildWith<LoneWindow>(false);
    EXPECT_FALSE(window.gameObject().activeSelf());  // windows start hidden

    window.Show({});
    EXPECT_THAT(journal, ElementsAre("Win.ShowBegin", "WindowShowSignal Win", "Win.ShowComplete"));
    EXPECT_TRUE(window.IsShowing());
    EXPECT_TRUE(window.gameObject().activeSelf());

    journal.clear();
    window.Hide();
    EXPECT_THAT(journal, ElementsAre("Win.HideBegin", "Win.HideComplete", "WindowHideSignal Win"));
    EXPECT_FALSE(window.IsShowing());
    EXPECT_FALSE(window.gameObject().activeSelf());
}

TEST_F(BaseWindowTest, PanelBouncesAndFadesInThenStaysShowingThroughItsHide) {
    LoneWindow& window = BuildWith<LoneWindow>(true);
    window.Show({});
    EXPECT_FLOAT_EQ(Scale(window), 0.2f);
    EXPECT_FLOAT_EQ(Alpha(window), 0.0f);
    EXPECT_THAT(journal, ElementsAre("Win.ShowBegin", "WindowShowSignal Win"));

    StepFor(0.16f);  // the first step ends at 1.05; the fade is at 1 from 0.2 s
    // The first step grows the panel from 0.2 past its resting size. The tolerance leaves room for
    // where a 10 ms frame lands around that peak.
    EXPECT_NEAR(Scale(window), 1.05f, 0.01f);
    StepFor(0.05f);
    EXPECT_FLOAT_EQ(Alpha(window), 1.0f);
    // 0.16 + 0.05 + 0.2 = 0.41 s since Show: the panel has settled from 1.05 back to 1 and the
    // show has completed.
    StepFor(0.2f);
    EXPECT_FLOAT_EQ(Scale(window), 1.0f);
    EXPECT_EQ(journal.back(), "Win.ShowComplete");

    journal.clear();
    window.Hide();
    // With a panel, Hide only begins the hide; completion and the signal wait for the frames
    // below.
    EXPECT_THAT(journal, ElementsAre("Win.HideBegin"));
    StepFor(0.3f);
    EXPECT_TRUE(window.IsShowing());
    EXPECT_TRUE(window.gameObject().activeSelf());
    EXPECT_LT(Alpha(window), 1.0f);
    // 0.45 s since Hide, past the end of the fade that was still running at 0.3 s.
    StepFor(0.15f);
    EXPECT_THAT(journal, ElementsAre("Win.HideBegin", "Win.HideComplete", "WindowHideSignal Win"));
    EXPECT_FALSE(window.IsShowing());
    EXPECT_FALSE(window.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Scale(window), 1.0f);  // reset for the next show
    EXPECT_FLOAT_EQ(Alpha(window), 1.0f);
}

TEST_F(BaseWindowTest, WithBothAnimationsOffTheEmptySequenceStillEnds) {
    LoneWindow& window = BuildWith<LoneWindow>(true);
    window.SetAnimations(false, false);
    window.Show({});
    Step(2);
    EXPECT_EQ(journal.back(), "Win.ShowComplete");
    window.Hide();
    Step(2);
    EXPECT_EQ(journal.back(), "WindowHideSignal Win");
    EXPECT_FALSE(window.IsShowing());
}

TEST_F(BaseWindowTest, ShowingAgainMidShowFinishesTheOldShowAndRestarts) {
    LoneWindow& window = BuildWith<LoneWindow>(true);
    window.Show({});
    StepFor(0.1f);
    journal.clear();
    window.Show({});
    // The last entry belongs to the interrupted show, which completes inside the second call. The
    // new show has not completed: scale and alpha are back at their starting values.
    EXPECT_THAT(journal, ElementsAre("Win.ShowBegin", "WindowShowSignal Win", "Win.ShowComplete"));
    EXPECT_FLOAT_EQ(Scale(window), 0.2f);
    EXPECT_FLOAT_EQ(Alpha(window), 0.0f);
}

TEST_F(BaseWindowTest, AShowDuringTheHideIsNotSwitchedOffByThatHidesEnd) {
    LoneWindow& window = BuildWith<LoneWindow>(true);
    window.Show({});
    StepFor(0.5f);
    window.Hide();
    StepFor(0.1f);
    journal.clear();
    window.Show({});
    // Unlike a restarted show, the interrupted hide completes before the new show begins, so
    // listeners get the hide signal before the show signal.
    EXPECT_THAT(journal, ElementsAre("Win.HideComplete", "WindowHideSignal Win", "Win.ShowBegin",
                                     "WindowShowSignal Win"));
    // Half a second outlasts both the show and what remained of the hide, so a leftover hide end
    // would have switched the window off by now.
    StepFor(0.5f);
    EXPECT_TRUE(window.IsShowing());
    EXPECT_TRUE(window.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Scale(window), 1.0f);
}

TEST_F(BaseWindowTest, ScreenTimeIsRealTimeInWholeSecondsHalvesToEven) {
    LoneWindow& window = BuildWith<LoneWindow>(false);
    // At a quarter speed, five frames of 0.5 s would give 0.625 s of scaled time; the expected 2.5
    // s shows that the window counts unscaled time.
    platform::engine::Time::SetTimeScale(0.25f);
    window.Show({});
    Step(5, 0.5f);
    window.Hide();
    EXPECT_FLOAT_EQ(window.ScreenSpentTime(), 2.5f);
    EXPECT_EQ(window.ScreenSpentSeconds(), 2);
    // The count starts afresh with each show: seven frames give 3.5 s, which rounds to 4. Together
    // the two cases rule out truncation (2 and 3) and rounding halves up (3 and 4).
    window.Show({});
    Step(7, 0.5f);
    window.Hide();
    EXPECT_EQ(window.ScreenSpentSeconds(), 4);
    // The scale is set through a static call and not on this window, so it is put back before the
    // test ends.
    platform::engine::Time::SetTimeScale(1.0f);
}

TEST_F(BaseWindowTest, CloseClickGoesThroughTheManagerThatHoldsTheWindowElseHidesItself) {
    BuildProject([](DiContainer& c) {
        BindWindow<CommonWindow>(c, "Registered");
        BindWindow<LoneWindow>(c, "Lone");
    });
    auto& registered = Window<CommonWindow>();
    auto& lone = Window<LoneWindow>();
    // One window is opened through the manager and the other directly, so the same click has to
    // take two different routes.
    Common().Show(registered, {});
    lone.Show({});
    EXPECT_TRUE(Pause().IsPaused());

    registered.OnCloseClick();
    EXPECT_FALSE(registered.IsShowing());
    EXPECT_EQ(Common().GetLastOpenedWindow(), nullptr);  // the manager's list knows
    EXPECT_FALSE(Pause().IsPaused());                    // and it lifted the pause in Gameplay

    lone.OnCloseClick();
    EXPECT_FALSE(lone.IsShowing());
}

}  // namespace
}  // namespace ui_test
