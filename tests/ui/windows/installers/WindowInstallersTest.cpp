// The three window installers: each window of their tables made once, under
// its path, registered with the manager its class names; base classes bound
// before their derived ones; the scene contexts' managers beside the common
// one; an installed window shows, pauses and hides through its manager.
#include "app/flow/GameSignals.h"
#include "app/scenes/SceneManagerSignals.h"
#include "app/text/LocalizationChangedSignal.h"
#include "platform/di/DiException.h"
#include "platform/json/Json.h"
#include "tests/support/TestWindows.h"
#include "tests/ui/windows/settings/SettingsWindowFixture.h"
#include "ui/framework/canvases/CanvasUpdateSignal.h"
#include "ui/framework/canvases/UISubCanvasInstaller.h"
#include "ui/hud/HudComponents.h"
#include "platform/ui/graphics/Image.h"
#include "ui/windows/installers/MenuWindowManagerInstaller.h"
#include "ui/menu/tabs/TabsManagerInstaller.h"
#include "ui/windows/installers/WindowManagerInstaller.h"
#include "ui/windows/level/ILevelPackDownloads.h"
#include "ui/windows/level/LoadingLevelWindow.h"
#include "ui/windows/level/LoadingPackWindow.h"
#include "ui/windows/settings/RateWindow.h"
#include "ui/windows/settings/RateWindowFakeNative.h"
#include "ui/windows/settings/SaveResolveWindow.h"
#include "ui/windows/settings/UpdateWindow.h"
#include "ui/menu/clans/chat/ChatInputWindow.h"
#include "ui/menu/clans/chat/MessagesPool.h"
#include "ui/windows/rewards/ChestWindow.h"
#include "ui/menu/clans/ClanInfoWindow.h"
#include "ui/windows/store/CrossPromoWindow.h"
#include "ui/windows/rewards/DailyRewardsWindow.h"
#include "devtools/devmode/DevMenuWindow.h"
#include "ui/windows/events/EventCollectWindow.h"
#include "ui/windows/events/strike5/EventStrike5MapWindow.h"
#include "ui/windows/events/strike5/EventStrike5Window.h"
#include "ui/windows/social/FacebookLoginWindow.h"
#include "ui/windows/rewards/InboxMessageWindow.h"
#include "ui/windows/rewards/LifeStorageWindow.h"
#include "ui/windows/social/LoginResultWindow.h"
#include "ui/windows/store/PremiumMarketFullWindow.h"
#include "ui/windows/store/PremiumMarketWindow.h"
#include "ui/windows/social/ProfileWindow.h"
#include "ui/windows/store/PurchaseResultWindow.h"
#include "ui/windows/sales/SaleCustomWindow.h"
#include "ui/windows/sales/SaleWindow.h"
#include "ui/windows/social/SetNameWindow.h"

#include "ui/windows/rewards/EnergyStorageWindow.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <typeinfo>

namespace ui_test {
namespace {

// Fills the download dependency with a quiet answer: every level's pack is present and nothing is
// loading.
struct NoDownloads final : ui::ILevelPackDownloads {
    bool IsLoadingLevelPack() const override { return false; }
    float GetDownloadProgress() const override { return 0; }
    float GetDownloadTotalInMegabytes() const override { return 0; }
    float GetDownloadCurrentInMegabytes() const override { return 0; }
    bool IsLoadedLevelPackForLevel(int, online::EPackType) const override { return true; }
    std::map<std::string, std::string> GetLastLoadInfo() const override { return {}; }
};

// The menu canvas with every parent path of the menu table, but `without`.
std::string MenuCanvas(const std::string& without = {}) {
    // Collects the children of "Windows" as JSON text, to be set into the canvas at the end.
    std::string children;
    for (const char* path : {"Events", "Sale", "Pools"}) {
        // The comparison is with the full path, so "UI2022/Windows/Sale" drops that entry, while
        // "Sale" alone or a deeper path such as "UI2022/Windows/Pools/Chat" drops nothing.
        if (without == std::string("UI2022/Windows/") + path) continue;
        std::string inner = std::string(path) == "Events" ? R"(, "children": [{"name": "Collect"}, {"name": "Strike5"}])"
                            : std::string(path) == "Pools" ? R"(, "children": [{"name": "Chat"}])"
                                                           : "";
        // The comma goes in front of each entry but the first one kept, so the list stays valid
        // JSON whichever entry is left out. Without "Events" the text starts with Sale and goes on
        // with Pools, which holds Chat.
        children += std::string(children.empty() ? "" : ", ") + R"({"name": ")" + path + "\"" + inner + "}";
    }
    // "Tabs" stands beside "UI2022" and cannot be left out, as the energy page needs it for a
    // parent. The closing brackets after `children` end, in turn, Windows, UI2022, the canvas and
    // the object list, so a new nesting level needs its own pair.
    return R"({"objects": [{"name": "MenuCanvas", "components": [{"type": "Canvas"}, {"type": "UISubCanvas"}],
        "children": [{"name": "Tabs"}, {"name": "UI2022", "children": [{"name": "Windows", "children": [)" +
           children + "]}]}]}]}";
}

// Runs the real menu installers and then looks at the objects they made. Each test calls BuildMenu
// first; until then the canvas pointer is null and the menu has nothing to resolve.
class WindowInstallersTest : public SettingsWindowFixture {
protected:
    // The menu scene from the shipped installer asset over the settings
    // windows' project.
    void BuildMenu(const std::string& canvas = MenuCanvas()) {
        // Component types are registered before the canvas and the window templates that name them
        // are instantiated.
        ui::RegisterHudComponents(host().Components());
        // Goes into the project rather than the menu, so windows on either side can resolve it.
        BuildSettingsProject([this](DiContainer& c) { c.Bind<ui::ILevelPackDownloads>().FromInstance(downloads); });
        // The canvas must exist before the installers run their course, because windows are
        // parented to objects found on it by path. The pointer is kept for those same lookups in
        // the tests.
        menuCanvas = &platform::engine::Object::Instantiate(platform::engine::Template::Parse(canvas, "menu"));
        menu = std::make_unique<DiContainer>(project.get());
        // The sub-canvas is installed ahead of the windows, whose installer searches it for their
        // parent paths.
        menu->Install<ui::UISubCanvasInstaller>();
        // The clan window takes the clan, leaderboard and economy services,
        // which this project has not: the assembled game's tests make it.
        auto shipped = platform::di::LoadSettingsAsset<ui::MenuWindowManagerInstallerSettings>(
            ui::MenuWindowManagerInstaller::kAssetName);
        // An emptied template path leaves that window out of the install, and the other rows stay
        // as shipped.
        shipped.MainMenuWindow.clear();
        menu->Install<ui::MenuWindowManagerInstaller>(shipped);
        // The pager with the energy page only: the home page needs the whole home screen.
        ui::TabsManagerInstallerSettings pages;
        // Filling in the energy templates alone leaves the other pages at their defaults, so the
        // pager is made with this one page.
        pages.EnergyStorageWindowPrefab = "ui/windows/rewards/EnergyStorageWindow";
        pages.EnergyStorageListItemPrefab = "ui/windows/rewards/EnergyStorageListItem";
        pages.EnergyStorageListPromoPrefab = "ui/windows/rewards/EnergyStoragePromoItem";
        menu->Install<ui::TabsManagerInstaller>(pages);
        menu->Build();
    }

    // The window of class T made in the menu: under `path` of the menu
    // canvas, registered with the menu manager (the common one for
    // `common`), and nowhere else.
    template <class T>
    void ExpectMenuWindow(const std::string& path, bool common = false) {
        // Many windows go through this one helper, so the trace adds the class name to a failure
        // that would otherwise show the same place for all of them.
        SCOPED_TRACE(typeid(T).name());
        T& window = menu->Resolve<T>();
        // Without this check a missing path could pass: Find would give null, and a window left at
        // the scene's root has a null parent too. The assertion leaves this helper alone, so the
        // test goes on to the next window.
        ASSERT_NE(menuCanvas->Find(path), nullptr);
        EXPECT_EQ(window.gameObject().parent(), menuCanvas->Find(path));
        // Together with the next check this asks for exactly one manager: with `common` false the
        // menu must know the window and the common one must not, and with true the reverse.
        EXPECT_EQ(Menu().IsRegistered(window), !common);
        EXPECT_EQ(Common().IsRegistered(window), common);
        EXPECT_FALSE(window.gameObject().activeSelf()) << "made inactive until shown";
    }

    NoDownloads downloads;
    SceneObject* menuCanvas = nullptr;
};

TEST_F(WindowInstallersTest, TheShippedMenuInstallerMakesEachWindowUnderItsPathWithTheManagerItsClassNames) {
    BuildMenu();
    ExpectMenuWindow<ui::DailyRewardsWindow>("UI2022/Windows");
    ExpectMenuWindow<devtools::DevMenuWindow>("UI2022/Windows");
    ExpectMenuWindow<ui::EventCollectWindow>("UI2022/Windows/Events/Collect");
    ExpectMenuWindow<ui::EventStrike5Window>("UI2022/Windows/Events/Strike5");
    ExpectMenuWindow<ui::EventStrike5MapWindow>("UI2022/Windows/Events/Strike5");
    ExpectMenuWindow<ui::FacebookLoginWindow>("UI2022/Windows");
    ExpectMenuWindow<ui::InboxMessageWindow>("UI2022/Windows");
    ExpectMenuWindow<ui::LanguageChangeWindow>("UI2022/Windows");
    ExpectMenuWindow<ui::LifeStorageWindow>("UI2022/Windows");
    ExpectMenuWindow<ui::LoadingPackWindow>("UI2022/Windows");
    ExpectMenuWindow<ui::LoginResultWindow>("UI2022/Windows");
    // Placed on the menu canvas like its neighbours but registered with the common manager: where
    // a window is parented does not decide who manages it.
    ExpectMenuWindow<ui::ChatInputWindow>("UI2022/Windows", /*common=*/true);
    ExpectMenuWindow<ui::ClanInfoWindow>("UI2022/Windows");
    ExpectMenuWindow<ui::SetNameWindow>("UI2022/Windows");
    ExpectMenuWindow<ui::ProfileWindow>("UI2022/Windows");
    ExpectMenuWindow<ui::RateWindow>("UI2022/Windows");
    ExpectMenuWindow<ui::RateWindowFakeNative>("UI2022/Windows");
    ExpectMenuWindow<ui::SaleWindow>("UI2022/Windows/Sale");
    ExpectMenuWindow<ui::SaleCustomWindow>("UI2022/Windows/Sale");
    ExpectMenuWindow<ui::SettingsWindow>("UI2022/Windows");
    ExpectMenuWindow<ui::SaveResolveWindow>("UI2022/Windows");
    ExpectMenuWindow<ui::UpdateWindow>("UI2022/Windows");
    // The clan chat's entries: one of each kind made under the chat's pool object.
    SceneObject* chatPools = menuCanvas->Find("UI2022/Windows/Pools/Chat");
    ASSERT_NE(chatPools, nullptr);
    // Four children and a total of one in each pool below belong together: every kind of entry was
    // made once in advance, and all of them under this object rather than at the scene's root.
    EXPECT_EQ(chatPools->childCount(), 4);
    EXPECT_EQ(menu->Resolve<ui::ServiceMessageItem::Pool>().NumTotal(), 1);
    EXPECT_EQ(menu->Resolve<ui::TextMessageItem::Pool>().NumTotal(), 1);
    EXPECT_EQ(menu->Resolve<ui::NeedHelpMessageItem::Pool>().NumTotal(), 1);
    EXPECT_EQ(menu->Resolve<ui::RequestEnterMessageItem::Pool>().NumTotal(), 1);
    // Comparing the addresses of two resolves shows that one shared pool object is given out, not
    // a new one for each request.
    EXPECT_EQ(&menu->Resolve<ui::MessagesPool>(), &menu->Resolve<ui::MessagesPool>());

    // The scene's managers beside the common one: a scene context still
    // gives the common manager as WindowManager, and the menu manager hands
    // out a tabs manager of its own.
    EXPECT_EQ(&menu->Resolve<ui::WindowManager>(), &Common());
    // Cast to the common base so that the two addresses can be compared. The menu manager is
    // itself a WindowManager, so a wrong binding could hand it out under the base type, which the
    // check above would notice.
    EXPECT_NE(static_cast<ui::WindowManager*>(&Menu()), &Common());
    ui::TabsManager& tabs = Menu().GetTabsManager();
    EXPECT_EQ(&tabs, &menu->Resolve<ui::TabsManager>());
    // The tabs manager is a WindowManager as well. Were it the same object as the menu manager,
    // pages and windows would share one registry.
    EXPECT_NE(static_cast<ui::WindowManager*>(&tabs), static_cast<ui::WindowManager*>(&Menu()));
    // The project is built before the menu and cannot resolve from its child, so the mirror is how
    // the project side gets at the scene's manager.
    EXPECT_EQ(project->Resolve<ui::MenuWindowManagerMirror>().GetManager(), &Menu());

    // The energy page, made in its own sub-container under "Tabs", is a page of the tabs manager.
    auto& page = menu->Resolve<ui::EnergyStorageWindow>();
    EXPECT_EQ(page.gameObject().parent(), menuCanvas->Find("Tabs"));
    EXPECT_TRUE(tabs.IsRegistered(page));
    // A page belongs to the tabs manager alone, so it is not to be opened or counted as one of the
    // menu's windows.
    EXPECT_FALSE(Menu().IsRegistered(page));
    EXPECT_FALSE(page.IsShowing());
}

TEST_F(WindowInstallersTest, AMenuCanvasWithoutAParentPathFailsTheContextNamingIt) {
    // Caught by hand instead of with EXPECT_THROW because the message matters too: it has to name
    // the installer and the path that is missing.
    try {
        BuildMenu(MenuCanvas("UI2022/Windows/Sale"));
        // FAIL records the failure and returns from the test, so by default it is not caught by
        // the handler below.
        FAIL() << "the menu context was built";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("MenuWindowManagerInstaller: UISubCanvas has no \"UI2022/Windows/Sale\""),
                  std::string::npos)
            << e.what();
    }
}

TEST_F(WindowInstallersTest, TheChatEntriesComeAllFourOrNone) {
    ui::MenuWindowManagerInstallerSettings settings;
    // One of the four chat templates is set and the others stay empty, the half-filled case the
    // installer has to refuse.
    settings.TextMessageItem = "ui/windows/clans/chat/TextMessageItem";
    DiContainer c;
    try {
        // The container is bare and is not built: the exception is expected from Install itself,
        // before any window or pool would be created.
        c.Install<ui::MenuWindowManagerInstaller>(settings);
        FAIL() << "installed";
    } catch (const platform::di::DiException& e) {
        EXPECT_NE(std::string(e.what()).find("the chat needs all four entry templates"), std::string::npos) << e.what();
    }
}

TEST_F(WindowInstallersTest, AnInstalledWindowShowsAndPausesThroughItsManagerAndItsCloseHidesIt) {
    BuildMenu();
    // Set before the first show because the last check is about closing in Gameplay, where the
    // pause must be lifted again.
    gameState.state = save::GameState::Gameplay;
    std::vector<std::string> shown;
    // Listens on the project's bus, which hears of windows from both managers, so one list can
    // show the order across them.
    tokens.push_back(project->Bus().Subscribe<ui::WindowShowSignal>(
        [&shown](const ui::WindowShowSignal& s) { shown.push_back(NameOf(s.Window)); }));
    // The window is handed an argument that means nothing to it, and showing must work all the
    // same.
    Menu().Show<devtools::DevMenuWindow>({std::string("any arguments")});
    Common().Show<ui::ChatInputWindow>();
    // Gives the shows some frames to take effect before the state is read.
    Step(2);
    // Despite its name, this variable holds the developer menu window.
    auto& daily = menu->Resolve<devtools::DevMenuWindow>();
    EXPECT_TRUE(Menu().IsShowingWindow<devtools::DevMenuWindow>());
    EXPECT_TRUE(daily.gameObject().activeSelf());
    // Two windows of different managers are open now, and the pause has to last until both are
    // gone.
    EXPECT_TRUE(Pause().IsPaused());
    // The names end in "(Clone)" because the windows are instances made from templates. The order
    // is that of the two Show calls.
    EXPECT_EQ(shown, (std::vector<std::string>{"DevMenuWindow(Clone)", "ChatInputWindow(Clone)"}));

    daily.OnCloseClick();
    menu->Resolve<ui::ChatInputWindow>().OnCloseClick();
    // Hiding takes time, so the checks for closed windows come after a full second and not
    // straight after the clicks.
    StepSeconds(1.0f);
    EXPECT_FALSE(Menu().IsShowingAny());
    EXPECT_FALSE(Common().IsShowingWindow<ui::ChatInputWindow>());
    EXPECT_FALSE(daily.gameObject().activeSelf());
    EXPECT_FALSE(Pause().IsPaused()) << "the last window a manager opened closed in Gameplay";
}

// The shipped result window: each record shows its state's content (a
// Success its log-in or log-out line) and the network's picture; OK runs the
// record's action once, then hides; a show without a record fails first.
TEST_F(WindowInstallersTest, TheLogInResultWindowShowsTheReportedStateAndItsOkRunsTheActionOnce) {
    BuildMenu();
    auto& result = menu->Resolve<ui::LoginResultWindow>();
    using R = ui::LoginResultWindow::ELoginResult;
    using A = online::AuthenticationType;
    // One row is one show: the first three fields go into the window's parameters, the rest is
    // what its objects must look like afterwards.
    struct Case {
        bool isLogin;
        R state;
        A type;
        bool success, login, logout, error;
        const char* icon;
    };
    // The order counts, since all rows use the same window: the log-out row must switch off the
    // log-in line of the row before it, and the error row the success content. In the error row
    // the login and logout columns are not compared, because both lines lie inside the hidden
    // success part.
    const Case cases[] = {
        {true, R::Success, A::Facebook, true, true, false, false, "ui_social_facebook"},
        {false, R::Success, A::GooglePlay, true, false, true, false, "ui_social_googleplay"},
        {true, R::Error, A::Anonymous, false, false, true, true, ""},
    };
    SceneObject& window = result.gameObject();
    for (const Case& c : cases) {
        // Counted afresh for each row. The callback holds a reference to it, which stays valid
        // because the window is closed again before the row ends.
        int oks = 0;
        ui::LoginResultWindow::WindowParams params{c.isLogin, c.state, c.type, [&oks] { ++oks; }};
        Menu().Show<ui::LoginResultWindow>({params});
        // Read right after Show with no frame in between: the content must already be chosen when
        // the call returns.
        EXPECT_EQ(window.Find("Window/Success")->activeSelf(), c.success);
        EXPECT_EQ(window.Find("Window/Error")->activeSelf(), c.error);
        if (c.success) {
            EXPECT_EQ(window.Find("Window/Success/Login")->activeSelf(), c.login);
            EXPECT_EQ(window.Find("Window/Success/Logout")->activeSelf(), c.logout);
        }
        EXPECT_EQ(window.Find("Window/Icon")->GetComponent<platform::ui::Image>()->sprite(), c.icon);
        result.OnOkClick();
        // The second click comes while the window is still hiding, as no time has passed. It must
        // not run the action again, which the count of one below confirms.
        result.OnOkClick();
        StepSeconds(1.0f);
        EXPECT_EQ(oks, 1);
        EXPECT_FALSE(Menu().IsShowingWindow<ui::LoginResultWindow>());
    }
    // The shipped template's own lists must pass the validators. The refusals after it, a null
    // list and a list with nothing but a Facebook entry, show that the validators do not accept
    // everything.
    EXPECT_TRUE(ui::LoginResultWindow::IsWindowStateDescriptionsValid(&result.StateDescriptions()));
    EXPECT_TRUE(ui::LoginResultWindow::IsSocialIconDescriptionsValid(&result.SocialIconDescriptions()));
    EXPECT_FALSE(ui::LoginResultWindow::IsWindowStateDescriptionsValid(nullptr));
    std::vector<ui::LoginResultWindow::SocialIconDescription> icons{{A::Facebook, ""}};
    EXPECT_FALSE(ui::LoginResultWindow::IsSocialIconDescriptionsValid(&icons));
    EXPECT_THROW(Menu().Show<ui::LoginResultWindow>({std::string("not params")}), std::bad_any_cast);
    // An empty argument list must fail in the same way as an argument of the wrong type, not by
    // reading past the end of the list.
    EXPECT_THROW(Menu().Show<ui::LoginResultWindow>({}), std::bad_any_cast);
}

// The project installer in a project of its own (the window
// signals are theirs to declare).
class ProjectWindowInstallerTest : public SettingsWindowFixture {
protected:
    // Runs before the base fixture is torn down, so the windows are disposed while the game state
    // and log system they were given still exist. The checks cover a test that built nothing or
    // disposed the container itself.
    ~ProjectWindowInstallerTest() override {
        if (own && !own->IsDisposed()) own->Dispose();
    }

    void BuildOwn(ui::WindowManagerInstallerSettings templates) {
        // Has no parent container, so whatever the installer and its windows need must be bound
        // right here; a missing service cannot be picked up from the fixture's project.
        own = std::make_unique<DiContainer>();
        DiContainer& c = *own;
        // The signals and services are in place before the installer runs, and Build comes last to
        // create the windows.
        test_support::DeclareProjectWindowSignals(c);
        c.Bind<app::IGameStateSource>().FromInstance(gameState);
        c.Bind<app::GamePauseManager>().AsSingle();
        c.Bind<core::LogSystem>().FromInstance(*logSystem);
        c.Install<ui::WindowManagerInstaller>(std::move(templates));
        c.Build();
    }
    // The manager of this container, not the fixture's Common(), which belongs to another project
    // and knows none of these windows.
    ui::WindowManager& OwnCommon() { return own->Resolve<ui::WindowManager>(); }

    std::unique_ptr<DiContainer> own;
};

TEST_F(ProjectWindowInstallerTest, ABaseWindowIsBoundBeforeItsDerivedOneSoAskingForTheBaseGivesItsOwnWindow) {
    BuildOwn(test_support::ShippedWindowTemplates());
    // typeid on a reference gives the type of the actual object, so this would report the big
    // dialog if the derived window had been found under the base type.
    EXPECT_EQ(typeid(OwnCommon().GetWindow<ui::GenericDialogWindow>()), typeid(ui::GenericDialogWindow));
    // The same question asked through Show: opening by the base type must open the plain dialog
    // and leave the big one closed.
    OwnCommon().Show<ui::GenericDialogWindow>({ui::GenericDialogWindow::WindowParams{}});
    EXPECT_TRUE(own->Resolve<ui::GenericDialogWindow>().IsShowing());
    EXPECT_FALSE(own->Resolve<ui::GenericDialogBigWindow>().IsShowing());
}

TEST_F(ProjectWindowInstallerTest, TheShippedAssetMakesEveryProjectWindowOnceWithTheCommonManager) {
    // The briefing and the offer need the economy's services: the other
    // rows of the shipped asset, read as the game reads it.
    std::ifstream file(test_support::ContentDir() / "settings" / "WindowManagerInstaller.json");
    std::stringstream text;
    text << file.rdbuf();
    auto templates = platform::json::FromJsonText<ui::WindowManagerInstallerSettings>(text.str(), "WindowManagerInstaller.json");
    // Checked before the rows are cleared below, as afterwards a row missing from the shipped file
    // could not be told from one this test removed.
    EXPECT_FALSE(templates.BriefingWindow.empty());
    EXPECT_FALSE(templates.BonusBoosterWindow.empty());
    EXPECT_FALSE(templates.PremiumMarketItemPack.empty());
    // The store windows need the store's services (their own tests build them).
    templates.BriefingWindow.clear();
    // An empty path skips the window, so its services need not be bound in this small project.
    templates.BonusBoosterWindow.clear();
    templates.PremiumMarketWindow.clear();
    templates.PremiumMarketFullWindow.clear();
    // Passed as a copy that BuildOwn then moves into the installer.
    BuildOwn(templates);
    // The common interface lets windows of different classes share one loop. Resolving each by its
    // own type is already a check, since a window the asset failed to provide could not be listed
    // here.
    for (ui::IWindow* window :
         std::initializer_list<ui::IWindow*>{&own->Resolve<ui::ChestWindow>(), &own->Resolve<ui::FastMessageWindow>(),
                                             &own->Resolve<ui::GenericDialogWindow>(), &own->Resolve<ui::GenericDialogBigWindow>(),
                                             &own->Resolve<ui::InfinityLoadingWindow>(), &own->Resolve<ui::LoadingLevelWindow>(),
                                             &own->Resolve<ui::PurchaseResultWindow>(),
                                             &own->Resolve<ui::CrossPromoWindow>()}) {
        // The failure text adds the window's name, since the loop would otherwise not tell which
        // one is unregistered.
        EXPECT_TRUE(OwnCommon().IsRegistered(*window)) << NameOf(window);
    }
}

}  // namespace
}  // namespace ui_test
