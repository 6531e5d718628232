// The intro comics player on a fake clock: the zoom scale, the timeline of
// fades, nodes and actions, the skip button's window, and where the end
// leads.

#include "app/async/AsyncManager.h"
#include "app/flow/GameManager.h"
#include "core/logging/LogSystem.h"
#include "fx/audio/AudioManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/scene/Template.h"
#include "platform/signals/SignalBus.h"
#include "story/ComicsController.h"
#include "story/StoryComponents.h"
#include "story/comics/ComicsManager.h"
#include "story/comics/ComicsManagerInstaller.h"
#include "tests/story/RecordingAnalytics.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/ProfileSaveManager.h"
#include "ui/framework/controls/UIButton2022.h"

#include <gtest/gtest.h>

#include <optional>

namespace story_test {
namespace {

using Controller = story::ComicsController;
using Action = Controller::CameraNodeAction;

class IntroComicsTest : public test_support::HostFixture {
protected:
    IntroComicsTest() {
        // The component types must be registered before a scene is instantiated, since the scenes
        // name them as text.
        story::RegisterStoryComponents(host().Components());
        asyncManager = &platform::engine::SceneObject::Create("AsyncManager").AddComponent<app::AsyncManager>();
        container.Bind<app::AsyncManager>().FromInstance(*asyncManager);
        container.Bind<save::ISaveManager>().FromInstance(saves);
        container.Bind<analytics::IGameAnalyticsGroup>().FromInstance(analyticsGroup);
        container.Build();
    }

    // Builds the scene and replaces its nodes with the given ones. Nodes and callback are set
    // before Initialize, which already prepares what the nodes refer to.
    Controller& Make(std::vector<Controller::CameraNode> nodes) {
        const auto scene = platform::engine::Template::Parse(R"({"objects": [{"name": "Intro", "components": [
            {"type": "ComicsController", "_camera": "Intro/Camera", "_fader": "Intro/Fader"}],
            "children": [{"name": "Camera", "components": [{"type": "Camera"}]},
                         {"name": "Fader", "components": [{"type": "SpriteRenderer"}]}]}]})", "intro");
        auto& controller = *container.InstantiatePrefab(scene).GetComponent<Controller>();
        controller.Settings().CameraNodes = std::move(nodes);
        controller.changeStateTo = [this](save::GameState state) { states.push_back(state); };
        controller.Initialize();
        return controller;
    }
    // Seconds of frames until the end changes the state (or `limit`).
    float SecondsToTheEnd(float limit = 30) {
        // StepSeconds returns the frames it ran, and 60 of them make a second. The end is noticed
        // in slices of 0.1 s, hence the tolerances in the tests. A second run must clear `states`
        // first, or this returns 0 at once.
        float seconds = 0;
        while (states.empty() && seconds < limit) seconds += static_cast<float>(StepSeconds(0.1f)) / 60.0f;
        return seconds;
    }
    static Controller::CameraNode Node(float wait) {
        Controller::CameraNode node;
        node.WaitSeconds = wait;
        // Zero seconds also switches the wait off, so Node(0) lasts only as long as its actions.
        node.IsWait = wait > 0;
        return node;
    }
    static Action Zoom(float seconds, bool async) {
        Action action;
        action.ActionType = Controller::CameraNodeActionType::CameraZoom;
        action.AZoomSeconds = seconds;
        action.AZoomValue = 10;
        // An asynchronous action lets the next one start beside it; a synchronous one holds the
        // next back until it is done.
        action.IsAsync = async;
        return action;
    }

    platform::di::DiContainer container;
    app::AsyncManager* asyncManager = nullptr;
    test_support::ProfileSaveManager saves;
    RecordingAnalytics analyticsGroup;
    std::vector<save::GameState> states;
};

TEST(ComicsZoomTest, AZoomValueGivesTheCameraSize) {
    // The size is 20 minus the value, with the value first held between 1 and 19: 5 gives 15, -3
    // counts as 1 and gives 19, and 25 counts as 19 and gives 1.
    for (auto [value, size] : std::vector<std::pair<float, float>>{{-3, 19}, {0, 19}, {1, 19}, {5, 15}, {19, 1}, {25, 1}}) {
        EXPECT_FLOAT_EQ(Controller::SizeForZoom(value), size) << value;
    }
}

// Answers names and levels it holds; calls back for nothing else.
class HeldComics final : public story::IComicsProvider {
public:
    // Calls back before it returns, so the test can read the answers without stepping any frames.
    void GetComicsForNameAsync(const std::string& name, SpriteCallback callback) override {
        if (name == "storm") callback("comics_storm");
    }
    void GetComicsForLevelAsync(int level, SpriteCallback callback) override {
        if (level == 3) callback("comics_level_3");
    }
};

TEST(ComicsManagerTest, TheInstalledManagerAsksTheBoundSource) {
    HeldComics source;
    platform::di::DiContainer container;
    // The source is bound before the installer runs and the container is built, so that the
    // manager gets this one. It is declared first and so outlives the container.
    container.Bind<story::IComicsProvider>().FromInstance(source);
    container.Install<story::ComicsManagerInstaller>();
    container.Build();
    auto& manager = container.Resolve<story::ComicsManager>();
    std::vector<std::string> got;
    auto note = [&got](const std::string& sprite) { got.push_back(sprite); };
    manager.GetComicsForNameAsync("storm", note);
    manager.GetComicsForNameAsync("calm", note);
    manager.GetComicsForLevelAsync(3, note);
    manager.GetComicsForLevelAsync(4, note);
    // Four questions and two answers: a name or level the source does not hold leaves no entry,
    // not even an empty one.
    EXPECT_EQ(got, (std::vector<std::string>{"comics_storm", "comics_level_3"}));
}

TEST_F(IntroComicsTest, TheFirstRunLeadsIntoTheFirstLevelAndSkipHasItsWindow) {
    auto& comics = Make({Node(2)});
    auto* camera = comics.gameObject().Find("Camera")->GetComponent<platform::engine::Camera>();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 19);  // the rest pose
    comics.StartComics();
    // The fade-in lasts 1.5 s. At 1.0 s a skip must do nothing; at 1.6 s it has become usable.
    StepSeconds(1.0f);
    comics.OnSkipClick();  // not usable yet
    EXPECT_TRUE(states.empty());
    StepSeconds(0.6f);
    EXPECT_TRUE(comics.IsSkipUsable());  // from the end of the fade-in
    // 0.5 + 1 s of fade-in, the node's 2 s, then 1 + 1 s of fade-out.
    const float seconds = 1.6f + SecondsToTheEnd();
    EXPECT_NEAR(seconds, 5.5f, 0.1f);
    // The profile has no first-load mark yet, so the end leads into the level, reports the event,
    // sets the mark and saves once. The next test sets the mark beforehand and gets the menu
    // without an event.
    EXPECT_EQ(states, (std::vector<save::GameState>{save::GameState::LevelLoading}));
    EXPECT_EQ(analyticsGroup.events, (std::vector<std::string>{"first loaded"}));
    EXPECT_TRUE(saves.profile.GetFirstEventLoaded());
    EXPECT_EQ(saves.saves, (std::vector<bool>{false}));
}

TEST_F(IntroComicsTest, ALaterRunLeadsToTheMenuAndSkipIsIgnoredInTheLastFade) {
    saves.profile.SetFirstEventLoaded();
    auto& comics = Make({Node(1)});
    comics.StartComics();
    // The fade-in of 1.5 s and the node's 1 s end at 2.5 s, so 2.6 s lies in the closing fade,
    // where a skip no longer counts.
    StepSeconds(2.6f);  // the node has played
    EXPECT_FALSE(comics.IsSkipUsable());
    comics.OnSkipClick();
    EXPECT_TRUE(states.empty());
    SecondsToTheEnd();
    EXPECT_EQ(states, (std::vector<save::GameState>{save::GameState::Menu}));
    EXPECT_TRUE(analyticsGroup.events.empty());

    // Emptied so that the next entry can only come from the second controller.
    states.clear();
    auto& skipped = Make({Node(5)});
    skipped.StartComics();
    // 2.1 s is past the fade-in and inside the node's five seconds, where a skip works. The state
    // is checked right after the click, with no frame in between.
    StepSeconds(2.1f);
    skipped.OnSkipClick();
    EXPECT_EQ(states, (std::vector<save::GameState>{save::GameState::Menu}));
    StepSeconds(6);
    EXPECT_EQ(states.size(), 1u);  // the routine stopped with the skip
}

TEST_F(IntroComicsTest, SettingsWithoutANodeAreLoggedAndEndAsASkip) {
    auto logs = std::make_shared<test_support::LogRecorder>();
    // The handler is in place before the controller is made, so that nothing it logs is missed.
    platform::log::ScopedLogHandler scope(logs);
    saves.profile.SetFirstEventLoaded();
    Make({}).StartComics();
    // One frame is enough: without a node there is neither a fade nor a wait before the end.
    Step();
    EXPECT_EQ(states, (std::vector<save::GameState>{save::GameState::Menu}));
    bool logged = false;
    for (const auto& entry : logs->entries) logged |= entry.message.find("no camera node") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(IntroComicsTest, TheNodesComeFromTheSceneDocument) {
    const auto scene = platform::engine::Template::Parse(R"({"objects": [{"name": "Intro", "components": [
        {"type": "ComicsController", "_camera": "Intro/Camera", "_comicsSettings": {"CameraNodes": [
          {"Position": [1, 2, -10], "IsZoom": true, "ZoomValue": 4, "WaitSeconds": 0.5,
           "StartActions": [{"ActionType": "GameObjectActivate", "AGameObjectActivateTarget": "Intro/Panel",
                             "AGameObjectActivateIsVisible": true, "AGameObjectActivateFadeSeconds": 0.5}]}]}}],
        "children": [{"name": "Camera", "components": [{"type": "Camera"}]},
                     {"name": "Panel", "components": [{"type": "SpriteRenderer"}]}]}]})", "intro");
    auto logs = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(logs);
    // Not built with Make, which would overwrite the nodes read from the document.
    auto& comics = *container.InstantiatePrefab(scene).GetComponent<Controller>();
    comics.changeStateTo = [this](save::GameState state) { states.push_back(state); };
    comics.Initialize();
    auto* panel = comics.gameObject().Find("Panel")->GetComponent<platform::engine::SpriteRenderer>();
    EXPECT_FLOAT_EQ(panel->color().a, 0.0f);  // prepared: a panel that fades in starts transparent
    comics.StartComics();
    // Only 0.2 s in, still during the fade-in, the camera already has the first node's pose. Zoom
    // 4 gives size 20 - 4 = 16.
    StepSeconds(0.2f);
    auto* camera = comics.gameObject().Find("Camera")->GetComponent<platform::engine::Camera>();
    EXPECT_EQ(camera->transform().position(), (platform::engine::Vector3{1, 2, -10}));
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 16);
    // At 2.2 s the panel is fully visible: its fade starts after 1.5 s and takes 0.5 s.
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(panel->color().a, 1.0f);
    // Fade-in, panel fade, wait and fade-out add up to 4.5 s. The document sets neither IsAsync
    // nor IsWait, yet the fade and the wait both count in full, one after the other. It names no
    // fader either, and the fade times still pass.
    EXPECT_NEAR(2.2f + SecondsToTheEnd(), 1.5f + 0.5f + 0.5f + 2, 0.15f);
    bool logged = false;
    for (const auto& entry : logs->entries) {
        logged |= entry.message.find("[ComicsController] Move camera to node 0, new position is (1, 2, -10), wait is 0.5") !=
                  std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST_F(IntroComicsTest, AsynchronousStartActionsOverlapSynchronousOnesFollowEachOther) {
    saves.profile.SetFirstEventLoaded();
    Controller::CameraNode together = Node(0);
    // The three run side by side, so the longest decides: 1.5 + 3 + 2 = 6.5 s.
    together.StartActions = {Zoom(1, true), Zoom(2, true), Zoom(3, true)};
    Make({together}).StartComics();
    EXPECT_NEAR(SecondsToTheEnd(), 1.5f + 3 + 2, 0.15f);

    // Without this the first run's state would still be there, and the measurement below would
    // stop at 0.
    states.clear();
    Controller::CameraNode apart = Node(0);
    // The same three in a row take 1 + 2 + 3 = 6 s, which makes 9.5 s in all.
    apart.StartActions = {Zoom(1, false), Zoom(2, false), Zoom(3, false)};
    Make({apart}).StartComics();
    EXPECT_NEAR(SecondsToTheEnd(), 1.5f + 6 + 2, 0.15f);
}

}  // namespace
}  // namespace story_test
