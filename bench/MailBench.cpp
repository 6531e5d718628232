// The server inbox: one answer of 50 mails taken in (the filters, the adds,
// one write of the inbox and one InboxChangedSignal) from the parser's
// output, over a new inbox each time (made untimed); and the mail filter on
// a 20-character pattern. The limits: under 2 ms and under 1 us.

#include "core/runtime/GameVersion.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/BcResponseParser.h"
#include "online/backend/records/MailDescription.h"
#include "online/community/MailManager.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/ProfileSaveManager.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Builds the reply as JSON, turns it into text and parses that, so the mails have the form the
// real parser gives them.
std::vector<online::MailDescription> MailBenchAnswer(int count) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        // The remainders mix the filter patterns: of 50 mails, 10 get the first start_version and
        // 8 the first version, and only mails 0 and 35 get both. level_progress runs from 0 to 9,
        // around the profile's level 5.
        nlohmann::json properties = {{"start_version", i % 5 == 0 ? "!1.*" : "2.1*"},
                                     {"version", i % 7 == 0 ? "2.13.*" : "!2.13*"},
                                     {"user_id", ""}, {"user_team", ""}, {"country", ""}, {"language", ""},
                                     {"level_progress", i % 10}};
        // nlohmann makes a brace list an object only when every item is a pair starting with a
        // string, so "gifts" becomes an array of two objects.
        nlohmann::json data = {{"title", "Mail " + std::to_string(i)}, {"body", "A gift from the team, with thanks."},
                               {"signature", "The team"}, {"priority", i % 4}, {"autorun", i % 3 == 0},
                               {"gifts", {{{"type", "Coins"}, {"count", 50}}, {{"type", "EnergyRestore"}, {"count", 2}}}},
                               {"properties", properties}};
        // Ids are distinct, so no mail in the answer repeats another.
        list.push_back({{"entityId", "mail-" + std::to_string(i)}, {"createdAt", 1700000000000 + i}, {"data", data}});
    }
    const nlohmann::json reply = {{"status", 200},
                                  {"data", {{"success", true}, {"response", {{"entityListCount", count}, {"entityList", list}}}}}};
    return online::BcResponseParser::ParseInternalMails(reply.dump());
}

void BM_MailFetchOf50(benchmark::State& state) {
    const std::vector<online::MailDescription> answer = MailBenchAnswer(50);
    core::GameVersion version{"2.14.3.100", core::GameVersionType::Prod};
    platform::signals::SignalBus bus;
    bus.DeclareSignal<online::InboxChangedSignal>();
    int signals = 0;
    auto token = bus.Subscribe<online::InboxChangedSignal>([&](const online::InboxChangedSignal&) { ++signals; });
    std::optional<test_support::ProfileSaveManager> saves;
    std::optional<online::MailManager> mails;
    std::size_t kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The manager was given a pointer to the saves, so it goes before emplace() destroys the
        // old ones.
        mails.reset();
        saves.emplace();
        saves->profile.Set<std::string>("analytics_start_version", "2.12.7");
        saves->profile.SetCurrentLevel(5);
        mails.emplace(nullptr, &bus, &*saves, nullptr, nullptr, &version);
        state.ResumeTiming();
        mails->ReceiveMessages(answer);
        // Opening the inbox is timed together with the intake.
        mails->TryOpenInbox();
        kept = mails->GetInbox().size();
        benchmark::DoNotOptimize(kept);
    }
    // Holds the last iteration's count, which stands for the others because each starts from the
    // same answer and a new profile.
    state.counters["kept"] = static_cast<double>(kept);
    // kAvgIterations divides by the iteration count: 300 signals over 300 iterations show as 1.
    state.counters["signals"] = benchmark::Counter(static_cast<double>(signals), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MailFetchOf50)->Unit(benchmark::kMicrosecond);

void BM_MailFilterMatch20(benchmark::State& state) {
    const std::string pattern = "2.1*.3*-release*.b*x";  // 20 characters
    // If * takes any run, even an empty one, and the whole value must fit, the first and third
    // match, the second fails at its last letter and the fourth at its first.
    const std::string values[] = {"2.14.3-release-candidate.build-x", "2.14.3-release-candidate.build-y",
                                  "2.1.3-release.bx", "12.14.3-release.bx"};
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask cycles through the four values and works only while their number is a power of
        // two.
        const bool match = online::MailManager::FilterMatch(pattern, values[i++ & 3]);
        benchmark::DoNotOptimize(match);
    }
}
BENCHMARK(BM_MailFilterMatch20);

}  // namespace
