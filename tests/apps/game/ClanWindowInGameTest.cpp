// The clan window of the assembled game against the local server, used with
// the mouse and the keyboard in the offscreen window: a player opens it from
// the home screen, founds a clan, a second player joins, they chat, and
// each gives the other a life. Then the window's tabs as the menu shows them.

#include "tests/apps/game/OffscreenWindow.h"
#include "tests/apps/game/OpenClan.h"
#include "tests/apps/game/SignedInGame.h"
#include "tests/apps/game/WindowMouse.h"

#include "core/keyboard/TouchScreenKeyboard.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/lives/IEnergyStorageManager.h"
#include "online/community/ClansManager.h"
#include "online/community/ProfileManager.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/controls/InputField.h"
#include "ui/framework/canvases/UISubCanvas.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/clans/MainMenuWindow.h"
#include "ui/menu/clans/chat/MainMenuChatView.h"
#include "ui/menu/clans/chat/NeedHelpMessageItem.h"
#include "ui/menu/clans/chat/TextMessageItem.h"
#include "ui/menu/clans/join/MainMenuJoinView.h"
#include "ui/menu/clans/team/MainMenuTeamView.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/social/SetNameWindow.h"
#include "platform/ui/graphics/Text.h"
#include "ui/windows/tabs/WindowTab.h"
#include "ui/windows/tabs/WindowTabsController.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using nlohmann::json;
using platform::engine::Object;
using platform::engine::SceneObject;

// A real game signed in to the local server, with helpers that reach into its clan window. Open
// has to run before the helpers that go through clanWindow, and a test that wants seeded player
// data calls Seed before Open. The pointers found by Open belong to the game's scene, not to the
// fixture.
class ClanWindowInGameTest : public game_test::SignedInGame {
protected:
    // Boots into the menu and finds the clan window.
    void Open() {
        BootSignedIn();
        // A fatal assertion in a called function leaves only that function, so each caller has to
        // look for the failure itself. The tests do the same after Open.
        if (HasFatalFailure()) return;
        canvas = Object::FindObjectOfType<ui::UISubCanvas>();
        ASSERT_NE(canvas, nullptr);
        clanWindow = Object::FindObjectOfType<ui::MainMenuWindow>(true);
        ASSERT_NE(clanWindow, nullptr) << "the menu holds the clan window";
        // The window must hang under the same canvas that the test clicks in, and the menu's
        // manager must know it, or Show and Hide could not reach it.
        EXPECT_EQ(clanWindow->gameObject().parent(), canvas->gameObject().Find("UI2022/Windows"));
        EXPECT_TRUE(Menu().IsRegistered(*clanWindow));
        // The popups that open with the menu (live events) go first.
        road.Step(30);
        // Popups may belong to either manager, so both are cleared. Hiding takes frames, hence the
        // wait before a test starts to click.
        Menu().HideAll();
        Common().HideAll();
        ASSERT_TRUE(FramesUntil([&] { return !Menu().IsShowingAny() && !Common().IsShowingAny(); }));
    }
    // Finds an object by its path below the clan window. It throws rather than returning null, so
    // callers can use the result directly and a wrong path fails the test with its name.
    SceneObject& Part(const std::string& path) {
        SceneObject* found = clanWindow->gameObject().Find(path);
        if (found == nullptr) throw std::runtime_error("the clan window has no " + path);
        return *found;
    }
    // The view is looked up anew on each call, so nothing is held across the frames in which the
    // window changes its pages.
    ui::MainMenuChatView& Chat() { return *Part("Window/Pages/Clan/Chat").GetComponent<ui::MainMenuChatView>(); }
    // Tells whether the chat shows a text message with exactly this text. The list mixes kinds of
    // entries: the cast skips help requests and others, and an item without settings or a text
    // control is passed over.
    bool TextShown(const std::string& text) {
        for (ui::MessageItem* entry : Chat().Entries()) {
            auto* item = dynamic_cast<ui::TextMessageItem*>(entry);
            if (item != nullptr && item->CurrentSettings() != nullptr && item->CurrentSettings()->Text.Get() != nullptr &&
                item->CurrentSettings()->Text->text() == text) {
                return true;
            }
        }
        return false;
    }
    // Asks the server, as the given player, for up to 50 messages of the clan's channel. It shows
    // what the server holds, independently of what the window draws. The channel's name is "gr:"
    // followed by the clan's id.
    json Recent(test_support::BackendPlayer& reader, const std::string& group) {
        return reader.Call("chat/get_recent", {{"channelId", "gr:" + group}, {"maxReturn", 50}});
    }
    online::ClansManager& Clans() { return road.Project().Resolve<online::ClansManager>(); }
    ui::WindowManager& Common() { return road.Project().Resolve<ui::WindowManager>(); }
    // The menu's manager is reached through its mirror in the project container, while the common
    // manager is resolved from there directly. They are separate, so showing or hiding in one says
    // nothing about the other.
    ui::MenuWindowManager& Menu() { return *road.Project().Resolve<ui::MenuWindowManagerMirror>().GetManager(); }
    ui::MainMenuJoinView& Join() { return *Part("Window/Pages/Members/Join").GetComponent<ui::MainMenuJoinView>(); }
    // Founds an open clan in the country the game's own player signed in with, because the clan
    // list offered to that player goes by country.
    std::string Found(test_support::BackendPlayer& owner, const std::string& name) {
        return game_test::FoundOpenClan(owner, name, Backend().AuthDescription.locationInfo.country);
    }

    // Empty unless a test fills it: the first test needs real mouse and keyboard input, the second
    // drives the window through its manager.
    std::optional<game_test::OffscreenWindow> window;
    ui::UISubCanvas* canvas = nullptr;
    ui::MainMenuWindow* clanWindow = nullptr;
};

TEST_F(ClanWindowInGameTest, APlayerFoundsAClanThatAnotherJoinsTheyChatAndGiveEachOtherALife) {
    window.emplace(road);
    // The player data goes in before the boot that reads it. The 500 coins cover the clan's price
    // of 100.
    Seed({{"current_lvl", "9"}, {"coin_count", "500"}});
    Open();
    if (HasFatalFailure()) return;
    auto& coins = road.Project().Resolve<meta::ICoinManager>();
    // The balance is read rather than assumed to be the seeded 500, so later checks compare
    // differences.
    const int coinsBefore = coins.GetCount();

    window->ClickOn(*canvas->gameObject().Find("Counters/MainMenu"));
    ASSERT_TRUE(FramesUntil([&] { return clanWindow->IsShowing(); })) << "the home screen's clan button opens it";
    road.Step(60);  // its opening bounce
    ASSERT_EQ(clanWindow->MainTabs()->CurrentTabIndex(), 0);
    ASSERT_TRUE(Part("Window/Pages/Clan/Create").activeInHierarchy()) << "without a clan: the founding form";

    window->ClickOn(Part("Window/Pages/Clan/Create/Name"));
    // The typed keys go to whatever has the focus, so the click on the field has to come first.
    game_test::WindowMouse::Type("Rovers");
    road.Step(2);
    EXPECT_EQ(Part("Window/Pages/Clan/Create/Name").GetComponent<platform::ui::InputField>()->text(), "Rovers");
    window->ClickOn(Part("Window/Pages/Clan/Create"));  // off the field
    window->ClickOn(Part("Window/Pages/Clan/Create/Create"));
    // A generated name: the name window comes first; closing it still founds.
    auto* nameWindow = Object::FindObjectOfType<ui::SetNameWindow>(true);
    ASSERT_NE(nameWindow, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return nameWindow->IsShowing(); }));
    road.Step(40);
    window->ClickOn(*nameWindow->gameObject().Find("Window/Close"));
    ASSERT_TRUE(FramesUntil([&] { return Clans().IsTeam(); })) << "the clan is founded";
    EXPECT_TRUE(clanWindow->IsShowing()) << "the name window closed over the clan window";
    // Its backdrop takes the clicks until its hide has played out.
    ASSERT_TRUE(FramesUntil([&] { return !nameWindow->IsShowing(); }));
    const std::string group = Clans().GetTeam()->id;
    EXPECT_EQ(Clans().GetTeam()->name, "Rovers");
    // The coins are waited for on their own, since the clan can exist before the payment is
    // confirmed. From a balance of 500 this waits for 400.
    ASSERT_TRUE(FramesUntil([&] { return coins.GetCount() == coinsBefore - 100; })) << "the price, once confirmed";
    // The window follows the clan's state in its own time, so its view of the membership is
    // awaited separately from the manager's.
    ASSERT_TRUE(FramesUntil([&] { return clanWindow->IsPlayerAtTeam(); }));
    road.Step(10);
    EXPECT_TRUE(Part("Window/Pages/Clan/Chat").activeInHierarchy()) << "the first tab turns into the chat";

    // A second player joins and writes.
    test_support::BackendPlayer mate(server);
    // The mate is a bare server client without a game. The order matters: signing in gives the
    // profile id that the join needs, and the join comes before the post to the clan's channel.
    mate.SignInAnonymous();
    mate.Call("playerstate/update_name", {{"playerName", "Mate"}});
    mate.Script("team/team_join", {{"groupId", group}, {"profileId", mate.profileId}, {"jsonAttributes", {{"name", "Mate"}}}});
    mate.Call("chat/post", {{"channelId", "gr:" + group}, {"content", {{"rich", {{"messageType", 1}}}, {"text", "hello"}}}});
    ASSERT_TRUE(FramesUntil([&] { return TextShown("hello"); })) << "the mate's message reaches the chat";

    // The player writes through the on-screen keyboard, which the desktop
    // types into.
    window->ClickOn(Part("Window/Pages/Clan/Chat/Buttons/NewMessage"));
    // The keyboard opens some frames after the click; keys typed before that would not reach it.
    ASSERT_TRUE(FramesUntil([] { return core::TouchScreenKeyboard::Current() != nullptr; })) << "the keyboard opens";
    game_test::WindowMouse::Type("hi there");
    road.Step(2);
    game_test::WindowMouse::Press(SDLK_RETURN);
    ASSERT_TRUE(FramesUntil([&] { return TextShown("hi there"); })) << "the player's message comes back from the server";
    // The message is checked from both sides: shown in the player's window, and returned by the
    // server to the other member.
    EXPECT_NE(Recent(mate, group).dump().find("hi there"), std::string::npos) << "the mate reads it";

    // The player asks for help; the mate gives a life.
    const auto packsBefore = road.Project().Resolve<meta::IEnergyStorageManager>().GetStoredEnergy().size();
    window->ClickOn(Part("Window/Pages/Clan/Chat/Buttons/RequestHelp"));
    std::string asked;
    // The id of the request is known only to the server and the chat entry, so it is taken from
    // the help entry whose author is the player. The mate needs it to answer.
    ASSERT_TRUE(FramesUntil([&] {
        for (ui::MessageItem* entry : Chat().Entries()) {
            auto* help = dynamic_cast<ui::NeedHelpMessageItem*>(entry);
            if (help != nullptr && help->HelpMessage() != nullptr && help->HelpMessage()->User().id == player.profileId) {
                asked = help->HelpMessage()->Message().id;
            }
        }
        return !asked.empty();
    })) << "the request is posted and shown";
    mate.Script("chat/chat_help_give", {{"channelId", "gr:" + group}, {"messageId", asked}, {"fromUserId", mate.profileId}});
    ASSERT_TRUE(FramesUntil([&] {
        // Exactly one more pack than before the request: one gift adds one life pack to the
        // storage.
        return road.Project().Resolve<meta::IEnergyStorageManager>().GetStoredEnergy().size() == packsBefore + 1;
    })) << "the mate's life reaches the life storage";

    // The mate asks; the player gives with the mouse and is paid.
    const std::string theirs = mate.Call("chat/post", {{"channelId", "gr:" + group},
                                                       {"content", {{"rich", {{"messageType", 2}}}, {"text", ""}}}})["msgId"];
    // Now the chat may hold the player's own request too, so this one is matched by message id and
    // not by kind alone.
    ui::NeedHelpMessageItem* request = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        for (ui::MessageItem* entry : Chat().Entries()) {
            auto* help = dynamic_cast<ui::NeedHelpMessageItem*>(entry);
            if (help != nullptr && help->HelpMessage() != nullptr && help->HelpMessage()->Message().id == theirs) request = help;
        }
        return request != nullptr;
    }));
    road.Step(30);
    // Read just before the click, so that only coins arriving after it count as the gift's pay.
    const int coinsBeforeGift = coins.GetCount();
    auto* give = request->CurrentSettings()->HelpButton.Get();
    ASSERT_NE(give, nullptr);
    // A button that is not interactable would ignore the click, and the wait below would then fail
    // without showing why.
    ASSERT_TRUE(give->Interactable());
    window->ClickOn(give->gameObject());
    ASSERT_TRUE(FramesUntil([&] { return coins.GetCount() > coinsBeforeGift; })) << "the gift pays its coins";
    const json recent = Recent(mate, group);
    std::string record;
    // Picks the mate's request out of the server's answer by its id. If none matches, the record
    // stays empty and the check below fails, printing the whole answer.
    for (const json& m : recent["messages"]) {
        if (m.dump().find(theirs) != std::string::npos) record = m.dump();
    }
    EXPECT_NE(record.find(player.profileId), std::string::npos) << "the server records the player as a giver: " << recent.dump();
}

// The tab a show asks for is chosen and loaded, even when it is the current
// one; a tab outside the strip changes nothing; a hide goes back to the
// default tab and empties the lists.
TEST_F(ClanWindowInGameTest, TheAskedTabIsChosenAndLoadedAndAHideReturnsToTheDefaultTab) {
    Open();
    if (HasFatalFailure()) return;
    test_support::BackendPlayer owner(server);
    owner.SignInAnonymous();
    // The clan belongs to somebody else, so the player stays without one and the Members tab shows
    // the list of clans to join.
    Found(owner, "Hikers");

    Menu().Show<ui::MainMenuWindow>({ui::MainMenuWindow::WindowParams{1}});
    ASSERT_TRUE(FramesUntil([&] { return clanWindow->IsShowing(); }));
    EXPECT_EQ(clanWindow->MainTabs()->CurrentTabIndex(), 1);
    EXPECT_TRUE(Part("Window/Pages/Members/Join").activeInHierarchy()) << "without a clan: the clan list";
    // Both conditions are needed: the items are spawned over several frames, so the count alone
    // could be right while the list is still being filled.
    ASSERT_TRUE(FramesUntil([&] { return Join().ListItems().size() == 1 && !Join().IsSpawning(); }))
        << "the clans of the player's country and language";

    Menu().Hide<ui::MainMenuWindow>();
    ASSERT_TRUE(FramesUntil([&] { return !clanWindow->IsShowing(); }));
    // The tab went from 1 back to 0 on the hide, and the list that held one clan is empty, so the
    // next show starts afresh.
    EXPECT_EQ(clanWindow->MainTabs()->CurrentTabIndex(), 0) << "back on the default tab";
    EXPECT_TRUE(Join().ListItems().empty());

    // Tab 5 does not exist. The window still opens, on the default tab where the hide left it.
    Menu().Show<ui::MainMenuWindow>({ui::MainMenuWindow::WindowParams{5}});
    ASSERT_TRUE(FramesUntil([&] { return clanWindow->IsShowing(); }));
    // These frames give a mistaken tab change or load the time to appear; without them the two
    // checks below could pass too early.
    road.Step(20);
    EXPECT_EQ(clanWindow->MainTabs()->CurrentTabIndex(), 0) << "no such tab";
    EXPECT_TRUE(Join().ListItems().empty()) << "nothing loaded";
}

}  // namespace
