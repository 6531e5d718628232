// The tutorial window on the tutorial test level, through the level's
// window manager and the host's frames: what closes each kind, the 0.3 s
// and 0.6 s guards, paging, the text side, the close on leaving play, the
// drag pause, and the content errors that close a step at once.

#include "platform/engine/host/Screen.h"
#include "platform/engine/transform/Transform.h"
#include "story/tutorials/ArrowTutorial.h"
#include "story/tutorials/BonusBlockedLayer.h"
#include "story/tutorials/Hole.h"
#include "story/tutorials/TutorialSignals.h"
#include "tests/story/tutorials/TutorialLevelFixture.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

namespace story_test {
namespace {

using platform::engine::Vector3;

// Drives a tutorial window through complete steps: a test opens it with a list of arguments, feeds
// it taps, presses, releases, signals or elapsed time, and reads back what it shows. The fixture's
// counters for callbacks, text blocks and goal highlights carry the side effects, and they add up
// within a test, so a check states the running total unless the test resets the counter. Whether
// the game is paused and whether the window manager still lists a window are checked apart from
// the window's own state, because a close has to settle all three. Steps that no input closes are
// hidden through the manager before the next one opens.
class TutorialWindowTest : public TutorialLevelFixture {
protected:
    void SetUp() override {
        // The "%n" in the second text is a page break: the window shows "Look" first and "there"
        // after TryNextText. The first text has one page.
        BuildTutorialLevel({{"tut.one", "Tap the house"}, {"tut.two", "Look%nthere"}});
        home = &Home({2, 0, 0}).gameObject();
        other = &Home({4, 0, 0}).gameObject();
    }

    // Matches a fragment anywhere in a message and looks through everything recorded so far, so a
    // message from an earlier case counts too. Callers that loop over cases need a different
    // fragment for each case.
    bool LogHas(const test_support::LogRecorder& logs, const std::string& part) {
        for (const auto& entry : logs.entries) {
            if (entry.message.find(part) != std::string::npos) return true;
        }
        return false;
    }

    SceneObject* home = nullptr;
    SceneObject* other = nullptr;
};

// What closes each kind: one table of input sequences, some before and
// some after the 0.3 s guard.
TEST_F(TutorialWindowTest, EachKindClosesOnItsOwnInput) {
    // The inputs a case replays in order. The Tap and Press values differ in what the window is
    // told and in which object, if any, lies under the pointer.
    enum class In { TapTarget, TapOther, TapNothing, PressTarget, PressNothing, Release, Wait };
    struct Case {
        const char* what;
        E kind;
        std::vector<In> inputs;
        // Also fixes the expected callback count: one when the step closes, zero when it stays
        // open.
        bool closes;
    };
    const Case cases[] = {
        {"target: a tap on the target", E::TargetClick, {In::TapTarget}, true},
        {"target: a tap elsewhere", E::TargetClick, {In::TapOther, In::Release}, false},
        {"cancel: a tap on the target", E::Cancel, {In::TapTarget}, true},
        {"goal: a tap on the target", E::Goal, {In::TapTarget}, true},
        {"any: a tap marks, the release closes", E::AnyClick, {In::TapNothing, In::Release}, true},
        {"any: a release alone", E::AnyClick, {In::Release}, false},
        {"resource: tap and release", E::Resource, {In::TapOther, In::Release}, true},
        {"goal any: tap and release", E::GoalAnyClick, {In::TapNothing, In::Release}, true},
        {"empty: tap and release", E::EmptyClick, {In::TapNothing, In::Release}, true},
        {"empty: any press", E::EmptyClick, {In::PressNothing}, true},
        {"time bar: a tap within 0.3 s", E::TimeBar, {In::TapNothing, In::Release}, false},
        {"time bar: a tap after 0.3 s", E::TimeBar, {In::Wait, In::TapNothing, In::Release}, true},
        {"star: after 0.3 s", E::Star, {In::Wait, In::TapNothing, In::Release}, true},
        {"none: nothing closes it", E::None, {In::Wait, In::TapTarget, In::PressTarget, In::Release}, false},
        {"target: a press on a building does not close", E::TargetClick, {In::PressTarget}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        callbacks = 0;
        // The time bar and star steps open without a target object; the other kinds get the home,
        // even those that close on a tap elsewhere.
        const bool noTarget = c.kind == E::TimeBar || c.kind == E::Star;
        Open(Args("", c.kind, noTarget ? nullptr : home));
        ASSERT_TRUE(Showing());
        for (In in : c.inputs) {
            switch (in) {
                case In::TapTarget: TapOn(home); break;
                case In::TapOther: TapOn(other); break;
                case In::TapNothing: TapOn(nullptr); break;
                case In::PressTarget: Press(home); break;
                case In::PressNothing: Press(nullptr); break;
                case In::Release: Release(nullptr); break;
                // 0.35 s lands just past the 0.3 s guard. The time bar row without this wait taps
                // inside the guard and must stay open.
                case In::Wait: StepSeconds(0.35f); break;
            }
        }
        EXPECT_EQ(!Showing(), c.closes);
        EXPECT_EQ(callbacks, c.closes ? 1 : 0);
        // A row that expects the window to stay open leaves it showing, so it is hidden here
        // before the next row opens the same window.
        if (Showing()) LevelWindows().Hide(*window);
        // The window reports None once closed, whichever kind was open. None is also the kind of
        // the row that nothing closes, so for that row this check says little and Showing()
        // carries the result.
        EXPECT_EQ(window->State(), E::None);
        EXPECT_FALSE(Paused());
    }
}

TEST_F(TutorialWindowTest, TheTextBlocksTheStepUntilItsLastPageAndTheCloseLiftsAQueuedBlock) {
    Open(Args("tut.two", E::TargetClick, home));
    EXPECT_EQ(window->Text()->CurrentText(), "Look");
    // Two pages are queued, so opening raises one block.
    EXPECT_EQ(blocked, 1);
    TapOn(home);  // pages left: ignored
    EXPECT_TRUE(Showing());
    // Moving to the last page lifts the block while the window is still open; from here the same
    // tap that was ignored above closes the step.
    window->Text()->TryNextText();
    EXPECT_EQ(window->Text()->CurrentText(), "there");
    EXPECT_EQ(blocked, 0);
    TapOn(home);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(callbacks, 1);

    // Closed with pages still queued (a script's hide): the block goes with it.
    Open(Args("tut.two", E::None, home));
    // The count is back at 1 without a reset because the first half ended at 0.
    EXPECT_EQ(blocked, 1);
    LevelWindows().Hide(*window);
    EXPECT_EQ(blocked, 0);
    EXPECT_FALSE(window->Text()->IsBlocked());
}

TEST_F(TutorialWindowTest, TheCallbackRunsOnceAndIsNotRunAgainByALaterClose) {
    Open(Args("", E::AnyClick, home));
    TapOn(nullptr);
    Release(nullptr);
    EXPECT_EQ(callbacks, 1);
    // A show stopped outside play takes no arguments, so no callback of its own.
    gameState.state = save::GameState::Victory;
    // The callback given here is empty, and the count must stay at 1 after the close: a callback
    // kept from the first step would raise it to 2.
    Open({std::string("tut.one"), E::AnyClick, home, A::DownRight, story::TutorialWindow::Callback{}});
    EXPECT_TRUE(Showing());
    ChangeGameState(save::GameState::Menu);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(callbacks, 1);
}

TEST_F(TutorialWindowTest, MissedPressesTurnTheRingsSolidOnlyAfterSixTenthsOfASecond) {
    Open(Args("", E::TargetClick, home));
    // One target gives one ring; the two-object step below has two.
    ASSERT_EQ(window->Strokes().size(), 1u);
    // This miss comes right after the opening, inside the 0.6 s guard, so the ring stays dotted.
    Press(other);
    EXPECT_EQ(window->Strokes()[0]->State(), story::TutorialStroke::EState::Dotted);
    // 0.65 s passes the guard, so from here a press that misses the target counts.
    StepSeconds(0.65f);
    Press(home);  // on the target: no miss
    EXPECT_EQ(window->Strokes()[0]->State(), story::TutorialStroke::EState::Dotted);
    Press(other);
    EXPECT_EQ(window->Strokes()[0]->State(), story::TutorialStroke::EState::Solid);
    TapOn(home);
    // Closing drops the rings, so a pointer taken from Strokes() should not be kept past the
    // close.
    EXPECT_TRUE(window->Strokes().empty());
}

TEST_F(TutorialWindowTest, TwoObjectsCloseOnceBothHaveATask) {
    // Builds an interactable that can take a task, which is what this step waits for; a tap alone
    // does not finish it.
    auto gate = [this](const char* name, const Vector3& at) -> level::StateController& {
        return MakeInteractable<level::StateController>(
            name, at, {WithBalance<interactables_test::ProbeState>(Costing({}, 1))});
    };
    auto& first = gate("First", {1, 0, 0});
    auto& second = gate("Second", {3, 0, 0});
    Worker({0, 0, 0});
    Worker({4, 0, 0});
    // The two extra arguments are the second object and the direction of its own arrow.
    Open(Args("", E::TwoObjectTargetClick, &first.gameObject(), A::Down,
              {std::any(&second.gameObject()), std::any(A::Up)}));
    EXPECT_EQ(window->CurrentSecondGo(), &second.gameObject());
    EXPECT_EQ(window->Strokes().size(), 2u);
    TapOn(&first.gameObject());
    // A tap on an object stops the arrow of that object alone; the other arrow keeps pointing at
    // what is left to do.
    EXPECT_FALSE(window->Arrow()->IsPlaying());
    EXPECT_TRUE(window->Arrow2()->IsPlaying());
    ASSERT_TRUE(Tasks().TryPushTask(first, level::ETaskPriority::High, false));
    // The first gate has its task by now, yet the release leaves the step open because both gates
    // must have one.
    Release(&first.gameObject());
    EXPECT_TRUE(Showing());  // the second has no task yet
    TapOn(&second.gameObject());
    EXPECT_FALSE(window->Arrow2()->IsPlaying());
    ASSERT_TRUE(Tasks().TryPushTask(second, level::ETaskPriority::High, false));
    Release(&second.gameObject());
    EXPECT_FALSE(Showing());
    EXPECT_EQ(callbacks, 1);
}

TEST_F(TutorialWindowTest, LeavingPlayClosesThroughTheManagerSoTheExtraTimeIsNotPaused) {
    Open(Args("tut.one", E::TargetClick, home));
    EXPECT_TRUE(Paused());
    ChangeGameState(save::GameState::GameOver);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(callbacks, 1);
    // Asks the manager as well as the window: a window that hid itself without telling the manager
    // would still be listed here.
    EXPECT_FALSE(LevelWindows().IsShowingAny());
    ChangeGameState(save::GameState::Gameplay);  // extra time bought
    Open(Args("", E::AnyClick, home));
    TapOn(nullptr);
    Release(nullptr);
    // A pause left over from the step that the game over closed would show up here, after the
    // second step has released its own.
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(LevelWindows().IsShowingAny());
}

TEST_F(TutorialWindowTest, TheDragLiftsThePauseOnlyWhileItLasts) {
    SceneObject* worker = &Worker({1, 0, 0}).gameObject();
    // The home is the step's target and the worker, passed as the extra object, is what gets
    // dragged.
    Open(Args("", E::DragAndDrop, home, A::DownRight, {std::any(worker), std::any(A::DownRight)}));
    EXPECT_TRUE(Paused());
    story->Bus().Fire(app::InputOverSignal{worker});
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(window->IsDraged());
    // The overlay with the hole goes away for the length of the drag, together with the pause.
    EXPECT_FALSE(window->HoleOverlay()->gameObject().activeSelf());
    story->Bus().Fire(app::InputOutSignal{worker});
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(window->IsDraged());
    // The pause is back as soon as the signal fires; the overlay is checked after one more frame.
    Step();
    EXPECT_TRUE(window->HoleOverlay()->gameObject().activeSelf());
    EXPECT_TRUE(Showing());  // the home takes no dropped worker
}

TEST_F(TutorialWindowTest, AnArrowRightOfTheMiddleOnScreenPutsTheTextOnTheOtherSide) {
    // The arrow's world point is taken to the screen first: x 3 world units is
    // left of the middle of a wide screen's pixels, x 0 is not.
    Open(Args("tut.one", E::Goal, home, A::Right, {std::any(Vector3{0, 0, 0})}));
    const Vector3 arrowAt = window->Arrow()->transform().position();
    auto* camera = platform::engine::Camera::main();
    // Strictly right of the middle counts: on a screen 1000 pixels wide, x 600 mirrors the content
    // to scale -1, while x 500 leaves it at 1. Without a main camera the expected side is the
    // unmirrored one.
    const bool right = camera != nullptr && camera->WorldToScreenPoint(arrowAt).x >
                                                static_cast<float>(platform::engine::Screen::width()) / 2.0f;
    EXPECT_EQ(window->Content()->transform().localScale().x, right ? -1.0f : 1.0f);
    TapOn(home);
    // The close undoes the mirroring, so the next step starts from the plain scale.
    EXPECT_EQ(window->Content()->transform().localScale(), (Vector3{1, 1, 1}));
}

TEST_F(TutorialWindowTest, ContentErrorsCloseTheStepAtOnceWithItsCallback) {
    auto logs = std::make_shared<test_support::LogRecorder>();
    // Sends log output to the recorder until the test ends, so the expected errors can be
    // searched.
    platform::log::ScopedLogHandler scope(logs);
    struct Case {
        const char* what;
        std::vector<std::any> args;
        const char* logged;
    };
    const story::TutorialWindow::Callback callback = [this] { ++callbacks; };
    std::vector<Case> cases;
    // The logged index is the position in this list: 0 key, 1 kind, 2 target, 3 arrow, 4 callback,
    // 5 second object.
    cases.push_back({"a key that is a number", {42, E::AnyClick, home, A::Down, callback}, "argument 0"});
    // The value has the right type and the wrong range, so a check of the type alone would let it
    // through.
    cases.push_back({"an arrow out of range", {std::string("tut.one"), E::TargetClick, home, static_cast<A>(7), callback},
                     "argument 3"});
    cases.push_back({"a second object that is a point",
                     {std::string(""), E::TwoObjectAnyClick, home, A::Down, callback, Vector3{1, 1, 0}}, "argument 5"});
    cases.push_back({"a bonus step without its bonus", {std::string("tut.two"), E::Bonus, nullptr, A::Down, callback},
                     "бонус не найден"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        callbacks = 0;
        Open(c.args);
        Step();
        EXPECT_FALSE(Showing());
        EXPECT_EQ(callbacks, 1);
        EXPECT_TRUE(LogHas(*logs, c.logged)) << (logs->entries.empty() ? std::string("none") : logs->entries.back().message);
        EXPECT_FALSE(Paused());
        // The bonus case uses the two-page text, which would hold a block if the failed step left
        // its pages queued.
        EXPECT_EQ(blocked, 0) << "no text block left behind";
        EXPECT_FALSE(LevelWindows().IsShowingAny());
    }
}

TEST_F(TutorialWindowTest, ABonusStepGrantsThreeOnlyToAPlayerWithoutAnyAndClosesWhenItStarts) {
    // The step names no bonus. The current level equals the hammer's UnlockLevel, 4, and the
    // hammer is the one that gets granted.
    saves.profile.SetCurrentLevel(4);
    meta::BonusSettings hammer;
    hammer.PlayerSettings.Type = core::BonusType::MultifunctionalHammer;
    hammer.PlayerSettings.CountBonus = 0;
    hammer.BalanceSettings.UnlockLevel = 4;
    auto& bonuses = scene->Resolve<test_support::FakeBonusManager>();
    bonuses.Load({hammer});
    Open(Args("", E::Bonus, nullptr));
    // The count goes from 0 to 3, and the grant reports one analytics event.
    EXPECT_EQ(bonuses.GetBonus(core::BonusType::MultifunctionalHammer)->Settings().CountBonus, 3);
    EXPECT_EQ(analyticsGroup.events().size(), 1u);
    EXPECT_FALSE(window->Arrow()->IsPlaying());  // the highlight comes after a quarter second
    StepSeconds(0.3f);
    EXPECT_TRUE(window->Arrow()->IsPlaying());
    EXPECT_EQ(window->Strokes().size(), 1u);
    // Starting a bonus of another type leaves the step open.
    story->Bus().Fire(meta::StartBonusSignal{core::BonusType::Acceleration});
    EXPECT_TRUE(Showing());
    story->Bus().Fire(meta::StartBonusSignal{core::BonusType::MultifunctionalHammer});
    EXPECT_FALSE(Showing());
    EXPECT_EQ(callbacks, 1);

    const int held = bonuses.GetBonus(core::BonusType::MultifunctionalHammer)->Settings().CountBonus;
    ASSERT_GT(held, 0);  // the start spent one of the three
    Open(Args("", E::Bonus, nullptr));  // holds some: nothing more
    EXPECT_EQ(bonuses.GetBonus(core::BonusType::MultifunctionalHammer)->Settings().CountBonus, held);
    EXPECT_EQ(analyticsGroup.events().size(), 1u);
    LevelWindows().Hide(*window);
}

TEST_F(TutorialWindowTest, ClosingAGoalStepOnLevelZeroHighlightsTheGoals) {
    saves.profile.SetCurrentLevel(0);
    Open(Args("", E::Goal, home, A::Down, {std::any(Vector3{1, 1, 0})}));
    TapOn(home);
    EXPECT_EQ(goalHighlights, 1);
    saves.profile.SetCurrentLevel(3);
    Open(Args("", E::Goal, home, A::Down, {std::any(Vector3{1, 1, 0})}));
    TapOn(home);
    EXPECT_EQ(goalHighlights, 1);
}

TEST_F(TutorialWindowTest, TheBonusLayerWidensForASlotAndReturnsOnlyWithTheTutorialWindow) {
    auto& layer = story->Resolve<story::BonusBlockedLayer>();
    auto* rect = layer.GetComponent<platform::ui::RectTransform>();
    // Kept to check that the exact size comes back at the end.
    const auto size = rect->sizeDelta();
    // A signal without a slot rect leaves the layer blocked.
    story->Bus().Fire(story::BonusUnblockedSignal{nullptr});
    EXPECT_FALSE(layer.IsBonusUnblocked());
    story->Bus().Fire(story::BonusUnblockedSignal{window->Arrow()->GetRectTransform()});
    EXPECT_TRUE(layer.IsBonusUnblocked());
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 2.0f * static_cast<float>(platform::engine::Screen::width()));
    // The hide signal names the window that closed. The bubble's is ignored, so the layer stays
    // wide until the tutorial window's own arrives.
    story->Bus().Fire(ui::WindowHideSignal{bubble});
    EXPECT_TRUE(layer.IsBonusUnblocked());
    story->Bus().Fire(ui::WindowHideSignal{window});
    EXPECT_FALSE(layer.IsBonusUnblocked());
    EXPECT_EQ(rect->sizeDelta(), size);
}

TEST_F(TutorialWindowTest, TheBackKeyNeverClosesAStep) {
    Open(Args("", E::None, home));
    // False means the window did not act on the key; the next line confirms that the step is still
    // up.
    EXPECT_FALSE(window->OnBackButton());
    EXPECT_TRUE(ui::ITutorialWindow::IsShowingIn(LevelWindows()));
    LevelWindows().Hide(*window);
    EXPECT_FALSE(ui::ITutorialWindow::IsShowingIn(LevelWindows()));
}

}  // namespace
}  // namespace story_test
