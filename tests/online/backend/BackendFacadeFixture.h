#pragma once
// A fixture for the facade's services: one local server per suite, the
// device signed in by the boot and taken over by a new BackendManager, and
// helpers that step frames until a promise settles. Other players are
// test_support::BackendPlayer objects on the same server.

#include "analytics/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/BrainCloudFailureException.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/network/NetworkSignals.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/signals/SignalBus.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/PreferenceStore.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/ProfileSaveManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace test_support {

class BackendFacadeFixture : public ::testing::Test, public HostHarness {
protected:
    void SetUp() override {
        // A server of its own for each test: what one test leaves there
        // (mails for everyone, clans found by a search, identities) never
        // reaches the next, however the tests are run. Its content server
        // answers the network state's probe.
        server::BackendServerOptions options = serverOptions;
        options.contentDir = ContentDir() / "remote";
        server = new BackendServerFixture(options);
        online::BrainCloudInitializer::Reset();
        scoped = std::make_unique<platform::log::ScopedLogHandler>(
            std::shared_ptr<platform::log::ILogHandler>(&recorder, [](auto*) {}));
        platform::engine::SceneObject::Create("BrainCloud").AddComponent<online::BrainCloudInitializer>();
        online::BrainCloudInitializer::Wrapper->Initialize({server->BaseUrl(), 5});
        runner = &platform::engine::SceneObject::Create("Runner").AddComponent<platform::routines::RoutineRunner>();
        async = &platform::engine::SceneObject::Create("AsyncManager").AddComponent<app::AsyncManager>();
        bus.DeclareSignal<online::NetworkErrorSignal>();
        bus.DeclareSignal<online::NetworkForceCheckSignal>();
        bus.DeclareSignal<online::NetworkStatusChangedSignal>();
        bus.DeclareSignal<online::ServerApiLoadedSignal>();
        bus.DeclareSignal<online::LocationInfoUpdatedSignal>();
        bus.DeclareSignal<app::ApplicationPauseSignal>();
        bus.DeclareSignal<app::GameStateChangedSignalPtr>();
        prefs = std::make_unique<platform::storage::PreferenceStore>(dataPath() / "prefs.sqlite");
        credentials = std::make_unique<platform::storage::CredentialStore>(dataPath() / "credentials");
    }
    void TearDown() override {
        if (manager) manager->Dispose();
        if (network) network->Dispose();
        manager.reset();
        network.reset();
        DestroyScenes();
        online::BrainCloudInitializer::Reset();
        scoped.reset();
        delete server;
        server = nullptr;
    }

    // The boot signs the device in, then a facade takes it over (the gate
    // is resolved at once); the hand-over's own calls have been answered.
    void SignInAndTakeOver() {
        platform::routines::StartRoutine(*runner, online::BrainCloudInitializer::Authenticate());
        ASSERT_TRUE(FramesUntil([] { return online::BrainCloudInitializer::IsAuthenticated; }));
        online::UrlSettings urls;
        urls.UrlGcdnPackServer = server->BaseUrl() + "/cdn/";
        network = std::make_unique<online::NetworkManager>(*async, nullptr, nullptr, bus, urls, &reachability);
        manager = std::make_unique<online::BackendManager>(bus, async, nullptr, saves, urls, &menuWindows, nullptr,
                                                           *network, &analyticsGroup, prefs.get(), credentials.get());
        manager->Initialize();
        ASSERT_TRUE(manager->CurrentPromise().IsResolved());
        Settle();
    }
    online::BackendClient& Client() { return *online::BrainCloudInitializer::Wrapper.Get(); }
    online::UserDescription& Me() { return manager->AuthDescription.userDescription; }

    void Frame(float dt = kDefaultDt) {
        Step(1, dt);
        if (network) network->Tick();
        if (manager) manager->Tick();
        TickServices();
        if (network) network->LateTick();
    }
    // A suite's own services ticked each frame after the facade.
    virtual void TickServices() {}
    // The server answers on its own threads: the limit is generous for a
    // loaded machine and costs nothing when the answer comes.
    template <class Done>
    bool FramesUntil(Done done, std::chrono::seconds limit = std::chrono::seconds(30)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Frames until the calls under way have been answered (the client has
    // nothing in flight for a few frames in a row).
    void Settle() {
        for (int i = 0; i < 20; ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    template <class P>
    bool Await(const P& promise) {
        return FramesUntil([&] { return !promise.IsPending(); });
    }
    // The value of a promise that must resolve.
    template <class T>
    T Value(const platform::promise::Promise<T>& promise) {
        EXPECT_TRUE(Await(promise));
        if (promise.IsRejected()) {
            ADD_FAILURE() << "rejected: " << What(promise);
            return T{};
        }
        return promise.Value();
    }
    void Resolves(const platform::promise::Promise<void>& promise) {
        ASSERT_TRUE(Await(promise));
        ASSERT_TRUE(promise.IsResolved()) << What(promise);
    }
    // The backend's reason code of a promise that must reject with one.
    template <class P>
    int RejectCode(const P& promise) {
        if (!Await(promise) || !promise.IsRejected()) {
            ADD_FAILURE() << "not rejected";
            return 0;
        }
        try {
            std::rethrow_exception(promise.Error());
        } catch (const online::BrainCloudFailureException& failure) {
            return failure.Code;
        } catch (const std::exception& other) {
            ADD_FAILURE() << "rejected with " << other.what();
        }
        return 0;
    }
    template <class P>
    static std::string What(const P& promise) {
        try {
            std::rethrow_exception(promise.Error());
        } catch (const std::exception& error) {
            return error.what();
        } catch (...) {
            return "unknown";
        }
    }
    // An operation of the device's own client that must succeed: its "data".
    nlohmann::json DeviceCall(const std::string& operation, const nlohmann::json& body) {
        std::optional<std::string> reply;
        std::string failure;
        Client().Call(
            operation, body.dump(), [&](const std::string& text) { reply = text; },
            [&](std::int32_t, std::int32_t code, const std::string& error) {
                failure = std::to_string(code) + " " + error;
            });
        EXPECT_TRUE(FramesUntil([&] { return reply.has_value() || !failure.empty(); }));
        EXPECT_TRUE(reply.has_value()) << operation << ": " << failure;
        return reply ? nlohmann::json::parse(*reply)["data"] : nlohmann::json();
    }
    bool Logged(const std::string& text) const {
        for (const auto& entry : recorder.entries) {
            if (entry.message.find(text) != std::string::npos) return true;
        }
        return false;
    }

    struct AlwaysOnline final : platform::net::IDeviceReachability {
        platform::net::NetworkReachability Current() const override {
            return platform::net::NetworkReachability::ReachableViaLocalAreaNetwork;
        }
    };

    // What a suite changes of the server it gets (before SetUp).
    server::BackendServerOptions serverOptions;
    static inline BackendServerFixture* server = nullptr;
    LogRecorder recorder;
    std::unique_ptr<platform::log::ScopedLogHandler> scoped;
    platform::routines::RoutineRunner* runner = nullptr;
    app::AsyncManager* async = nullptr;
    platform::signals::SignalBus bus;
    AlwaysOnline reachability;
    ProfileSaveManager saves;
    // What the facade reports to analytics.
    analytics::LocalGameAnalyticsGroup analyticsGroup;
    // The menu's window manager as the facade finds it (none unless a test sets one).
    ui::MenuWindowManagerMirror menuWindows;
    std::unique_ptr<platform::storage::PreferenceStore> prefs;
    std::unique_ptr<platform::storage::CredentialStore> credentials;
    std::unique_ptr<online::NetworkManager> network;
    std::unique_ptr<online::BackendManager> manager;
};

}  // namespace test_support
