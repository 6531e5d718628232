// The clan service on the main thread: a chat update of 10 messages of the
// held clan's channel (limit 20 µs), the collection of a help request with 5
// gifts (limit 10 µs), and a frame of the clan check waiting while a clan is
// held (limit 100 ns, no allocation). The device founds its clan on the
// in-process local server; then the network state turns to Error, so the
// reloads and takes that the timed calls start wait on the connection
// instead of loading the server.

#include "BenchAllocations.h"
#include "ClanServicesWorld.h"
#include "analytics/AnalyticsUserSignals.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/economy/lives/EnergyStorage.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "online/backend/records/ChatMessageHelp.h"
#include "online/backend/records/ChatMessageText.h"
#include "online/community/ClansManager.h"
#include "online/community/HelpManager.h"
#include "online/community/ProfileSignals.h"
#include "online/community/SocialSignals.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using ClanWorld = bench_world::ClanServicesWorld;

void BM_ClanChatUpdate10Messages(benchmark::State& state) {
    ClanWorld world;
    if (!world.ok) return state.SkipWithError("no clan founded");
    online::ChatMessageUpdatedSignal update;
    for (int i = 0; i < 10; ++i) {
        online::ChatMessageUtilM info;
        info.channel_id = world.clans->GetTeam()->chat_id;
        info.id = "message-" + std::to_string(i);
        info.type = online::EChatMessageType::Text;
        update.NewMessages.push_back(std::make_shared<const online::ChatMessageText>(
            info, online::ChatMessageUtilU{"mate", "Mate", ""}, "hello there " + std::to_string(i)));
    }
    for (auto _ : state) world.bus.Fire(update);
}
BENCHMARK(BM_ClanChatUpdate10Messages);

void BM_HelpPushEnergy5Gifts(benchmark::State& state) {
    ClanWorld world;
    if (!world.ok) return state.SkipWithError("no clan founded");
    const std::vector<std::string> givers = {"a", "b", "c", "d", "e"};
    long serial = 0;
    for (auto _ : state) {
        online::ChatMessageUtilM info;
        info.id = "request-" + std::to_string(++serial);
        info.type = online::EChatMessageType::RequestHelp;
        const online::ChatMessageHelp request(std::move(info), {}, 5, 0, givers);
        world.help->PushEnergyForHelp(request);
    }
}
BENCHMARK(BM_HelpPushEnergy5Gifts);

// One frame of the host with the clan check waiting while the clan is held,
// less the same frame once the check has stopped: "check_ns".
void BM_ClanCheckWaitingFrame(benchmark::State& state) {
    ClanWorld world;
    if (!world.ok) return state.SkipWithError("no clan founded");
    const auto frames = [&](int n) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < n; ++i) world.Step(1);
        return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / n;
    };
    for (auto _ : state) world.Step(1);
    bench_pairs::CountAllocations(state, 1000, [&] { world.Step(1); });
    const double waiting = frames(20000);
    world.help->Dispose();
    world.clans->Dispose();
    const double stopped = frames(20000);
    state.counters["check_ns"] = waiting - stopped;
}
BENCHMARK(BM_ClanCheckWaitingFrame);

}  // namespace
