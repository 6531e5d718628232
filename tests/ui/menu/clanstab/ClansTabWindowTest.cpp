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
    const std::string group = Found(owner, "Olgas", true, {{"name", "Olga"}});
    Start();
    ASSERT_TRUE(FramesUntil([&] { return clans->_currentState() == online::EClansState::OutClan; }));
    BuildPage();
    // Outside a clan: Teams, Create and Search, Teams current.
    EXPECT_EQ(Visible(), (std::vector<EClanTab>{EClanTab::Teams, EClanTab::Create, EClanTab::Search}));
    EXPECT_EQ(Controller().CurrentTab(), EClanTab::Teams);
    EXPECT_TRUE(Showing(List<ui::ClansTabWindow::Lists::TeamsList>()));
    EXPECT_FALSE(Showing(List<ui::ChatList>()));

    project->Bus().Fire(online::ClanUpdatedSignal{online::EClansState::Loading});
    EXPECT_TRUE(PagePart("Loading").activeSelf());
    EXPECT_FALSE(PagePart("Content").activeSelf());
    EXPECT_FALSE(Showing(List<ui::ClansTabWindow::Lists::TeamsList>()));

    auto join = clans->JoinTeam(group);
    ASSERT_TRUE(Await(join));
    ASSERT_TRUE(join.IsResolved());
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
        gameState.state = state;
        ASSERT_TRUE(ask.Press());
        EXPECT_FALSE(ask.interactable());
        EXPECT_TRUE(chat.IsRequestOnItsWay());
        ASSERT_TRUE(FramesUntil([&] { return !chat.IsRequestOnItsWay(); }));
        gameState.state = save::GameState::Menu;
        EXPECT_TRUE(ask.interactable());
        EXPECT_EQ(TextAt(chat, "NeedHelp/Label"), localization->_("ui.tabs.clans.need_help"));
    }
}

TEST_F(ClansTabWindowTest, AskInClansButtonWithoutAPageLogsAndDoesNothing) {
    Start();
    SceneObject& object = SceneObject::Create("Ask");
    auto& button = object.AddComponent<ui::UIButtonAskInClans>();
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
    search.OnResetClick();
    Settle();
    EXPECT_TRUE(search.Items().empty());
    // A search that is not overtaken shows its clans.
    PagePart("Content/Lists/SearchList/Input").GetComponent<platform::ui::InputField>()->SetText("Fox");
    search.OnFindClick();
    ASSERT_TRUE(FramesUntil([&] { return search.Items().size() == 1; }));
    EXPECT_EQ(TextAt(*search.Items()[0], "Name"), "Foxes");
}

}  // namespace clanstab_test
