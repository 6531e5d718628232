// The cloud save transport through the facade against the local server:
// what a push sends and to which entity, its refusals, and the download.

#include "online/backend/BrainCloudUserEntityExtensions.h"
#include "tests/online/backend/BackendFacadeFixture.h"
#include "tests/support/BackendDevice.h"

#include <nlohmann/json.hpp>

namespace {

using namespace online;
using nlohmann::json;
using test_support::BackendPlayer;

// Each test changes the local profile, pushes or downloads through `manager`, and then reads the
// player's entities from the server itself, so the facade's own view is never the only proof. The
// link between the two sides is `AuthDescription.saveEntityId`: tests clear it or point it
// elsewhere to bring about a lost reply or a foreign entity.
class CloudSaveTransportTest : public test_support::BackendFacadeFixture {
protected:
    void SetUp() override {
        BackendFacadeFixture::SetUp();
        bus.DeclareSignal<UserRegisteredOnBackendSignal>();
        registered = bus.Subscribe<UserRegisteredOnBackendSignal>([this](const UserRegisteredOnBackendSignal&) { ++registrations; });
    }
    // Asks the server anew at each call, so a copy taken before a push is stale after it.
    json MyEntities() { return DeviceCall("entity/list", {{"entityType", "save_data"}})["entities"]; }
    // Changes only the profile; nothing is sent until a push.
    void Save(const std::string& key, const std::string& value) { saves.profile.Data.SetText(key, value); }

    platform::signals::SubscriptionToken registered;
    // Starts at zero in every test, as googletest makes a new fixture object for each.
    int registrations = 0;
};

TEST_F(CloudSaveTransportTest, CreateAndUpdateSendTheSameValidatedTextToOneEntity) {
    SignInAndTakeOver();
    Save("current_lvl", "12");
    // A dot in a key is sent as an underscore, so this one must arrive as "a_b".
    Save("a.b", "x");
    Resolves(manager->PushSaveData(saves.profile));
    json entities = MyEntities();
    ASSERT_EQ(entities.size(), 1u);
    const json created = entities[0]["data"];
    EXPECT_EQ(created["forceUse"], false);
    EXPECT_EQ(created["saveData"]["current_lvl"], "12");  // a text, as the profile keeps it
    EXPECT_EQ(created["saveData"]["a_b"], "x");
    EXPECT_FALSE(created["saveData"].contains("a.b"));
    EXPECT_EQ(manager->AuthDescription.saveEntityId, entities[0]["entityId"]);
    // The create fires the signal once; the update further down must leave the count at 1.
    EXPECT_EQ(registrations, 1);

    Save("current_lvl", "13");
    Resolves(manager->PushSaveData(saves.profile));
    entities = MyEntities();
    ASSERT_EQ(entities.size(), 1u);
    // The update is the same validated form as the create.
    json expected = created;
    // Only the level may differ from the created data, so an update that sent the raw key "a.b" or
    // left out `forceUse` would fail the comparison.
    expected["saveData"]["current_lvl"] = "13";
    EXPECT_EQ(entities[0]["data"], expected);
    EXPECT_EQ(registrations, 1);
}

TEST_F(CloudSaveTransportTest, AnEntityWhoseCreateReplyWasLostIsUpdatedNotMadeTwice) {
    SignInAndTakeOver();
    // The server made an entity, the device never heard of it.
    DeviceCall("entity/create", {{"entityType", "save_data"}, {"data", {{"forceUse", false}, {"saveData", json::object()}}}});
    // With no id kept, the push has to find the entity on the server before it may create one.
    manager->AuthDescription.saveEntityId.clear();
    Save("current_lvl", "3");
    Resolves(manager->PushSaveData(saves.profile));
    const json entities = MyEntities();
    ASSERT_EQ(entities.size(), 1u);
    EXPECT_EQ(entities[0]["data"]["saveData"]["current_lvl"], "3");
    EXPECT_EQ(manager->AuthDescription.saveEntityId, entities[0]["entityId"]);
}

TEST_F(CloudSaveTransportTest, TheTeamIdRuleAndTheAttachRefusalApplyAtTheCall) {
    SignInAndTakeOver();
    // Pairs of the id before the push and after it: "42" is wiped from the profile, while
    // "7c1e-aa" and an empty id stay as they are.
    for (const auto& [kept, after] : std::vector<std::pair<std::string, std::string>>{
             {"42", ""}, {"7c1e-aa", "7c1e-aa"}, {"", ""}}) {
        saves.profile.SetMyTeamServerId(kept);
        Resolves(manager->PushSaveData(saves.profile));
        EXPECT_EQ(saves.profile.GetMyTeamServerId(), after) << kept;
    }
    manager->SetIdentityAttachProcess(true);
    saves.profile.SetMyTeamServerId("42");
    const auto refused = manager->PushSaveData(saves.profile);
    // No wait comes before this check: the promise must already be rejected when the call returns.
    ASSERT_TRUE(refused.IsRejected());
    EXPECT_EQ(What(refused), "[BackendManager] Identity attach at process, save push not allowed");
    // A push that went ahead would have wiped "42", as in the loop above, so the refusal must come
    // before the id is touched.
    EXPECT_EQ(saves.profile.GetMyTeamServerId(), "42");
}

TEST_F(CloudSaveTransportTest, AFailedUpdateRejectsAndALapsedSessionSignsInAgain) {
    SignInAndTakeOver();
    BackendPlayer other(*server);
    other.SignInAnonymous();
    manager->AuthDescription.saveEntityId = test_support::AddSaveEntity(other, "{}");
    // Another player's entity: refused, and the push says so (the caller keeps its need for one).
    EXPECT_EQ(RejectCode(manager->PushSaveData(saves.profile)), 40309);

    // Drops the foreign id, so that this push gets an entity of the player's own.
    manager->AuthDescription.saveEntityId.clear();
    Resolves(manager->PushSaveData(saves.profile));
    // Two hours in milliseconds, 7,200,000, enough for the session to lapse.
    server->AdvanceClock(2 * 60 * 60 * 1000);
    // The push that meets the lapsed session is itself rejected, even though it sets off a new
    // sign-in. The caller has to push again once that is done.
    EXPECT_EQ(RejectCode(manager->PushSaveData(saves.profile)), 40303);
    EXPECT_TRUE(Logged("[BackendManager] Start authentication"));
    ASSERT_TRUE(FramesUntil([this] { return manager->IsAuthenticated && manager->CurrentPromise().IsResolved(); }));
    Resolves(manager->PushSaveData(saves.profile));
}

TEST_F(CloudSaveTransportTest, TheDownloadTakesTheFirstReadableEntity) {
    SignInAndTakeOver();
    // Without `forceUse` this entity is not readable, so it is passed over although it comes
    // first.
    DeviceCall("entity/create", {{"entityType", "save_data"}, {"data", {{"saveData", {{"current_lvl", "1"}}}}}});
    DeviceCall("entity/create", {{"entityType", "save_data"}, {"data", {{"forceUse", false}, {"saveData", {{"current_lvl", "8"}}}}}});
    // Readable as well, but later: its `forceUse` of true gives it no precedence over the "8".
    DeviceCall("entity/create", {{"entityType", "save_data"}, {"data", {{"forceUse", true}, {"saveData", {{"current_lvl", "9"}}}}}});
    EXPECT_EQ(Value(manager->DownloadSaveData()), R"({"current_lvl":"8"})");
    // The warning counts the two readable entities, not all three.
    EXPECT_TRUE(Logged("[BackendManager] Warning, multiple save_data detected [2]. User: " + Me().id));
    // The id kept is that of the entity whose data was returned, the second one made.
    EXPECT_EQ(manager->AuthDescription.saveEntityId, MyEntities()[1]["entityId"]);

    manager->IsAuthenticated = false;
    const auto refused = manager->DownloadSaveData();
    ASSERT_TRUE(refused.IsRejected());
    EXPECT_EQ(What(refused), "[BackendManager] User is not authenticated");
}

}  // namespace
