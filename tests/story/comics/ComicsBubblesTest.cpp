// Conversations of comics bubbles played by a level script through the
// host's frames: the pause queue, the 0.7 s guard, skipping, the worker
// choice and the declined shows.

#include "fx/effects/outline/FXOutlineInstaller.h"
#include "fx/effects/outline/FXOutlineManager.h"
#include "level/interactables/providers/IOutlineProvider.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/host/Screen.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "story/comics/ComicsHiddenComponent.h"
#include "tests/story/StoryLevelFixture.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

namespace story_test {
namespace {

// Two workers and three lines are ready before each test, and the ids of the bubbles that really
// opened are collected in order, so a declined bubble shows up as a missing entry.
class ComicsBubblesTest : public StoryLevelFixture {
protected:
    void SetUp() override {
        BuildStory({{"line.a", "Hello"}, {"line.b", "There"}, {"line.c", "Bye"}});
        // The order matters: index 0 in a script is the worker at the origin, index 1 the one
        // beside it.
        workers = {&Worker({0, 0, 0}), &Worker({1, 0, 0})};
        // Other windows fire the same signal, so it is filtered by window.
        shows = story->Bus().Subscribe<ui::WindowShowSignal>([this](const ui::WindowShowSignal& s) {
            if (s.Window == bubble) shown.push_back(bubble->Params().Id);
        });
    }

    // A state "Talk" of the given actions; its end leads to "After".
    platform::fsm::StateMachineComponent& Talk(const std::string& actions) {
        // "After" has no actions, so reaching it means that every action of "Talk" has finished,
        // whether its bubble was shown or skipped.
        return Script(R"({"states": [{"name": "Talk", "actions": [)" + actions +
                      R"(], "transitions": {"FINISHED": "After"}}, {"name": "After"}]})");
    }
    // OnWorker(1, "line.b") gives {"type": "OpenComicsBubbleOnWorker", "WorkerType": "Worker",
    // "Index": 1, "LockitId": "line.b"}.
    static std::string OnWorker(int index, const std::string& line) {
        return R"({"type": "OpenComicsBubbleOnWorker", "WorkerType": "Worker", "Index": )" + std::to_string(index) +
               R"(, "LockitId": ")" + line + "\"}";
    }

    std::vector<level::WorkerFacade*> workers;
    std::vector<std::string> shown;
    // Declared after the list its handler fills, so it is released first; as a member of the
    // derived class it also goes before the base destructor disposes the bus.
    platform::signals::SubscriptionToken shows;
};

TEST_F(ComicsBubblesTest, ARunPlaysOneBubbleAfterAnotherBehindThePause) {
    auto& hidden = SceneObject::Create("GoalsPanel");
    // No CanvasGroup is added to the panel here, yet the test reads one below: the component has
    // to provide it.
    story->InstantiateComponent<story::ComicsHiddenComponent>(hidden);
    auto& fsm = Talk(OnWorker(0, "line.a") + "," + OnWorker(1, "line.b"));
    Step();
    ASSERT_TRUE(bubble->IsShowing());
    EXPECT_EQ(shown, (std::vector<std::string>{"line.a"}));  // the second waits for the pause to lift
    EXPECT_TRUE(Paused());
    EXPECT_FLOAT_EQ(hidden.GetComponent<platform::ui::CanvasGroup>()->alpha(), 0.0f);
    const auto& item = *bubble->Items()[0];
    EXPECT_EQ(item.Line(), "Hello");
    // Worker 0 stands at the origin, so the whole 2.2 is the lift above the worker.
    EXPECT_EQ(bubble->Params().Position, (platform::engine::Vector3{0, 2.2f, 0}));
    EXPECT_EQ(bubble->Params().Skin, 1);

    bubble->OnNextClick();  // within 0.7 s: ignored
    Step();
    EXPECT_TRUE(bubble->IsShowing());
    // Together with the frame stepped above, this takes the bubble just past the guard.
    StepSeconds(0.7f);
    bubble->OnNextClick();
    // The click closes the bubble and brings the panel back within the call, with no frame in
    // between. Only the script needs a frame to go on.
    EXPECT_FALSE(bubble->IsShowing());
    EXPECT_FLOAT_EQ(hidden.GetComponent<platform::ui::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_EQ(StateOf(fsm), "Talk");
    Step();
    EXPECT_EQ(shown, (std::vector<std::string>{"line.a", "line.b"}));
    EXPECT_EQ(bubble->Params().Skin, 2);
    StepSeconds(0.8f);
    bubble->OnNextClick();
    Step();
    EXPECT_EQ(StateOf(fsm), "After");
    EXPECT_FALSE(Paused());
}

class OutlinedProvider final : public level::IOutlineProvider {
public:
    // The pointer refers to this object's own member, so the provider has to outlive any use of
    // it.
    const level::OutlineSettings* GetOutlineSettings() override { return &settings; }
    platform::engine::Vector3 GetOutlinePosition() override { return {}; }
    bool IsShowingOutline() override { return true; }
    bool IsCheckPath() override { return false; }
    level::OutlineSettings settings;
};

// The bubble and the level's outlines share one bus: the outlines go
// transparent while the bubble shows and come back when it closes.
class ComicsOutlinesTest : public StoryLevelFixture {
protected:
    void SetUp() override {
        BuildStory({{"line.a", "Hello"}}, [](platform::di::DiContainer& c) {
            c.Install<fx::FXOutlineInstaller>(platform::engine::Template::Load("fx/FXOutline"));
        });
        // The script below asks for index 0, so one worker is enough.
        Worker({0, 0, 0});
    }
};

TEST_F(ComicsOutlinesTest, AnOpenBubbleFadesTheOutlinesAndItsCloseBringsThemBack) {
    OutlinedProvider gate;
    auto& outlines = story->Resolve<fx::FXOutlineManager>();
    outlines.Show(gate, fx::EOutlineType::Green);
    const fx::FXOutline* outline = outlines.GetOutline(gate);
    ASSERT_NE(outline, nullptr);
    // Checked before the bubble opens, since a sprite that was transparent from the start would
    // make the later 0 meaningless.
    ASSERT_FLOAT_EQ(outline->GetSprite()->color().a, 1);

    Script(R"({"states": [{"name": "Talk", "actions": [{"type": "OpenComicsBubbleOnWorker", "WorkerType": "Worker",
              "Index": 0, "LockitId": "line.a"}], "transitions": {"FINISHED": "After"}}, {"name": "After"}]})");
    Step();
    ASSERT_TRUE(bubble->IsShowing());
    EXPECT_FLOAT_EQ(outline->GetSprite()->color().a, 0);
    StepSeconds(0.8f);
    bubble->OnNextClick();
    EXPECT_FALSE(bubble->IsShowing());
    // No frame is stepped after the click: the outline answers the close signal at once.
    EXPECT_FLOAT_EQ(outline->GetSprite()->color().a, 1);
}

TEST_F(ComicsBubblesTest, CloseOnTheFirstOfThreeSkipsTheRestAndTheRunEndClearsTheFlag) {
    auto& fsm = Talk(OnWorker(0, "line.a") + "," + OnWorker(1, "line.b") + "," + OnWorker(0, "line.c"));
    Step();
    StepSeconds(0.8f);
    // Close differs from next: it also sets the skip flag in the profile, and the waiting actions
    // read that flag when their turn comes.
    bubble->OnCloseClick();
    EXPECT_TRUE(SkipFlag());
    Step(3);
    EXPECT_EQ(shown, (std::vector<std::string>{"line.a"}));  // the others were declined unseen
    EXPECT_EQ(StateOf(fsm), "After");
    EXPECT_FALSE(SkipFlag());  // cleared by the run's last action
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(LevelWindows().IsShowingAny());

    // The next run plays normally.
    auto& next = Talk(OnWorker(1, "line.b"));
    // The earlier machine still exists but rests in "After", so it opens nothing. With the flag
    // cleared, the new run's bubble appears on its first frame.
    Step();
    EXPECT_EQ(shown.back(), "line.b");
    EXPECT_EQ(StateOf(next), "Talk");
}

// Index 3 is out of range for two workers. The action falls back to worker 0, but still queues
// behind the pause like the others.
TEST_F(ComicsBubblesTest, AnIndexPastTheWorkersWaitsItsTurnOverTheFirstOne) {
    auto& fsm = Talk(OnWorker(0, "line.a") + "," + OnWorker(3, "line.b"));
    Step(2);
    EXPECT_EQ(shown, (std::vector<std::string>{"line.a"}));  // never replaces the bubble showing
    StepSeconds(0.8f);
    bubble->OnNextClick();
    Step();
    EXPECT_EQ(shown.back(), "line.b");
    // An index in range gave a height of 2.2 over the same worker; the fallback gives 1.2.
    EXPECT_EQ(bubble->Params().Position, (platform::engine::Vector3{0, 1.2f, 0}));  // the first one, raised
    EXPECT_EQ(StateOf(fsm), "Talk");
}

TEST_F(ComicsBubblesTest, AChosenWorkerGoneWhenThePauseLiftsSkipsLogged) {
    auto logs = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(logs);
    auto& fsm = Talk(OnWorker(0, "line.a") + "," + OnWorker(1, "line.b"));
    Step();
    // The second action has already picked this worker and is waiting for the pause. From here on
    // workers[1] dangles and must not be used.
    platform::engine::Object::DestroyImmediate(&workers[1]->gameObject());
    StepSeconds(0.8f);
    bubble->OnNextClick();
    Step(2);
    EXPECT_EQ(shown, (std::vector<std::string>{"line.a"}));
    EXPECT_EQ(StateOf(fsm), "After");
    bool logged = false;
    for (const auto& entry : logs->entries) logged |= entry.message.find("is gone") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(ComicsBubblesTest, MissingTextsAndWorkersAndTheEndOfTheLevelSkip) {
    auto& fsm = Talk(OnWorker(0, "no.such.line") + R"(, {"type": "OpenComicsBubbleOnWorker", "WorkerType": "Cop",
                     "LockitId": "line.a"})");
    // One frame is enough, as neither action opens a bubble to wait for: the first has no text for
    // its key, the second finds no worker of its type.
    Step();
    EXPECT_EQ(StateOf(fsm), "After");
    EXPECT_TRUE(shown.empty());

    gameState.state = save::GameState::Victory;
    // The position is given as the name of a scene object, so that object has to exist for the
    // bubble to get as far as the window.
    SceneObject::Create("Sign");
    auto& late = Talk(OnWorker(0, "line.a") + R"(, {"type": "OpenComicsBubbleInPosition", "Position": "Sign",
                      "LockitId": "line.b"})");
    Step(2);
    EXPECT_EQ(StateOf(late), "After");  // the worker bubble skipped; the position bubble declined by the window
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(LevelWindows().IsShowingAny());
    EXPECT_FALSE(Paused());
}

TEST_F(ComicsBubblesTest, ASkippedPositionBubbleEndingARunKeepsTheFlag) {
    saves.profile.SetSkipComics(true);
    SceneObject::Create("Sign");
    // The run consists of this one action. Unlike the worker bubble, which clears the flag when it
    // ends a run, it finishes and leaves the flag set.
    auto& fsm = Talk(R"({"type": "OpenComicsBubbleInPosition", "Position": "Sign", "LockitId": "line.a"})");
    Step();
    EXPECT_EQ(StateOf(fsm), "After");
    EXPECT_TRUE(SkipFlag());
}

TEST_F(ComicsBubblesTest, ABubblePastTheRightEdgeIsMirroredBeforeItShows) {
    auto& up = *bubble->Items()[0];
    auto& rect = *up.gameObject().GetComponent<platform::ui::RectTransform>();
    rect.SetSizeDelta({400, 100});
    // A 400 wide item moved a whole screen width to the right cannot fit, whatever the screen's
    // size.
    rect.SetAnchoredPosition({static_cast<float>(platform::engine::Screen::width()), 0});
    Talk(OnWorker(0, "line.a"));
    Step();  // the routine opens the bubble; fitting waits for the end of the frame
    ASSERT_TRUE(bubble->IsShowing());
    Step();
    EXPECT_TRUE(up.IsMirrored());
    EXPECT_FLOAT_EQ(up.Alpha(), 1.0f);
    // Mirroring is a flip of the x scale from 1 to -1.
    EXPECT_EQ(up.transform().localScale(), (platform::engine::Vector3{-1, 1, 1}));

    rect.SetAnchoredPosition({0, 0});
    StepSeconds(0.8f);
    bubble->OnNextClick();
    Step();
    EXPECT_FALSE(up.IsMirrored());  // hidden: scales back to normal
}

}  // namespace
}  // namespace story_test
