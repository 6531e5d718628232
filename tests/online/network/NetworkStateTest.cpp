// The network state through frames of the headless host: probes of a real
// content server on the loopback, the retry, forced probes and reported
// errors, and that only the latest probe decides.

#include "app/async/AsyncManager.h"
#include "online/network/NetworkManager.h"
#include "online/network/NetworkSignals.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/net/HttpResponse.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/HostFixture.h"
#include "tests/support/TestWindows.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using online::NetworkManager;
using State = NetworkManager::ENetworkState;
using platform::net::NetworkReachability;

// Starts without a connection. A test changes now between frames, and the manager sees the change
// at its next Tick.
struct FakeReachability final : platform::net::IDeviceReachability {
    NetworkReachability Current() const override { return now; }
    NetworkReachability now = NetworkReachability::NotReachable;
};

// A content server whose probe answers as told: each request takes the next
// (delay, status) of the script; the last one repeats.
class ProbeServer {
public:
    struct Answer {
        int delayMs;
        int status;
    };
    // The script needs at least one entry, because size() - 1 of an empty one wraps around. With
    // two entries the third request gets index min(2, 1) = 1, the last answer again. The counter
    // is atomic because httplib runs requests on its own threads, so a slow answer doesn't hold up
    // the next request either.
    explicit ProbeServer(std::vector<Answer> script) : _script(std::move(script)) {
        _server.Get("/global/check.txt", [this](const httplib::Request&, httplib::Response& response) {
            const std::size_t index = std::min<std::size_t>(_next++, _script.size() - 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(_script[index].delayMs));
            response.status = _script[index].status;
            response.set_content("ok", "text/plain");
        });
        // Binding before the thread starts makes the port known when the constructor returns, so
        // Url() can be used at once.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }
    // stop() makes the listening call return. The join must follow, as destroying a thread that is
    // still joinable ends the program.
    ~ProbeServer() {
        _server.stop();
        _thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
    // Counts a request when its handler starts, before the delay, so a slow probe is included
    // while it still runs.
    int Requests() const { return static_cast<int>(_next); }

private:
    std::vector<Answer> _script;
    std::atomic<std::size_t> _next{0};
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

class NetworkStateTest : public ::testing::Test, public test_support::HostHarness {
protected:
    // The signals are declared before the subscription and the manager use them. The subscriber
    // reads the state through manager, which is null until the last line here, so no status signal
    // may be fired before that. announced thus holds the state at the moment of each signal.
    void Make(const std::string& url) {
        bus.DeclareSignal<online::NetworkErrorSignal>();
        bus.DeclareSignal<online::NetworkForceCheckSignal>();
        bus.DeclareSignal<online::NetworkStatusChangedSignal>();
        token = bus.Subscribe<online::NetworkStatusChangedSignal>([this](const online::NetworkStatusChangedSignal&) {
            announced.push_back(manager->GetNetworkState());
        });
        async = &platform::engine::SceneObject::Create("AsyncManager").AddComponent<app::AsyncManager>();
        online::UrlSettings urls;
        urls.UrlGcdnPackServer = url;
        manager = std::make_unique<NetworkManager>(*async, nullptr, &windows.common, bus, urls, &reachability);
    }
    void TearDown() override {
        if (manager) manager->Dispose();
        manager.reset();
        DestroyScenes();
    }
    // One frame as the container runs it: ticks, then late ticks.
    void Frame(float dt = kDefaultDt) {
        Step(1, dt);
        manager->Tick();
        manager->LateTick();
    }
    // Returns without running a frame when the state already holds. The limit is 5 s of real time,
    // because the answers come over a real socket, while each pass also moves game time by the
    // default step.
    bool FramesUntil(State state) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (manager->GetNetworkState() != state && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return manager->GetNetworkState() == state;
    }

    platform::signals::SignalBus bus;
    platform::signals::SubscriptionToken token;
    test_support::StandaloneWindows windows;
    FakeReachability reachability;
    app::AsyncManager* async = nullptr;
    std::unique_ptr<NetworkManager> manager;
    std::vector<State> announced;
};

TEST_F(NetworkStateTest, OfflineAtStartTheFirstLateTickProbesAndTheNextProbeFollowsThirtySecondsLater) {
    ProbeServer server({{0, 404}});
    Make(server.Url());
    EXPECT_EQ(manager->GetNetworkState(), State::Error);
    Frame();
    EXPECT_EQ(manager->GetNetworkState(), State::Checking);
    ASSERT_TRUE(FramesUntil(State::Error));
    // Only the end of this probe is announced: the Checking state set by the late tick raised no
    // signal, unlike the one set by a reachability change in the next test.
    EXPECT_EQ(announced, std::vector<State>{State::Error});
    EXPECT_FALSE(manager->IsNetworkAviability());
    const int afterFirst = server.Requests();
    EXPECT_EQ(afterFirst, 1);
    // Counted at 60 frames a second: 29 s pass without a new request, and the loop below allows
    // about 2 s more, so the next probe has to start around the 30 s mark.
    for (int frame = 0; frame < 29 * 60; ++frame) Frame();
    EXPECT_EQ(server.Requests(), 1);
    for (int frame = 0; frame < 2 * 60 && manager->GetNetworkState() == State::Error; ++frame) Frame();
    EXPECT_EQ(manager->GetNetworkState(), State::Checking);
}

TEST_F(NetworkStateTest, AReachabilityChangeProbesAndASuccessIsOnline) {
    ProbeServer server({{0, 200}});
    Make(server.Url());
    reachability.now = NetworkReachability::ReachableViaLocalAreaNetwork;
    // Tick without LateTick: the change of reachability is enough to start this probe.
    manager->Tick();
    EXPECT_EQ(announced, std::vector<State>{State::Checking});
    EXPECT_EQ(manager->GetNetworkStatus(), NetworkManager::ENetworkStatus::WiFi);
    ASSERT_TRUE(FramesUntil(State::Aviability));
    EXPECT_TRUE(manager->IsNetworkAviability());
    EXPECT_EQ(announced.back(), State::Aviability);
    // No periodic probe while online.
    for (int frame = 0; frame < 120; ++frame) Frame();
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(NetworkStateTest, AForcedProbeIsNotOnlineUntilItEndsAndIsIgnoredWhileOneRuns) {
    // The second answer takes 200 ms so that the forced probe is still running when the signal is
    // fired again. Accepting that second signal would lead to a third request.
    ProbeServer server({{0, 200}, {200, 200}});
    Make(server.Url());
    ASSERT_TRUE(FramesUntil(State::Aviability));
    bus.Fire(online::NetworkForceCheckSignal{});
    EXPECT_EQ(manager->GetNetworkState(), State::ForceCheck);
    EXPECT_FALSE(manager->IsNetworkAviability());
    Frame();
    EXPECT_EQ(manager->GetNetworkState(), State::Checking);
    bus.Fire(online::NetworkForceCheckSignal{});
    EXPECT_EQ(manager->GetNetworkState(), State::Checking);
    ASSERT_TRUE(FramesUntil(State::Aviability));
    EXPECT_EQ(server.Requests(), 2);
}

TEST_F(NetworkStateTest, AReportedErrorOutsideTheMenuSetsErrorWithoutADialog) {
    ProbeServer server({{0, 200}});
    Make(server.Url());
    ASSERT_TRUE(FramesUntil(State::Aviability));
    announced.clear();
    bus.Fire(online::NetworkErrorSignal{});
    EXPECT_EQ(announced, std::vector<State>{State::Error});
    EXPECT_FALSE(windows.common.IsShowingAny());
}

TEST_F(NetworkStateTest, ASlowOlderProbeNeverOverridesANewerFailure) {
    ProbeServer server({{400, 200}, {0, 404}});
    Make(server.Url());
    manager->StartNetworkChecking();
    // Gives the first request time to take the slow script entry. Entries are handed out in order
    // of arrival, so the second probe gets the immediate 404.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    manager->StartNetworkChecking();
    ASSERT_TRUE(FramesUntil(State::Error));
    // 800 ms outlast the 400 ms of the slow answer, so the late 200 arrives within the loop and
    // must change nothing. LateTick, which starts the probe in the first test, is not called here.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(800);
    while (std::chrono::steady_clock::now() < deadline) {
        Step();
        manager->Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(manager->GetNetworkState(), State::Error);
    EXPECT_EQ(announced, std::vector<State>{State::Error});
}

TEST_F(NetworkStateTest, APlainHttpProbeAddressOffThisMachineIsRefused) {
    Make("http://cdn.example.invalid/");
    // The refusal is there after one frame, with no wait for a lookup or a connection.
    Frame();
    EXPECT_EQ(announced, std::vector<State>{State::Error});
}

TEST(NetworkCheckHtmlResponse, StatusesFrom200To298Pass) {
    using platform::net::HttpOutcome;
    using platform::net::HttpResponse;
    struct Case {
        HttpOutcome outcome;
        long status;
        bool passes;
    };
    // 298 passes and 299 does not, so the upper bound is exclusive. The 304 row shows that a
    // Success outcome alone is not enough.
    for (const Case& c : {Case{HttpOutcome::Success, 200, true}, Case{HttpOutcome::Success, 298, true},
                          Case{HttpOutcome::Success, 299, false}, Case{HttpOutcome::Success, 304, false},
                          Case{HttpOutcome::HttpError, 404, false}, Case{HttpOutcome::ConnectionFailure, 0, false}}) {
        EXPECT_EQ(NetworkManager::CheckHtmlResponse(HttpResponse(c.outcome, c.status, {}, "", "")), c.passes)
            << c.status;
    }
}

}  // namespace
