/*
 * Runs the daily reward from a saved record of the current day, its open or closed state and the
 * midnight the next reward waits for. The record is read on construction, but nothing is judged by
 * time until the network clock is trusted. From then on Tick opens a reward that has come due, or
 * starts over when an open one was missed. Opening a reward saves at once, while changes made by
 * Tick stay in memory until the next save, at the latest in Dispose.
 */
#include "meta/rewards/daily/DailyRewardsManager.h"

#include "core/logging/LogSystem.h"
#include "core/runtime/ApplicationSignals.h"
#include "core/text/EnumExtensions.h"
#include "devtools/DevModeCommandSignal.h"
#include "devtools/devmode/DeveloperBuild.h"
#include "meta/rewards/daily/DailyRewardsSettingsJson.h"
#include "online/network/NetworkTimeManager.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "save/SaveSignals.h"

#include <cmath>
#include <exception>

namespace meta {
namespace {

// A signal that is not declared on the bus is skipped silently, and the manager then runs without
// that reaction.
template <class T, class F>
void DailySubscribe(platform::signals::SignalBus& bus, std::vector<platform::signals::SubscriptionToken>& tokens, F&& f) {
    if (bus.IsDeclared<T>()) tokens.push_back(bus.Subscribe<T>(std::forward<F>(f)));
}

}  // namespace

DailyRewardsManager::DailyRewardsManager(platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager,
                                         online::NetworkTimeManager& networkTimeManager, int unlockLevel)
    : _signalBus(signalBus), _saveManager(saveManager), _networkTimeManager(networkTimeManager), _unlockLevel(unlockLevel) {
    // Has to come before the clock check below, which may judge the loaded record for a missed day
    // at once.
    Read();
    if (devtools::IsDeveloperBuild()) {
        DailySubscribe<devtools::DevModeCommandSignal>(_signalBus, _subscriptions, [this](const devtools::DevModeCommandSignal& s) {
            if (s.Command == devtools::DevModeCommandSignal::ECommand::RestoreChests) SetRestored();
        });
    }
    // Replaces the record in memory with the reloaded profile's, so changes not yet saved are
    // dropped.
    DailySubscribe<save::SaveReloadSignal>(_signalBus, _subscriptions, [this](const save::SaveReloadSignal&) {
        Read();
        Announce();
    });
    DailySubscribe<core::ApplicationPauseSignal>(_signalBus, _subscriptions, [this](const core::ApplicationPauseSignal& s) {
        if (s.Flag) Save();
    });
    if (_networkTimeManager.IsTrustedTime()) {
        OnTrustedClock();
    } else {
        // The signal alone is not enough: the clock may still be untrusted after a reload, so the
        // manager keeps waiting for a later one.
        DailySubscribe<online::NetworkTimeReloadedSignal>(_signalBus, _subscriptions,
                                                          [this](const online::NetworkTimeReloadedSignal&) {
                                                              if (_networkTimeManager.IsTrustedTime()) OnTrustedClock();
                                                          });
    }
}

// Does not save; Dispose has to run first for the latest changes to be kept.
DailyRewardsManager::~DailyRewardsManager() = default;

// Sets _initialized, which IsUnlocked and Tick wait for. After a missed day listeners get two
// signals, one from Reset and one from here.
void DailyRewardsManager::OnTrustedClock() {
    _initialized = true;
    if (IsMissedDay()) Reset();
    Announce();
}

// Seconds since 1970 with the fraction cut off.
double DailyRewardsManager::Now() const {
    const auto since1970 = _networkTimeManager.GetUTCDateTimeWithTimeZone().time_since_epoch();
    return std::trunc(std::chrono::duration<double>(since1970).count());
}

// Counts from the last midnight of the network clock, not from the current moment. At 100.6 days
// since 1970, offset 1 gives day 101 and offset -1 gives day 99.
void DailyRewardsManager::SetNextDay(int offsetDays) {
    const double midnight = std::floor(Now() / kDayLength) * kDayLength;
    _settings.NextDay = midnight + offsetDays * kDayLength;
}

bool DailyRewardsManager::IsUnlocked() const {
    if (!_initialized) return false;
    const save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    return profile != nullptr && profile->GetCurrentLevel() >= _unlockLevel;
}

// Seconds left until NextDay, zero or negative once it has been reached.
double DailyRewardsManager::GetLastTime() const { return _settings.NextDay - Now(); }

// Now() drops the fraction of a second and this clock reading keeps it, so the result can differ
// from NextDay by under a second: with NextDay 1000 and a clock at 900.7 it is 1000.7.
std::chrono::system_clock::time_point DailyRewardsManager::GetRestoreTime() const {
    const auto now = _networkTimeManager.GetUTCDateTimeWithTimeZone();
    return now + std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(GetLastTime()));
}

void DailyRewardsManager::Open() {
    SetNextDay(1);
    _settings.State = EDailyRewardsState::Close;
    _settings.CurrentDay = core::EnumExtensions::Next(_settings.CurrentDay);
    _settings.LastOpen = Now();
    Save();
    Announce();
}

void DailyRewardsManager::Tick() {
    if (!_initialized) return;
    if (!_timer.Tick()) return;
    if (_settings.State == EDailyRewardsState::Open) {
        if (IsMissedDay()) Reset();
    } else if (GetLastTime() <= 0 && !IsMissedDay()) {
        _settings.State = EDailyRewardsState::Open;
        Announce();
    }
}

// Back to Day1 and open at once: NextDay is yesterday's midnight, so GetLastTime is already
// negative. Nothing is saved here.
void DailyRewardsManager::Reset() {
    SetNextDay(-1);
    _settings.State = EDailyRewardsState::Open;
    _settings.CurrentDay = core::EDay::Day1;
    _settings.LastOpen = Now() - kDayLength;
    Announce();
}

// Makes the reward available again but keeps CurrentDay, unlike Reset. LastOpen moves back one
// more day on every call.
void DailyRewardsManager::SetRestored() {
    _settings.State = EDailyRewardsState::Open;
    _settings.LastOpen -= kDayLength;
    SetNextDay(-1);
    Save();
    Announce();
}

void DailyRewardsManager::Dispose() {
    Save();
    _subscriptions.clear();
}

void DailyRewardsManager::Read() {
    const save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    // Defaults go in first, so without a profile no record of an earlier one stays behind.
    _settings = Settings{};
    if (profile == nullptr) return;
    try {
        _settings = profile->GetDailyRewardsSettings<Settings>();
    } catch (const std::exception& error) {
        core::LogSystem::Error(std::string("[DailyRewardsManager] The saved record cannot be read, a new one is used: ") +
                               error.what());
        _settings = Settings{};
    }
}

// Does nothing without an active profile; the record then lives only in memory.
void DailyRewardsManager::Save() {
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) profile->SetDailyRewardsSettings<Settings>(_settings);
}

void DailyRewardsManager::Announce() { _signalBus.TryFire(DailyRewardsUpdatedSignal{}); }

}  // namespace meta
