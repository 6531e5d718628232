// The shared helpers' per-frame and per-line costs: a log line below the
// build's limit (one comparison), a written line through the reused buffer,
// a timer tick, a price format after the currency table is built.

#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>

#include "core/logging/BaseLogHandler.h"
#include "core/culture/CurrencyFormatter.h"
#include "core/logging/LogSystem.h"
#include "core/time/Timer.h"
#include "platform/log/Debug.h"

namespace {

class NullHandler final : public platform::log::ILogHandler {
public:
    void LogFormat(platform::log::LogType, std::string_view, std::string_view message) override {
        benchmark::DoNotOptimize(message.data());
    }
    void LogException(const std::exception&, std::string_view) override {}
};

struct QuietLog {
    QuietLog()
        : scope(std::make_shared<NullHandler>()),
          log(core::GameVersion{"1.0.0.0", core::GameVersionType::Prod}, core::ELogType::Trace, core::ELogType::Info,
              handler) {}
    platform::log::ScopedLogHandler scope;
    core::BaseLogHandler handler;
    core::LogSystem log;
};

void BM_LogLineBelowLimit(benchmark::State& state) {
    QuietLog quiet;
    for (auto _ : state) quiet.log.LogDebug("[SAVE] ", "dropped", 42);
}
BENCHMARK(BM_LogLineBelowLimit);

void BM_LogLineWritten(benchmark::State& state) {
    QuietLog quiet;
    for (auto _ : state) quiet.log.LogInfo("[SAVE] written", 42, 1.5f);
}
BENCHMARK(BM_LogLineWritten);

void BM_TimerTick(benchmark::State& state) {
    core::Timer timer(1.0f, -1);
    for (auto _ : state) benchmark::DoNotOptimize(timer.Tick(1.0f / 60.0f));
}
BENCHMARK(BM_TimerTick);

void BM_FormatCurrency(benchmark::State& state) {
    const auto price = core::Decimal::Parse("4.99");
    benchmark::DoNotOptimize(core::CurrencyFormatter::FormatCurrency(price, "USD"));  // builds the table
    for (auto _ : state) benchmark::DoNotOptimize(core::CurrencyFormatter::FormatCurrency(price, "EUR"));
}
BENCHMARK(BM_FormatCurrency);

}  // namespace
