/*
 * Drives the clans page against a local server and reads back which sub-tabs, lists, notices and
 * overlays it shows. A test may first let a second player found a clan, then starts the device's
 * own side, builds the page, and changes state through signals, presses or fixture fields. Server
 * answers arrive over later frames, so the tests run frames until a condition holds, while the
 * effects of a fired signal are checked at once.
 */
#include "tests/ui/menu/clanstab/ClansTabFixture.h"

#include "platform/ui/controls/Button.h"
#include "ui/menu/clanstab/UIButtonAskInClans.h"

namespace clanstab_test {

using ui::EClanTab;

class ClansTabWindowTest : public ClansTabFixture {};

TEST_F(ClansTabWindowTest, SubTabsFollowTheClanState) {
    BackendPlayer owner(*server);
    owner.SignInAnonymous();
    Named(owner, "Olga");
    // Another player founds the clan, so the device itself stays outside it and can join later.
    const std::string group = Found(owner, "Olgas", true, {{"name", "Olga"}});
    Start();
    // The page is built only after the manager has settled outside a clan, so the tabs checked
    // first belong to that state.
    ASSERT_TRUE(FramesUntil([&] { return clans->_currentState() == online::EClansState::OutClan; }));
    BuildPage();
    // Outside a clan: Teams, Create and Search, Teams current.
    EXPECT_EQ(Visible(), (std::vector<EClanTab>{EClanTab::Teams, EClanTab::Create, EClanTab::Search}));
    EXPECT_EQ(Controller().CurrentTab(), EClanTab::Teams);
    EXPECT_TRUE(Showing(List<ui::ClansTabWindow::Lists::TeamsList>()));
    EXPECT_FALSE(Showing(List<ui::ChatList>()));

    // Loading is announced by hand, with no request running, which holds the page in that state
    // for the checks below.
    project->Bus().Fire(online::ClanUpdatedSignal{online::EClansState::Loading});
    EXPECT_TRUE(PagePart("Loading").activeSelf());
    EXPECT_FALSE(PagePart("Content").activeSelf());
    EXPECT_FALSE(Showing(List<ui::ClansTabWindow::Lists::TeamsList>()));

    auto join = clans->JoinTeam(group);
    ASSERT_TRUE(Await(join));
    ASSERT_TRUE(join.IsResolved());
    // A resolved join is not enough: the page moves to Chat in some later frame, so the test waits
    // for the tab itself before reading the lists.
    ASSERT_TRUE(FramesUntil([&] { return Controller().CurrentTab() == EClanTab::Chat; }));
    FramesFor(0.3f);
    EXPECT_EQ(Visible(), (std::vector<EClanTab>{EClanTab::Chat, EClanTab::MyTeam, EClanTab::Search}));
    EXPECT_TRUE(Showing(List<ui::ChatList>()));
    EXPECT_TRUE(PagePart("Content").activeSelf());
    EXPECT_FALSE(PagePart("Loading").activeSelf());
}

// No waiting between requests: the button is usable again as soon as a
// request ends, whether it failed (answered outside the menu) or not.
TEST_F(ClansTabWindowTest, HelpButtonIsUsableAgainWhenItsRequestEnds) {
    BackendPlayer owner(*server);
    online::ClansManager::Settings settings;
    settings.RequestHelpTime = 0.0f;
    JoinNewClan(owner, "Olga", {}, {}, settings);
    BuildPage();
    project->Bus().Fire(online::ClanUpdatedSignal{online::EClansState::InClan});
    scene->Resolve<ui::TabsManager>().Show(Page());
    FramesFor(0.3f);
    ui::ChatList& chat = List<ui::ChatList>();
    platform::ui::Button& ask = *PagePart("Content/Lists/ChatList/NeedHelp").GetComponent<platform::ui::Button>();
    ASSERT_TRUE(ask.interactable());
    for (save::GameState state : {save::GameState::Gameplay, save::GameState::Menu}) {
        // The state is set before the press and kept until the request ends, so the answer arrives
        // in it. The first round covers an answer during gameplay, the second one in the menu.
        gameState.state = state;
        ASSERT_TRUE(ask.Press());
        EXPECT_FALSE(ask.interactable());
        EXPECT_TRUE(chat.IsRequestOnItsWay());
        ASSERT_TRUE(FramesUntil([&] { return !chat.IsRequestOnItsWay(); }));
        gameState.state = save::GameState::Menu;
        // No frame runs between the end of the request and this check, so the button has to be
        // released together with the request.
        EXPECT_TRUE(ask.interactable());
        EXPECT_EQ(TextAt(chat, "NeedHelp/Label"), localization->_("ui.tabs.clans.need_help"));
    }
}

TEST_F(ClansTabWindowTest, AskInClansButtonWithoutAPageLogsAndDoesNothing) {
    Start();
    SceneObject& object = SceneObject::Create("Ask");
    auto& button = object.AddComponent<ui::UIButtonAskInClans>();
    // No page was built, and three of the arguments are null, so the click has to end before it
    // needs any of them.
    button.Construct(project->Bus(), nullptr, nullptr, &scene->Resolve<ui::TabsManager>(), nullptr);
    EXPECT_NO_THROW(button.Click());
}

TEST_F(ClansTabWindowTest, AResetDropsTheSearchStillOnItsWay) {
    BackendPlayer owner(*server);
    owner.SignInAnonymous();
    Found(owner, "Foxes", true);
    Start();
    ASSERT_TRUE(FramesUntil([&] { return clans->_currentState() == online::EClansState::OutClan; }));
    BuildPage();
    ui::SearchList& search = List<ui::SearchList>();
    PagePart("Content/Lists/SearchList/Input").GetComponent<platform::ui::InputField>()->SetText("Fox");
    search.OnFindClick();
    // No frame runs between the search and the reset, so the answer is still outstanding. Settling
    // afterwards gives a late answer its chance to fill the list.
    search.OnResetClick();
    Settle();
    EXPECT_TRUE(search.Items().empty());
    // A search that is not overtaken shows its clans.
    PagePart("Content/Lists/SearchList/Input").GetComponent<platform::ui::InputField>()->SetText("Fox");
    // The same text is searched again to show that it does match a clan, so the empty list above
    // came from the reset and not from a search without results.
    search.OnFindClick();
    ASSERT_TRUE(FramesUntil([&] { return search.Items().size() == 1; }));
    EXPECT_EQ(TextAt(*search.Items()[0], "Name"), "Foxes");
}

TEST_F(ClansTabWindowTest, NoticesFollowTheConnectionAndTheBackend) {
    Start();
    BuildPage();
    EXPECT_FALSE(PagePart("NoInternet").activeSelf());
    EXPECT_FALSE(PagePart("ServerError").activeSelf());
    EXPECT_EQ(TextAt(Page(), "NoInternet/Text"), localization->_("ui.tabs.clans.internet"));
    EXPECT_EQ(TextAt(Page(), "ServerError/Text"), localization->_("ui.tabs.clans.server_error"));

    connection.online = false;
    project->Bus().Fire(online::NetworkStatusChangedSignal{});
    EXPECT_TRUE(PagePart("NoInternet").activeSelf());
    EXPECT_FALSE(PagePart("ServerError").activeSelf());

    // A backend that lost its session: shown when the page opens, gone once it is back.
    manager->IsAuthenticated = false;
    // No signal tells of the lost session here, so the page has to look at it when it is shown.
    ShowPage();
    EXPECT_TRUE(PagePart("ServerError").activeSelf());
    connection.online = true;
    manager->IsAuthenticated = true;
    // This one signal has to clear both notices, as no network signal follows the restored
    // connection.
    project->Bus().Fire(online::ServerApiLoadedSignal{});
    EXPECT_FALSE(PagePart("NoInternet").activeSelf());
    EXPECT_FALSE(PagePart("ServerError").activeSelf());
}

// Below the unlock level the overlay covers the page; the content still shows.
TEST_F(ClansTabWindowTest, TheLockedOverlayShowsBelowTheUnlockLevel) {
    online::ClansManager::Settings settings;
    settings.UnlockLevel = 5;
    Start(settings);
    BuildPage();
    EXPECT_EQ(TextAt(Page(), "Header"), "Clans open at level 5");
    // Level 5 is the boundary and already unlocked, 4 is the last locked level. Ending on 0 after
    // an unlocked round shows that the overlay also comes back.
    for (auto [level, locked] : {std::pair{4, true}, std::pair{5, false}, std::pair{0, true}}) {
        saves.profile.SetCurrentLevel(level);
        ShowPage();
        EXPECT_EQ(PagePart("Locked").activeSelf(), locked) << level;
        EXPECT_TRUE(PagePart("Content").activeSelf()) << level;
        EXPECT_TRUE(Page().IsShowing());
        // Hiding makes the next round's show a fresh opening, which is when the new level is read.
        Page().Hide();
        EXPECT_FALSE(Page().IsShowing());
    }
}

// A screen whose safe area is more than 20 pixels shorter (a notch) raises
// the lists' lower edge by the safe-zone offset.
class ClansTabSafeAreaTest : public ClansTabFixture, public ::testing::WithParamInterface<std::pair<float, float>> {};

TEST_P(ClansTabSafeAreaTest, ListsRiseAboveANotchOfMoreThanTwentyPixels) {
    const auto [shorter, rise] = GetParam();
    // The area starts higher by the same amount as it loses in height: for 21 it begins at 21 and
    // is 1899 high, so its top edge stays at 1920.
    host().SetScreenSafeArea({0.0f, shorter, 1080.0f, 1920.0f - shorter});
    Start();
    BuildPage();
    // The template's scroll views: 1000 high, their centre 40 below the list's.
    for (const char* list : {"TeamsList", "ChatList", "MyTeamList", "SearchList"}) {
        auto& scroll = PartOf<platform::ui::RectTransform>(Page(), std::string("Content/Lists/") + list + "/ScrollView");
        // Without a rise the lower edge is -40 - 500 = -540 and the upper one -40 + 500 = 460. A
        // rise of 40 gives -500 and leaves the top alone, so the view shrinks from 1000 to 960
        // instead of moving.
        EXPECT_FLOAT_EQ(scroll.offsetMin().y, -540.0f + rise) << list;
        EXPECT_FLOAT_EQ(scroll.offsetMax().y, 460.0f) << list;
    }
}

// The pairs pin the limit from both sides: 20 still gives no rise, while 21 gives the whole 40,
// not just the one pixel beyond the limit.
INSTANTIATE_TEST_SUITE_P(Screens, ClansTabSafeAreaTest,
                         ::testing::Values(std::pair{0.0f, 0.0f}, std::pair{20.0f, 0.0f}, std::pair{21.0f, 40.0f}));

}  // namespace clanstab_test
