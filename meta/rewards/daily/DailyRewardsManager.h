#pragma once
// The seven-day daily reward on the player's clock (the server clock plus
// the device zone's whole standard hours): one reward per calendar day;
// claiming (Open) moves to the next day and closes until the next midnight;
// a day that ends unclaimed after its reward opened sends the cycle back to
// Day1. Nothing opens, resets or reports itself unlocked until the server
// clock has been trusted once. Which items a day gives is the chest
// manager's (GetDailyReward); the daily rewards window grants them.
//
// Protocol: project-wide single made when its container is built
// (DailyRewardsManagerInstaller). Construction reads the record from the
// profile and checks the clock; Tick runs every frame (a check every 5
// seconds, nothing allocated); Dispose saves and unsubscribes. The record is
// saved on Open, on the restore command, on going to the background and on
// Dispose; openings by Tick and resets reach the profile with the next of
// these. A missed day while closed waits for the next construction (the
// cycle then resets). Main thread only.

#include "core/enums/EDay.h"
#include "core/time/Timer.h"
#include "platform/di/IDisposable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"

#include <chrono>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}
namespace online {
class NetworkTimeManager;
}

namespace meta {

enum class EDailyRewardsState : int { Close = 0, Open = 1 };

// The daily reward's state may have changed.
struct DailyRewardsUpdatedSignal {};

class DailyRewardsManager final : public platform::di::ITickable, public platform::di::IDisposable {
public:
    // The saved record (profile key "daily_rewards").
    struct Settings {
        // Clock value (whole seconds since 1970 of the player's clock) at
        // which the current day's reward opens or opened.
        double NextDay = 0;
        // Clock value of the last claim.
        double LastOpen = -1;
        core::EDay CurrentDay = core::EDay::Day1;
        EDailyRewardsState State = EDailyRewardsState::Open;

        bool operator==(const Settings&) const = default;
    };
    static constexpr double kDayLength = 86400.0;
    static constexpr float kCheckSeconds = 5.0f;

    using Interfaces = platform::di::Interfaces<platform::di::ITickable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, save::ISaveManager&, online::NetworkTimeManager&, int>;
    DailyRewardsManager(platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager,
                        online::NetworkTimeManager& networkTimeManager, int unlockLevel);
    ~DailyRewardsManager() override;
    DailyRewardsManager(const DailyRewardsManager&) = delete;
    DailyRewardsManager& operator=(const DailyRewardsManager&) = delete;

    core::EDay GetDay() const { return _settings.CurrentDay; }
    bool IsUnlocked() const;
    // The server clock has been trusted since construction.
    bool IsInitialized() const { return _initialized; }
    bool IsOpen() const { return _settings.State == EDailyRewardsState::Open; }
    bool TryDayOpened(core::EDay day) const { return day == _settings.CurrentDay && IsOpen(); }
    // NextDay minus now in seconds (negative once the opening has passed).
    double GetLastTime() const;
    // When the next reward opens, on the player's clock.
    std::chrono::system_clock::time_point GetRestoreTime() const;
    void Open();
    void Tick() override;
    void Reset();
    void SetRestored();
    void Dispose() override;

    const Settings& GetSettings() const { return _settings; }

private:
    double Now() const;
    void SetNextDay(int offsetDays);
    bool IsMissedDay() const { return GetLastTime() < -kDayLength; }
    void Read();
    void Save();
    void Announce();
    void OnTrustedClock();

    platform::signals::SignalBus& _signalBus;
    save::ISaveManager& _saveManager;
    online::NetworkTimeManager& _networkTimeManager;
    int _unlockLevel;
    bool _initialized = false;
    core::Timer _timer{kCheckSeconds, -1};
    Settings _settings;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace meta
