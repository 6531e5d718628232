// The pager's pages and helpers: the home page's input switch and its
// delayed announcement, the coming-soon header, the loading icon's fades and
// the lists' safe-zone offset.
#include "app/text/LocalizationChangedSignal.h"
#include "platform/di/DiException.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/menu/buttons/UIPlayButton.h"
#include "ui/menu/chests/UIAdChest.h"
#include "ui/menu/tabs/ContentList.h"
#include "ui/menu/tabs/HomeTabWindow.h"
#include "ui/menu/tabs/LoadingIcon.h"
#include "ui/menu/tabs/TabsManager.h"
#include "ui/windows/tabs/TabWindowOpenedSignal.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

// These tests drive single pages and helpers of the menu's pager by stepping frames and reading
// the results. The page fixture builds a scene with the tabs manager and the home page, then
// collects each announced tab in a list, so a test can tell when an announcement came and whether
// it came at all. The icon and list tests need no scene container: they create their objects
// directly and call Construct themselves. Time moves only through the step calls, which is what
// makes the delays and fades checkable.
class TabPagesTest : public WindowFixture {
protected:
    // The extra bindings in more are added just before the scene is built, so a test can supply a
    // widget or another page. Listening starts after the build and before any page is shown.
    void BuildMenu(const std::function<void(DiContainer&)>& more = {}) {
        BuildProject([](DiContainer& c) { c.DeclareSignal<ui::TabWindowOpenedSignal>(); });
        scene = std::make_unique<DiContainer>(project.get());
        scene->BindInterfacesAndSelfTo<ui::MenuWindowManager>().AsSingle();
        scene->BindInterfacesAndSelfTo<ui::TabsManager>().AsSingle();
        BindWindow<ui::HomeTabWindow>(*scene, "Home");
        if (more) more(*scene);
        scene->Build();
        _opened = project->Bus().Subscribe<ui::TabWindowOpenedSignal>(
            [this](const ui::TabWindowOpenedSignal& s) { opened.push_back(s.Tab); });
    }
    ui::HomeTabWindow& Home() { return scene->Resolve<ui::HomeTabWindow>(); }
    ui::TabsManager& Tabs() { return scene->Resolve<ui::TabsManager>(); }

    std::vector<ui::ETabType> opened;

private:
    // Declared after opened and therefore destroyed before it, so the subscription's token goes
    // first and the list its callback writes to is still there.
    platform::signals::SubscriptionToken _opened;
};

TEST_F(TabPagesTest, TheHomePageTakesInputWhileShownAndAnnouncesItself200MsAfterEachShow) {
    BuildMenu();
    EXPECT_FALSE(Home().IsShowing()) << "built, never shown";
    EXPECT_TRUE(Home().gameObject().activeSelf()) << "a page stays in the strip";
    Tabs().Show<ui::HomeTabWindow>();
    EXPECT_TRUE(Home().IsShowing());
    // At 0.15 s the 200 ms delay is still running. The hide comes in that gap, and the next 0.1 s
    // bring the total to 0.25 s, past the delay.
    StepSeconds(0.15f);
    EXPECT_TRUE(opened.empty());
    Tabs().Hide(Home());
    EXPECT_FALSE(Home().IsShowing());
    StepSeconds(0.1f);
    EXPECT_EQ(opened, std::vector<ui::ETabType>{ui::ETabType::Home}) << "a hide does not cancel the announcement";
    EXPECT_EQ(&scene->Resolve<ui::HomeTabWindow>(), &Home());
}

TEST_F(TabPagesTest, TheAnnouncementDiesWithThePage) {
    BuildMenu();
    Tabs().Show<ui::HomeTabWindow>();
    // The page is destroyed while its announcement is still pending. Half a second is well beyond
    // the delay, so an empty list means it was dropped, not merely late.
    platform::engine::Object::Destroy(&Home().gameObject());
    StepSeconds(0.5f);
    EXPECT_TRUE(opened.empty());
}

TEST_F(TabPagesTest, TheHomePageHandsOutItsOwnPlayButtonAndFailsForAWidgetItLacks) {
    SceneObject& playObject = SceneObject::Create("Play");
    playObject.SetActive(false);
    ui::UIPlayButton& play = playObject.AddComponent<ui::UIPlayButton>();
    // The button is bound as an existing instance, so comparing addresses proves that the page
    // hands out this very object and not a new one.
    BuildMenu([&play](DiContainer& c) { c.Bind<ui::UIPlayButton>().FromInstance(play); });
    EXPECT_EQ(&Home().GetPlayButton(), &play);
    // A missing widget does not stop the page from being built; the failure appears only when the
    // widget is asked for.
    EXPECT_THROW(Home().GetAdChest(), platform::di::DiException) << "no ad chest is bound for this page";
}

TEST_F(TabPagesTest, TheComingSoonPageTakesInputOnlyWhileShown) {
    BuildMenu([](DiContainer& c) { BindWindow<ui::ComingSoonTabWindow>(c, "Soon"); });
    auto& page = scene->Resolve<ui::ComingSoonTabWindow>();
    EXPECT_FALSE(page.IsShowing());
    // The page is shown directly here, without going through the tabs manager.
    page.Show({});
    EXPECT_TRUE(page.IsShowing());
}

class LoadingIconTest : public WindowFixture {
protected:
    // The image is added before Construct runs, on the same object as the icon, and its colour is
    // what Alpha reads to follow the fade.
    ui::LoadingIcon& MakeIcon() {
        SceneObject& object = SceneObject::Create("Loading");
        image = &object.AddComponent<platform::ui::Image>();
        auto& icon = object.AddComponent<ui::LoadingIcon>();
        icon.Construct();
        return icon;
    }
    float Alpha() const { return image->color().a; }
    platform::ui::Image* image = nullptr;
};

TEST_F(LoadingIconTest, StartsHiddenFadesInAndOutAndHidesOnlyAfterTheFadeOut) {
    ui::LoadingIcon& icon = MakeIcon();
    StepSeconds(0.2f);
    EXPECT_FALSE(icon.gameObject().activeSelf()) << "it starts hidden";
    icon.Activate();
    StepSeconds(0.2f);
    EXPECT_TRUE(icon.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    icon.Deactivate();
    // One frame is too short for the fade-out to end, so the object must still be active. It is
    // switched off only when the fade is over, otherwise the fade would never be seen.
    Step();
    EXPECT_TRUE(icon.gameObject().activeSelf()) << "visible while it fades";
    StepSeconds(0.2f);
    EXPECT_FALSE(icon.gameObject().activeSelf());
}

TEST_F(LoadingIconTest, ActivateDuringAFadeOutFadesInFromZeroAndStaysShown) {
    ui::LoadingIcon& icon = MakeIcon();
    icon.Activate();
    StepSeconds(0.2f);
    icon.Deactivate();
    Step();
    // Activating again one frame into the fade-out jumps that fade to its end, so alpha goes
    // straight to 0 and then climbs to 1. The hiding tied to the fade-out must not win over the
    // new show.
    icon.Activate();
    EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "the fade-out is finished at once";
    EXPECT_TRUE(icon.gameObject().activeSelf()) << "its end does not hide the icon just shown";
    StepSeconds(0.3f);
    EXPECT_TRUE(icon.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(LoadingIconTest, AnIconDestroyedDuringItsFadeOutIsLeftAlone) {
    ui::LoadingIcon& icon = MakeIcon();
    icon.Activate();
    StepSeconds(0.2f);
    icon.Deactivate();
    // The frames that follow run past the moment when the fade-out would have ended, so a fade
    // still holding the destroyed icon would be noticed there.
    platform::engine::Object::Destroy(&icon.gameObject());
    EXPECT_NO_FATAL_FAILURE(StepSeconds(0.3f));
}

class ContentListTest : public WindowFixture {};

TEST_F(ContentListTest, AListRaisesTheBottomOfItsScrollViewOnlyOnScreensWithASafeAreaOverTwentyPixelsShorter) {
    struct Case {
        float safeHeight;
        float bottom;
    };
    // The limit is strict: on a 1920-pixel screen a safe height of 1900 is 20 shorter and changes
    // nothing, while 1899 is 21 shorter and raises the bottom. The rise is the full 40 in both of
    // the last rows, however much is missing.
    for (const Case& row : {Case{1920.0f, 0.0f}, Case{1900.0f, 0.0f}, Case{1899.0f, 40.0f}, Case{1800.0f, 40.0f}}) {
        host().SetScreenSize(1080, 1920);
        host().SetScreenSafeArea({0.0f, 1920.0f - row.safeHeight, 1080.0f, row.safeHeight});
        platform::signals::SignalBus bus;
        SceneObject& object = SceneObject::Create("List");
        SceneObject& scroll = SceneObject::Create("Scroll");
        scroll.SetParent(&object, false);
        auto& rect = scroll.AddComponent<platform::ui::RectTransform>();
        // A small subclass sets the scroll view that the template would normally wire in.
        struct Scrolled : ui::ContentList {
            void Use(platform::ui::RectTransform& r) { _scrollView = &r; }
        };
        auto& list = object.AddComponent<Scrolled>();
        list.Use(rect);
        // The bottom edge is read before Construct, so the check measures only the change made
        // there.
        const float bottom = rect.offsetMin().y;
        const float offset = 40.0f;
        list.Construct(nullptr, nullptr, bus, nullptr, nullptr, nullptr, &offset);
        EXPECT_FLOAT_EQ(rect.offsetMin().y - bottom, row.bottom) << "safe area " << row.safeHeight;
        list.Hide();
        EXPECT_FALSE(object.activeSelf());
        list.Show();
        EXPECT_TRUE(object.activeSelf());
        // The bus and the offset are locals of this pass and the list was given both, so it is
        // destroyed and a frame is run before they go out of scope.
        platform::engine::Object::Destroy(&object);
        Step();
    }
}

}  // namespace
}  // namespace ui_test
