#pragma once
// The game's clock for everything that must not follow the device clock: one
// time sample in seconds since 1900-01-01 00:00:00 UTC, trusted when it came
// from the backend, advanced by the frame time since its request was sent.
//
// Protocol: project-wide; the container calls Initialize (the first request),
// Tick every frame (the scaled frame time) and Dispose. A request is sent at
// start, on each return from the background and on each entry into the menu
// while the clock is untrusted, once the first request has been answered.
// While a request is pending the clock is untrusted and goes on from the
// last sample by the device clock's seconds since that sample's request, so
// nothing read in between is stamped with the old sample. Every answer, a
// failed one included, replaces the sample whole and fires
// NetworkTimeReloadedSignal once. GetUTCDateTimeWithTimeZone adds the whole
// hours of the device zone's standard-time offset (no daylight saving, the
// minutes dropped). With developer mode on, GetTotalSeconds adds the
// profile's developer offset in hours.

#include "app/flow/GameSignals.h"
#include "devtools/devmode/DevModeManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/backend/IServiceTimeBackend.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "save/ISaveManager.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace platform::signals {
class SignalBus;
}

namespace online {

struct NetworkTimeReloadedSignal {};

class NetworkTimeManager final : public INetworkTimeManager,
                                 public platform::di::IInitializable,
                                 public platform::di::ITickable,
                                 public platform::di::IDisposable {
public:
    // Seconds from 1900-01-01 to 1970-01-01.
    static constexpr double kSecondsFrom1900To1970 = 2208988800.0;
    // (trusted, seconds since 1900).
    using Sample = std::pair<bool, double>;
    // The device's UTC clock in seconds since 1970 (with fractions).
    using DeviceClock = std::function<double()>;

    using Interfaces = platform::di::Interfaces<INetworkTimeManager, platform::di::IInitializable,
                                                platform::di::ITickable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, devtools::DevModeManager*, save::ISaveManager*,
                                        IServiceTimeBackend&>;
    NetworkTimeManager(platform::signals::SignalBus& signalBus, devtools::DevModeManager* devModeManager,
                       save::ISaveManager* saveManager, IServiceTimeBackend& backendManager);
    ~NetworkTimeManager() override;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    bool IsTrustedTime() const override { return _currentServerTotalSeconds && _currentServerTotalSeconds->first; }
    bool IsTimeLoaded() const override { return _isTimeLoaded; }
    double GetTotalSeconds() const override;
    std::chrono::system_clock::time_point GetUTCDateTime() const;
    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override;
    std::chrono::system_clock::time_point GetUTCDateTimeStable() const;

    void UpdateTimeData();

    // Tests: the device clock, and the standard-time offset's whole hours.
    void SetDeviceClock(DeviceClock clock) { _deviceClock = std::move(clock); }
    void SetZoneHours(int hours) { _zoneHours = hours; }
    static int StandardZoneHours();

private:
    void OnApplicationPause(const app::ApplicationPauseSignal& signal);
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    double DeviceSeconds1970() const;
    double DeviceWholeSeconds1970() const;
    double SampleSeconds() const { return _currentServerTotalSeconds ? _currentServerTotalSeconds->second : 0.0; }
    static std::chrono::system_clock::time_point From1900(double seconds);

    platform::signals::SignalBus& _signalBus;
    std::optional<Sample> _currentServerTotalSeconds;
    bool _isTimeLoaded = false;
    double _time = 0.0;
    // Whole seconds since 1970 when the last request was sent; double, as
    // single precision holds today's seconds only to 128 s.
    double _lastSyncTime = 0.0;
    devtools::DevModeManager* _devModeManager;
    save::ISaveManager* _saveManager;
    IServiceTimeBackend& _backendManager;
    DeviceClock _deviceClock;
    int _zoneHours = 0;
    bool _subscribed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace online
