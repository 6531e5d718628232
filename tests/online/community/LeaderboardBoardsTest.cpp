// The boards the leaderboard service loads against the local server (the
// players' and the clans' of the world and of the player's country, and the
// friends'), the scope it holds, and its binding by the clan installer.

#include "online/community/ClansManager.h"
#include "online/community/ClansManagerInstaller.h"
#include "online/community/HelpManager.h"
#include "online/community/SocialSignals.h"
#include "meta/economy/lives/EnergyStorage.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "analytics/AnalyticsUserSignals.h"
#include "online/backend/BackendSignals.h"
#include "online/network/NetworkTimeManager.h"
#include "platform/di/DiContainer.h"
#include "tests/online/community/LeaderboardFixture.h"
#include "tests/support/DeviceNetworkTime.h"

#include <algorithm>
#include <functional>

namespace {

using namespace leaderboard_test;
using online::LeaderBoardGroupDescription;
using online::LeaderBoardPlayerDescription;
using online::LeaderBoardPlayerEntry;
using platform::promise::Promise;

// Each test begins with a running service, a player in country "LB" and an empty journal, so
// signal counts start at zero.
class LeaderboardBoardsTest : public LeaderboardFixture {
protected:
    void SetUp() override {
        LeaderboardFixture::SetUp();
        SignInAndTakeOver();
        // Country boards are named by this code, as in "2_player_LB". It is set before Make so
        // that whatever the service does at its start already sees it.
        manager->AuthDescription.locationInfo.country = "LB";
        Make();
        // The start of the service leads to two announcements. Waiting for both, settling and then
        // clearing keeps late ones out of a test's own count.
        ASSERT_TRUE(FramesUntil([this] { return journal.size() == 2; }));
        Settle();
        journal.clear();
    }
    // Another player with `level` on the world board and on the board of "LB".
    void Ranked(BackendPlayer& player, const std::string& name, int level) {
        // Signing in comes first, as the calls below act for the signed-in player.
        player.SignInAnonymous();
        player.Call("playerstate/update_name", {{"playerName", name}});
        player.Call("playerstatistics/update", {{"statistics", {{"level", "SET#" + std::to_string(level)}}}});
        // This player runs no leaderboard service, so the rows are posted by hand, with the level
        // as the score: level 10 gives score 10 on both boards.
        for (const std::string& board : {std::string("2_player_world"), std::string("2_player_LB")}) {
            player.Call("leaderboard/post_score", {{"leaderboardId", board},
                                                   {"score", level},
                                                   {"data", {{"level", level}, {"medals", 0}}},
                                                   {"type", "LAST_VALUE"}});
        }
    }
    // A player who plays with the Facebook identity `id`, at `level` with `medals`.
    void Befriend(BackendPlayer& player, const std::string& id, const std::string& name, int level, int medals) {
        player.SignInAnonymous();
        // The server has to know the identity and its token before the attach below, which sends
        // the same pair: "fb-ann" goes with "token-fb-ann".
        server->RegisterIdentity("Facebook", id, "token-" + id);
        player.Call("identity/attach", {{"authType", "Facebook"}, {"externalId", id}, {"authToken", "token-" + id}});
        player.Call("playerstate/update_name", {{"playerName", name}});
        // No board row is posted here: the friends' board gets its scores from these two
        // statistics, so level 12 with 3 medals must come out as 15.
        player.Call("playerstatistics/update",
                    {{"statistics", {{"level", "SET#" + std::to_string(level)},
                                     {"medalCount", "SET#" + std::to_string(medals)}}}});
    }
    static std::vector<std::string> Ids(const LeaderBoardPlayerDescription& board) {
        std::vector<std::string> ids;
        // Missing entries count as an empty list, so a comparison fails with readable ids instead
        // of reading an empty optional. The copy made by value_or lives as long as the loop.
        for (const LeaderBoardPlayerEntry& entry : board.entries.value_or(std::vector<LeaderBoardPlayerEntry>{})) {
            ids.push_back(entry.user_id);
        }
        return ids;
    }
};

// The other player stands at 10 and the device's player reaches 3 through medals, so the order on
// both boards is fixed: other first, own entry second.
TEST_F(LeaderboardBoardsTest, PlayerBoardsOfBothScopesRankTheOtherPlayersAndThePlayer) {
    BackendPlayer other(*server);
    Ranked(other, "Other <i>", 10);
    // The medals bring two announcements again. Settling after them lets the sending finish before
    // the boards are read.
    leaderboard->AddMedal(3);
    ASSERT_TRUE(FramesUntil([this] { return journal.size() == 2; }));
    Settle();
    EXPECT_EQ(leaderboard->GetCountryCode(), "LB");

    // The load is kept as a function and not as a promise, so each request leaves inside the loop,
    // and the country ones can be sent once more after the country has changed.
    struct Case {
        const char* what;
        std::function<Promise<LeaderBoardPlayerDescription>()> load;
        std::string board;
        std::vector<std::string> ids;
    };
    const std::vector<Case> cases = {
        {"world top", [this] { return leaderboard->GetLeaderUserForWorld(); }, "2_player_world", {other.profileId, Me().id}},
        {"country top", [this] { return leaderboard->GetLeaderUserForCountry(); }, "2_player_LB", {other.profileId, Me().id}},
        {"own in the world", [this] { return leaderboard->GetMyScoreForWorld(); }, "2_player_world", {Me().id}},
        {"own in the country", [this] { return leaderboard->GetMyScoreForCountry(); }, "2_player_LB", {Me().id}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LeaderBoardPlayerDescription board = Value(c.load());
        EXPECT_EQ(board.board_id, c.board);
        EXPECT_EQ(Ids(board), c.ids);
        // The own entry is last in either kind of list: behind the other player in the top lists,
        // and alone in the own-score lists.
        const LeaderBoardPlayerEntry& mine = board.entries->back();
        // The rank is the place on the board, not in the returned list: the own-score lists have
        // one entry, and it still says 2.
        EXPECT_EQ(mine.rank, 2);
        EXPECT_EQ(mine.score, 3);
        EXPECT_EQ(mine.medals, 3);
        // The own-score lists have no second entry to look at.
        if (c.ids.size() == 2) {
            EXPECT_EQ(board.entries->front().rank, 1);
            EXPECT_EQ(board.entries->front().score, 10);
            EXPECT_EQ(board.entries->front().name, "Other <i>") << "a name is plain data";
        }
    }

    // A country without boards: the loads give no entries.
    manager->AuthDescription.locationInfo.country = "ZZ";
    // Cases 1 and 3 are the two country loads. The same functions now ask for "ZZ", which shows
    // that the country is read at each load and not kept from the start. They resolve with no
    // entries at all, unlike an empty friends' board, which has an empty list.
    for (const auto& load : {cases[1].load, cases[3].load}) {
        const LeaderBoardPlayerDescription missing = Value(load());
        EXPECT_EQ(missing.board_id, "");
        EXPECT_FALSE(missing.entries.has_value());
    }
    // The world board does not depend on the country and still answers.
    EXPECT_TRUE(Value(leaderboard->GetLeaderUserForWorld()).entries.has_value());
}

// Another player founds the clan and posts its points; the device's player does not belong to it,
// so the boards list clans beyond his own.
TEST_F(LeaderboardBoardsTest, ClanBoardsOfBothScopesListTheClansWithPoints) {
    BackendPlayer owner(*server);
    owner.SignInAnonymous();
    const std::string clan = owner.Script("team/team_create", {{"name", "Owls & Co"},
                                                               {"isOpenGroup", true},
                                                               {"summaryData", {{"language", "en"},
                                                                                {"country", "LB"},
                                                                                {"city", ""},
                                                                                {"minLevel", 0},
                                                                                {"description", ""}}},
                                                               {"ownerAttributes", json::object()}})["data"]["groupId"];
    owner.Call("playerstatistics/update", {{"statistics", {{"level", "SET#1"}}}});
    // The clan boards are named like the players' boards, by scope or country code. One post of 1
    // on each gives the score of 1 expected below.
    for (const std::string& board : {std::string("group_world"), std::string("group_LB")}) {
        owner.Call("leaderboard/post_group_score",
                   {{"leaderboardId", board}, {"groupId", clan}, {"score", 1}, {"data", ""}, {"type", "CUMULATIVE"}});
    }

    // The id serves both as the expected board_id and as the trace that tells which scope failed.
    const std::pair<std::function<Promise<LeaderBoardGroupDescription>()>, std::string> cases[] = {
        {[this] { return leaderboard->GetLeaderTeamForWorld(); }, "group_world"},
        {[this] { return leaderboard->GetLeaderTeamForCountry(); }, "group_LB"},
    };
    for (const auto& [load, id] : cases) {
        SCOPED_TRACE(id);
        const LeaderBoardGroupDescription board = Value(load());
        EXPECT_EQ(board.board_id, id);
        // Both checks are fatal because the lines after them open the optional and read its first
        // element.
        ASSERT_TRUE(board.entries.has_value());
        ASSERT_EQ(board.entries->size(), 1u);
        EXPECT_EQ((*board.entries)[0].group_id, clan);
        EXPECT_EQ((*board.entries)[0].score, 1);
        // The ampersand has to come through unchanged, without being turned into markup.
        EXPECT_EQ((*board.entries)[0].name, "Owls & Co");
    }

    // As with the players' boards, an unknown country resolves without entries and does not
    // reject.
    manager->AuthDescription.locationInfo.country = "ZZ";
    const LeaderBoardGroupDescription missing = Value(leaderboard->GetLeaderTeamForCountry());
    EXPECT_FALSE(missing.entries.has_value());
}

// Friends are ranked by level plus medals, highest first; equal scores keep
// the order the backend gave (the order of the ids asked for).
TEST_F(LeaderboardBoardsTest, TheFriendsBoardRanksByLevelPlusMedalsAndKeepsTheBackendsOrderOnTies) {
    // Ann has 12 + 3 = 15, Bo 10 + 5 = 15 and Cy 20 + 0 = 20, so Cy leads and the other two tie.
    BackendPlayer ann(*server), bo(*server), cy(*server);
    Befriend(ann, "fb-ann", "Ann", 12, 3);
    Befriend(bo, "fb-bo", "<b>Bo</b>", 10, 5);
    Befriend(cy, "fb-cy", "Cy", 20, 0);
    // Bo alone gets a clan, so one entry shows a team id and name, and Ann's shows the empty id of
    // a player without one.
    const std::string clan = bo.Script("team/team_create", {{"name", "Bats"},
                                                            {"isOpenGroup", true},
                                                            {"summaryData", {{"language", "en"},
                                                                             {"country", ""},
                                                                             {"city", ""},
                                                                             {"minLevel", 0},
                                                                             {"description", ""}}},
                                                            {"ownerAttributes", json::object()}})["data"]["groupId"];

    // Bo is asked for before Ann, so the tie keeps him ahead. "fb-nobody" matches no player and is
    // left out without failing the load.
    const LeaderBoardPlayerDescription board =
        Value(leaderboard->GetLeaderUserForFacebook({"fb-bo", "fb-nobody", "fb-ann", "fb-cy"}));
    EXPECT_EQ(board.board_id, "facebook");
    EXPECT_EQ(Ids(board), (std::vector<std::string>{cy.profileId, bo.profileId, ann.profileId}));
    ASSERT_EQ(board.entries->size(), 3u);
    const auto& entries = *board.entries;
    // Ranks are plain positions from 1: the two tied at 15 get 2 and 3 and do not share a rank.
    for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i].rank, static_cast<int>(i) + 1);
    EXPECT_EQ(entries[0].score, 20);
    EXPECT_EQ(entries[1].name, "<b>Bo</b>");
    EXPECT_EQ(entries[1].level, 10);
    EXPECT_EQ(entries[1].medals, 5);
    EXPECT_EQ(entries[1].score, 15);
    EXPECT_EQ(entries[1].team_id, clan);
    EXPECT_EQ(entries[1].team_name, "Bats");
    EXPECT_EQ(entries[1].avatar, "");
    EXPECT_EQ(entries[2].score, 15);
    EXPECT_EQ(entries[2].team_id, "");

    // The same friends with Ann named first: the tied pair swaps while Cy stays on top. The order
    // of ties thus follows the request, not the name, the level or the medals.
    const LeaderBoardPlayerDescription other = Value(leaderboard->GetLeaderUserForFacebook({"fb-ann", "fb-bo", "fb-cy"}));
    EXPECT_EQ(Ids(other), (std::vector<std::string>{cy.profileId, ann.profileId, bo.profileId}));

    // Nobody of them plays: the backend's failure reaches the screen.
    const auto nobody = leaderboard->GetLeaderUserForFacebook({"fb-nobody"});
    // An unknown id among known ones is skipped, but a list with no known id at all rejects.
    ASSERT_TRUE(Await(nobody));
    EXPECT_TRUE(nobody.IsRejected());
}

// No list, or a list with an empty id: an empty "facebook" board at once,
// nothing asked of the backend.
TEST_F(LeaderboardBoardsTest, AnEmptyFriendListOrAnEmptyIdGivesAnEmptyBoardAtOnce) {
    // The second list shows that one empty id empties the whole board: "fb-ann" is not looked up
    // on her own.
    for (const std::vector<std::string>& ids : {std::vector<std::string>{}, std::vector<std::string>{"fb-ann", ""}}) {
        const auto board = leaderboard->GetLeaderUserForFacebook(ids);
        // Checked straight after the call, since waiting here would also let an answer from the
        // backend pass.
        ASSERT_TRUE(board.IsResolved()) << "no frame, no backend round trip";
        EXPECT_EQ(board.Value().board_id, "facebook");
        // The list is present and empty, which a caller can tell from the missing entries of a
        // country without boards.
        ASSERT_TRUE(board.Value().entries.has_value());
        EXPECT_TRUE(board.Value().entries->empty());
    }
    // Built without a backend and not started. The empty friend list is answered before the
    // backend is needed, so it resolves, while the world load has nothing to ask and rejects.
    online::LeaderboardManager alone({}, bus, saves, nullptr, nullptr, {});
    EXPECT_TRUE(alone.GetLeaderUserForFacebook({}).IsResolved());
    EXPECT_TRUE(alone.GetLeaderUserForWorld().IsRejected()) << "no backend to ask";
}

TEST_F(LeaderboardBoardsTest, TheScopeStartsAtWorldAndEachSettingAnnouncesIt) {
    EXPECT_EQ(leaderboard->GetLeaderboardType(), online::ELeaderboardType::World);
    leaderboard->SetLeaderboardType(online::ELeaderboardType::Country);
    EXPECT_EQ(leaderboard->GetLeaderboardType(), online::ELeaderboardType::Country);
    // Setting the scope it already has still announces, so the journal holds two entries for two
    // calls.
    leaderboard->SetLeaderboardType(online::ELeaderboardType::Country);
    EXPECT_EQ(journal, (std::vector<std::string>{"Leaderboard", "Leaderboard"}));
    EXPECT_EQ(leaderboard->GetUnlockLevel(), 50);
    EXPECT_EQ(leaderboard->MedalIcon(), "icon_medal");
}

// The clan installer with its shipped asset binds the leaderboard service
// after the help service, once under its type and interfaces, made when the
// context is built (its construction sends what is queued), with the
// asset's LeaderboardSettings; the clan service keeps its own settings.
TEST_F(LeaderboardBoardsTest, TheClanInstallerBindsTheServiceOnceWithItsOwnSettings) {
    // The fixture's own service goes first, so the medals queued next can be sent only by the one
    // the container makes.
    leaderboard->Dispose();
    leaderboard.reset();
    Profile().AddCurrentChallengeMedalCountQueued(2);

    // Keeps the clan service's loads waiting in this test. The leaderboard's sending goes through
    // the backend manager and still reaches the server, as the medal count at the end shows.
    struct Offline final : online::INetworkManager {
        bool IsNetworkAviability() const override { return false; }
    } offline;
    test_support::DeviceNetworkTime time;
    platform::di::DiContainer c;
    // What the installer does not bind itself is given from outside. These objects are declared
    // before the container, so they outlive it.
    c.Bind<app::AsyncManager>().FromInstance(*async);
    c.Bind<save::ISaveManager>().FromInstance(static_cast<save::ISaveManager&>(saves));
    c.Bind<online::INetworkManager>().FromInstance(static_cast<online::INetworkManager&>(offline));
    c.Bind<online::BackendManager>().FromInstance(*manager);
    c.Bind<online::INetworkTimeManager>().FromInstance(static_cast<online::INetworkTimeManager&>(time));
    // Build makes services that use these signals, so they are declared before it. The list holds
    // pointers to member functions, one instantiation per signal type, and the loop calls each on
    // the container.
    for (auto declare : {&platform::di::DiContainer::DeclareSignal<online::ChatMessageUpdatedSignal>,
                         &platform::di::DiContainer::DeclareSignal<online::PrivateMessageUpdatedSignal>,
                         &platform::di::DiContainer::DeclareSignal<online::ChatMessageDeleteSignal>,
                         &platform::di::DiContainer::DeclareSignal<online::LeaderboardUpdatedSignal>,
                         &platform::di::DiContainer::DeclareSignal<online::ProfileChangedSignal>,
                         &platform::di::DiContainer::DeclareSignal<online::MedalUpdatedSignal>,
                         &platform::di::DiContainer::DeclareSignal<online::SocialSystemLoginChangedSignal>,
                         &platform::di::DiContainer::DeclareSignal<online::FacebookLoginChangedSignal>,
                         &platform::di::DiContainer::DeclareSignal<analytics::AnalyticsSetTeamInfoSignal>,
                         &platform::di::DiContainer::DeclareSignal<meta::AchievementEventSignal>,
                         &platform::di::DiContainer::DeclareSignal<meta::PushEnergyToStorageSignal>}) {
        (c.*declare)();
    }
    c.Install<online::ClansManagerInstaller>();
    c.Build();

    online::LeaderboardManager& service = c.Resolve<online::LeaderboardManager>();
    EXPECT_EQ(service.GetUnlockLevel(), 50);
    EXPECT_EQ(service.MedalIcon(), "icon_medal");
    // Both services have an unlock level; 7 here against 50 above shows that neither took the
    // other's settings.
    EXPECT_EQ(c.Resolve<online::ClansManager>().GetUnlockLevel(), 7);
    // The whole list is compared, so it checks the starting order and also that nothing is bound
    // twice: a second binding would appear as a fourth entry.
    const std::vector<platform::di::IInitializable*> started = c.ResolveAll<platform::di::IInitializable>();
    const std::vector<platform::di::IInitializable*> expected = {
        &c.Resolve<online::ClansManager>(), &c.Resolve<online::HelpManager>(), &service};
    EXPECT_EQ(started, expected);
    const std::vector<platform::di::IDisposable*> disposed = c.ResolveAll<platform::di::IDisposable>();
    // Only this service's share is counted, as the list may hold others. The cast gives the
    // pointer the list would hold, so the comparison is between equal types. A count of 2 would
    // mean disposing it twice.
    EXPECT_EQ(std::count(disposed.begin(), disposed.end(), static_cast<platform::di::IDisposable*>(&service)), 1);

    // The queue empties through frames alone, with no call to the service.
    ASSERT_TRUE(FramesUntil([this] { return Queued() == 0; })) << "made at once, it sent the queue";
    // The server has exactly the 2 queued medals, so they were sent once.
    EXPECT_EQ(ServerMedals(), 2);
    c.Dispose();
}

}  // namespace
