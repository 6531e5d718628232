#pragma once
// Reports, at most once per band of levels, that the wallet ran low.
//
// Protocol: project-wide; subscribes to CoinsUpdatedSignal in its
// constructor, Dispose unsubscribes. A coin count below the coins threshold
// is reported ("low_on_coins") and announced (LowOnCoinsSignal) when the
// saved current-level index is more than the level threshold above the
// level of the last report (none at first: the first drop is reported at
// any level); that level is then kept in the profile, saved with its next
// save. The thresholds are held within 0..MaxCoinsThreshold and
// 0..MaxLevelThreshold, so no designer value makes the band test overflow.

#include "meta/economy/wallet/CoinSignals.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"

#include <cstdint>

namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}

namespace analytics {

class IGameAnalyticsGroup;

class AnalyticsLowOnCoinsHandler : public platform::di::IDisposable {
public:
    static constexpr std::int32_t MaxCoinsThreshold = 100000;
    static constexpr std::int32_t MaxLevelThreshold = 1000;

    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, platform::di::Id<"LowOnCoinsThreshold", std::int32_t>,
                                        platform::di::Id<"LowOnCoinsLevelThreshold", std::int32_t>,
                                        save::ISaveManager&, IGameAnalyticsGroup&>;
    AnalyticsLowOnCoinsHandler(platform::signals::SignalBus& signalBus, std::int32_t lowOnCoinsThreshold,
                               std::int32_t lowOnCoinsLevelThreshold, save::ISaveManager& saveManager,
                               IGameAnalyticsGroup& analyticsGroup);
    ~AnalyticsLowOnCoinsHandler() override;

    void Dispose() override;

    std::int32_t CoinsThreshold() const { return _lowOnCoinsThreshold; }
    std::int32_t LevelThreshold() const { return _lowOnCoinsLevelThreshold; }

    void OnCoinsUpdated(const meta::CoinsUpdatedSignal& signal);

private:
    void OnCoinsUpdatedSignal(const meta::CoinsUpdatedSignalPtr& signal);

    std::int32_t _lowOnCoinsLevelThreshold;
    std::int32_t _lowOnCoinsThreshold;
    save::ISaveManager& _saveManager;
    IGameAnalyticsGroup& _analyticsGroup;
    platform::signals::SignalBus& _signalBus;
    bool _disposed = false;
};

}  // namespace analytics
