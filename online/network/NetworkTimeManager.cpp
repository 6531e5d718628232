/*
 * Keeps the game's time as a sample plus the seconds passed since its request, and renews that
 * sample through the backend. UpdateTimeData is the centre: it turns the current sample into an
 * untrusted estimate, sends a request and resets the two reference values, _time for frame time
 * and _lastSyncTime for the device clock. GetTotalSeconds and the getters built on it add _time,
 * whereas GetUTCDateTimeStable adds the device clock's progress. Start, resume and menu entry lead
 * to UpdateTimeData, whose callbacks check _alive before they touch the object.
 */
#include "online/network/NetworkTimeManager.h"

#include "core/logging/LogSystem.h"
#include "core/web/NtpTime.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"

#include <cmath>
#include <ctime>
#include <exception>
#include <sstream>

namespace online {

namespace {
// Present-day clock values have ten digits before the point, which the stream's default of six
// significant digits would round into exponent form; 15 leave about five decimals.
std::string Number(double value) {
    std::ostringstream text;
    text.precision(15);
    text << value;
    return text.str();
}
}  // namespace

NetworkTimeManager::NetworkTimeManager(platform::signals::SignalBus& signalBus,
                                       devtools::DevModeManager* devModeManager, save::ISaveManager* saveManager,
                                       IServiceTimeBackend& backendManager)
    : _signalBus(signalBus),
      _devModeManager(devModeManager),
      _saveManager(saveManager),
      _backendManager(backendManager),
      _zoneHours(StandardZoneHours()) {
    _signalBus.Subscribe<app::ApplicationPauseSignal>(this, &NetworkTimeManager::OnApplicationPause);
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &NetworkTimeManager::OnGameStateChanged);
    _subscribed = true;
}

NetworkTimeManager::~NetworkTimeManager() { *_alive = false; }

void NetworkTimeManager::Dispose() {
    *_alive = false;
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<app::ApplicationPauseSignal>(this, &NetworkTimeManager::OnApplicationPause);
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &NetworkTimeManager::OnGameStateChanged);
}

int NetworkTimeManager::StandardZoneHours() {
    // Sets `timezone` from the device's zone before it is read. For example, -19800 gives 5 and
    // 12600 gives -3.
    tzset();
    // `timezone` is the standard-time offset in seconds west of UTC; the
    // division drops the minutes toward zero.
    return static_cast<int>(-timezone / 3600);
}

double NetworkTimeManager::DeviceSeconds1970() const {
    if (_deviceClock) return _deviceClock();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double NetworkTimeManager::DeviceWholeSeconds1970() const { return std::floor(DeviceSeconds1970()); }

std::chrono::system_clock::time_point NetworkTimeManager::From1900(double seconds) {
    const double since1970 = seconds - kSecondsFrom1900To1970;
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(since1970)));
}

void NetworkTimeManager::Initialize() { UpdateTimeData(); }

void NetworkTimeManager::Tick() { _time += platform::engine::Time::deltaTime(); }

double NetworkTimeManager::GetTotalSeconds() const {
    double total = SampleSeconds() + _time;
    if (_devModeManager != nullptr && _devModeManager->DevModeFlag && _saveManager != nullptr) {
        if (save::ISaveStorage* profile = _saveManager->GetActiveStorage()) {
            // 32-bit arithmetic as the offset is stored; wraps instead of overflowing.
            const auto hours = static_cast<std::int64_t>(profile->GetDevTimeOffset());
            // An offset of 600000 hours is 2160000000 s, above the signed 32-bit limit, and
            // becomes -2134967296 s.
            total += static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(hours * 3600)));
        }
    }
    return total;
}

std::chrono::system_clock::time_point NetworkTimeManager::GetUTCDateTime() const { return From1900(GetTotalSeconds()); }

// The zone is added to the count itself, so the result has to be formatted as UTC; converting it
// to local time would apply the zone twice.
std::chrono::system_clock::time_point NetworkTimeManager::GetUTCDateTimeWithTimeZone() const {
    return From1900(GetTotalSeconds() + 3600.0 * _zoneHours);
}

// Uses neither the frame time nor the developer offset. With the request sent at device second
// 1000 and the device now at 1030.7, it adds 30 s to the sample.
std::chrono::system_clock::time_point NetworkTimeManager::GetUTCDateTimeStable() const {
    return From1900(SampleSeconds() + (DeviceWholeSeconds1970() - _lastSyncTime));
}

void NetworkTimeManager::UpdateTimeData() {
    const double now = DeviceWholeSeconds1970();
    // Has to come before _lastSyncTime is overwritten: with the last request at device second 1000
    // and now at 1090, the sample moves on by 90 s. _time then restarts from zero, because that
    // span is already in the sample.
    if (_currentServerTotalSeconds) {
        // Until the answer, the clock runs on from the last sample by the device clock.
        _currentServerTotalSeconds = Sample{false, _currentServerTotalSeconds->second + (now - _lastSyncTime)};
    } else {
        _currentServerTotalSeconds = Sample{false, DeviceSeconds1970() + kSecondsFrom1900To1970};
    }
    std::weak_ptr<bool> alive = _alive;
    auto request = core::NtpTime::GetNtpTime(_backendManager);
    _time = 0.0;
    _lastSyncTime = now;
    // Attached only after _time and _lastSyncTime are reset, so no callback of this request can
    // run against the old values.
    request
        .Then([this, alive](const core::NtpTime::Result& answer) {
            auto flag = alive.lock();
            if (!flag || !*flag) return;
            _isTimeLoaded = true;
            _currentServerTotalSeconds = Sample{answer.first, answer.second};
            _signalBus.Fire(NetworkTimeReloadedSignal{});
            core::LogSystem::Trace(std::string("Network time synchronized: ") + (answer.first ? "True" : "False") +
                                   " " + Number(answer.second) + " " +
                                   Number(DeviceSeconds1970() + kSecondsFrom1900To1970));
        })
        .Catch([this, alive](std::exception_ptr error) {
            auto flag = alive.lock();
            if (!flag || !*flag) return;
            _currentServerTotalSeconds = Sample{false, DeviceSeconds1970() + kSecondsFrom1900To1970};
            _signalBus.Fire(NetworkTimeReloadedSignal{});
            // A failure counts as loaded too, but the sample stays untrusted, so the next menu
            // entry asks again.
            _isTimeLoaded = true;
            std::string text = "unknown error";
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& exception) {
                text = exception.what();
            } catch (...) {
            }
            core::LogSystem::Trace("Network time not synchronized: " + text);
        });
}

void NetworkTimeManager::OnApplicationPause(const app::ApplicationPauseSignal& signal) {
    if (!signal.Flag) UpdateTimeData();
}

void NetworkTimeManager::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    // _isTimeLoaded is never set back to false, so it holds back menu requests only until the
    // first answer.
    if (signal && signal->NewGameState == save::GameState::Menu && _isTimeLoaded && !IsTrustedTime()) {
        UpdateTimeData();
    }
}

}  // namespace online
