/*
 * Listens for coin updates and, when the wallet falls below a threshold far enough past the last
 * reported level, records the level, sends the report and fires LowOnCoinsSignal.
 */
#include "analytics/reports/AnalyticsLowOnCoinsHandler.h"

#include "analytics/core/AnalyticsSignals.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

#include <algorithm>
#include <limits>

namespace analytics {

AnalyticsLowOnCoinsHandler::AnalyticsLowOnCoinsHandler(platform::signals::SignalBus& signalBus,
                                                       std::int32_t lowOnCoinsThreshold,
                                                       std::int32_t lowOnCoinsLevelThreshold,
                                                       save::ISaveManager& saveManager,
                                                       IGameAnalyticsGroup& analyticsGroup)
    : _lowOnCoinsLevelThreshold(std::clamp(lowOnCoinsLevelThreshold, 0, MaxLevelThreshold)),
      _lowOnCoinsThreshold(std::clamp(lowOnCoinsThreshold, 0, MaxCoinsThreshold)),
      _saveManager(saveManager),
      _analyticsGroup(analyticsGroup),
      _signalBus(signalBus) {
    _signalBus.Subscribe<meta::CoinsUpdatedSignalPtr>(this, &AnalyticsLowOnCoinsHandler::OnCoinsUpdatedSignal);
}

AnalyticsLowOnCoinsHandler::~AnalyticsLowOnCoinsHandler() { Dispose(); }

void AnalyticsLowOnCoinsHandler::Dispose() {
    // The destructor calls Dispose too, so a second call must do nothing.
    if (_disposed) return;
    _disposed = true;
    _signalBus.TryUnsubscribe<meta::CoinsUpdatedSignalPtr>(this, &AnalyticsLowOnCoinsHandler::OnCoinsUpdatedSignal);
}

void AnalyticsLowOnCoinsHandler::OnCoinsUpdatedSignal(const meta::CoinsUpdatedSignalPtr& signal) {
    if (signal) OnCoinsUpdated(*signal);
}

void AnalyticsLowOnCoinsHandler::OnCoinsUpdated(const meta::CoinsUpdatedSignal& signal) {
    if (signal.Count >= _lowOnCoinsThreshold) return;
    save::ISaveStorage* storage = _saveManager.GetActiveStorage();
    if (storage == nullptr) return;
    // With no earlier report the default is the smallest 32-bit value, and the 64-bit sum below
    // keeps it under real levels.
    const std::int64_t last = storage->GetLatestLowOnCoinsLevel(std::numeric_limits<std::int32_t>::min());
    const std::int32_t level = storage->GetCurrentLevel();
    // With a level threshold of 5 and a last report at level 10, levels up to 15 stay silent and
    // 16 reports.
    if (last + _lowOnCoinsLevelThreshold >= level) return;
    // Stored before the report and the signal, so a coin update raised while they are handled is
    // stopped by the band test.
    storage->SetLatestLowOnCoinsLevel(level);
    _analyticsGroup.LowOnCoins(level, signal.Count);
    _signalBus.Fire(LowOnCoinsSignal{});
}

}  // namespace analytics
