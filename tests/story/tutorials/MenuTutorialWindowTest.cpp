// The menu tutorial window from its shipped template, under the global
// canvas, with the menu tutorial queue of its installer, through frames on
// a fake clock: placement by side, the delay, the fade-in that makes a
// tutorial seen, the close and the back key, time on screen, hides from
// elsewhere, and the queue's order.

#include "app/async/AsyncManager.h"
#include "app/input/InputSignals.h"
#include "app/text/LocalizationSystem.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "fx/audio/AudioSignals.h"
#include "meta/rewards/tutorials/MenuTutorialManager.h"
#include "meta/rewards/tutorials/MenuTutorialManagerInstaller.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "story/StoryComponents.h"
#include "story/tutorials/MenuTutorialWindow.h"
#include "story/tutorials/TutorialCompleteSignal.h"
#include "tests/story/RecordingAnalytics.h"
#include "tests/support/Paths.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/framework/controls/UIButton2022.h"
#include "app/cameras/InterfaceCamera.h"
#include "ui/framework/canvases/UIGlobalCanvas.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/level/EnablePlayButtonSignal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace story_test {
namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;
using platform::ui::RectTransform;
using story::EAlign;
using Params = story::MenuTutorialWindowParams;

// Takes the rect's local origin to the screen. When there is no screen point it gives a spot a
// million units off, so a comparison with a real position fails with readable numbers instead of
// reading an empty optional.
Vector3 ScreenOf(const RectTransform& rect) {
    const auto point = rect.LocalToScreenPoint({0, 0});
    return point ? Vector3{point->x, point->y, 0} : Vector3{-1e6f, -1e6f, 0};
}

void ExpectNear(const Vector3& got, const Vector3& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
}

// Signals and record callbacks are written to the one list `heard`, so a test can check their
// order against each other and not just that they came.
class MenuTutorialWindowTest : public ui_test::WindowFixture {
protected:
    // The order matters here: the async manager, the log system and the localization must exist
    // before BuildProject, because the binding lambda dereferences them, and the pointers and
    // subscriptions after it need the finished container.
    MenuTutorialWindowTest() {
        host().Application().streamingAssetsPath = test_support::ContentDir();
        platform::ui::RegisterComponents(host().Components());
        platform::anim::RegisterAnimInterfaceComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        story::RegisterStoryComponents(host().Components());
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, logHandler);
        async = &SceneObject::Create("Async").AddComponent<app::AsyncManager>();
        app::LocalizationSystem::LocalizationAssetParams en;
        en.Asset.Id = "en";
        en.Asset.Keys = {"tutorial.play", "tutorial.shop"};
        en.Asset.Values = {"Tap to play", "The shop"};
        localization.emplace(core::ELanguage::EN, std::vector<app::LocalizationSystem::LocalizationAssetParams>{en});
        gameState.state = save::GameState::Menu;
        BuildProject([this](platform::di::DiContainer& c) {
            c.DeclareSignal<ui::EnablePlayButtonSignal>();
            c.DeclareSignal<app::InputUIBlockedSignal>();
            c.DeclareSignal<app::InputUIUnblockedSignal>();
            c.DeclareSignal<fx::UIAudioPlaySignal>();
            c.Bind<app::AsyncManager>().FromInstance(*async);
            c.Bind<core::LogSystem>().FromInstance(*logSystem);
            c.Bind<save::ISaveManager>().FromInstance(saves);
            c.Bind<analytics::IGameAnalyticsGroup>().FromInstance(analyticsGroup.Group());
            c.Bind<core::ILocalizationSystem>().FromInstance(*localization);
            c.Bind<ui::UIGlobalCanvas>()
                .FromMethod([](platform::di::DiContainer& container) -> ui::UIGlobalCanvas& {
                    SceneObject& canvas = SceneObject::Create("GlobalCanvas");
                    canvas.AddComponent<platform::ui::Canvas>();
                    SceneObject* parent = &canvas;
                    // The parent moves down with each pass, which nests the three as
                    // UI2022/Windows/Common instead of making them siblings.
                    for (const char* name : {"UI2022", "Windows", "Common"}) {
                        SceneObject& child = SceneObject::Create(name);
                        child.SetParent(parent, false);
                        child.AddComponent<RectTransform>().SetFullStretch();
                        parent = &child;
                    }
                    SceneObject& play = SceneObject::Create("Play");
                    play.SetParent(&canvas, false);
                    auto& rect = play.AddComponent<RectTransform>();
                    rect.SetAnchoredPosition({100, -200});
                    rect.SetSizeDelta({200, 80});
                    return container.InstantiateComponent<ui::UIGlobalCanvas>(canvas);
                })
                .AsSingle()
                .NonLazy();
            c.Install<meta::MenuTutorialManagerInstaller>(
                meta::MenuTutorialManagerInstallerSettings{"ui/windows/MenuTutorialWindow"});
        });
        window = &project->Resolve<story::MenuTutorialWindow>();
        queue = &project->Resolve<meta::MenuTutorialManager>();
        element = project->Resolve<ui::UIGlobalCanvas>().gameObject().Find("Play")->GetComponent<RectTransform>();
        auto& bus = project->Bus();
        tokens.push_back(bus.Subscribe<ui::EnablePlayButtonSignal>(
            [this](const ui::EnablePlayButtonSignal& s) { heard.push_back(s.Flag ? "play on" : "play off"); }));
        tokens.push_back(bus.Subscribe<fx::UIAudioPlaySignal>([this](const fx::UIAudioPlaySignal& s) {
            heard.push_back("sound " + std::to_string(static_cast<int>(s.AudioClip)));
        }));
        tokens.push_back(bus.Subscribe<story::TutorialCompleteSignal>([this](const story::TutorialCompleteSignal& s) {
            heard.push_back("complete " + (s.TutorialWindowParams ? s.TutorialWindowParams->IdTutorial : "-"));
        }));
    }

    // Makes a new record on each call, so two calls with one id give records that match by id and
    // differ by address. The queue tests rely on this: a repeated request is matched by id, a
    // completion by object.
    std::shared_ptr<Params> Record(const std::string& id, EAlign align = EAlign::Right) {
        auto params = std::make_shared<Params>();
        params->IdTutorial = id;
        params->Object = platform::engine::ObjectRef<RectTransform>(element);
        params->Align = align;
        // The id is captured by value, because the reference parameter is gone by the time the
        // callback runs.
        params->Callback = [this, id] { heard.push_back("callback " + id); };
        return params;
    }
    // Finds a part by its path from the window's root. The path must exist and carry a
    // RectTransform, since neither result is checked.
    RectTransform& Part(const char* path) {
        return *window->gameObject().Find(path)->GetComponent<RectTransform>();
    }
    bool Seen(const std::string& id) { return saves.profile.GetIsTutorialAlreadyVisible(id); }
    // Invokes the click event directly, with no pointer or raycast, so the tap does not depend on
    // the raycast state of the window's canvas group.
    void TapClose() { window->gameObject().Find("Content/Close")->GetComponent<ui::UIButton2022>()->onClick().Invoke(); }
    ui::WindowManager& Common() { return project->Resolve<ui::WindowManager>(); }

    core::BaseLogHandler logHandler;
    std::optional<core::LogSystem> logSystem;
    app::AsyncManager* async = nullptr;
    std::optional<app::LocalizationSystem> localization;
    test_support::ProfileSaveManager saves;
    RecordingAnalytics analyticsGroup;
    story::MenuTutorialWindow* window = nullptr;
    meta::MenuTutorialManager* queue = nullptr;
    RectTransform* element = nullptr;
    std::vector<std::string> heard;
    // Declared after `heard`, so the tokens are destroyed before the list their handlers write to.
    std::vector<platform::signals::SubscriptionToken> tokens;
};

// Expected places are worked out from the element's screen point. For Right the arrow starts 160
// beside the element and the bubble sits at 160 + 480 / 2 = 400. The record's offset of (10, 20)
// then moves the arrow to (170, 20) and leaves the bubble at (400, 0).
TEST_F(MenuTutorialWindowTest, ArrowBubbleAndCutOutArePlacedBySide) {
    struct Case {
        EAlign align;
        Vector3 direction;
        float d;  // half the arrow's offset plus 100
        float e;  // the bubble's offset
    };
    // Half the diagonal of a 120 by 120 square, about 84.85, so the arrow's distance for a
    // diagonal side is 84.85 / 2 + 100, about 142.43.
    const float arrowDiagonal = 0.5f * std::sqrt(120.0f * 120.0f * 2);
    // Comes to 520 / 2 = 260, so a diagonal bubble lies about 142.43 + 130 = 272.43 from the
    // element on each axis.
    const float bubbleDiagonal = 0.5f * std::sqrt(480.0f * 480.0f + 200.0f * 200.0f);
    // The distances depend on the side: Up uses 145 / 2 + 100 = 172.5 and puts the bubble 172.5 +
    // 112.5 = 285 above the element. Center has a zero direction, so its distances drop out and
    // the bubble lies on the element itself.
    const Case cases[] = {
        {EAlign::Right, {1, 0, 0}, 160, 480},
        {EAlign::Left, {-1, 0, 0}, 160, 480},
        {EAlign::Up, {0, 1, 0}, 172.5f, 225},
        {EAlign::Down, {0, -1, 0}, 172.5f, 225},
        {EAlign::RightDown, {1, -1, 0}, arrowDiagonal * 0.5f + 100, bubbleDiagonal},
        {EAlign::LeftUp, {-1, 1, 0}, arrowDiagonal * 0.5f + 100, bubbleDiagonal},
        {EAlign::Center, {0, 0, 0}, 100, 0},
    };
    const Vector3 offset{10, 20, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        // The direction is not normalised: RightDown is (1, -1), so a distance applies in full to
        // both axes.
        EXPECT_EQ(story::MenuTutorialWindow::GetNormalDirection(c.align), c.direction);
        auto params = Record("tutorial.play", c.align);
        params->Offset = offset;
        params->SizeHole = 1.5f;
        // The same window is shown again for the next side, so a pass must end with it closed,
        // which the last check of the loop confirms.
        Common().Show<story::MenuTutorialWindow>({std::any(params)});
        StepSeconds(0.55f);  // the delay is over, the fade-in runs
        const Vector3 at = ScreenOf(*element);
        const Vector3 bubble = at + c.direction * (c.d + c.e * 0.5f);
        ExpectNear(ScreenOf(Part("Arrow")), at + c.direction * c.d + offset, "arrow");
        ExpectNear(ScreenOf(Part("Content")), bubble, "bubble, without the offset");
        ExpectNear(ScreenOf(Part("Back")), at + offset, "cut-out");
        EXPECT_FLOAT_EQ(Part("Back").transform().localScale().x, 1.5f);
        // Center is left out: it has no side to turn to, and its zero length would make the
        // divisions below divide by zero.
        if (c.direction.x != 0 || c.direction.y != 0) {
            // The arrow's down-right diagonal now points along the side.
            const Vector3 diagonal = Part("Arrow").transform().localRotation() * Vector3{1, -1, 0};
            const float length = std::sqrt(c.direction.x * c.direction.x + c.direction.y * c.direction.y);
            EXPECT_NEAR(diagonal.x / std::sqrt(2.0f), c.direction.x / length, 1e-4f);
            EXPECT_NEAR(diagonal.y / std::sqrt(2.0f), c.direction.y / length, 1e-4f);
        }
        StepSeconds(0.25f);  // faded in: the arrow goes seven tenths of the way to the element
        // For Right this is 400 * 0.3 = 120 from the element, and the offset makes it (130, 20),
        // so the arrow has come 40 nearer from (170, 20).
        ExpectNear(ScreenOf(Part("Arrow")), bubble * 0.3f + at * 0.7f + offset, "arrow after the fade-in");
        TapClose();
        StepSeconds(0.3f);
        EXPECT_FALSE(window->IsShowing());
    }
}

// Walks the timeline by frames: still waiting at 0.45 s, fading in at 0.55 s, done by 0.8 s. The
// seen flag may turn on only in the last stretch.
TEST_F(MenuTutorialWindowTest, ATutorialIsSeenFromTheEndOfItsFadeInAndTheCloseGivesThePlayButtonsBack) {
    Common().Show<story::MenuTutorialWindow>({std::any(Record("tutorial.play"))});
    StepSeconds(0.45f);
    EXPECT_TRUE(heard.empty()) << "nothing before the delay has passed";
    EXPECT_FALSE(window->gameObject().activeSelf());
    StepSeconds(0.1f);
    EXPECT_EQ(heard, (std::vector<std::string>{"play off", "sound 3"}));
    EXPECT_EQ(window->gameObject().Find("Content/Text")->GetComponent<platform::ui::Text>()->text(), "Tap to play");
    EXPECT_FALSE(Seen("tutorial.play")) << "fading in";
    StepSeconds(0.25f);
    EXPECT_TRUE(Seen("tutorial.play"));
    // Reads the flag by its raw key, the prefix plus the id. This pins the name it is stored
    // under, which the check above would not notice if reading and writing changed together.
    EXPECT_TRUE(saves.profile.Get<bool>("tutorial_visibled_tutorial.play", false));
    EXPECT_TRUE(window->GetComponent<platform::ui::CanvasGroup>()->blocksRaycasts());
    heard.clear();
    TapClose();
    // No frame has run since the tap, so these three come within the click itself, in this order.
    // The completion follows later, during the closing frames below.
    EXPECT_EQ(heard, (std::vector<std::string>{"callback tutorial.play", "play on", "sound 2"}));
    StepSeconds(0.3f);
    EXPECT_FALSE(window->IsShowing());
    EXPECT_FALSE(window->gameObject().activeSelf());
    EXPECT_EQ(heard.back(), "complete tutorial.play");
}

// 2.5 s must report 2 and 3.5 s must report 4. Rounding half up would give 3 for the first, and
// cutting off the fraction would give 3 for the second, so the pair tells the three ways apart.
TEST_F(MenuTutorialWindowTest, TheBackKeyClosesAsTheButtonAndTimeOnScreenIsRoundedHalfToEven) {
    struct Case {
        float shown;
        int reported;
    };
    for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}}) {
        analyticsGroup.Clear();
        heard.clear();
        Common().Show<story::MenuTutorialWindow>({std::any(Record("tutorial.shop"))});
        // Frames of an eighth of a second keep the real clock exact.
        for (int frame = 0; frame < 8 && analyticsGroup.events().empty(); ++frame) Step(1, 0.125f);
        // The loop above stops in the frame that reports the visit, after one second at most, so
        // the time on screen is counted from here. Without the visit the count would mean nothing,
        // hence the assert.
        ASSERT_EQ(analyticsGroup.events(), std::vector<std::string>{"ScreenVisit MenuTutorial"}) << "on screen after the delay";
        // 2.5 * 8 gives 20 frames and 3.5 * 8 gives 28, both whole, so the cast loses nothing.
        Step(static_cast<int>(c.shown * 8), 0.125f);
        EXPECT_FALSE(window->OnBackButton()) << "the window answers the back key itself";
        StepSeconds(0.3f);
        EXPECT_FALSE(window->IsShowing());
        EXPECT_EQ(heard.front(), "play off");
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "callback tutorial.shop"), 1);
        EXPECT_EQ(analyticsGroup.events(),
                  (std::vector<std::string>{"ScreenVisit MenuTutorial", "ScreenSpentTime MenuTutorial " + std::to_string(c.reported)}));
    }
}

TEST_F(MenuTutorialWindowTest, AHideFromElsewhereStopsAWaitingShowAndGivesBackThePlayButtonsItTook) {
    // During the delay: it never comes up.
    Common().Show<story::MenuTutorialWindow>({std::any(Record("tutorial.play"))});
    StepSeconds(0.2f);
    Common().HideAll();
    // Long enough for both the delay and the fade-in, so a wait that was still running would have
    // brought the window up by now.
    StepSeconds(1.0f);
    EXPECT_FALSE(window->IsShowing());
    EXPECT_FALSE(window->gameObject().activeSelf());
    EXPECT_FALSE(Seen("tutorial.play"));
    // The completion comes even for a window that never appeared, and a completion is what moves
    // the queue on to its next record.
    EXPECT_EQ(heard, (std::vector<std::string>{"complete tutorial.play"})) << "no play buttons taken, no sound";
    EXPECT_TRUE(analyticsGroup.events().empty());

    // During the fade-in: not seen, the play buttons come back, no callback.
    heard.clear();
    Common().Show<story::MenuTutorialWindow>({std::any(Record("tutorial.play"))});
    // Falls between 0.55 s, when the fade-in is running, and 0.8 s, when it has ended.
    StepSeconds(0.6f);
    Common().HideAll();
    StepSeconds(0.5f);
    EXPECT_FALSE(Seen("tutorial.play")) << "a cut-short fade-in ends without its last step";
    // Unlike a tap on the close, a hide gives neither the callback nor sound 2. The play buttons
    // return because this show had already taken them.
    EXPECT_EQ(heard, (std::vector<std::string>{"play off", "sound 3", "play on", "complete tutorial.play"}));
}

TEST_F(MenuTutorialWindowTest, TheQueueShowsOneAtATimeNewestFirstAndGoesOnPastAMissingElement) {
    // Gone is alive when its record is queued and destroyed before its turn comes, so the queue
    // meets a reference that died while waiting.
    SceneObject& gone = SceneObject::Create("Gone");
    gone.SetParent(&element->gameObject(), false);
    auto missing = Record("tutorial.gone");
    missing->Object = platform::engine::ObjectRef<RectTransform>(&gone.AddComponent<RectTransform>());

    queue->AddTutorialToOrder(Record("tutorial.play"));
    EXPECT_EQ(window->GetTutorialWindowParams()->IdTutorial, "tutorial.play");
    queue->AddTutorialToOrder(Record("tutorial.shop"));
    queue->AddTutorialToOrder(Record("tutorial.shop"));  // queued already
    queue->AddTutorialToOrder(missing);
    // Four requests leave three records, because the second shop has an id that is already queued.
    ASSERT_EQ(queue->Order().size(), 3u);
    EXPECT_EQ(queue->Order().front()->IdTutorial, "tutorial.gone") << "the newest goes first";
    EXPECT_EQ(window->GetTutorialWindowParams()->IdTutorial, "tutorial.play") << "the one showing stays";
    platform::engine::Object::DestroyImmediate(&gone);

    StepSeconds(1.0f);
    TapClose();
    StepSeconds(0.3f);
    // The record whose element has gone is dropped at once; the shop shows.
    // (The queue hears the first completion before this listener and shows the next at once.)
    EXPECT_EQ(heard, (std::vector<std::string>{"play off", "sound 3", "callback tutorial.play", "play on", "sound 2",
                                               "complete tutorial.gone", "complete tutorial.play"}));
    ASSERT_TRUE(window->IsShowing());
    EXPECT_EQ(window->GetTutorialWindowParams()->IdTutorial, "tutorial.shop");
    // Play has finished and gone was dropped in the same turn, which leaves the shop, still
    // counted while it shows.
    EXPECT_EQ(queue->Order().size(), 1u);
    StepSeconds(1.0f);
    TapClose();
    StepSeconds(0.3f);
    EXPECT_TRUE(queue->Order().empty());
    EXPECT_FALSE(window->IsShowing());
    EXPECT_FALSE(Common().IsShowingAny()) << "no window left open";
}

TEST_F(MenuTutorialWindowTest, TurnsGoNewestFirstAndEndOnlyWithTheirOwnRecord) {
    auto ids = [this] {
        std::vector<std::string> order;
        for (const auto& record : queue->Order()) order.push_back(record->IdTutorial);
        return order;
    };
    // One full turn: a second covers the delay and the fade-in, and the rest lets the window close
    // and the queue show its next record.
    auto close = [this] {
        StepSeconds(1.0f);
        TapClose();
        StepSeconds(0.3f);
    };
    const auto a = Record("tutorial.play");
    queue->AddTutorialToOrder(a);
    ASSERT_TRUE(window->IsShowing());
    EXPECT_EQ(window->GetTutorialWindowParams(), a) << "a free window shows the request at once";
    queue->AddTutorialToOrder(Record("tutorial.shop"));
    queue->AddTutorialToOrder(Record("tutorial.third"));
    // New records go in front even while play is on screen, so the record being shown stands last
    // here. The front is the next to show, not the one showing.
    EXPECT_EQ(ids(), (std::vector<std::string>{"tutorial.third", "tutorial.shop", "tutorial.play"}));
    // Requests with a queued id, the one on screen included, change nothing.
    queue->AddTutorialToOrder(Record("tutorial.play"));
    queue->AddTutorialToOrder(Record("tutorial.shop"));
    EXPECT_EQ(ids().size(), 3u);
    // A completion of an equal record that is another object removes nothing.
    project->Bus().Fire(story::TutorialCompleteSignal{Record("tutorial.play")});
    // Had the queue matched completions by id, play would have been removed while it was still on
    // screen.
    EXPECT_EQ(ids().size(), 3u);
    EXPECT_EQ(window->GetTutorialWindowParams(), a);
    close();
    EXPECT_EQ(window->GetTutorialWindowParams()->IdTutorial, "tutorial.third") << "the last request first";
    EXPECT_EQ(ids(), (std::vector<std::string>{"tutorial.third", "tutorial.shop"}));
    close();
    EXPECT_EQ(window->GetTutorialWindowParams()->IdTutorial, "tutorial.shop");
    close();
    EXPECT_TRUE(queue->Order().empty());
    EXPECT_FALSE(window->IsShowing()) << "the last completion shows nothing";
}

}  // namespace
}  // namespace story_test
