// The web service connection manager through frames of the headless host
// against the local server: sign-in with the profile's account, the retry
// after a failure, the queue (order, retries with a growing wait, the drop
// after a limit and on 404), the rebuild on a replaced profile and the
// password moved out of an older profile.

#include "app/flow/GameSignals.h"
#include "online/web/DatabaseManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/storage/CredentialStore.h"
#include "save/PlatformCredentialStorage.h"
#include "save/SaveSignals.h"
#include "tests/online/web/WebTestSupport.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/ProfileSaveManager.h"

namespace {

using online::DatabaseManager;
using online::DatabaseQuerySignal;
using Json = nlohmann::json;

// Reports the network as the test sets it. The manager holds a reference, so a change of
// `available` takes effect while it is running.
struct FakeNetwork final : online::INetworkManager {
    bool IsNetworkAviability() const override { return available; }
    bool available = true;
};

class DatabaseManagerTest : public web_test::WebWorld {
protected:
    void SetUp() override {
        WebWorld::SetUp();
        // Routes log lines to the recorder before anything else is made, since many checks go by
        // the log.
        scope.emplace(log);
        credentials = std::make_unique<platform::storage::CredentialStore>(dataPath() / "credentials");
        // From here on the profile keeps its password in the credential store, under keys that
        // start with "Profile/".
        saves.profile.SetCredentialStorage(std::make_shared<save::PlatformCredentialStorage>(*credentials), "Profile/");
        bus.DeclareSignal<app::GameStateChangedSignalPtr>();
        bus.DeclareSignal<save::SaveReloadSignal>();
        bus.DeclareSignal<DatabaseQuerySignal>();
        urls.UrlBackendServer = Web();
    }
    void TearDown() override {
        // Disposed of before the scenes are destroyed and deleted after them, so the manager has
        // stopped working by the time the host objects go.
        if (manager) manager->Dispose();
        DestroyScenes();
        manager.reset();
    }
    // A new account on the server, kept in the profile.
    void Account(const std::string& login, bool passwordInOldProfile = false) {
        // Registers over a separate client, so the account exists before the manager does. That
        // request may reach the server's journal too, which is why the tests take ReceivedCount
        // after calling Account.
        test_support::BackendHttpClient http(server->Port());
        http.PostForm("/web/user/register",
                      {{"login", login}, {"password", "secret-1"}, {"name", "Ann"}, {"language", "en"}, {"api_version", "3"}});
        saves.profile.UserRegister();
        saves.profile.SetUserLogin(login);
        if (passwordInOldProfile) {
            // Writes the password straight into the profile's data, as an older profile holds it;
            // the other branch goes through the credential store.
            saves.profile.Set<std::string>("user_password", "secret-1");
        } else {
            saves.profile.SetUserPassword(std::string("secret-1"));
        }
    }
    // Separate from SetUp, so that a test can prepare the account and the network first.
    void Start() {
        manager = std::make_unique<DatabaseManager>(*async, nullptr, network, saves, bus, urls, nullptr);
        manager->Initialize();
    }
    void Queue(const std::string& url, std::map<std::string, std::string> parameters = {}) {
        bus.Fire(DatabaseQuerySignal{online::Query(url, std::move(parameters))});
    }
    // Frames of `dt` until the journal holds `count` more entries than `from`.
    bool FramesUntilReceived(std::size_t from, std::size_t count, float dt = kDefaultDt, int maxFrames = 3000) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (Received(from).size() >= count) return true;
            Step(1, dt);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return false;
    }
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int frame = 0; frame < maxFrames && !done(); ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        // Asks once more, so that a condition met by the very last frame still counts.
        return done();
    }
    std::vector<std::string> PathsOf(const Json& entries) {
        std::vector<std::string> paths;
        for (const auto& entry : entries) paths.push_back(entry["path"]);
        return paths;
    }
    // Counts the entries that contain `text` anywhere, so a check may give just the telling part
    // of a line.
    int Lines(const std::string& text) const {
        int count = 0;
        for (const auto& entry : log->entries) count += entry.message.find(text) != std::string::npos;
        return count;
    }

    // The recorder is declared before the scope that uses it, and the manager comes last, so
    // destruction runs from the user to the used.
    std::shared_ptr<test_support::LogRecorder> log = std::make_shared<test_support::LogRecorder>();
    std::optional<platform::log::ScopedLogHandler> scope;
    std::unique_ptr<platform::storage::CredentialStore> credentials;
    test_support::ProfileSaveManager saves;
    platform::signals::SignalBus bus;
    online::UrlSettings urls;
    FakeNetwork network;
    std::unique_ptr<DatabaseManager> manager;
};

TEST_F(DatabaseManagerTest, APlayerWithoutAnAccountSendsNothingAndQueuesNothing) {
    const std::size_t from = ReceivedCount();
    Start();
    Step(30);
    // Fired after the manager has found that there is no account, when queries are to be discarded
    // and not stored.
    for (int i = 0; i < 3; ++i) Queue("mail/get");
    Step(30);
    EXPECT_EQ(Lines("[Ferrowick] Connect to server succeed but user is not registered"), 1);
    EXPECT_EQ(manager->QueuedCount(), 0u) << "the queue cannot grow for the whole run";
    EXPECT_TRUE(Received(from).empty());
    // The promise stays open instead of failing: without an account there is neither a connection
    // nor an error.
    EXPECT_TRUE(manager->GetAPIAsync().IsPending());
    EXPECT_FALSE(manager->IsConnected());
}

TEST_F(DatabaseManagerTest, NothingGoesOutWithoutANetworkThenQueriesFollowTheSignInInOrder) {
    Account("queue@example.test");
    network.available = false;
    const std::size_t from = ReceivedCount();
    Start();
    Queue("mail/get", {{"n", "1"}});
    Queue("mail/get", {{"n", "2"}});
    Queue("mail/get", {{"n", "3"}});
    // The sleeps give a request sent by mistake time to arrive, so that the empty journal means
    // something.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_TRUE(Received(from).empty());
    EXPECT_EQ(Lines("[BACKEND] Connect to server: " + Web()), 1);

    network.available = true;
    // Four entries: one sign-in and the three queries that were queued before it.
    ASSERT_TRUE(FramesUntilReceived(from, 4));
    const Json received = Received(from);
    EXPECT_EQ(PathsOf(received), (std::vector<std::string>{"/web/user/authenticate", "/web/mail/get", "/web/mail/get",
                                                           "/web/mail/get"}));
    // Entry 0 is the sign-in, so query i stands at index i. Fields are recorded as pairs of name
    // and value, for example ["n", "1"].
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(received[i]["fields"][0], Json::array({"n", std::to_string(i)}));
    ASSERT_TRUE(manager->GetAPIAsync().IsResolved());
    EXPECT_EQ(manager->GetAPIAsync().Value().GetAccessToken().size(), 64u);
    EXPECT_EQ(Lines("[Ferrowick] Connect to server succeed for registered user: queue@example.test"), 1);
    EXPECT_EQ(Lines("[Ferrowick] Resolving api promise. User: queue@example.test"), 1);
    EXPECT_TRUE(FramesUntil([&] { return manager->QueuedCount() == 0; }));
    // The account's password must not appear in the log, whichever part of the connection wrote
    // the line.
    for (const auto& entry : log->entries) EXPECT_EQ(entry.message.find("secret-1"), std::string::npos) << entry.message;
}

TEST_F(DatabaseManagerTest, AWrongPasswordIsLoggedAndTriedAgainTenSecondsLater) {
    Account("wrongpass@example.test");
    // Replaces the password in the profile alone; the server still expects the registered one.
    saves.profile.SetUserPassword(std::string("not-the-password"));
    const std::size_t from = ReceivedCount();
    Start();
    ASSERT_TRUE(FramesUntil([&] { return Lines("[Ferrowick] Connect to server failed: wrong login or password") == 1; }));
    EXPECT_EQ(Received(from).size(), 1u);
    // Half a second short of the retry, and leaving room for the time the waiting frames have used
    // up.
    StepSeconds(9.5f);
    EXPECT_EQ(Received(from).size(), 1u) << "not before 10 s";
    ASSERT_TRUE(FramesUntilReceived(from, 2));
    EXPECT_TRUE(FramesUntil([&] { return Lines("[Ferrowick] Connect to server failed: wrong login or password") == 2; }));
    EXPECT_TRUE(manager->GetAPIAsync().IsPending());
}

TEST_F(DatabaseManagerTest, AFailingQueryIsSentAgainAfterAGrowingWaitAndDroppedAfterTheLimit) {
    Account("retry@example.test");
    Start();
    ASSERT_TRUE(FramesUntil([&] { return manager->IsConnected(); }));
    const std::size_t from = ReceivedCount();
    // The service refuses this mail each time, while the query behind it would succeed. That shows
    // whether a failing query holds up the queue.
    Queue("mail/take", {{"mail_id", "no-such-mail"}});
    Queue("mail/get");
    ASSERT_TRUE(FramesUntilReceived(from, 1));
    // Waits for the log line and not just the journal: the request is recorded before its answer
    // has come back, and the wait starts with the answer.
    ASSERT_TRUE(FramesUntil([&] { return Lines("(no such mail), sent again in 1 s") == 1; }));
    EXPECT_EQ(manager->QueuedCount(), 2u) << "the failed query keeps its place";
    // Shorter than the first wait of 1 s, so a second request by now would be too early.
    StepSeconds(0.8f);
    EXPECT_EQ(Received(from).size(), 1u);
    ASSERT_TRUE(FramesUntilReceived(from, 2));
    ASSERT_TRUE(FramesUntil([&] { return Lines("(no such mail), sent again in 2 s") == 1; }));
    StepSeconds(1.8f);
    EXPECT_EQ(Received(from).size(), 2u) << "the wait doubled";

    // Then 4, 8, 16, 32 and 60 s (never more) until the tenth failure drops it.
    ASSERT_TRUE(FramesUntilReceived(from, 11, 0.5f, 4000));
    const Json received = Received(from);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(received[i]["path"], "/web/mail/take") << i;
    EXPECT_EQ(received[10]["path"], "/web/mail/get");
    // Doubling 32 would give 64, so the limit of 60 applies to the last three waits.
    EXPECT_EQ(Lines("sent again in 60 s"), 3);
    EXPECT_EQ(Lines("[QUERY] Query mail/take dropped after 10 failed sends: no such mail"), 1);
}

TEST_F(DatabaseManagerTest, AQueryTheServiceDoesNotKnowIsDroppedAndTheNextGoesOut) {
    Account("unknown@example.test");
    Start();
    ASSERT_TRUE(FramesUntil([&] { return manager->IsConnected(); }));
    const std::size_t from = ReceivedCount();
    // A path unknown to the service cannot succeed later, so it is dropped at the first answer
    // instead of going through the ten sends.
    Queue("user/pass_level", {{"level", "4"}});
    Queue("mail/get");
    // The service answers an unknown path before it journals anything.
    ASSERT_TRUE(FramesUntilReceived(from, 1));
    EXPECT_EQ(PathsOf(Received(from)), std::vector<std::string>{"/web/mail/get"});
    EXPECT_EQ(Lines("[QUERY] Query user/pass_level dropped: the service has no such path"), 1);
    EXPECT_TRUE(FramesUntil([&] { return manager->QueuedCount() == 0; }));
}

TEST_F(DatabaseManagerTest, AnOlderProfilesPasswordMovesToTheCredentialStore) {
    // The flag puts the password into the profile's data, where the manager finds it when it
    // starts.
    Account("older@example.test", true);
    ASSERT_TRUE(saves.profile.Has("user_password"));
    Start();
    ASSERT_TRUE(FramesUntil([&] { return manager->IsConnected(); }));
    EXPECT_FALSE(saves.profile.Has("user_password"));
    // The key is the prefix given in SetUp followed by the field's old name.
    EXPECT_EQ(credentials->Get("Profile/user_password"), "secret-1");
    // The login stays in the profile; only the password has moved out of the saved text.
    EXPECT_NE(saves.profile.GetJson().find("older@example.test"), std::string::npos);
    EXPECT_EQ(saves.profile.GetJson().find("secret-1"), std::string::npos);
}

TEST_F(DatabaseManagerTest, AReplacedProfileRebuildsTheConnectionAndAStateChangeReleasesWaiters) {
    Account("reload@example.test");
    // Without a network the first promise cannot settle, so the state change finds somebody
    // waiting.
    network.available = false;
    Start();
    const auto first = manager->GetAPIAsync();
    bus.Fire(std::make_shared<app::GameStateChangedSignal>(
        app::GameStateChangedSignal{save::GameState::Menu, save::GameState::Empty}));
    // Those who wait are released by a rejection, and the next call gets a new promise that a
    // later sign-in can still resolve.
    EXPECT_EQ(Failure(first), "Auto reject while changing state.");
    const auto second = manager->GetAPIAsync();
    EXPECT_TRUE(second.IsPending());

    // The second promise was taken while offline and resolves without being asked for again.
    network.available = true;
    ASSERT_TRUE(Settle(second));
    EXPECT_TRUE(second.IsResolved());
    bus.Fire(std::make_shared<app::GameStateChangedSignal>(
        app::GameStateChangedSignal{save::GameState::LevelLoading, save::GameState::Menu}));
    EXPECT_TRUE(manager->GetAPIAsync().IsResolved()) << "a settled promise is kept";

    const std::size_t from = ReceivedCount();
    // The signal takes effect while it is being fired: the log line, the lost connection and the
    // new pending promise are checked without a frame in between.
    bus.Fire(save::SaveReloadSignal{});
    EXPECT_EQ(Lines("[SAVE] Recreate connection to backend."), 1);
    EXPECT_FALSE(manager->IsConnected());
    const auto third = manager->GetAPIAsync();
    EXPECT_TRUE(third.IsPending());
    ASSERT_TRUE(Settle(third));
    EXPECT_TRUE(third.IsResolved());
    // The rebuild costs a single sign-in and sends nothing else.
    EXPECT_EQ(PathsOf(Received(from)), std::vector<std::string>{"/web/user/authenticate"});
    // Different tokens show that the server was asked again and the old session was not simply
    // handed on.
    EXPECT_NE(third.Value().GetAccessToken(), second.Value().GetAccessToken());
}

}  // namespace
