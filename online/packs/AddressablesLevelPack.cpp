/*
 * Takes a level pack from a load request to a finished or failed download and reports each step by
 * signal. Load waits for the asset manager's promise, StartDownload issues a size query and the
 * download side by side, and OnDownloadCompleted turns the result into a state and a signal. A
 * failure leaves the pack in NeedReloading, from where a network signal can start a delayed retry
 * that goes through Load again. Promise and handle callbacks can outlive the pack, so they first
 * test a weak pointer that expires with it. Event packs reuse the whole path with other labels.
 */
#include "online/packs/AddressablesLevelPack.h"

#include "app/async/AsyncManager.h"
#include "core/runtime/ApplicationSignals.h"
#include "core/logging/LogSystem.h"
#include "online/backend/INetworkManager.h"
#include "online/network/NetworkSignals.h"
#include "online/packs/AddressableManager.h"
#include "online/packs/LoadedLevelPackSignal.h"
#include "online/packs/PackLoadSignals.h"
#include "platform/assets/AssetErrors.h"
#include "platform/assets/IRemoteAssetSystem.h"
#include "platform/engine/host/Time.h"
#include "platform/promise/ErrorText.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <system_error>

namespace online {

namespace {

// Decimal megabytes: 5,000,000 bytes count as 5.0. Sizes and progress must use the same factor, or
// the progress fraction would drift.
constexpr double kBytesToMegabytes = 0.000001;

std::string MessageOf(std::exception_ptr error) { return platform::promise::ErrorText(error); }

// Rethrows the error to look at its type and follows nested exceptions down to the deepest one. An
// exception without a nested one, or with an empty nested pointer, falls through to its own
// message. The error must not be null, since rethrowing a null pointer is undefined; the caller
// checks this.
std::string InnermostMessage(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::nested_exception& nested) {
        if (nested.nested_ptr()) return InnermostMessage(nested.nested_ptr());
    } catch (...) {
    }
    return MessageOf(error);
}

std::string StatusText(platform::assets::AsyncOperationStatus status) {
    return status == platform::assets::AsyncOperationStatus::Succeeded ? "Succeeded"
           : status == platform::assets::AsyncOperationStatus::Failed  ? "Failed"
                                                                      : "None";
}

enum class FailureKind { Storage, Network, Other };

// Sorts by the exception's type, not its text. File system errors from the standard library count
// as storage failures beside the asset system's own. As above, the error must not be null.
FailureKind KindOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const platform::assets::StorageException&) {
        return FailureKind::Storage;
    } catch (const std::filesystem::filesystem_error&) {
        return FailureKind::Storage;
    } catch (const platform::assets::NetworkException&) {
        return FailureKind::Network;
    } catch (...) {
        return FailureKind::Other;
    }
}

}  // namespace

AddressablesLevelPack::AddressablesLevelPack(int number, std::string version, AddressableManager& addressableManager,
                                             platform::signals::SignalBus& signalBus,
                                             const core::GameVersion& gameVersion, INetworkManager& networkManager,
                                             platform::assets::IRemoteAssetSystem& assets,
                                             app::AsyncManager& asyncManager)
    : _number(number),
      _preloadLabelname("levelpack" + std::to_string(number)),
      _addressableManager(addressableManager),
      _signalBus(signalBus),
      _gameVersion(gameVersion),
      _networkManager(networkManager),
      _assets(assets),
      _asyncManager(asyncManager) {
    Setting.Number = number;
    Setting.Version = std::move(version);
    Setting.Size = 0;
    // Each signal is subscribed to only if the bus declares it. Without the network signal the
    // pack still loads, but a failed download is not retried by itself. The handlers capture this,
    // so their tokens must be dropped before the pack dies.
    if (_signalBus.IsDeclared<NetworkStatusChangedSignal>()) {
        _subscriptions.push_back(
            _signalBus.Subscribe<NetworkStatusChangedSignal>([this](const auto&) { OnNetworkStatusChanged(); }));
    }
    if (_signalBus.IsDeclared<core::ApplicationPauseSignal>()) {
        _subscriptions.push_back(_signalBus.Subscribe<core::ApplicationPauseSignal>(
            [this](const core::ApplicationPauseSignal& signal) { OnApplicationPause(signal.Flag); }));
    }
}

AddressablesLevelPack::~AddressablesLevelPack() { Dispose(); }

void AddressablesLevelPack::Dispose() {
    *_alive = false;
    _subscriptions.clear();
    // By the handle alone: at the end of a run the async manager's object
    // can be gone before the collector disposes its packs.
    if (!_retry.IsEmpty()) platform::routines::StopRoutine(_retry);
    // An empty handle makes a repeated Dispose, such as the one from the destructor, skip the
    // stop. The routine uses this after its wait, so it must not be left running.
    _retry = {};
}

// Milliseconds of real time since start-up, so 12.5 seconds gives 12500. The loading times sent in
// signals are differences of this clock.
double AddressablesLevelPack::Now() const { return platform::engine::Time::realtimeSinceStartupAsDouble() * 1000.0; }

void AddressablesLevelPack::Load(EPackSource source) {
    _currentPackSource = source;
    // Set before the promise settles, so the pack already counts as loading while it waits for the
    // asset manager.
    _state = EPackState::Loading;
    _loadingStartTime = Now();
    // Equal start and current times mean that no end has been recorded yet; GetPackDownloadTime
    // relies on this.
    _currentLoadingTime = _loadingStartTime;
    // A new download reports its own end, whatever an earlier pause did.
    _applicationBeenClosed = false;
    std::weak_ptr<bool> alive = _alive;
    _addressableManager.GetAddressables()
        .Then([this, alive, source] {
            if (!alive.expired()) LoadInternal(source);
        })
        .Catch([this, alive, source](std::exception_ptr error) {
            core::LogSystem::Debug("[LevelPack] ", MessageOf(error));
            // Nothing will start: the pack must not stay Loading for ever.
            if (alive.expired()) return;
            if (WritesErrors()) _lastLoadError = MessageOf(error);
            // The state changes before the signal, so listeners already see a pack that needs
            // reloading.
            _state = EPackState::NeedReloading;
            FireLoaded(0, source);
        });
}

// The overridable step between the manager being ready and the download; an override can call
// StartDownload itself.
void AddressablesLevelPack::LoadInternal(EPackSource source) { StartDownload(source); }

void AddressablesLevelPack::StartDownload(EPackSource source) {
    const std::vector<std::string> labels = Labels();
    core::LogSystem::Debug("[LevelPack] Load ", _preloadLabelname + " " + Setting.Version);
    _signalBus.Fire(StartedLoadingLevelPackSignal{_number});
    // Also covers a direct call of the public LoadInternal, which does not pass through Load.
    _state = EPackState::Loading;
    // The size query and the download below do not wait for each other. A failed query leaves the
    // pack's state alone and at most records an error text; the size keeps its earlier value. On
    // success 2,500,000 bytes are stored as 2.5.
    _downloadSizeHandle = _assets.GetDownloadSizeAsync(labels);
    std::weak_ptr<bool> alive = _alive;
    _downloadSizeHandle.OnCompleted([this, alive](const platform::assets::AssetHandle<std::int64_t>& size) {
        if (alive.expired()) return;
        if (size.Status() == platform::assets::AsyncOperationStatus::Succeeded) {
            Setting.Size = static_cast<float>(static_cast<double>(size.Result()) * kBytesToMegabytes);
            core::LogSystem::Debug("[LevelPack] " + _preloadLabelname + " size: " + std::to_string(Setting.Size));
        } else if (WritesErrors()) {
            _lastLoadError = MessageOf(size.OperationException());
        }
    });
    _asyncOperationHandle = _assets.DownloadDependenciesAsync(labels);
    _asyncOperationHandle.OnCompleted([this, alive, source](const platform::assets::AssetHandle<bool>& handle) {
        if (!alive.expired()) OnDownloadCompleted(handle, source);
    });
}

// PackKind is virtual, so listeners can tell event packs from the main line when both use the same
// number.
void AddressablesLevelPack::FireLoaded(double time, EPackSource source) {
    _signalBus.Fire(LoadedLevelPackSignal{_number, time, source, PackKind()});
}

// Settles one attempt in one of three ways: not done, failed or succeeded. The source is the one
// given when the attempt started, not the latest one stored in the pack.
void AddressablesLevelPack::OnDownloadCompleted(const platform::assets::AssetHandle<bool>& handle, EPackSource source) {
    if (!handle.IsDone()) {
        if (WritesErrors()) _lastLoadError = "load undone";
        core::LogSystem::Debug("[LevelPack] Load undone ", _preloadLabelname);
        _state = EPackState::NeedReloading;
        FireLoaded(0, source);
        return;
    }
    core::LogSystem::Debug("[LevelPack] Load done ", _preloadLabelname);
    core::LogSystem::Debug("[LevelPack] Status " + StatusText(handle.Status()));
    if (handle.Status() != platform::assets::AsyncOperationStatus::Succeeded) {
        // A failure may carry no exception. Then no error text and no storage or network signal is
        // produced, but the pack still fires its loaded signal and goes to NeedReloading.
        if (std::exception_ptr error = handle.OperationException()) {
            const std::string message = MessageOf(error);
            if (WritesErrors()) _lastLoadError = message;
            const std::string type = "Error type: " + message;
            core::LogSystem::Error(type, "Error downloading settings data: " + message);
            // The outer message can be just a wrapper, so the root cause is logged as well, under
            // the same type.
            core::LogSystem::Error(type, "Error downloading settings data: " + InnermostMessage(error));
            core::LogSystem::Error(type, "Error downloading settings data: (no stack trace)");
            switch (KindOf(error)) {
                case FailureKind::Storage: _signalBus.TryFire(SpaceErrorSignal{}); break;
                case FailureKind::Network: _signalBus.TryFire(NetworkErrorSignal{}); break;
                case FailureKind::Other: break;
            }
        }
        core::LogSystem::Debug("[LevelPack] Load failed ", _preloadLabelname);
        FireLoaded(0, source);
        _state = EPackState::NeedReloading;
        return;
    }
    core::LogSystem::Debug("[LEVELPACK][AddressablesLevelPack] Load Succeeded ", _preloadLabelname);
    // Reset before the early returns below, so every success brings the next retry back to the
    // shortest wait.
    _retryDelay = kFirstRetrySeconds;
    // A second success for a pack that is already loaded changes nothing and fires no second
    // signal.
    if (_state == EPackState::Load) return;
    _state = EPackState::Load;
    // This attempt was already reported as quit by the pause, so only the state records its
    // success. A failure after a pause is still signalled, because the flag is tested on this path
    // only.
    if (_applicationBeenClosed) return;
    // Stamped anew, so the reported time runs to this moment even if GetPackDownloadTime had
    // already fixed an earlier end.
    _currentLoadingTime = Now();
    FireLoaded(GetPackDownloadTime(), source);
}

// The download is not cancelled and the state stays Loading. Another pause during the same
// download therefore fires the quit signal again, with the time up to that pause.
void AddressablesLevelPack::OnApplicationPause(bool paused) {
    if (!paused || _state != EPackState::Loading) return;
    _lastLoadError = "application pause";
    _currentLoadingTime = Now();
    _signalBus.TryFire(QuitLoadingLevelPackSignal{GetPackDownloadTime(), _currentPackSource});
    _applicationBeenClosed = true;
}

void AddressablesLevelPack::OnNetworkStatusChanged() {
    if (!_networkManager.IsNetworkAviability() || _state != EPackState::NeedReloading) return;
    // A retry still waiting is left alone; otherwise a flickering network would stack routines and
    // double the delay each time.
    if (!_retry.IsEmpty() && _asyncManager.IsRunning(_retry)) return;
    // The current wait is read before it is doubled, which gives 1, 2, 4, 8, 16, 32 and then 60
    // seconds, as 64 is capped. The delay grows when a retry is scheduled, even if that retry then
    // finds no network.
    const float wait = _retryDelay;
    _retryDelay = std::min(_retryDelay * 2.0f, kLongestRetrySeconds);
    _retry = _asyncManager.StartRoutine(RetryRoutine(wait));
}

platform::routines::Routine AddressablesLevelPack::RetryRoutine(float seconds) {
    co_await platform::routines::WaitForSecondsRealtime(seconds);
    // Both conditions are tested again because the network can drop, or another caller can start a
    // load, during the wait. If they fail, nothing is rescheduled here; the next network signal
    // has to do it.
    if (_state == EPackState::NeedReloading && _networkManager.IsNetworkAviability()) Load(EPackSource::Network);
}

// A finished or never started download gives 1, and a failed one counts as finished, so success
// must be read from the state. With 1,250,000 bytes of a 5.0 megabyte pack the result is 0.25. The
// value is not clamped.
float AddressablesLevelPack::GetDownloadProgress() const {
    if (!_asyncOperationHandle.IsValid() || _asyncOperationHandle.IsDone()) return 1.0f;
    // The size is unknown until its query answers: nothing to measure against yet.
    if (!(Setting.Size > 0.0f)) return 0.0f;
    const double downloaded = static_cast<double>(_asyncOperationHandle.GetDownloadStatus().DownloadedBytes);
    return static_cast<float>(downloaded * kBytesToMegabytes / Setting.Size);
}

// In the same unit as GetDownloadSize, so the two can be compared: 3,200,000 bytes give 3.2.
float AddressablesLevelPack::GetDownloadedSize() const {
    return static_cast<float>(static_cast<double>(_asyncOperationHandle.GetDownloadStatus().DownloadedBytes) *
                              kBytesToMegabytes);
}

void AddressablesLevelPack::GetAssetAsync(const std::string&, const std::string&,
                                          const std::function<void(std::optional<std::string>)>& callback) const {
    if (callback) callback(std::nullopt);
}

// The first call without a recorded end fixes it at the current time, which is why the method is
// not const. Started at 12000 and asked at 15500, it returns 3500, and still 3500 when asked at
// 20000, unless a pause or a success has stamped a new end.
double AddressablesLevelPack::GetPackDownloadTime() {
    if (_currentLoadingTime == _loadingStartTime) _currentLoadingTime = Now();
    return _currentLoadingTime - _loadingStartTime;
}

AddressablesEventLevelPack::AddressablesEventLevelPack(const std::string& kind, int number, std::string version,
                                                       AddressableManager& addressableManager,
                                                       platform::signals::SignalBus& signalBus,
                                                       const core::GameVersion& gameVersion,
                                                       INetworkManager& networkManager,
                                                       platform::assets::IRemoteAssetSystem& assets,
                                                       app::AsyncManager& asyncManager)
    : AddressablesLevelPack(number, std::move(version), addressableManager, signalBus, gameVersion, networkManager,
                            assets, asyncManager),
      _preloadLabelnameAdditionalContent("levelpack_" + kind + "_" + std::to_string(number) + "_background") {
    // Replaces the label set by the base constructor, which does not use it before this point.
    // Kind "halloween" with number 3 gives "levelpack_halloween_3", and the background label adds
    // "_background". That one is built from the arguments because the base label still has its old
    // value when it is initialised.
    _preloadLabelname = "levelpack_" + kind + "_" + std::to_string(number);
}

}  // namespace online
