// The home screen and its buttons from a small menu template, through
// frames: the blur and the hiding items with the windows of both managers,
// the ignore lists, the badge, the landing shake and the drop-down list.
#include "app/flow/GameManager.h"
#include "app/input/InputSignals.h"
#include "core/logging/BaseLogHandler.h"
#include "devtools/DevModeChangedSignal.h"
#include "platform/engine/scene/Template.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/di/ComponentRegistration.h"
#include "tests/support/HostFixture.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/HSDropListButton.h"
#include "ui/menu/HomeScreen.h"
#include "ui/menu/HomeScreenButton.h"
#include "ui/menu/MenuComponents.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/menu/tabs/TabsManager.h"

#include <gtest/gtest.h>

#include <string>

namespace ui_test {
namespace {

using platform::engine::Vector2;
using platform::engine::Vector3;

// A window of either manager with the two flags the home screen follows.
template <class TManager>
class FlaggedWindow : public NotingWindow {
public:
    using InjectBase = ui::BaseWindow;
    // The template argument decides which manager the window registers with, so the same class
    // serves the common and the menu side.
    void Construct(TManager& windowManager) { windowManager.RegisterWindow(*this); }
    // The window's own scale and fade are switched off as well, so opening and closing it adds no
    // animations to those the tests measure.
    void SetFlags(bool blur, bool hideMenu) {
        _isBlurOnShow = blur;
        _isHideMenuUIOnShow = hideMenu;
        _scaleAnimation = false;
        _fadeAnimation = false;
    }
};
// The base named here also decides which manager Open and Close use for the type.
class CommonBlurWindow : public FlaggedWindow<ui::WindowManager> {};
class CommonPlainWindow : public FlaggedWindow<ui::WindowManager> {};
class MenuHideWindow : public FlaggedWindow<ui::MenuWindowManager> {};
// The name matters: Play's ignore entry "LoadingThing" in the template is found within it, so
// renaming the class would make Play slide for this window too.
class LoadingThingWindow : public FlaggedWindow<ui::MenuWindowManager> {};

// A held button with a badge count and an availability the test sets.
class CountingButton : public ui::HomeScreenButton {
public:
    // Changing either field notifies nobody. The new value shows once something asks for it, such
    // as UpdateNotification or a developer mode change.
    int count = 0;
    bool available = true;
    int CountNotifications() const override { return count; }
    bool IsAvailable() const override { return available; }
};

// Play is the animated item: with a height of 100 and the direction (0, -2) it leaves 200
// downwards. Drop has the type None and is switched without an animation, and it has no ignore
// list. Both badges start inactive. The sizes and names are used in the expectations below, so
// change them together.
constexpr const char* kMenu = R"({"objects": [{"name": "Home",
  "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]}, {"type": "Canvas"},
    {"type": "HomeScreen", "_blurContent": "Home/Blur", "_hidingUiItems": [
      {"RectTransform": "Home/Play", "CanvasGroup": "Home/Play", "AnimationType": "Move", "Duration": 0.5,
       "HideOffset": 10, "Direction": [0, -2], "IgnoreWindowsIn": ["LoadingThing"]},
      {"RectTransform": "Home/Drop", "CanvasGroup": "Home/Drop", "AnimationType": "None"}]}],
  "children": [
    {"name": "Play", "components": [{"type": "RectTransform", "anchoredPosition": [0, 200], "sizeDelta": [300, 100]},
       {"type": "CanvasGroup"}, {"type": "Button"}, {"type": "UIButton2022"},
       {"type": "CountingButton", "_canNotificate": true, "_notification": "Home/Play/Badge", "_canNotificateCount": true,
        "_notificationText": "Home/Play/Badge/Count"}],
     "children": [{"name": "Badge", "active": false, "children": [{"name": "Count", "components": [{"type": "Text", "text": "?"}]}]}]},
    {"name": "Drop", "components": [{"type": "RectTransform", "sizeDelta": [105, 100]}, {"type": "CanvasGroup"},
       {"type": "Button"}, {"type": "UIButton2022"},
       {"type": "HSDropListButton", "_canNotificate": true, "_notification": "Home/Drop/Badge", "_canNotificateCount": true,
        "_notificationText": "Home/Drop/Badge/Count", "_dropListRectTransform": "Home/Drop",
        "_dropListBackgroundRectTransform": "Home/Drop/Background", "_dropButtonSettings": [
          {"RectTransform": "Home/Drop/A", "CanvasGroup": "Home/Drop/A", "HSButton": "Home/Drop/A"},
          {"RectTransform": "Home/Drop/B", "CanvasGroup": "Home/Drop/B", "HSButton": "Home/Drop/B"},
          {"RectTransform": "Home/Drop/C", "CanvasGroup": "Home/Drop/C", "HSButton": "Home/Drop/C"}]}],
     "children": [
       {"name": "Badge", "active": false, "children": [{"name": "Count", "components": [{"type": "Text"}]}]},
       {"name": "Background", "components": [{"type": "RectTransform"}]},
       {"name": "A", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "CountingButton"}]},
       {"name": "B", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "CountingButton"}]},
       {"name": "C", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "CountingButton"}]}]},
    {"name": "Blur", "components": [{"type": "CanvasGroup"}]}]}]})";

// The project container holds the common windows, and a scene container below it holds the menu's
// manager, its windows and the home screen. This lets one home screen follow windows of both
// managers. Everything is built in the constructor, so a test starts with the items visible and no
// window opened.
class HomeScreenTest : public WindowFixture {
protected:
    HomeScreenTest() {
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        ui::RegisterMenuComponents(host().Components());
        // The template refers to the class by this string, so it must be registered before the
        // home screen's prefab is instantiated.
        platform::di::RegisterComponentOnce<CountingButton>(host().Components(), "CountingButton");
        // Filled before BuildProject, whose lambda dereferences the optional to bind the log
        // system.
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, logHandler);
        // Must come before the scene bindings, where the template is loaded under the name "Home".
        WriteContent("prefabs/Home.json", kMenu);
        BuildProject([this](DiContainer& c) {
            c.DeclareSignal<app::InputUIBlockedSignal>();
            c.DeclareSignal<app::InputUIUnblockedSignal>();
            c.DeclareSignal<devtools::DevModeChangedSignal>();
            c.Bind<core::LogSystem>().FromInstance(*logSystem);
            BindWindow<CommonBlurWindow>(c, "CommonBlur", false, true);
            BindWindow<CommonPlainWindow>(c, "CommonPlain", false, true);
        });
        scene = std::make_unique<DiContainer>(project.get());
        scene->BindInterfacesAndSelfTo<ui::MenuWindowManager>().AsSingle();
        scene->BindInterfacesAndSelfTo<ui::TabsManager>().AsSingle();
        BindWindow<MenuHideWindow>(*scene, "MenuHide");
        BindWindow<LoadingThingWindow>(*scene, "LoadingThing");
        // NonLazy creates the home screen during Build. Without it nothing would exist to follow
        // the windows until the first Resolve.
        scene->BindInterfacesAndSelfTo<ui::HomeScreen>()
            .FromComponentInNewPrefab(platform::engine::Template::Load("Home"))
            .AsSingle()
            .NonLazy();
        scene->Build();
        // The windows are flagged after both containers are built and before any is opened. The
        // four cover blur with hiding, neither, hiding alone, and blur with hiding on the ignored
        // name.
        project->Resolve<CommonBlurWindow>().SetFlags(true, true);
        project->Resolve<CommonPlainWindow>().SetFlags(false, false);
        scene->Resolve<MenuHideWindow>().SetFlags(false, true);
        scene->Resolve<LoadingThingWindow>().SetFlags(true, true);
        Step(2);
        home = &scene->Resolve<ui::HomeScreen>();
    }
    // Disposes the child container first; this body runs before the base class is torn down, and
    // with it the project that is the scene's parent.
    ~HomeScreenTest() override {
        if (scene && !scene->IsDisposed()) scene->Dispose();
    }

    // The path is relative to the home object, so "Drop/A" and not "Home/Drop/A". The result is
    // dereferenced unchecked, so the part must exist in the template.
    platform::engine::SceneObject& Part(const std::string& path) { return *home->gameObject().Find(path); }
    Vector3 PlayAt() { return Part("Play").transform().localPosition(); }
    CountingButton& Held(const char* name) { return *Part(std::string("Drop/") + name).GetComponent<CountingButton>(); }
    ui::HSDropListButton& Drop() { return *Part("Drop").GetComponent<ui::HSDropListButton>(); }
    // Looks in the project first and then in the scene, since a window is bound in only one of
    // them. The parent does not see its child's bindings, so a menu window yields null in the
    // first step.
    template <class W>
    W& Win() {
        if (auto* found = project->TryResolve<W>()) return *found;
        return scene->Resolve<W>();
    }
    // The manager is chosen at compile time from the window's base class. The one frame afterwards
    // leaves animations barely begun, so tests that need the end state step further.
    template <class W>
    void Open() {
        W& window = Win<W>();
        if constexpr (std::is_base_of_v<FlaggedWindow<ui::WindowManager>, W>) {
            Common().Show(window);
        } else {
            scene->Resolve<ui::MenuWindowManager>().Show(window);
        }
        Step(1);
    }
    // Has to pick the manager by the same rule as Open, or a window would be hidden through a
    // manager that never showed it.
    template <class W>
    void Close() {
        W& window = Win<W>();
        if constexpr (std::is_base_of_v<FlaggedWindow<ui::WindowManager>, W>) {
            Common().Hide(window);
        } else {
            scene->Resolve<ui::MenuWindowManager>().Hide(window);
        }
        Step(1);
    }

    // Declared before the log system that is constructed with it, so it is destroyed after it.
    core::BaseLogHandler logHandler;
    std::optional<core::LogSystem> logSystem;
    ui::HomeScreen* home = nullptr;
};

TEST_F(HomeScreenTest, ABlurringHidingWindowSlidesTheItemsOutWithTheBackswingAndTheLastCloseBringsThemBack) {
    const Vector3 visible = PlayAt();
    EXPECT_FALSE(home->IsBlurOn());
    Open<CommonBlurWindow>();
    EXPECT_TRUE(home->IsBlurOn());
    EXPECT_FALSE(home->UIVisibility());
    EXPECT_FALSE(Part("Drop").activeSelf()) << "a None item goes at once";
    Step(5);  // 0.08 s into the 0.15 s backswing
    // The swing's limit of 20 matches HideOffset 10 times the direction's length of 2, upwards
    // because the item leaves downwards. The 0.01 only allows for rounding.
    EXPECT_LT(PlayAt().y, visible.y + 20.0f + 0.01f);
    EXPECT_GT(PlayAt().y, visible.y) << "first a swing opposite to the leaving direction";
    // About two seconds, well past the item's duration of 0.5 s.
    Step(120);
    EXPECT_EQ(PlayAt(), (visible + Vector3{0.0f, -200.0f, 0.0f})) << "out by twice its height";
    EXPECT_TRUE(Part("Play").activeSelf()) << "slid out, still on";
    // A Move item ends transparent and out of place but active, unlike the None item, which is
    // deactivated.
    EXPECT_FLOAT_EQ(Part("Play").GetComponent<platform::ui::CanvasGroup>()->alpha(), 0.0f);

    // A second blurring window while hidden is ignored, even for the blur.
    Close<CommonBlurWindow>();
    EXPECT_FALSE(home->IsBlurOn());
    EXPECT_TRUE(home->UIVisibility());
    // Checked before any further frames, because a None item returns as abruptly as it went.
    EXPECT_TRUE(Part("Drop").activeSelf());
    Step(120);
    // Exact equality: the way back has to end on the original position and not merely near it.
    EXPECT_EQ(PlayAt(), visible);
}

TEST_F(HomeScreenTest, WindowsOfBothManagersKeepTheItemsAndTheBlurUntilNoneAsks) {
    Open<MenuHideWindow>();  // hides, no blur
    EXPECT_FALSE(home->UIVisibility());
    EXPECT_FALSE(home->IsBlurOn());
    // This window has both flags set, so a blur would appear here if openings were still handled
    // while the items are hidden.
    Open<CommonBlurWindow>();
    EXPECT_FALSE(home->IsBlurOn()) << "an opening window is ignored while the items are hidden";
    Close<CommonBlurWindow>();
    EXPECT_FALSE(home->UIVisibility()) << "the menu's window still hides them";
    Open<CommonPlainWindow>();
    // Closing looks at what is still open in either manager. Only the plain window remains, and
    // its flags ask for nothing.
    Close<MenuHideWindow>();
    EXPECT_TRUE(home->UIVisibility()) << "the plain window left open does not hide";
    Step(120);

    // The plain window from above is still open, so this covers a close that leaves a window
    // behind but none that blurs.
    Open<CommonBlurWindow>();
    Close<CommonBlurWindow>();
    EXPECT_FALSE(home->IsBlurOn()) << "the last blurring window closed while a plain one stays";
}

TEST_F(HomeScreenTest, AnIgnoredWindowSwitchesTheItemOffAtOnceAndItComesBackWithoutSliding) {
    const Vector3 visible = PlayAt();
    // This window asks for both blur and hiding, so without the ignore entry Play would start its
    // slide here.
    Open<LoadingThingWindow>();
    EXPECT_FALSE(Part("Play").activeSelf()) << "its type name holds the ignore entry";
    // Taken one frame after opening: an item that had begun to slide would already have moved.
    EXPECT_EQ(PlayAt(), visible);
    Close<LoadingThingWindow>();
    EXPECT_TRUE(Part("Play").activeSelf());
    EXPECT_FALSE(platform::tween::IsTweening(Part("Play").transform())) << "simply switched on";
    EXPECT_EQ(PlayAt(), visible);
}

TEST_F(HomeScreenTest, RepeatedOpeningAndClosingNeverStacksAnimations) {
    const Vector3 visible = PlayAt();
    // Open and Close each advance a single frame, so every animation is cut off by the next one
    // long before its 0.5 s are over. Leftover animations would show up below as a wrong position
    // or alpha.
    for (int i = 0; i < 5; ++i) {
        Open<CommonBlurWindow>();
        Close<CommonBlurWindow>();
    }
    Step(120);
    EXPECT_EQ(PlayAt(), visible);
    EXPECT_FLOAT_EQ(Part("Play").GetComponent<platform::ui::CanvasGroup>()->alpha(), 1.0f);
}

TEST_F(HomeScreenTest, TheBadgeShowsTheCountUpToNineThenNinePlus) {
    CountingButton& button = *Part("Play").GetComponent<CountingButton>();
    auto& badge = Part("Play/Badge");
    auto text = [&] { return Part("Play/Badge/Count").GetComponent<platform::ui::Text>()->text(); };
    EXPECT_FALSE(badge.activeSelf());
    struct Case { int count; bool on; const char* text; };
    // The order matters: 1 follows 42 to show that the plus goes away again, and 0 comes last to
    // show that the badge is switched off while its text keeps the previous "1".
    for (const Case c : {Case{9, true, "9"}, Case{10, true, "9+"}, Case{42, true, "9+"}, Case{1, true, "1"}, Case{0, false, "1"}}) {
        button.count = c.count;
        button.UpdateNotification();
        EXPECT_EQ(badge.activeSelf(), c.on) << c.count;
        EXPECT_EQ(text(), c.text) << c.count;
    }
}

TEST_F(HomeScreenTest, ASecondLandingDuringTheShakeStartsNoOther) {
    CountingButton& button = *Part("Play").GetComponent<CountingButton>();
    const Vector3 at = PlayAt();
    button.DoShake();
    Step(10);
    button.DoShake();
    // This counts tweens everywhere, not just on the button, so nothing else may be animating at
    // this point.
    EXPECT_EQ(platform::tween::TotalPlayingTweens(), 1);
    Step(60);
    EXPECT_FALSE(platform::tween::IsTweening(button.transform()));
    // The shake must not leave an offset behind, since the slide tests take this position as the
    // item's resting place.
    EXPECT_EQ(PlayAt(), at) << "the shake fades out where it started";
}

TEST_F(HomeScreenTest, TheDropListLaysOutTheOfferedButtonsAndSumsTheirBadges) {
    ui::HSDropListButton& drop = Drop();
    EXPECT_TRUE(drop.gameObject().activeSelf());
    EXPECT_FALSE(drop.IsListVisible()) << "rolled in at creation";
    EXPECT_FALSE(Part("Drop/A").activeSelf());
    // B is the middle button, so leaving it out shows whether the others close the gap.
    Held("B").available = false;
    Held("A").count = 2;
    Held("C").count = 9;
    Held("B").count = 5;  // not offered: not counted
    // Only A and C count: 2 + 9 = 11, which the badge then shows as "9+" under the same limit as a
    // single button.
    EXPECT_EQ(drop.CountNotifications(), 11);
    drop.UpdateNotification();
    EXPECT_EQ(Part("Drop/Badge/Count").GetComponent<platform::ui::Text>()->text(), "9+");

    // Goes through the toolkit button as a tap would, and returns whether the press was accepted.
    auto press = [&] { return drop.Button()->ToolkitButton()->Press(); };
    ASSERT_TRUE(press());
    EXPECT_FALSE(drop.Interactable());
    EXPECT_FALSE(press()) << "no tap during the animation";
    Step(90);
    EXPECT_TRUE(drop.IsListVisible());
    EXPECT_TRUE(drop.Interactable());
    auto* a = Part("Drop/A").GetComponent<platform::ui::RectTransform>();
    auto* c = Part("Drop/C").GetComponent<platform::ui::RectTransform>();
    // Slots are 100 apart and given only to offered buttons: A gets the first at 100 and C the
    // second at 200, where B would otherwise stand.
    EXPECT_EQ(a->anchoredPosition(), (Vector2{100.0f, 0.0f}));
    EXPECT_EQ(c->anchoredPosition(), (Vector2{200.0f, 0.0f}));
    EXPECT_FALSE(Part("Drop/B").activeSelf());
    // The closed width of 105 grows by 100 for each of the two buttons shown: 105 + 2 * 100 = 305.
    EXPECT_EQ(Part("Drop").GetComponent<platform::ui::RectTransform>()->sizeDelta(), (Vector2{305.0f, 100.0f}));

    // A window that opens rolls it in.
    Open<CommonPlainWindow>();
    Step(90);
    // The plain window neither blurs nor hides the menu, so opening any window is enough here,
    // whatever its flags.
    EXPECT_FALSE(drop.IsListVisible());
    EXPECT_FALSE(Part("Drop/A").activeSelf());
    EXPECT_EQ(Part("Drop").GetComponent<platform::ui::RectTransform>()->sizeDelta(), (Vector2{105.0f, 100.0f}));
}

TEST_F(HomeScreenTest, WithNothingOfferedTheDropButtonHidesOnTheDeveloperModeChange) {
    for (const char* name : {"A", "B", "C"}) Held(name).available = false;
    EXPECT_TRUE(Drop().IsEmpty());
    EXPECT_EQ(Drop().CountNotifications(), 0);
    // The signal makes the button look at its list again. The availability set above decides the
    // outcome, not the signal's value: true hides it here and false brings it back below.
    project->Bus().Fire(devtools::DevModeChangedSignal{true});
    EXPECT_FALSE(Drop().gameObject().activeSelf());
    // A single offered button is enough for the list to count as filled.
    Held("A").available = true;
    project->Bus().Fire(devtools::DevModeChangedSignal{false});
    EXPECT_TRUE(Drop().gameObject().activeSelf());
}

TEST_F(HomeScreenTest, AHomeScreenWithoutBlurFailsAtConstruction) {
    WriteContent("prefabs/Bare.json", R"({"objects": [{"name": "Bare", "components": [{"type": "HomeScreen"}]}]})");
    // A second scene beside the fixture's own, under the same project. It gets its own menu
    // manager and tabs, so that the missing blur layer is what stops the build.
    DiContainer other(project.get());
    other.BindInterfacesAndSelfTo<ui::MenuWindowManager>().AsSingle();
    other.BindInterfacesAndSelfTo<ui::TabsManager>().AsSingle();
    other.BindInterfacesAndSelfTo<ui::HomeScreen>()
        .FromComponentInNewPrefab(platform::engine::Template::Load("Bare"))
        .AsSingle()
        .NonLazy();
    try {
        // The home screen is bound NonLazy, so its failure comes out of Build itself without a
        // Resolve.
        other.Build();
        ADD_FAILURE() << "built without a blur layer";
    } catch (const std::exception& error) {
        // Searches within the text, so anything added around the message does not matter.
        EXPECT_NE(std::string(error.what()).find("[HomeScreen] Blur content not found"), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace ui_test
