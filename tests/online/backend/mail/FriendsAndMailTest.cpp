// Friends who play and the server mail through the facade against the local
// server, with other players as the friends and as other recipients; and the
// readers of their replies.

#include "online/backend/BcResponseParser.h"
#include "online/community/MailManager.h"
#include "tests/online/backend/BackendFacadeFixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using namespace online;
using nlohmann::json;
using test_support::BackendPlayer;

// The tests run the facade in `manager` as the device's player, while other players and test calls
// act on the local server directly, behind its back. What they set up there must come out again
// through the facade's queries, and a mail removed through the facade must be gone from the next
// query. One test puts a MailManager on top of the same facade, and the last one feeds reply texts
// straight to the parser, with no server at all.
class FriendsAndMailTest : public test_support::BackendFacadeFixture {
protected:
    // A player who plays with the Facebook identity `id`.
    void Befriend(BackendPlayer& player, const std::string& id, const std::string& name) {
        player.SignInAnonymous();
        // The server has to know the id and its token before the attach presents them. Both calls
        // build the token the same way, so "fb-ann" goes with "token-fb-ann" in each.
        server->RegisterIdentity("Facebook", id, "token-" + id);
        player.Call("identity/attach", {{"authType", "Facebook"}, {"externalId", id}, {"authToken", "token-" + id}});
        player.Call("playerstate/update_name", {{"playerName", name}});
    }
    // Builds the data of a mail. An empty `userId` and `team` address everyone, and filling one
    // narrows the mail to that player or clan. Priority, autorun and the gift count are texts on
    // purpose, as the reader has to turn them into 2, false and 50. Gifts and a reward are both
    // present so that a test can see which one wins.
    static json Mail(const std::string& title, const std::string& userId, const std::string& team) {
        return {{"title", title},
                {"body", "b"},
                {"signature", "s"},
                {"priority", "2"},
                {"autorun", "false"},
                {"gifts", {{{"type", "Coin"}, {"count", "50"}}}},
                {"reward_name", "ignored"},
                {"reward_count", 3},
                {"properties", {{"start_version", "1.0"}, {"version", "9.9"}, {"user_id", userId}, {"user_team", team},
                                {"country", ""}, {"language", ""}, {"level_progress", "0"}}}};
    }
    // The returned entity id is the same one the facade later gives as `mail_id` and takes for a
    // delete.
    std::string Post(const json& mail) { return server->TestCall("/test/server_mail", {{"data", mail}}).Json()["entityId"]; }
    // Sorted, so that a comparison does not hang on the order of the reply. Expected lists must
    // therefore be written in alphabetical order.
    static std::vector<std::string> Titles(const std::vector<MailDescription>& mails) {
        std::vector<std::string> titles;
        for (const auto& mail : mails) titles.push_back(mail.title);
        std::sort(titles.begin(), titles.end());
        return titles;
    }
};

TEST_F(FriendsAndMailTest, FriendsWhoPlayComeWithTheirStatisticsAndClan) {
    SignInAndTakeOver();
    BackendPlayer ann(*server), bo(*server);
    Befriend(ann, "fb-ann", "Ann");
    Befriend(bo, "fb-bo", "Bo");
    // Only Ann gets statistics and only Bo gets a clan, so each half of the answer is checked on a
    // friend of his own.
    ann.Call("playerstatistics/update", {{"statistics", {{"level", "SET#12"}, {"medalCount", "SET#3"}}}});
    const std::string clan = bo.Script("team/team_create", {{"name", "Bats"}, {"isOpenGroup", true},
                                                            {"summaryData", {{"language", "en"}, {"country", ""},
                                                                             {"city", ""}, {"minLevel", 0},
                                                                             {"description", ""}}},
                                                            {"ownerAttributes", json::object()}})["data"]["groupId"];

    // Three ids are asked and two players come back: an id without a player is left out and does
    // not fail the query while others are found.
    auto friends = Value(manager->FriendGetExternal({"fb-ann", "fb-bo", "fb-nobody"}, "Facebook"));
    ASSERT_EQ(friends.size(), 2u);
    // By name, Ann is at 0 and Bo at 1, which the indexes below rely on.
    std::sort(friends.begin(), friends.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    EXPECT_EQ(friends[0].external_id, "fb-ann");
    EXPECT_EQ(friends[0].id, ann.profileId);
    EXPECT_EQ(friends[0].last_level, 12);
    EXPECT_EQ(friends[0].medal_count, 3);
    // A friend without a clan has empty team fields, which is no error.
    EXPECT_EQ(friends[0].team_id, "");
    EXPECT_EQ(friends[0].team_name, "");
    EXPECT_EQ(friends[1].team_id, clan);
    EXPECT_EQ(friends[1].team_name, "Bats");

    // Nobody of them plays: the query rejects, naming what it asked.
    const auto none = manager->FriendGetExternal({"fb-nobody"}, "Facebook");
    ASSERT_TRUE(Await(none));
    ASSERT_TRUE(none.IsRejected());
    EXPECT_EQ(What(none), R"(Script [friend/friend_get_external] error: {"externalIds":["fb-nobody"],"authType":"Facebook"})");
}

TEST_F(FriendsAndMailTest, TheMailQueryGivesTheMailsForEveryoneForThePlayerAndForHisClan) {
    SignInAndTakeOver();
    const TeamDescription clan = Value(manager->TeamCreate("Owls", "en", true, 0, ""));
    saves.profile.SetMyTeamServerId(clan.id);
    BackendPlayer other(*server);
    other.SignInAnonymous();
    // Of these five mails three fit the player: the one with no address, the one with his id and
    // the one with his clan's id. The other two differ only in whom they address.
    Post(Mail("all", "", ""));
    const std::string mine = Post(Mail("mine", Me().id, ""));
    Post(Mail("clan", "", clan.id));
    Post(Mail("other's", other.profileId, ""));
    Post(Mail("other clan", "", "9b2f4c1e-0000-4000-8000-000000000000"));

    const auto mails = Value(manager->InternalMailGet("en"));
    EXPECT_EQ(Titles(mails), (std::vector<std::string>{"all", "clan", "mine"}));
    const auto own = std::find_if(mails.begin(), mails.end(), [](const auto& mail) { return mail.title == "mine"; });
    // Must stop the test here, since `own` is dereferenced from now on.
    ASSERT_NE(own, mails.end());
    EXPECT_EQ(own->mail_id, mine);
    EXPECT_EQ(own->priority, 2);
    EXPECT_FALSE(own->autorun);
    ASSERT_EQ(own->gifts.size(), 1u);
    EXPECT_EQ(own->gifts[0].Type, core::ChestSetItemType::Coin);
    EXPECT_EQ(own->gifts[0].Count, 50);
    EXPECT_EQ(own->reward_name, "");  // gifts take the place of a reward
    EXPECT_EQ(own->reward_count, 0);
    // Mail() sets neither a label nor a lifetime, so these two are the reader's defaults.
    EXPECT_EQ(own->urlLabel, "URL");
    EXPECT_EQ(own->lifetime, -1);
    EXPECT_EQ(own->properties.user_id, Me().id);
    EXPECT_EQ(own->properties.version, "9.9");

    // A mail for the player alone is removed after receipt; one for everyone is not his to remove.
    Resolves(manager->InternalMailDelete(mine));
    EXPECT_EQ(Titles(Value(manager->InternalMailGet("en"))), (std::vector<std::string>{"all", "clan"}));
    // `mails` still holds the first answer, so the id of the common mail can be taken from it
    // after the delete.
    const auto forAll = std::find_if(mails.begin(), mails.end(), [](const auto& mail) { return mail.title == "all"; });
    EXPECT_EQ(RejectCode(manager->InternalMailDelete(forAll->mail_id)), 40314);
}

TEST_F(FriendsAndMailTest, TheInboxTakesEachMailOnceAndRemovesThePlayersOwnFromTheServer) {
    SignInAndTakeOver();
    // Filters every player passes.
    auto forEveryVersion = [](json mail) {
        // Mail() fills in "1.0" and "9.9", which could keep a mail out of the inbox and spoil the
        // count below.
        mail["properties"]["start_version"] = "";
        mail["properties"]["version"] = "";
        return mail;
    };
    Post(forEveryVersion(Mail("all", "", "")));
    Post(forEveryVersion(Mail("mine", Me().id, "")));
    MailManager mails(manager.get(), &bus, &saves);
    Resolves(mails.FetchMessages());
    // Fetching also starts the removal of the player's own mail. It has to reach the server before
    // the second fetch asks again.
    Settle();
    Resolves(mails.FetchMessages());
    const auto& inbox = mails.GetInbox();
    // The mail for everyone stays on the server and arrives with both fetches, so without a check
    // for known mails there would be three here.
    ASSERT_EQ(inbox.size(), 2u);
    EXPECT_EQ(inbox[0].Title, "all");
    EXPECT_EQ(inbox[1].Title, "mine");
    EXPECT_EQ(inbox[1].Gifts.size(), 1u);
    EXPECT_TRUE(inbox[1].IsUnread);
    // The second query no longer had the player's own mail.
    EXPECT_EQ(Titles(Value(manager->InternalMailGet("en"))), std::vector<std::string>{"all"});
}

TEST(MailReplies, TheCountMustBeTheElementsAndGiftsMustBeSane) {
    test_support::LogRecorder recorder;
    // The recorder lives on the stack, so the shared pointer gets a deleter that does nothing. It
    // is declared before `scoped` and so outlives the handler's registration.
    platform::log::ScopedLogHandler scoped(std::shared_ptr<platform::log::ILogHandler>(&recorder, [](auto*) {}));
    // Here priority, autorun and level_progress are a real number and a boolean, where Mail() has
    // texts. Both forms must be readable.
    const json data = {{"title", "t"}, {"body", "b"}, {"signature", "s"}, {"priority", 0}, {"autorun", true},
                       {"url", "https://example.org/x"},
                       {"properties", {{"start_version", ""}, {"version", ""}, {"user_id", ""}, {"user_team", ""},
                                       {"country", ""}, {"language", ""}, {"level_progress", 0}}}};
    const json mail = {{"entityId", "e-1"}, {"createdAt", 1700000000000}, {"data", data}};
    // The count is passed as json, so that a case can give it as a text or a number and let it
    // disagree with the list.
    const auto reply = [](const json& count, const json& list) {
        return json({{"status", 200}, {"data", {{"success", true}, {"response", {{"entityListCount", count}, {"entityList", list}}}}}})
            .dump();
    };
    EXPECT_EQ(BcResponseParser::ParseInternalMails(reply("2", json::array({mail, mail}))).size(), 2u);
    // Zero is the exception to the rule below: it reads as no mails, even with an element in the
    // list, and does not throw.
    EXPECT_TRUE(BcResponseParser::ParseInternalMails(reply(0, json::array({mail}))).empty());
    // A count beyond the elements, or short of them, fails the query: no empty or unread mails reach the inbox.
    EXPECT_THROW(BcResponseParser::ParseInternalMails(reply(1000000000, json::array({mail}))), BcResponseParseException);
    EXPECT_THROW(BcResponseParser::ParseInternalMails(reply(1, json::array({mail, mail}))), BcResponseParseException);

    json gifts = mail;
    // Bad gifts are dropped one by one and the mail survives. Diamonds falls out by its type, as
    // the same count passes for Coin; LifeRestore by its count of zero; the first Medal by a count
    // that is too large. Coin with 5 and Medal with the text "2" remain, in their order.
    gifts["data"]["gifts"] = {{{"type", "Coin"}, {"count", 5}},     {{"type", "Diamonds"}, {"count", 5}},
                              {{"type", "LifeRestore"}, {"count", 0}}, {{"type", "Medal"}, {"count", 2000000}},
                              {{"type", "Medal"}, {"count", "2"}}};
    const MailDescription read = BcResponseParser::ParseInternalMailInternal(gifts);
    ASSERT_EQ(read.gifts.size(), 2u);
    EXPECT_EQ(read.gifts[0].Type, core::ChestSetItemType::Coin);
    EXPECT_EQ(read.gifts[1].Type, core::ChestSetItemType::Medal);
    EXPECT_EQ(read.gifts[1].Count, 2);
    // The type's name is kept as sent, beside the enum value.
    EXPECT_EQ(read.gifts[1].StringType, "Medal");
    EXPECT_EQ(read.url, "https://example.org/x");

    json withReward = mail;
    // This mail has no gifts, so the reward counts, and its text "7" is read as 7.
    withReward["data"]["reward_name"] = "coins";
    withReward["data"]["reward_count"] = "7";
    EXPECT_EQ(BcResponseParser::ParseInternalMailInternal(withReward).reward_count, 7);
    json noSignature = mail;
    // The signature is required: without it the whole mail fails, unlike a bad gift.
    noSignature["data"].erase("signature");
    EXPECT_THROW(BcResponseParser::ParseInternalMailInternal(noSignature), BcResponseParseException);
}

}  // namespace
