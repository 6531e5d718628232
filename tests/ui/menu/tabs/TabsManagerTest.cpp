// The bottom pager: the tabs manager opens one page at a time, switches the
// tab buttons and slides the strip; swipes open the neighbour page by order;
// the strip follows resizes and returns from the background; the menu-state
// tab decides the first page.
#include "app/flow/GameSignals.h"
#include "app/input/SwipeSignals.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/menu/tabs/TabWindow.h"
#include "ui/menu/tabs/TabsController.h"
#include "ui/menu/tabs/TabsManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ui_test {
namespace {

// A page that notes its show and hide.
class Page : public ui::TabWindow {
public:
    void Show(std::vector<std::any>) override {
        SetTakesInput(true);
        Note(name() + ".Show");
    }
    void Hide() override {
        SetTakesInput(false);
        Note(name() + ".Hide");
    }
    using TabWindow::SetOrder;
};
class HomePage : public Page {};
class LeadersPage : public Page {};
class EnergyPage : public Page {};
class SparePage : public Page {};
class MissingPage : public Page {};

// A tab button of one page.
class FakeTab : public ui::ITab {
public:
    explicit FakeTab(std::string name) : _name(std::move(name)) {}
    void Active() override { Note(_name + ".Active"); }
    void Deactive() override { Note(_name + ".Deactive"); }
    ui::IWindow& GetWindow() override {
        if (window == nullptr) throw std::runtime_error("This tab " + _name + " no register in TabsManager");
        return *window;
    }
    ui::IWindow* window = nullptr;

private:
    std::string _name;
};

class TabsManagerTest : public WindowFixture {
protected:
    // The strip "Tabs" with its grid, and the pages of the given orders below it.
    void BuildMenu(std::vector<std::pair<std::string, int>> pages = {{"Leaders", 0}, {"Home", 1}, {"Energy", 2}}) {
        BuildProject([](DiContainer& c) {
            c.DeclareSignal<app::InputSwipeSignal>();
            c.DeclareSignal<app::ResizeScreenSignal>();
        });
        host().SetScreenSize(1080, 1920);
        strip = &SceneObject::Create("Tabs");
        strip->AddComponent<platform::ui::RectTransform>();
        strip->AddComponent<platform::ui::GridLayoutGroup>();
        SceneObject& start = SceneObject::Create("Start");  // what the scene keeps at sibling 0
        start.SetParent(strip, false);
        start.SetActive(false);
        scene = std::make_unique<DiContainer>(project.get());
        DiContainer& c = *scene;
        c.Bind<ui::TabsController, platform::di::IInitializable, platform::di::IDisposable>()
            .FromMethod([this](DiContainer& container) -> ui::TabsController& {
                return container.InstantiateComponent<ui::TabsController>(*strip);
            })
            .AsSingle();
        c.BindInterfacesAndSelfTo<ui::MenuWindowManager>().AsSingle();
        c.BindInterfacesAndSelfTo<ui::TabsManager>().AsSingle().NonLazy();
        for (const auto& [name, order] : pages) {
            if (name == "Home") BindPage<HomePage>(c, name, order);
            if (name == "Leaders") BindPage<LeadersPage>(c, name, order);
            if (name == "Energy") BindPage<EnergyPage>(c, name, order);
            if (name == "Spare") BindPage<SparePage>(c, name, order);
        }
        c.Build();
    }

    template <class T>
    void BindPage(DiContainer& c, const std::string& name, int order) {
        c.Bind<T, platform::di::IInitializable, platform::di::IDisposable>()
            .FromMethod([this, name, order](DiContainer& container) -> T& {
                SceneObject& object = SceneObject::Create(name);
                object.AddComponent<platform::ui::RectTransform>();
                object.SetParent(strip, false);
                T& page = container.InstantiateComponent<T>(object);
                page.SetOrder(order);
                return page;
            })
            .AsSingle()
            .NonLazy();
    }

    ui::TabsManager& Tabs() { return scene->Resolve<ui::TabsManager>(); }
    ui::TabsController& Strip() { return scene->Resolve<ui::TabsController>(); }
    template <class T>
    T& PageOf() {
        return scene->Resolve<T>();
    }
    // The journal without the pause writes (pages set the pause as windows do).
    std::vector<std::string> Moves() const {
        std::vector<std::string> moves;
        for (const std::string& line : journal) {
            if (line.rfind("pause:", 0) != 0) moves.push_back(line);
        }
        return moves;
    }
    float StripX() { return Strip().GetScreenX(); }
    void Swipe(app::ESwipe swipe) { project->Bus().Fire(app::InputSwipeSignal{swipe}); }

    SceneObject* strip = nullptr;
};

TEST_F(TabsManagerTest, OpeningAPageSwitchesTheButtonsHidesTheOpenPageAndSlidesTheStrip) {
    BuildMenu();
    FakeTab home("home"), cup("cup");
    home.window = &Tabs().RegisterTab<HomePage>(home);
    cup.window = &Tabs().RegisterTab<LeadersPage>(cup);
    Tabs().Show<HomePage>();
    Step(20);
    journal.clear();

    Tabs().Show<LeadersPage>();
    EXPECT_EQ(Moves(), (std::vector<std::string>{"home.Deactive", "cup.Active", "Home.Hide", "Leaders.Show"}));
    EXPECT_EQ(Tabs().GetCurrentTab(), &PageOf<LeadersPage>());
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(StripX(), 540.0f);

    journal.clear();
    Tabs().Show<LeadersPage>();
    EXPECT_EQ(Moves(), (std::vector<std::string>{"home.Deactive", "cup.Active", "Leaders.Hide", "Leaders.Show"}))
        << "the current page is hidden and shown again";
}

TEST_F(TabsManagerTest, TheStripPlacesThePageOfOrderNAtHalfAWidthMinusNWidths) {
    struct Case {
        int width;
        int order;
        float x;
    };
    for (const Case& row : {Case{1080, 2, -1620.0f}, Case{1081, 2, 540.0f - 2162.0f}, Case{1080, 0, 540.0f}}) {
        BuildMenu();
        host().SetScreenSize(row.width, 1920);
        Strip().Initialize();  // takes the width
        Strip().SetTargetTab(row.order);
        StepSeconds(0.25f);
        EXPECT_FLOAT_EQ(StripX(), row.x) << row.width << " wide, order " << row.order;
        scene->Dispose();
        scene.reset();
        project->Dispose();
        project.reset();
        DestroyScenes();
    }
}

TEST_F(TabsManagerTest, TheStripSortsThePagesByOrderAfterSiblingZero) {
    BuildMenu({{"Energy", 2}, {"Home", 1}, {"Leaders", 0}});
    Strip().Initialize();
    const auto& pages = Strip().GetChildTabs();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0]->GetOrder(), 0);
    EXPECT_EQ(pages[2]->GetOrder(), 2);
    EXPECT_EQ(PageOf<LeadersPage>().transform().GetSiblingIndex(), 1);
    EXPECT_EQ(PageOf<EnergyPage>().transform().GetSiblingIndex(), 3);
}

TEST_F(TabsManagerTest, AFailedShowChangesNothing) {
    BuildMenu();
    FakeTab home("home");
    home.window = &Tabs().RegisterTab<HomePage>(home);
    Tabs().Show<HomePage>();
    Step(20);
    journal.clear();
    SceneObject& stray = SceneObject::Create("Stray");
    auto& stranger = scene->InstantiateComponent<SparePage>(stray);  // registers with the tabs manager
    Common().RegisterWindow(stranger);
    LoneWindow& lone = SceneObject::Create("Lone").AddComponent<LoneWindow>();
    EXPECT_THROW(Tabs().Show(lone), std::runtime_error);
    EXPECT_TRUE(Moves().empty()) << "no button switched, no page hidden";
    EXPECT_TRUE(PageOf<HomePage>().IsShowing());
    EXPECT_EQ(Tabs().GetCurrentTab(), &PageOf<HomePage>());
}

TEST_F(TabsManagerTest, ATabWhosePageIsMissingIsNotKeptAndLaterShowsWork) {
    BuildMenu();
    FakeTab broken("broken"), home("home");
    EXPECT_THROW(Tabs().RegisterTab<MissingPage>(broken), std::runtime_error);
    home.window = &Tabs().RegisterTab<HomePage>(home);
    journal.clear();
    EXPECT_NO_THROW(Tabs().Show<HomePage>());
    EXPECT_EQ(Moves(), (std::vector<std::string>{"home.Active", "Home.Show"}));
}

TEST_F(TabsManagerTest, SwipesOpenTheNeighbourPageByOrderWithoutWrappingOrSkipping) {
    BuildMenu({{"Leaders", 0}, {"Home", 1}, {"Energy", 2}, {"Spare", 3}});
    Swipe(app::ESwipe::Left);
    EXPECT_EQ(Tabs().GetCurrentTab(), nullptr) << "no page open: ignored";

    Tabs().Show<HomePage>();
    Swipe(app::ESwipe::Right);
    EXPECT_EQ(Tabs().GetCurrentTab(), &PageOf<LeadersPage>()) << "right: the page before";
    Swipe(app::ESwipe::Right);
    EXPECT_EQ(Tabs().GetCurrentTab(), &PageOf<LeadersPage>()) << "no page before order 0";

    PageOf<EnergyPage>().gameObject().SetActive(false);
    Tabs().Show<HomePage>();
    Swipe(app::ESwipe::Left);
    EXPECT_EQ(Tabs().GetCurrentTab(), &PageOf<HomePage>()) << "an inactive neighbour is not skipped over";

    Tabs().Show<SparePage>();
    Swipe(app::ESwipe::Left);
    EXPECT_EQ(Tabs().GetCurrentTab(), &PageOf<SparePage>()) << "no page after the last";
}

TEST_F(TabsManagerTest, OfTwoPagesOfOneOrderASwipeOpensTheFirstRegisteredThatIsActive) {
    BuildMenu({{"Home", 1}, {"Leaders", 0}, {"Spare", 0}});
    Tabs().Show<HomePage>();
    Swipe(app::ESwipe::Right);
    EXPECT_EQ(Tabs().GetCurrentTab(), &PageOf<LeadersPage>());
    Tabs().Show<HomePage>();
    PageOf<LeadersPage>().gameObject().SetActive(false);
    Swipe(app::ESwipe::Right);
    EXPECT_EQ(Tabs().GetCurrentTab(), &PageOf<SparePage>());
}

TEST_F(TabsManagerTest, AfterAResizeOrAReturnFromTheBackgroundTheStripComesBackToTheCurrentPage) {
    BuildMenu();
    Strip().Initialize();
    Tabs().Show<EnergyPage>();
    StepSeconds(0.25f);
    ASSERT_FLOAT_EQ(StripX(), -1620.0f);

    strip->GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition({0.0f, 0.0f});
    host().SetScreenSize(1000, 1920);
    project->Bus().Fire(app::ResizeScreenSignal{});
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(StripX(), 500.0f) << "not before 0.15 s";
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(StripX(), 500.0f - 2000.0f);

    strip->GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition({0.0f, 0.0f});
    host().SetPaused(true);
    host().SetPaused(false);
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(StripX(), -1500.0f);
}

TEST_F(TabsManagerTest, TheStripsDelayedReturnDiesWithTheStrip) {
    BuildMenu();
    Strip().Initialize();
    project->Bus().Fire(app::ResizeScreenSignal{});
    scene->Dispose();
    scene.reset();
    platform::engine::Object::Destroy(strip);
    Step();
    EXPECT_NO_FATAL_FAILURE(StepSeconds(0.3f));  // under the sanitizers: nothing runs on the freed strip
}

TEST_F(TabsManagerTest, TheMenuManagerHandsOutTheScenesTabsManager) {
    BuildMenu();
    EXPECT_EQ(&scene->Resolve<ui::MenuWindowManager>().GetTabsManager(), &Tabs());
    EXPECT_FALSE(Tabs().IsPrimaryManager());
}

}  // namespace
}  // namespace ui_test
