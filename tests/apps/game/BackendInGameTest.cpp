// The assembled game booted against the local server as a player the device
// signed in as before, with other players on the same server: its cloud save
// pushes through the save handler and the backend facade (and what the server
// receives), a leaderboard read, the inbox and the clan logic as the game
// installs them, and the game-state check on results that arrive in a level.

#include "tests/apps/game/ServerMail.h"
#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/ServedRoad.h"
#include "tests/apps/game/OffscreenWindow.h"
#include "tests/apps/game/SignedInGame.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "ui/framework/canvases/UISubCanvas.h"
#include "ui/menu/leaderboard/LeaderboardItem.h"
#include "ui/menu/leaderboard/LeaderboardWindow.h"
#include "ui/menu/leaderboard/UsersList.h"
#include "ui/menu/tabs/TabsController.h"

#include "online/backend/BackendManager.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/backend/ServerApiContextException.h"
#include "online/community/ClansManager.h"
#include "online/community/HelpManager.h"
#include "online/community/ProfileManager.h"
#include "online/community/ProfileSettingsJson.h"
#include "online/community/MailManager.h"
#include "platform/storage/PreferenceStore.h"
#include "save/ISaveManager.h"
#include "save/PrefsTextSaveStorage.h"
#include "save/SaveStorageReference.h"
#include "tests/support/BackendDevice.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using save::GameState;
namespace fs = std::filesystem;

class BackendInGameTest : public game_test::SignedInGame {};

// An older profile still holds the web-service password and a social token;
// the save system moves both to the credential store as it loads, so the
// cloud save the server receives carries neither.
TEST_F(BackendInGameTest, APushedSaveCarriesNoCredential) {
    Seed({{"current_lvl", "4"},
          {"user_password", "old-secret-pw"},
          {"fb_data", R"({"Username":"Ann","AccessToken":"fb-secret-token","IsFirstLogin":false})"}});
    BootSignedIn();
    ASSERT_EQ(road.Profile().GetCurrentLevel(), 4);

    road.Profile().SetCoinCount(77);
    road.Project().Resolve<save::ISaveManager>().Save(false);
    // The wait is for both sides: the facade may know the entity's id before
    // its update is in (an entity found), or the server may hold the save
    // before its reply with the id has come in (an entity created).
    nlohmann::json entities;
    ASSERT_TRUE(FramesUntil([&] {
        if (Backend().AuthDescription.saveEntityId.empty()) return false;
        entities = test_support::SaveEntities(player);
        return entities.size() == 1 && entities[0]["data"]["saveData"].value("coin_count", "") == "77";
    })) << "the save handler pushes within its pace: " << entities.dump();

    const nlohmann::json& saved = entities[0]["data"]["saveData"];
    EXPECT_EQ(saved.value("current_lvl", ""), "4");
    EXPECT_FALSE(saved.contains("user_password"));
    const std::string received = entities.dump();
    EXPECT_EQ(received.find("old-secret-pw"), std::string::npos) << received;
    EXPECT_EQ(received.find("fb-secret-token"), std::string::npos) << received;
    EXPECT_EQ(Backend().AuthDescription.saveEntityId, entities[0].value("entityId", ""));
}

// Another player's score and the device's own, posted at its sign-in, are
// read back from the world board through frames.
TEST_F(BackendInGameTest, TheWorldBoardHoldsTheDeviceAndAnotherPlayer) {
    test_support::BackendPlayer other(server);
    other.SignInAnonymous();
    other.Call("playerstatistics/update", {{"statistics", {{"level", "SET#12"}}}});
    other.Call("leaderboard/post_score",
               {{"leaderboardId", "2_player_world"}, {"score", 12}, {"data", {{"level", 12}, {"medals", 0}}}, {"type", "LAST_VALUE"}});
    Seed({{"current_lvl", "4"}});
    BootSignedIn();
    // The sign-in's score post is not waited for by anyone: a read sent at
    // once may be answered before it is in.
    ASSERT_TRUE(FramesUntil([&] {
        return other.Call("leaderboard/get_global", {{"leaderboardId", "2_player_world"}, {"sort", "HIGH_TO_LOW"},
                                                     {"startIndex", 0}, {"endIndex", 49}})["leaderboard"]
                   .size() == 2;
    })) << "the device's score is posted at its sign-in";

    auto board = Backend().LeaderBoardPlayerGet(true, false);
    ASSERT_TRUE(Settled(board));
    ASSERT_TRUE(board.IsResolved());
    ASSERT_TRUE(board.Value().entries.has_value());
    std::vector<std::string> ids;
    for (const auto& entry : *board.Value().entries) ids.push_back(entry.user_id);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0], other.profileId) << "the higher score first";
    EXPECT_EQ(ids[1], player.profileId);
}

// A person on the menu with the mouse: the cup tab slides the strip to the
// leaderboard page, whose players board ranks another player of the server
// above the device's own row.
TEST_F(BackendInGameTest, TheCupTabSlidesToTheLeaderboardPageWhoseBoardRanksAnotherPlayer) {
    game_test::OffscreenWindow window{road};
    test_support::BackendPlayer other(server);
    other.SignInAnonymous();
    other.Call("playerstatistics/update", {{"statistics", {{"level", "SET#70"}}}});
    other.Call("leaderboard/post_score", {{"leaderboardId", "2_player_world"}, {"score", 70},
                                          {"data", {{"level", 70}, {"medals", 0}}}, {"type", "LAST_VALUE"}});
    Seed({{"current_lvl", "60"}});
    BootSignedIn();
    if (HasFatalFailure()) return;
    auto* canvas = platform::engine::Object::FindObjectOfType<ui::UISubCanvas>();
    ASSERT_NE(canvas, nullptr);
    auto* page = platform::engine::Object::FindObjectOfType<ui::LeaderboardWindow>();
    ASSERT_NE(page, nullptr) << "the menu has its leaderboard page";
    auto* strip = canvas->gameObject().Find("Tabs")->GetComponent<ui::TabsController>();
    road.Step(30);
    ASSERT_FALSE(page->IsShowing()) << "the menu opens on the home page";

    window.mouse.Click(*game_test::WindowMouse::CentreOf(*canvas->gameObject().Find("DownPanel/Cup")));
    road.Step(30);
    EXPECT_TRUE(page->IsShowing());
    EXPECT_FLOAT_EQ(strip->GetScreenX(), static_cast<float>(strip->GetStepOnX() / 2)) << "the page of order 0 is centred";

    auto* players = platform::engine::Object::FindObjectOfType<ui::UsersList>();
    ASSERT_NE(players, nullptr);
    auto ranked = [&] {
        std::vector<std::string> ids;
        for (auto* row : players->Items()) {
            if (row->gameObject().activeInHierarchy()) ids.push_back(row->Description().user_id);
        }
        return ids;
    };
    ASSERT_TRUE(FramesUntil([&] { return ranked().size() >= 2; })) << "the board fills";
    const std::vector<std::string> ids = ranked();
    EXPECT_EQ(ids[0], other.profileId) << "the higher score first";
    EXPECT_NE(std::find(ids.begin(), ids.end(), player.profileId), ids.end()) << "the device's own row";
}

// The inbox and the clan logic stand in the project context; mails asked for
// in the menu arrive, while those that arrive during a level are refused by
// the state check and never reach the inbox.
TEST_F(BackendInGameTest, MailsReachTheInboxInTheMenuButNotInALevel) {
    BootSignedIn();
    auto& mails = road.Project().Resolve<online::MailManager>();
    auto& clans = road.Project().Resolve<online::ClansManager>();
    auto loaded = clans.LoadMyTeam(false);
    ASSERT_TRUE(Settled(loaded));
    EXPECT_TRUE(loaded.IsResolved());
    EXPECT_FALSE(clans.IsTeam());
    EXPECT_EQ(clans._currentState(), online::EClansState::OutClan);

    const nlohmann::json mail = game_test::ServerMailToEveryone("hello", "b", "s", "1", false);
    server.TestCall("/test/server_mail", {{"data", mail}});
    auto inMenu = mails.FetchMessages();
    ASSERT_TRUE(Settled(inMenu));
    ASSERT_TRUE(inMenu.IsResolved());
    ASSERT_EQ(mails.GetInbox().size(), 1u);

    nlohmann::json second = mail;
    second["title"] = "later";
    server.TestCall("/test/server_mail", {{"data", second}});
    ASSERT_TRUE(road.LoadLevel());
    ASSERT_TRUE(road.StartLevel());
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Gameplay);
    auto inLevel = mails.FetchMessages();
    ASSERT_TRUE(Settled(inLevel));
    ASSERT_TRUE(inLevel.IsRejected());
    EXPECT_THROW(std::rethrow_exception(inLevel.Error()), online::ServerApiContextException);
    EXPECT_EQ(mails.GetInbox().size(), 1u) << "the mail that came in the level was not delivered";
}

// The game installs the clan and profile services: the device founds a clan
// in the menu, another player joins it and says so in its chat, and the
// device's clan follows (the chat reloads it); the profile gave the new
// backend user the device's random name.
TEST_F(BackendInGameTest, AClanFoundedInTheGameIsJoinedByAnotherPlayer) {
    BootSignedIn();
    auto& clans = road.Project().Resolve<online::ClansManager>();
    auto& profile = road.Project().Resolve<online::ProfileManager>();
    road.Project().Resolve<online::HelpManager>();
    ASSERT_TRUE(FramesUntil([&] { return clans._currentState() == online::EClansState::OutClan; }));
    ASSERT_TRUE(FramesUntil([&] { return profile.IsUserLoaded(); }));
    EXPECT_FALSE(profile.GetUser().name.empty());
    EXPECT_EQ(profile.GetUser().name, road.Profile().GetProfileSettings<online::ProfileSettings>().Name);

    // The device's own founding note comes back once its chat is connected:
    // only then does another player's live post reach it.
    bool ownNoteHeard = false;
    auto heard = road.Project().Bus().Subscribe<online::ChatMessageUpdatedSignal>(
        [&](const online::ChatMessageUpdatedSignal& s) { ownNoteHeard |= !s.NewMessages.empty(); });
    auto made = clans.CreateTeam("Founders", "en", true, 0, "");
    ASSERT_TRUE(Settled(made));
    ASSERT_TRUE(made.IsResolved());
    const std::string group = made.Value().id;
    ASSERT_TRUE(FramesUntil([&] { return ownNoteHeard; }));
    EXPECT_EQ(clans._currentState(), online::EClansState::InClan);
    EXPECT_EQ(road.Profile().GetMyTeamServerId(), group);

    test_support::BackendPlayer other(server);
    other.SignInAnonymous();
    other.Script("team/team_join", {{"groupId", group}, {"profileId", other.profileId},
                                    {"jsonAttributes", {{"name", "Joiner"}}}});
    other.Call("chat/post", {{"channelId", "gr:" + group},
                             {"content", {{"rich", {{"messageType", 0}, {"serviceType", 1}, {"customData", nlohmann::json::object()}}},
                                          {"text", ""}}}});
    ASSERT_TRUE(FramesUntil([&] { return clans.IsTeam() && clans.GetUserOnId(other.profileId) != nullptr; }));
    EXPECT_EQ(clans.GetUserOnId(other.profileId)->name, "Joiner");
    EXPECT_EQ(clans.GetTeam()->members.size(), 2u);
}

// The Facebook flow checks the menu state after its work: run during a
// level, the identity is attached on the server, the flow answers false, and
// the attach flag no longer blocks pushes.
TEST_F(BackendInGameTest, AFacebookAttachDuringALevelIsDoneButAnswersFalse) {
    server.RegisterIdentity("Facebook", "fb-ann", "token-fb-ann");
    BootSignedIn();
    ASSERT_TRUE(road.LoadLevel());
    ASSERT_TRUE(road.StartLevel());
    auto attach = Backend().AttachFacebook("fb-ann", "token-fb-ann");
    ASSERT_TRUE(Settled(attach));
    ASSERT_TRUE(attach.IsResolved());
    EXPECT_FALSE(attach.Value());
    EXPECT_FALSE(Backend().IsIdentityAttachProcess());
    const nlohmann::json identities = player.Call("identity/get_identities")["identities"];
    EXPECT_EQ(identities.value("Facebook", ""), "fb-ann") << identities.dump();
}

}  // namespace
