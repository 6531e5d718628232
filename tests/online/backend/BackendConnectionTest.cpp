// The backend client, the boot sign-in and the connection facade through
// frames of the headless host against the local backend server.

#include "app/async/AsyncManager.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/BrainCloudFailureException.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/backend/SocialIdentityStore.h"
#include "online/backend/records/LocationDescriptionJson.h"
#include "online/network/NetworkSignals.h"
#include "online/network/NetworkTimeManager.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/signals/SignalBus.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/PreferenceStore.h"
#include "tests/support/BackendDevice.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/ProfileSaveManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace online;
using platform::engine::SceneObject;
using State = NetworkManager::ENetworkState;

// Drives the boot sign-in, the backend facade and the network clock through host frames against
// one local server that the whole suite shares. SetUp builds a fresh client, signal bus and stores
// for a test; MakeFacade adds the network manager and the facade when the test wants them. Called
// after SignInByBoot it exercises the hand-over, called alone the facade's own sign-in. Replies
// arrive while frames run, so tests wait with FramesUntil on a flag, a promise or a recorded log
// line. The initializer's state is static, so it is reset at both ends of a test.
class BackendConnectionTest : public ::testing::Test, public test_support::HostHarness {
public:
    // The server starts once and outlives each test, so whatever it keeps carries over to the next
    // one. Tests should not count on it being empty.
    static void SetUpTestSuite() {
        server::BackendServerOptions options;
        options.contentDir = test_support::ContentDir() / "remote";
        server = new test_support::BackendServerFixture(options);
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }

protected:
    void SetUp() override {
        // Wrapper, IsAuthenticated, AuthDescription and NeedForceLogin are static; without this a
        // test could begin with the sign-in of the one before.
        BrainCloudInitializer::Reset();
        // The recorder is a member of the fixture, so the shared pointer gets a deleter that does
        // nothing; the default one would try to delete that member. The handler goes in before the
        // client is created so that its first lines are recorded too.
        scoped = std::make_unique<platform::log::ScopedLogHandler>(
            std::shared_ptr<platform::log::ILogHandler>(&recorder, [](auto*) {}));
        // Adding this component is what fills Wrapper, which UseServer dereferences on the next
        // line.
        SceneObject::Create("BrainCloud").AddComponent<BrainCloudInitializer>();
        UseServer(server->BaseUrl());
        runner = &SceneObject::Create("Runner").AddComponent<platform::routines::RoutineRunner>();
        async = &SceneObject::Create("AsyncManager").AddComponent<app::AsyncManager>();
        // The list holds pointers to instances of one template, which share a function type, so a
        // single loop can declare signals of different types. They are declared before the
        // subscription below and before a facade uses the bus.
        for (auto declare : {&Declare<NetworkErrorSignal>, &Declare<NetworkForceCheckSignal>,
                             &Declare<NetworkStatusChangedSignal>, &Declare<ServerApiLoadedSignal>,
                             &Declare<LocationInfoUpdatedSignal>, &Declare<app::ApplicationPauseSignal>,
                             &Declare<app::GameStateChangedSignalPtr>, &Declare<NetworkTimeReloadedSignal>}) {
            declare(bus);
        }
        loaded = bus.Subscribe<ServerApiLoadedSignal>([this](const ServerApiLoadedSignal&) { ++apiLoaded; });
        prefs = std::make_unique<platform::storage::PreferenceStore>(dataPath() / "prefs.sqlite");
        credentials = std::make_unique<platform::storage::CredentialStore>(dataPath() / "credentials");
    }
    // Undoes the set-up from the outside in: the clock refers to the facade and the facade to the
    // network manager, so they go in that order, and each is disposed before the first is
    // destroyed. The pointers are null in tests that never made them. The scenes follow, because
    // the network manager holds a reference to the AsyncManager living there. The log handler goes
    // last and still records what the teardown writes.
    void TearDown() override {
        if (time) time->Dispose();
        if (manager) manager->Dispose();
        if (network) network->Dispose();
        time.reset();
        manager.reset();
        network.reset();
        DestroyScenes();
        BrainCloudInitializer::Reset();
        scoped.reset();
    }
    template <class T>
    static void Declare(platform::signals::SignalBus& bus) {
        bus.DeclareSignal<T>();
    }
    // May be called again in the middle of a test to move the same client to another address.
    // Calls still under way are then answered with a failure.
    static void UseServer(const std::string& url) { BrainCloudInitializer::Wrapper->Initialize({url, 5}); }
    BackendClient& Client() { return *BrainCloudInitializer::Wrapper.Get(); }

    // The network manager on the server's content, the facade after it.
    void MakeFacade() {
        UrlSettings urls;
        urls.UrlGcdnPackServer = server->BaseUrl() + "/cdn/";
        // The facade keeps company with this object by reference, so it has to exist first. The
        // network manager in turn needs the AsyncManager that SetUp created.
        network = std::make_unique<NetworkManager>(*async, nullptr, nullptr, bus, urls, &reachability);
        manager = std::make_unique<BackendManager>(bus, async, nullptr, saves, urls, nullptr, nullptr, *network, nullptr,
                                                   prefs.get(), credentials.get());
        // If the boot has already signed in, the facade is authenticated when this returns, with
        // no frame in between; otherwise its promise stays pending.
        manager->Initialize();
    }
    // One frame in a fixed order: the host with its routines, then the network manager, the facade
    // and the clock, and the network manager's late tick at the end. The null checks let tests run
    // frames before MakeFacade.
    void Frame(float dt = kDefaultDt) {
        Step(1, dt);
        if (network) network->Tick();
        if (manager) manager->Tick();
        if (time) time->Tick();
        if (network) network->LateTick();
    }
    // Runs frames until the condition holds or five seconds of real time have passed. The limit
    // does not depend on dt, so a larger dt gets through long game countdowns quickly: ten seconds
    // take 40 frames at 0.25. The condition is evaluated once more at the end and has to bear
    // repeated calls.
    template <class Done>
    bool FramesUntil(Done done, float dt = kDefaultDt) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frame(dt);
            // Gives the server real time to answer; frames alone could spin through a countdown
            // before a reply arrives.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Runs the boot's sign-in without the facade. The flag is static, so a result left from an
    // earlier run would satisfy the wait at once; reset the initializer before a second use.
    bool SignInByBoot() {
        platform::routines::StartRoutine(*runner, BrainCloudInitializer::Authenticate());
        return FramesUntil([] { return BrainCloudInitializer::IsAuthenticated; });
    }
    // Searches from an index that the caller took earlier from entries.size(), so older lines with
    // the same text do not count. An index equal to the size finds nothing until a new line
    // arrives.
    bool LoggedSince(std::size_t first, const std::string& text) const {
        for (std::size_t i = first; i < recorder.entries.size(); ++i) {
            if (recorder.entries[i].message.find(text) != std::string::npos) return true;
        }
        return false;
    }
    bool Logged(const std::string& text) const {
        for (const auto& entry : recorder.entries) {
            if (entry.message.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Turns a rejection into its message by rethrowing the stored exception. Call it on a rejected
    // promise: rethrowing a null exception pointer is undefined behaviour.
    std::string Failure(const platform::promise::Promise<std::string>& promise) const {
        try {
            std::rethrow_exception(promise.Error());
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    // Keeps the tests independent of the machine's own connection; what still decides the network
    // state is the probe against the server.
    struct AlwaysOnline final : platform::net::IDeviceReachability {
        platform::net::NetworkReachability Current() const override {
            return platform::net::NetworkReachability::ReachableViaLocalAreaNetwork;
        }
    };

    // Created and deleted by the suite functions, not by a single test.
    static inline test_support::BackendServerFixture* server = nullptr;
    // Declared before scoped, so it is destroyed after the handler that points at it.
    test_support::LogRecorder recorder;
    std::unique_ptr<platform::log::ScopedLogHandler> scoped;
    // This and async belong to their scene objects and dangle once DestroyScenes has run.
    platform::routines::RoutineRunner* runner = nullptr;
    app::AsyncManager* async = nullptr;
    platform::signals::SignalBus bus;
    platform::signals::SubscriptionToken loaded;
    // Counts the ServerApiLoadedSignal announcements, by which tests tell a full sign-in from a
    // reconnection: the latter adds nothing.
    int apiLoaded = 0;
    AlwaysOnline reachability;
    test_support::ProfileSaveManager saves;
    std::unique_ptr<platform::storage::PreferenceStore> prefs;
    std::unique_ptr<platform::storage::CredentialStore> credentials;
    std::unique_ptr<NetworkManager> network;
    std::unique_ptr<BackendManager> manager;
    std::unique_ptr<NetworkTimeManager> time;
};

TEST_F(BackendConnectionTest, TheDeviceSignsInAsTheSamePlayerNextRunAndNoLineHoldsASecret) {
    ASSERT_TRUE(SignInByBoot());
    const std::string first = BrainCloudInitializer::AuthDescription->userDescription.id;
    // The fixture's store opens the same data folder as the boot, so the id that the boot saved
    // can be read here.
    const auto anonymousId = credentials->Get("backend_anonymous_id");
    ASSERT_TRUE(anonymousId.has_value());
    // A new run: a new client on the same data folder.
    platform::engine::Object::DestroyImmediate(&Client().gameObject());
    // Clears the static state of the first run, so the next SignInByBoot has to earn its flag
    // anew.
    BrainCloudInitializer::Reset();
    SceneObject::Create("BrainCloud2").AddComponent<BrainCloudInitializer>();
    ASSERT_NE(BrainCloudInitializer::Wrapper.Get(), nullptr);
    UseServer(server->BaseUrl());
    ASSERT_TRUE(SignInByBoot());
    EXPECT_EQ(BrainCloudInitializer::AuthDescription->userDescription.id, first);
    EXPECT_TRUE(Logged("[BrainCloudInitializer] Anonymous auth success. AuthDescription: [User: UserId: " + first));
    const auto token = credentials->Get("backend_reconnect_token");
    // Looks through the lines of both runs. The token is optional, so it is compared when the
    // store holds one.
    for (const auto& entry : recorder.entries) {
        EXPECT_EQ(entry.message.find(*anonymousId), std::string::npos) << entry.message;
        if (token) {
            EXPECT_EQ(entry.message.find(*token), std::string::npos) << entry.message;
        }
    }
}

TEST_F(BackendConnectionTest, ABootWithTheServerDownEndsUnsigned) {
    UseServer(test_support::ClosedPortUrl());
    platform::routines::StartRoutine(*runner, BrainCloudInitializer::Authenticate());
    // Waits for the error line because the flag is false from the start and would prove nothing by
    // itself.
    ASSERT_TRUE(FramesUntil([this] { return Logged("[BrainCloudInitializer] Anonymous auth error: Code: 90001"); }));
    EXPECT_FALSE(BrainCloudInitializer::IsAuthenticated);
    EXPECT_FALSE(BrainCloudInitializer::AuthDescription.has_value());
}

TEST_F(BackendConnectionTest, RefusedSocialSignInsDropOnlyTheirOwnIdentity) {
    SocialIdentityStore identities(*prefs, credentials.get());
    identities.Store(AuthenticationType::Facebook, {"fb-1", ""});
    platform::routines::StartRoutine(*runner, BrainCloudInitializer::AuthenticateFacebook(*prefs, credentials.get()));
    // No frame has run since the routine started, so the missing token was noticed in its first
    // step, before any reply could be read. The stored identity survives, since no server refused
    // it.
    EXPECT_EQ(BrainCloudInitializer::NeedForceLogin, AuthenticationType::Anonymous);
    EXPECT_TRUE(prefs->Has("fb_user_id"));

    // A token the identity provider does not know: 40307.
    identities.Store(AuthenticationType::Facebook, {"fb-1", "fb-token"});
    identities.Store(AuthenticationType::GooglePlay, {"gp-1", "wrong"});
    // The server knows gp-1 with the token "right" while the device holds "wrong", so the provider
    // check is what fails.
    server->RegisterIdentity("Google", "gp-1", "right");
    platform::routines::StartRoutine(*runner, BrainCloudInitializer::AuthenticateGooglePlay(*prefs, credentials.get()));
    // NeedForceLogin was left at Anonymous by the first part, so the change to GooglePlay marks
    // this refusal.
    ASSERT_TRUE(FramesUntil([] { return BrainCloudInitializer::NeedForceLogin == AuthenticationType::GooglePlay; }));
    EXPECT_FALSE(prefs->Has("gp_user_id"));
    EXPECT_FALSE(credentials->Get("gp_access_token").has_value());
    // The Facebook identity stored beside it must survive the refusal of the other one.
    EXPECT_TRUE(prefs->Has("fb_user_id"));
    EXPECT_TRUE(Logged("[BrainCloudInitializer] GooglePlay auth error: Code: 40307"));

    // A known token of an identity no profile has: 40302.
    server->RegisterIdentity("Facebook", "fb-1", "fb-token");
    platform::routines::StartRoutine(*runner, BrainCloudInitializer::AuthenticateFacebook(*prefs, credentials.get()));
    ASSERT_TRUE(FramesUntil([] { return BrainCloudInitializer::NeedForceLogin == AuthenticationType::Facebook; }));
    EXPECT_FALSE(prefs->Has("fb_user_id"));
    EXPECT_FALSE(BrainCloudInitializer::IsAuthenticated);
}

TEST_F(BackendConnectionTest, TheFacadeTakesOverTheBootSignInAndServesTheClockAtOnce) {
    ASSERT_TRUE(SignInByBoot());
    MakeFacade();
    // Checked before a frame runs: the hand-over announces the API inside Initialize and sends no
    // second sign-in to wait for.
    EXPECT_EQ(apiLoaded, 1);
    EXPECT_TRUE(manager->IsAuthenticated);
    EXPECT_TRUE(manager->CurrentPromise().IsResolved());
    EXPECT_TRUE(Client().IsRTTEnabled());
    ASSERT_TRUE(FramesUntil([this] { return Logged("[BackendManager] RTT is Enabled."); }));
    auto reply = manager->GetNtpTime();
    ASSERT_TRUE(FramesUntil([&] { return !reply.IsPending(); }));
    ASSERT_TRUE(reply.IsResolved());
    // Passes when the reply holds either key. With "service_time" present the expression is 0,
    // which differs from npos; without it, the position of "data" is compared instead.
    EXPECT_NE(reply.Value().find("\"service_time\"") == std::string::npos ? reply.Value().find("\"data\"") : 0,
              std::string::npos);

    time = std::make_unique<NetworkTimeManager>(bus, nullptr, &saves, *manager);
    time->Initialize();
    ASSERT_TRUE(FramesUntil([this] { return time->IsTimeLoaded(); }));
    EXPECT_TRUE(time->IsTrustedTime());
}

TEST_F(BackendConnectionTest, WithoutABootSignInTheFacadeSignsInOnceTheNetworkIsUsable) {
    MakeFacade();
    EXPECT_FALSE(manager->IsAuthenticated);
    EXPECT_TRUE(manager->CurrentPromise().IsPending());
    // Asked before the sign-in begins, so it hangs on the promise that the start of the sign-in
    // will reject.
    auto waiting = manager->GetNtpTime();
    // The network is in Error until the first probe answers: no sign-in.
    EXPECT_FALSE(manager->IsAuthProcess());
    ASSERT_TRUE(FramesUntil([this] { return manager->IsAuthenticated; }));
    EXPECT_EQ(apiLoaded, 1);
    EXPECT_TRUE(Logged("[BackendManager] Authenticated, start search save_data for user [" + Client().GetProfileId() + "]"));
    // Its own sign-in connects the real-time channel, as the hand-over does.
    EXPECT_TRUE(FramesUntil([this] { return Logged("[BackendManager] RTT is Enabled."); }));
    // The sign-in's start rejected what waited; what is asked now is served.
    EXPECT_EQ(Failure(waiting), "[BackendManager] Auto reject before authentication");
    auto served = manager->GetNtpTime();
    ASSERT_TRUE(FramesUntil([&] { return !served.IsPending(); }));
    EXPECT_TRUE(served.IsResolved());
    // The location of the reply is merged into the profile.
    EXPECT_EQ(saves.profile.GetLocationInfo<LocationDescription>().country, manager->AuthDescription.locationInfo.country);
}

TEST_F(BackendConnectionTest, ACallUnderWayWhenTheClientIsSetUpAgainAnswersAFailure) {
    std::vector<std::string> answers;
    Client().AuthenticateAnonymous([&](const std::string&) { answers.push_back("success"); },
                                   [&](std::int32_t, std::int32_t code, const std::string& error) {
                                       answers.push_back(std::to_string(code) + " " + error);
                                   });
    // Sets the client up again while the request is out, with no frame in between to read its
    // reply.
    UseServer(server->BaseUrl());
    ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }));
    // Ten more frames give a late reply of the old set-up the chance to show; the list below must
    // still hold exactly one answer.
    for (int frame = 0; frame < 10; ++frame) Frame();
    EXPECT_EQ(answers, std::vector<std::string>{std::to_string(BackendClient::kNetworkError) +
                                                " The backend client was set up again"});
    EXPECT_FALSE(Client().IsAuthenticated()) << "the old set-up's reply is not adopted";
}

TEST_F(BackendConnectionTest, AFailingSignInIsRetriedTenSecondsLaterAndRejectsTheWaitingOperations) {
    UseServer(test_support::ClosedPortUrl());
    MakeFacade();
    // The wait read in the frame that met the failure; the probe of the
    // network may end before or after it.
    float atFailure = -1.0f;
    // The wait is captured once, in the first frame after the error line appears; -1 means not yet
    // read. The loop then goes on until the network is usable, since the retry needs that as well.
    ASSERT_TRUE(FramesUntil([&] {
        if (atFailure < 0.0f && Logged("[BackendManager] Authentication error Code: 90001")) {
            atFailure = manager->ReauthenticateTimeout();
        }
        return atFailure >= 0.0f && network->GetNetworkState() == State::Aviability;
    }));
    EXPECT_NEAR(atFailure, 10.0f, 0.1f);
    const float left = manager->ReauthenticateTimeout();
    // Guarantees at least 60 frames in the loop below, so the check that the operation is still
    // pending means something.
    ASSERT_GT(left, 2.0f) << "the network probe took most of the wait";
    auto waiting = manager->GetNtpTime();
    // Stops about a second short of the retry, counting 60 frames to the second. With 9.5 seconds
    // left it runs 510 frames, which is 8.5 seconds.
    for (int frame = 0; frame < static_cast<int>((left - 1.0f) * 60.0f); ++frame) Frame();
    EXPECT_TRUE(waiting.IsPending());
    // The server becomes reachable before the retry. The waiting operation is rejected all the
    // same, because the start of a sign-in rejects it whatever the outcome.
    UseServer(server->BaseUrl());
    ASSERT_TRUE(FramesUntil([&] { return !waiting.IsPending(); }));

    EXPECT_EQ(Failure(waiting), "[BackendManager] Auto reject before authentication");
    EXPECT_TRUE(Logged("[BackendManager] Start re-authentication"));
    ASSERT_TRUE(FramesUntil([this] { return manager->IsAuthenticated; }));
}

TEST_F(BackendConnectionTest, WithoutAnAddressTheBootAndTheFacadeTryNoSignInUntilOneIsSet) {
    UseServer("");
    platform::routines::StartRoutine(*runner, BrainCloudInitializer::Authenticate());
    MakeFacade();
    ASSERT_TRUE(FramesUntil([this] { return network->GetNetworkState() == State::Aviability; }));
    // Three times the ten-second wait after a failure, so repeated attempts would have left error
    // lines by now.
    for (int frame = 0; frame < 60; ++frame) Frame(0.5f);  // half a minute
    EXPECT_FALSE(manager->IsAuthenticated);
    int told = 0;
    for (const auto& entry : recorder.entries) {
        EXPECT_EQ(entry.message.find("Authentication error"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("auth error"), std::string::npos) << entry.message;
        // Adds 1 for each line with the text. The sum must be 1, so the notice is not repeated
        // while the address stays empty.
        told += entry.message.find("No backend address: the game plays without the backend") != std::string::npos;
    }
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(Logged("[BrainCloudInitializer] No backend address: no sign-in"));
    EXPECT_FALSE(BrainCloudInitializer::IsAuthenticated);
    // An address set later is signed in to at the next try.
    UseServer(server->BaseUrl());
    // Steps of 0.25 let up to ten seconds of game time pass in 40 frames, well inside the
    // real-time limit.
    ASSERT_TRUE(FramesUntil([this] { return manager->IsAuthenticated; }, 0.25f));
}

TEST_F(BackendConnectionTest, TheGateAnswersStateChangesPausesAndNetworkErrors) {
    MakeFacade();
    auto pending = manager->GetNtpTime();
    bus.Fire(std::make_shared<app::GameStateChangedSignal>());
    // No frame has run since the signal was fired, so the rejection happens inside Fire. A new
    // pending promise takes the place of the rejected one for later callers.
    ASSERT_TRUE(pending.IsRejected());
    EXPECT_EQ(Failure(pending), "Auto reject: Game state changed");
    EXPECT_TRUE(manager->CurrentPromise().IsPending());
    ASSERT_TRUE(FramesUntil([this] { return manager->IsAuthenticated; }));

    // Connected: a state change and a trip to the background fail nothing.
    auto connected = manager->GetNtpTime();
    bus.Fire(std::make_shared<app::GameStateChangedSignal>());
    EXPECT_TRUE(manager->CurrentPromise().IsResolved());
    bus.Fire(app::ApplicationPauseSignal{true});
    // The pause drops the authenticated flag at once, yet an operation asked for now is held until
    // the reconnection and not rejected.
    EXPECT_FALSE(manager->IsAuthenticated);
    auto inBackground = manager->GetNtpTime();
    bus.Fire(app::ApplicationPauseSignal{false});
    // Covers both the call sent before the pause and the one asked for during it; both have to
    // resolve.
    ASSERT_TRUE(FramesUntil([&] { return !connected.IsPending() && !inBackground.IsPending(); }));
    EXPECT_TRUE(connected.IsResolved());
    EXPECT_TRUE(inBackground.IsResolved());
    EXPECT_TRUE(manager->IsAuthenticated);
    EXPECT_EQ(apiLoaded, 1);  // a reconnection announces nothing

    // A network error rejects and replaces.
    bus.Fire(NetworkErrorSignal{});
    // Unlike a pause, a network error leaves the gate with a new pending promise straight away.
    EXPECT_FALSE(manager->IsAuthenticated);
    EXPECT_TRUE(manager->CurrentPromise().IsPending());
    EXPECT_TRUE(Logged("[BackendManager] Network changed Error"));
}

TEST_F(BackendConnectionTest, AReturnFromTheBackgroundAfterTheHandOverReconnectsWithoutASignIn) {
    ASSERT_TRUE(SignInByBoot());
    MakeFacade();
    ASSERT_TRUE(FramesUntil([this] { return Logged("[BackendManager] RTT is Enabled."); }));
    // Marks the end of the hand-over's log, so the checks below see what the return from the
    // background wrote.
    const std::size_t before = recorder.entries.size();
    bus.Fire(app::ApplicationPauseSignal{true});
    auto away = manager->GetNtpTime();
    bus.Fire(app::ApplicationPauseSignal{false});
    ASSERT_TRUE(FramesUntil([&] { return !away.IsPending() && manager->IsAuthenticated; }));
    // The streamed message is evaluated when the expectation fails, so Failure is not called on a
    // resolved promise.
    EXPECT_TRUE(away.IsResolved()) << Failure(away);
    EXPECT_FALSE(LoggedSince(before, "[BackendManager] Start authentication"));
    EXPECT_TRUE(LoggedSince(before, "[BackendManager] RTT reconnect."));
    EXPECT_EQ(apiLoaded, 1);
}

TEST_F(BackendConnectionTest, ALevelWonWhileTheGateWaitsEndsQuietlyWithTheStateChange) {
    // SetUp does not declare this signal, so it is done here, before the facade is initialized.
    bus.DeclareSignal<level::LevelProgressSignalPtr>();
    MakeFacade();
    ASSERT_TRUE(manager->CurrentPromise().IsPending());
    // Level 6 waits on the first promise, which the state change rejects; level 7 waits on its
    // replacement, which the pause rejects. That makes the two plain lines counted at the end.
    bus.Fire(std::make_shared<level::LevelProgressSignal>(level::LevelProgressSignal{6}));
    bus.Fire(std::make_shared<app::GameStateChangedSignal>());
    bus.Fire(std::make_shared<level::LevelProgressSignal>(level::LevelProgressSignal{7}));
    bus.Fire(app::ApplicationPauseSignal{true});
    EXPECT_TRUE(recorder.Exceptions().empty()) << recorder.Exceptions().front().first;
    int plain = 0;
    for (const auto& entry : recorder.entries) {
        if (entry.message.find("Auto reject") == std::string::npos) continue;
        // An expected rejection must be logged as an ordinary line, not as a warning, an error or
        // an exception.
        EXPECT_EQ(entry.type, platform::log::LogType::Log) << entry.message;
        if (entry.message.find("[BackendManager] Level progress not sent") != std::string::npos) ++plain;
    }
    EXPECT_EQ(plain, 2);
}

TEST_F(BackendConnectionTest, AFailedReconnectionSignsInAgainAfterTheCountdown) {
    MakeFacade();
    ASSERT_TRUE(FramesUntil([this] { return manager->IsAuthenticated; }));
    bus.Fire(app::ApplicationPauseSignal{true});
    // Removing the saved token while the game is in the background makes the reconnection fail on
    // return.
    credentials->Delete("backend_reconnect_token");
    bus.Fire(app::ApplicationPauseSignal{false});
    ASSERT_TRUE(FramesUntil([this] { return Logged("[BackendManager] Reconnection failed"); }));
    EXPECT_NEAR(manager->ReauthenticateTimeout(), 10.0f, 0.1f);
    ASSERT_TRUE(FramesUntil([this] { return manager->IsAuthenticated; }, 0.25f));
    // One announcement from the first sign-in and one from the new sign-in; a successful
    // reconnection would have left the count at 1.
    EXPECT_EQ(apiLoaded, 2);
}

TEST_F(BackendConnectionTest, AReturnFromTheBackgroundDuringASignInStartsNoReconnection) {
    MakeFacade();
    // The network must be usable too, or the sign-in after the countdown could be held back for
    // another reason.
    ASSERT_TRUE(FramesUntil([this] { return manager->IsAuthenticated && network->IsNetworkAviability(); }));
    bus.Fire(app::ApplicationPauseSignal{true});
    credentials->Delete("backend_reconnect_token");
    bus.Fire(app::ApplicationPauseSignal{false});
    ASSERT_TRUE(FramesUntil([this] { return LoggedSince(0, "[BackendManager] Reconnection failed"); }));
    // The frame that starts the sign-in again sends it; its reply is read
    // no earlier than the next frame.
    const std::size_t failed = recorder.entries.size();
    // Stops right after the frame that logged the restart, with the sign-in sent and its reply
    // unread. The snapshot taken before it excludes earlier lines.
    ASSERT_TRUE(FramesUntil([&] { return LoggedSince(failed, "[BackendManager] Start re-authentication"); }, 0.25f));
    ASSERT_FALSE(manager->IsAuthenticated);

    const std::size_t underWay = recorder.entries.size();
    bus.Fire(app::ApplicationPauseSignal{true});
    bus.Fire(app::ApplicationPauseSignal{false});
    // Logged inside Fire: the return finds a sign-in under way and leaves it alone.
    EXPECT_TRUE(LoggedSince(underWay, "[BackendManager] Authentication already at process"));
    ASSERT_TRUE(FramesUntil([this] { return manager->IsAuthenticated; }));
    EXPECT_EQ(apiLoaded, 2);
    // Gives a reconnection started by mistake twenty frames to fail and show itself in the log.
    for (int frame = 0; frame < 20; ++frame) Frame();
    EXPECT_FALSE(LoggedSince(underWay, "[BackendManager] Reconnection failed")) << "no reconnection beside the sign-in";
    EXPECT_TRUE(manager->IsAuthenticated);
}

TEST_F(BackendConnectionTest, RealTimeFailuresAreRetriedAfterAGrowingWait) {
    MakeFacade();
    std::vector<float> waits;
    for (int failure = 0; failure < 8; ++failure) {
        // Calls the handler directly and runs no frames, so no real retry disturbs the sequence.
        manager->OnRttConnectFail(BrainCloudFailureException(90001, 900, "lost"));
        waits.push_back(manager->RttRetryDelay());
    }
    // Each failure doubles a delay that starts at 1: 2, 4, 8, 16, 32. The next would be 64 and is
    // held at 60, where it stays.
    EXPECT_EQ(waits, (std::vector<float>{2, 4, 8, 16, 32, 60, 60, 60}));
    manager->OnRttConnectSuccess();
    // A success puts the delay back to 1, so the next failure waits 2 again.
    EXPECT_FLOAT_EQ(manager->RttRetryDelay(), 1.0f);
}

TEST_F(BackendConnectionTest, AnIncompleteFacebookIdentityLeadsToTheAnonymousSignIn) {
    SocialIdentityStore identities(*prefs, credentials.get());
    // The empty token makes the identity incomplete. The complete Google identity stored next to
    // it must not be tried in its place.
    identities.Store(AuthenticationType::Facebook, {"fb-2", ""});
    server->RegisterIdentity("Google", "gp-2", "gp-token");
    identities.Store(AuthenticationType::GooglePlay, {"gp-2", "gp-token"});
    MakeFacade();
    ASSERT_TRUE(FramesUntil([this] { return manager->IsAuthenticated; }));
    EXPECT_EQ(manager->AuthDescription.currentAuthType, AuthenticationType::Anonymous);
    EXPECT_FALSE(Logged("[BackendManager] Try auth by GooglePlay"));
}

TEST_F(BackendConnectionTest, TheSavedLocationFillsWhatTheBackendLeavesOut) {
    MakeFacade();
    struct Case {
        const char* savedCountry;
        const char* savedRegion;
        const char* backendCountry;
        const char* country;
        const char* region;
    };
    // With no country from the backend, the saved country and region are both used: DE and BY stay
    // DE and BY. When the backend says FR, the saved region BY is left out, because it belongs to
    // the saved country DE.
    for (const Case& c : {Case{"DE", "", "", "DE", ""}, Case{"DE", "BY", "", "DE", "BY"},
                          Case{"DE", "BY", "FR", "FR", ""}, Case{"DE", "", "FR", "FR", ""}}) {
        LocationDescription saved;
        saved.country = c.savedCountry;
        saved.region = c.savedRegion;
        saves.profile.SetLocationInfo(saved);
        // The update writes its result into this field, so it is emptied before each case;
        // otherwise the country of the last case would pass for the backend's answer.
        manager->AuthDescription.locationInfo = LocationDescription();
        manager->AuthDescription.locationInfo.country = c.backendCountry;
        manager->UpdateUserLocation();
        EXPECT_EQ(manager->AuthDescription.locationInfo.country, c.country) << c.savedRegion << c.backendCountry;
        EXPECT_EQ(manager->AuthDescription.locationInfo.region, c.region) << c.savedRegion << c.backendCountry;
        // The merged country is also written back to the profile, so FR replaces the saved DE.
        EXPECT_EQ(saves.profile.GetLocationInfo<LocationDescription>().country, c.country);
    }
}

TEST_F(BackendConnectionTest, ContextChecksPassWithoutAGameManager) {
    MakeFacade();
    EXPECT_NO_THROW(manager->CheckContext());
    EXPECT_NO_THROW(manager->CheckGlobalContext());
    // The overload with an argument hands the value through unchanged when the check passes.
    EXPECT_EQ(manager->CheckContext(7), 7);
}

}  // namespace
