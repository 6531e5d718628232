// Identities and the saves behind them: attach outcomes by reason code, and
// the rule that a rebind or a search of another profile's saves needs a
// verified token or a conflict the caller proved, never an id alone.
#include "tests/support/BackendServerFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using test_support::BackendPlayer;
using test_support::BackendServerFixture;
using Json = nlohmann::json;

class IdentityTest : public ::testing::Test {
protected:
    // One server lasts for the whole suite, so identities, saves and the clock carry over from
    // test to test. Tests that attach identities therefore use ids of their own, such as
    // "g-search" and "g-rebind".
    static void SetUpTestSuite() { server = new BackendServerFixture(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    static BackendServerFixture* server;

    // A profile that owns ("Google", id) and has one save entity.
    static BackendPlayer Owner(const std::string& id) {
        // The token is "token-" plus the id, so Owner("g-search") registers "token-g-search",
        // which the tests write out again. The order counts: the token has to be registered before
        // the attach can be verified, and the profile has to be signed in before it calls
        // anything.
        server->RegisterIdentity("Google", id, "token-" + id);
        BackendPlayer owner(*server);
        owner.SignInAnonymous();
        owner.Call("identity/attach", {{"authType", "Google"}, {"externalId", id}, {"authToken", "token-" + id}});
        owner.Call("entity/create",
                   {{"entityType", "save_data"}, {"data", {{"forceUse", false}, {"saveData", {{"current_lvl", "30"}}}}}});
        return owner;
    }
    static Json Attach(const std::string& id, const std::string& token) {
        return {{"authType", "Google"}, {"externalId", id}, {"authToken", token}};
    }
    // Carries no authToken, so such a search rests on a conflict proved earlier. A test that wants
    // a token adds it to the result.
    static Json Search(const std::string& id) {
        return {{"externalId", id}, {"authType", "Google"}, {"entityType", "save_data"}};
    }
};

// A static member needs this definition outside the class. It stays null until SetUpTestSuite
// runs.
BackendServerFixture* IdentityTest::server = nullptr;

TEST_F(IdentityTest, AttachAnswersByReasonCode) {
    server->RegisterIdentity("Google", "g-attach", "t");
    server->RegisterIdentity("Google", "g-second", "t2");
    BackendPlayer player(*server);
    player.SignInAnonymous();
    // The parentheses keep the commas inside the braces from splitting the macro's arguments. The
    // nested pair starts with a string, so Json builds an object from it and not an array.
    EXPECT_EQ(player.Call("identity/attach", Attach("g-attach", "t"))["identities"], (Json{{"Google", "g-attach"}}));
    // Three refusals follow: the same identity again gives 40211, a second Google identity gives
    // 40212, and a wrong token gives 40307. The last would also break the rule of one Google
    // identity, so the token is judged first.
    EXPECT_EQ(player.FailureCode("identity/attach", Attach("g-attach", "t")), 40211);
    EXPECT_EQ(player.FailureCode("identity/attach", Attach("g-second", "t2")), 40212);
    EXPECT_EQ(player.FailureCode("identity/attach", Attach("g-second", "wrong")), 40307);

    BackendPlayer other(*server);
    other.SignInAnonymous();
    // The token is right but another profile holds the identity, hence the conflict code 40207.
    // The check after it shows that the holder keeps the identity.
    EXPECT_EQ(other.FailureCode("identity/attach", Attach("g-attach", "t")), 40207);
    EXPECT_EQ(player.Call("identity/get_identities")["identities"], (Json{{"Google", "g-attach"}}));
    // The profile goes on without an identity: the same player can still call, and gets an empty
    // object.
    player.Call("identity/detach", {{"authType", "Google"}, {"externalId", "g-attach"}, {"continueAsAnonymous", true}});
    EXPECT_EQ(player.Call("identity/get_identities")["identities"], Json::object());
}

TEST_F(IdentityTest, AnotherProfilesSavesAreReadOnlyAfterAProvenConflict) {
    BackendPlayer owner = Owner("g-search");
    BackendPlayer device(*server);
    device.SignInAnonymous();

    // The id alone, or a wrong token: refused, nothing read.
    EXPECT_EQ(device.ScriptFailureCode("entity/entity_get_external", Search("g-search")), 40308);
    // A search without a token gives 40308, while a token that is present but wrong gives 40307,
    // so the two refusals can be told apart.
    Json withBadToken = Search("g-search");
    withBadToken["authToken"] = "guess";
    EXPECT_EQ(device.ScriptFailureCode("entity/entity_get_external", withBadToken), 40307);

    // The attach proves the conflict with the real token.
    EXPECT_EQ(device.FailureCode("identity/attach", Attach("g-search", "token-g-search")), 40207);
    // The body still has no token. What opens the search is the failed attach just before, made by
    // this same profile and remembered by the server. ownerId shows that the save is still the
    // other profile's.
    const Json entities = device.Script("entity/entity_get_external", Search("g-search"))["entities"];
    ASSERT_EQ(entities.size(), 1u);
    EXPECT_EQ(entities[0]["data"]["saveData"]["current_lvl"], "30");
    EXPECT_EQ(entities[0]["ownerId"], owner.profileId);

    // The proof lapses after 30 minutes.
    server->AdvanceClock(31LL * 60 * 1000);
    EXPECT_EQ(device.ScriptFailureCode("entity/entity_get_external", Search("g-search")), 40308);
}

TEST_F(IdentityTest, ARebindWithAnEmptyTokenNeedsTheProvenConflict) {
    BackendPlayer owner = Owner("g-rebind");
    BackendPlayer device(*server);
    device.SignInAnonymous();
    // An empty token counts as no token, so the refusal below is 40308 and not the 40307 of a
    // wrong one.
    const Json rebind = {{"externalId", "g-rebind"}, {"authToken", ""}, {"authType", "Google"}};
    EXPECT_EQ(device.ScriptFailureCode("identity/identity_rebind", rebind), 40308);
    // The refused rebind must leave the identity where it was.
    EXPECT_EQ(owner.Call("identity/get_identities")["identities"], (Json{{"Google", "g-rebind"}}));

    EXPECT_EQ(device.FailureCode("identity/attach", Attach("g-rebind", "token-g-rebind")), 40207);
    // The very body refused above now passes, because this device has proved the conflict in
    // between. The identity moves instead of being copied: it shows on device, and the owner's
    // list is empty.
    device.Script("identity/identity_rebind", rebind);
    EXPECT_EQ(device.Call("identity/get_identities")["identities"], (Json{{"Google", "g-rebind"}}));
    EXPECT_EQ(owner.Call("identity/get_identities")["identities"], Json::object());
    // The proof is used up.
    EXPECT_EQ(owner.ScriptFailureCode("identity/identity_rebind", rebind), 40308);
}

TEST_F(IdentityTest, ARebindWithAVerifiedTokenMovesTheIdentity) {
    BackendPlayer owner = Owner("g-token");
    BackendPlayer device(*server);
    device.SignInAnonymous();
    EXPECT_EQ(device.ScriptFailureCode("identity/identity_rebind",
                                       {{"externalId", "g-token"}, {"authToken", "wrong"}, {"authType", "Google"}}),
              40307);
    // No attach has been tried by this device, so there is no proven conflict to lean on and the
    // right token is enough by itself.
    device.Script("identity/identity_rebind", {{"externalId", "g-token"}, {"authToken", "token-g-token"}, {"authType", "Google"}});
    EXPECT_EQ(device.Call("identity/get_identities")["identities"], (Json{{"Google", "g-token"}}));
}

TEST_F(IdentityTest, SaveEntitiesBelongToTheirOwner) {
    BackendPlayer owner(*server);
    owner.SignInAnonymous();
    BackendPlayer other(*server);
    other.SignInAnonymous();
    const Json save = {{"forceUse", false}, {"saveData", {{"current_lvl", "12"}}}};
    // Even with "other" set to 1 in the acl, the other player's update is refused below and its
    // list stays empty.
    const Json created = owner.Call("entity/create", {{"entityType", "save_data"}, {"data", save}, {"acl", {{"other", 1}}}});
    const std::string id = created["entityId"];
    EXPECT_EQ(created["data"], save);
    EXPECT_EQ(created["data"].dump(), save.dump()) << "members keep their order";

    // Both players send this same body, so only the caller makes the difference between 40309 and
    // success. Version -1 means that no particular version is required.
    const Json update = {{"entityId", id}, {"entityType", "save_data"}, {"data", {{"forceUse", false}, {"saveData", {{"current_lvl", "13"}}}}}, {"version", -1}};
    EXPECT_EQ(other.FailureCode("entity/update", update), 40309);
    EXPECT_TRUE(other.Call("entity/list", {{"entityType", "save_data"}})["entities"].empty());
    owner.Call("entity/update", update);
    const Json list = owner.Call("entity/list", {{"entityType", "save_data"}})["entities"];
    // Still one entity, so the update changed it in place. Its version is 2 after one accepted
    // update; the refused one did not count.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["data"]["saveData"]["current_lvl"], "13");
    EXPECT_EQ(list[0]["version"], 2);
    // 2^64 - 1 read as 64 bits signed would be -1, "any version".
    Json wrapping = update;
    // The unsigned type makes Json write 18446744073709551615 in full, so the wrapping, if any,
    // would have to happen on the server.
    wrapping["version"] = std::numeric_limits<std::uint64_t>::max();
    EXPECT_EQ(owner.FailureCode("entity/update", wrapping), 40001);

    // An unknown entity id gives 40004. Data that is a string instead of an object gives 40001,
    // the same code as the version out of range.
    EXPECT_EQ(owner.FailureCode("entity/update", {{"entityId", "missing"}, {"entityType", "save_data"}, {"data", save}}), 40004);
    EXPECT_EQ(owner.FailureCode("entity/create", {{"entityType", "save_data"}, {"data", "not an object"}}), 40001);
}

}  // namespace
