// The backend connection's own costs, apart from the network:
// - an operation of the facade on a resolved gate (GetNtpTime) against the
//   same request made straight on the client (RunScriptPromise), each answered
//   through the host's dispatcher. The client has no address, so its answer
//   is the refusal it queues at once: what is left is the request's own work
//   (its body, the call, the queued answer, the promise settled), and the
//   pair's difference is what the gate adds. Limit: under 2 µs.
// - the sign-in reply the local server sends, read into the signed-in player.
//   Limit: under 30 µs.
// - one frame of the server clock (NetworkTimeManager::Tick). Limit: under
//   50 ns and no allocation.

#include "bench/BenchAllocations.h"
#include "bench/PairRatio.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/BcResponseParser.h"
#include "online/backend/BrainCloudFailureException.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/backend/BrainCloudScriptExtensions.h"
#include "online/network/NetworkManager.h"
#include "online/network/NetworkSignals.h"
#include "online/network/NetworkTimeManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"

#include <benchmark/benchmark.h>

#include <exception>
#include <memory>
#include <string>

namespace online_bench {
namespace {

using platform::engine::SceneObject;

class QuietLog final : public platform::log::ILogHandler {
public:
    void LogFormat(platform::log::LogType, std::string_view, std::string_view) override {}
    void LogException(const std::exception&, std::string_view) override {}
};

// Never online, so the network manager starts no probe.
struct Offline final : platform::net::IDeviceReachability {
    platform::net::NetworkReachability Current() const override {
        return platform::net::NetworkReachability::NotReachable;
    }
};

// A facade that took over a boot sign-in: its gate is resolved with a
// client that has no address.
class ResolvedGate : public test_support::HostHarness {
public:
    ResolvedGate() {
        for (auto declare : {&Declare<online::NetworkErrorSignal>, &Declare<online::NetworkForceCheckSignal>,
                             &Declare<online::NetworkStatusChangedSignal>, &Declare<online::ServerApiLoadedSignal>,
                             &Declare<online::LocationInfoUpdatedSignal>, &Declare<app::ApplicationPauseSignal>,
                             &Declare<app::GameStateChangedSignalPtr>}) {
            declare(bus);
        }
        online::BrainCloudInitializer::Reset();
        client = &SceneObject::Create("BrainCloud").AddComponent<online::BackendClient>();
        online::BrainCloudInitializer::Wrapper = client;
        online::BrainCloudInitializer::AuthDescription = online::AuthenticationDescription();
        online::BrainCloudInitializer::IsAuthenticated = true;
        async = &SceneObject::Create("AsyncManager").AddComponent<app::AsyncManager>();
        network = std::make_unique<online::NetworkManager>(*async, nullptr, nullptr, bus, online::UrlSettings(),
                                                           &offline);
        manager = std::make_unique<online::BackendManager>(bus, async, nullptr, saves, online::UrlSettings(), nullptr,
                                                           nullptr, *network, nullptr);
        Drain();  // the real-time connection's refusal
    }
    ~ResolvedGate() override {
        manager->Dispose();
        network->Dispose();
        manager.reset();
        network.reset();
        DestroyScenes();
        online::BrainCloudInitializer::Reset();
    }
    void Drain() { host().Dispatcher().Drain(); }
    template <class T>
    static void Declare(platform::signals::SignalBus& bus) {
        bus.DeclareSignal<T>();
    }

    platform::signals::SignalBus bus;
    Offline offline;
    test_support::ProfileSaveManager saves;
    online::BackendClient* client = nullptr;
    app::AsyncManager* async = nullptr;
    std::unique_ptr<online::NetworkManager> network;
    std::unique_ptr<online::BackendManager> manager;
};

template <class Request>
void RunRequests(benchmark::State& state, bool ours, Request request) {
    platform::log::ScopedLogHandler quiet(std::make_shared<QuietLog>());
    ResolvedGate gate;
    auto once = [&] {
        auto reply = request(gate);
        gate.Drain();
        if (!reply.IsRejected()) state.SkipWithError("the request was not answered");
        benchmark::DoNotOptimize(reply.Error());
    };
    {
        // Both sides must reach the client: a gate that rejected on its own
        // would time a shortcut.
        auto first = request(gate);
        gate.Drain();
        try {
            if (first.IsRejected()) std::rethrow_exception(first.Error());
            state.SkipWithError("the request was not answered");
            return;
        } catch (const online::BrainCloudFailureException&) {
        } catch (const std::exception& other) {
            state.SkipWithError(other.what());
            return;
        }
    }
    bench_pairs::PairTimer timer(state);
    for (auto _ : state) once();
    timer.Finish("BM_GateOperationResolved", ours);
    bench_pairs::CountAllocations(state, 1000, once);
}

void BM_GateOperationResolved_ours(benchmark::State& state) {
    RunRequests(state, true, [](ResolvedGate& gate) { return gate.manager->GetNtpTime(); });
}
void BM_GateOperationResolved_peer(benchmark::State& state) {
    RunRequests(state, false, [](ResolvedGate& gate) {
        return online::BrainCloudScriptExtensions::RunScriptPromise(*gate.client, "service_time");
    });
}
BENCHMARK(BM_GateOperationResolved_ours)->Name("BM_GateOperationResolved/ours");
BENCHMARK(BM_GateOperationResolved_peer)->Name("BM_GateOperationResolved/peer");

// The reply of an anonymous sign-in as the local server sends it.
std::string ServerSignInReply() {
    test_support::BackendServerFixture server;
    test_support::BackendHttpClient http(server.Port());
    const nlohmann::json device = {{"countryCode", "DE"}, {"languageCode", "de"}, {"timeZoneOffset", 1.0}};
    return http.Send("POST", "/api/authentication/anonymous", device.dump()).body;
}

void BM_ParseSignInReply(benchmark::State& state) {
    platform::log::ScopedLogHandler quiet(std::make_shared<QuietLog>());
    const std::string reply = ServerSignInReply();
    try {
        (void)online::BcResponseParser::ParseAuthentication(reply);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    for (auto _ : state) {
        online::AuthenticationDescription login = online::BcResponseParser::ParseAuthentication(reply);
        benchmark::DoNotOptimize(login);
    }
    state.counters["reply_bytes"] = static_cast<double>(reply.size());
}
BENCHMARK(BM_ParseSignInReply)->Unit(benchmark::kMicrosecond);

struct SilentBackend final : online::IServiceTimeBackend {
    platform::promise::Promise<std::string> GetNtpTime() override { return held; }
    platform::promise::Promise<std::string> held;
};

void BM_NetworkTimeTick(benchmark::State& state) {
    platform::log::ScopedLogHandler quiet(std::make_shared<QuietLog>());
    test_support::HostHarness harness;
    platform::signals::SignalBus bus;
    bus.DeclareSignal<app::ApplicationPauseSignal>();
    bus.DeclareSignal<app::GameStateChangedSignalPtr>();
    bus.DeclareSignal<online::NetworkTimeReloadedSignal>();
    SilentBackend backend;
    online::NetworkTimeManager clock(bus, nullptr, nullptr, backend);
    clock.Initialize();
    harness.Step();  // a frame's delta to add
    for (auto _ : state) {
        clock.Tick();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(clock.GetTotalSeconds());
    bench_pairs::CountAllocations(state, 10000, [&] { clock.Tick(); });
    clock.Dispose();
}
BENCHMARK(BM_NetworkTimeTick);

}  // namespace
}  // namespace online_bench
