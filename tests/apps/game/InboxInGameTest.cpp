// The server inbox in the assembled game against the local backend: a mail
// the operators send opens by itself when the player enters the menu, the
// home page offers it on its mail button, the player continues it with the
// mouse and its coins count once, also after the game starts again.

#include "tests/apps/game/ServerMail.h"
#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/OffscreenWindow.h"
#include "tests/apps/game/ServedRoad.h"

#include "meta/economy/ICoinManager.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/community/InboxMessageJson.h"
#include "online/community/MailManager.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/BackendDevice.h"
#include "tests/support/BackendServerFixture.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/MailButton.h"
#include "ui/menu/UIFacebookUserProfile.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/rewards/InboxMessageWindow.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using platform::engine::SceneObject;

// The backend and its player exist outside the game, and the game is given that player's device
// identity, so each boot signs in as the same account. The test boots twice on one road to show
// that what the first run stored holds in the second.
class InboxInGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This is reset at class level and not through the road, so it is done before each of the
        // two boots: here, and again after the Kill in the test.
        online::BrainCloudInitializer::Reset();
        // The order matters: the player signs in first so that there is an identity to write into
        // the road's data, and both the identity and the server's address must be in place before
        // Boot.
        player.SignInAnonymous();
        test_support::KeepDeviceIdentity(road.Data(), player);
        game_test::PointAtBackend(road, server.BaseUrl());
    }
    void BootIntoMenu() {
        ASSERT_TRUE(road.Boot(60000)) << road.BootError();
        ASSERT_TRUE(road.ToMenu(60000));
        auto& backend = road.Project().Resolve<online::BackendManager>();
        // Reaching the menu does not mean the sign-in is done, so frames are run until it is; the
        // test reads the account's name and mail afterwards.
        ASSERT_TRUE(game_test::FramesUntil(road, [&] { return backend.IsAuthenticated; })) << "the facade signs in";
    }
    // Looked up on each call and not stored, so after the restart it gives the new run's manager.
    // It dereferences the mirror's pointer, so use it once the menu is up.
    ui::MenuWindowManager& Menu() { return *road.Project().Resolve<ui::MenuWindowManagerMirror>().GetManager(); }
    online::MailManager& Mails() { return road.Project().Resolve<online::MailManager>(); }
    int Coins() { return road.Project().Resolve<meta::ICoinManager>().GetCount(); }

    // Members are built in declaration order and destroyed in reverse. The window needs the road,
    // the server needs the served content's options and the player needs the server, so none of
    // these can be moved above what it uses.
    game_test::LevelRoad road{apps::play::RoadMode::Game};
    game_test::OffscreenWindow window{road};
    game_test::ProbedContent served;
    test_support::BackendServerFixture server{served.Options()};
    test_support::BackendPlayer player{server};
};

TEST_F(InboxInGameTest, AnAutomaticMailOpensInTheMenuAndItsCoinsCountOnce) {
    const nlohmann::json mail = game_test::ServerMailToEveryone("Welcome back", "A gift for you", "The team", "3", true,
                                                                {{{"type", "Coins"}, {"count", 40}}});
    // Sent before the game boots, so the mail is already waiting when the menu is entered for the
    // first time.
    server.TestCall("/test/server_mail", {{"data", mail}});
    BootIntoMenu();

    // Entering the menu fetched it and opened it.
    ASSERT_TRUE(game_test::FramesUntil(road, [&] { return Menu().IsShowingWindow<ui::InboxMessageWindow>(); }))
        << "the automatic mail opens by itself";
    auto& inbox = Menu().GetWindow<ui::InboxMessageWindow>();
    EXPECT_EQ(inbox.Message().Title, "Welcome back");
    auto* mailButton = platform::engine::Object::FindObjectOfType<ui::MailButton>();
    ASSERT_NE(mailButton, nullptr) << "the home page's mail button";
    ASSERT_NE(mailButton->GetOpenButton(), nullptr);
    EXPECT_TRUE(mailButton->GetOpenButton()->gameObject().activeSelf()) << "offered while the mail is unread";
    auto* badge = platform::engine::Object::FindObjectOfType<ui::UIFacebookUserProfile>();
    ASSERT_NE(badge, nullptr) << "the home page's profile badge";
    const std::string name = road.Project().Resolve<online::BackendManager>().AuthDescription.userDescription.name;
    EXPECT_EQ(badge->gameObject().Find("Name")->GetComponent<platform::ui::Text>()->text(), name);

    // The button is not ready as soon as the window opens; the frames let it fade in, and the
    // ASSERT keeps the click from landing on a button that cannot take it.
    road.Step(150);
    ASSERT_TRUE(inbox.ContinueButton()->Interactable()) << "the continue button has faded in";
    // Measured just before the click, so the test does not depend on the starting balance: 100
    // coins would have to become 140.
    const int before = Coins();
    window.ClickOn(inbox.ContinueButton()->gameObject());
    road.Step(90);
    EXPECT_FALSE(inbox.IsShowing());
    EXPECT_EQ(Coins(), before + 40);
    EXPECT_EQ(Mails().GetUnreadCount(), 0);
    EXPECT_FALSE(mailButton->GetOpenButton()->gameObject().activeSelf()) << "nothing unread";
    // The checks above read the live managers; after two more frames the same result is read from
    // the profile, which is what the next start has to go by.
    road.Step(2);
    const auto stored = road.Profile().GetInbox<online::InboxMessage>();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_FALSE(stored[0].IsUnread);
    EXPECT_TRUE(stored[0].IsCoinsGetted);

    // The game starts again on the same device: the mail comes from the
    // server again, is known by its id, opens nothing and pays nothing.
    window.Close();
    road.Kill();
    online::BrainCloudInitializer::Reset();
    BootIntoMenu();
    // Fetched again because the earlier references, such as the inbox window and the mail button,
    // belong to the run that was killed and must not be used from here on.
    auto& mails = Mails();
    // An explicit fetch makes the checks below meaningful: without it, a closed window could just
    // mean that the mail had not arrived yet. The wait covers this request and any fetch the
    // manager itself still has running.
    auto again = mails.FetchMessages();
    ASSERT_TRUE(game_test::FramesUntil(road, [&] { return !again.IsPending() && !mails.IsFetching(); }));
    // Gives a window that was going to open by itself the time to do so.
    road.Step(60);
    EXPECT_FALSE(Menu().IsShowingWindow<ui::InboxMessageWindow>());
    // The copy from the server must merge with the stored one; two entries would mean that its id
    // was not recognised.
    EXPECT_EQ(mails.GetInbox().size(), 1u);
    EXPECT_EQ(Coins(), before + 40) << "the gift counted once";
}

}  // namespace
