// The menu's tabs manager: one page shows at a time, shown by reference or
// by type; the menu manager hands it out.
#include "tests/ui/windows/WindowFixture.h"
#include "ui/menu/tabs/TabsManager.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

class HomePage : public NotingWindow {
public:
    using InjectBase = ui::BaseWindow;
    // Injection is what puts a page under the manager's control, so a page has to be resolved or
    // created by the container before the manager can show it by type.
    void Construct(ui::TabsManager& tabs) { tabs.RegisterWindow(*this); }
};
// Inherits the registration. It is also a HomePage by inheritance, so the test's binding order,
// Home before Clans, matters to a lookup for the first HomePage.
class ClansPage : public HomePage {};

class TabsManagerTest : public WindowFixture {
protected:
    void BuildMenu(bool withPages) {
        // The scene container is a child of the project's, so BuildProject has to run first;
        // otherwise the parent would be null.
        scene = std::make_unique<DiContainer>(project.get());
        scene->BindInterfacesAndSelfTo<ui::MenuWindowManager>().AsSingle();
        scene->BindInterfacesAndSelfTo<ui::TabsManager>().AsSingle();
        if (withPages) {
            BindWindow<HomePage>(*scene, "Home");
            BindWindow<ClansPage>(*scene, "Clans");
        }
        scene->Build();
    }
    ui::MenuWindowManager& Menu() { return scene->Resolve<ui::MenuWindowManager>(); }
    ui::TabsManager& Tabs() { return scene->Resolve<ui::TabsManager>(); }
};

TEST_F(TabsManagerTest, ShowingAPageHidesThePageShownBefore) {
    BuildProject();
    BuildMenu(true);
    auto& home = scene->Resolve<HomePage>();
    auto& clans = scene->Resolve<ClansPage>();
    Tabs().Show(home);
    Step(30);
    ASSERT_TRUE(home.IsShowing());
    Tabs().Show(clans);
    Step(30);
    EXPECT_FALSE(home.IsShowing());
    EXPECT_TRUE(clans.IsShowing());
    Tabs().Show<HomePage>();
    Step(30);
    EXPECT_TRUE(home.IsShowing()) << "the first registered page of that type";
    EXPECT_FALSE(clans.IsShowing());
    Tabs().Show(home);
    Step(30);
    EXPECT_TRUE(home.IsShowing()) << "the page shown again is not hidden first";
    EXPECT_FALSE(Tabs().IsPrimaryManager());
}

TEST_F(TabsManagerTest, TheMenuManagerHandsOutTheScenesTabsManager) {
    BuildProject();
    BuildMenu(true);
    // Compares addresses: both routes must lead to the same instance, not to equal ones.
    EXPECT_EQ(&Menu().GetTabsManager(), &Tabs());
}

}  // namespace
}  // namespace ui_test
