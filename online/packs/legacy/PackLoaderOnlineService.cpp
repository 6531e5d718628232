/*
 * Queues packs by pointer and drains the queue with one routine, which works on the pack at the
 * front until both of its files are handed over. Load starts that routine when the queue was
 * empty; packs added later are picked up by its loop. Each try gets a fresh download client, whose
 * callbacks update the progress fields and set a completion flag that lives in the routine's
 * frame, so Remove and Dispose stop the routine and drop the client together. The packs are not
 * owned here and have to outlive their place in the queue.
 */
#include "online/packs/legacy/PackLoaderOnlineService.h"

#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "core/runtime/GameVersion.h"
#include "online/backend/INetworkManager.h"
#include "online/network/NetworkSignals.h"
#include "online/packs/FreeSpaceManager.h"
#include "online/packs/LoadedLevelPackSignal.h"
#include "online/packs/PackLoadSignals.h"
#include "online/packs/PackManager.h"
#include "online/packs/UrlSettings.h"
#include "online/packs/legacy/LevelPack.h"
#include "platform/assets/AssetBundle.h"
#include "platform/engine/host/Application.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <filesystem>

namespace online {

PackLoaderOnlineService::PackLoaderOnlineService(app::AsyncManager& asyncManager, INetworkManager& networkManager,
                                                 platform::signals::SignalBus& signalBus,
                                                 FreeSpaceManager& freeSpaceManager, const UrlSettings& urlSettings,
                                                 const core::GameVersion& version, core::LogSystem& logSystem,
                                                 save::ISaveManager* saveManager)
    : _asyncManager(asyncManager),
      _networkManager(networkManager),
      _freeSpaceManager(freeSpaceManager),
      _signalBus(signalBus),
      _saveManager(saveManager),
      _url(urlSettings.UrlGcdnPackServer),
      _version(version),
      _logSystem(logSystem) {}

PackLoaderOnlineService::~PackLoaderOnlineService() { Dispose(); }

// May run more than once: the destructor calls it again, and a second call finds neither a routine
// nor a client.
void PackLoaderOnlineService::Dispose() {
    StopRoutine();
    _webClient.reset();
}

float PackLoaderOnlineService::RetrySeconds(int failures) {
    float seconds = kFirstRetrySeconds;
    // Doubles once per failure after the first: 1 failure gives 1 s, 3 give 4 s, 7 reach 64 s and
    // are cut to 60 s. The loop stops at the limit, so a large count cannot overflow the float; 0
    // also gives 1 s.
    for (int i = 1; i < failures && seconds < kLongestRetrySeconds; ++i) seconds *= 2.0f;
    return std::min(seconds, kLongestRetrySeconds);
}

// Compares addresses, so another LevelPack object with the same number does not count as queued.
bool PackLoaderOnlineService::IsQueued(const LevelPack& pack) const {
    return std::find(_currentLoadingLevelPacks.begin(), _currentLoadingLevelPacks.end(), &pack) !=
           _currentLoadingLevelPacks.end();
}

void PackLoaderOnlineService::StartRoutine() {
    _routine = _asyncManager.StartRoutine(LoadingRoutine());
    _hasRoutine = true;
}

void PackLoaderOnlineService::StopRoutine() {
    if (_hasRoutine) platform::routines::StopRoutine(_routine);
    _hasRoutine = false;
}

void PackLoaderOnlineService::Load(LevelPack& pack) {
    _currentLoadingLevelPacks.push_back(&pack);
    // A size above 1 means the routine is already running and will reach this pack; a second
    // routine would work on the same front entry. The same pack passed twice is queued twice.
    if (_currentLoadingLevelPacks.size() == 1) StartRoutine();
}

void PackLoaderOnlineService::Remove(LevelPack& pack) {
    if (!IsQueued(pack)) return;
    if (_currentLoadingLevelPacks.front() == &pack) {
        StopRoutine();
        // The head's transfer stops with its client.
        _webClient.reset();
        // The routine holds a reference to the front pack, so it is stopped before the entry goes.
        // A new routine then begins with the next pack and sets _isLoading again.
        _currentLoadingLevelPacks.pop_front();
        _isLoading = false;
        if (!_currentLoadingLevelPacks.empty()) StartRoutine();
        return;
    }
    // A pack further back has no transfer yet, so the running routine is left alone.
    _currentLoadingLevelPacks.erase(
        std::remove(_currentLoadingLevelPacks.begin(), _currentLoadingLevelPacks.end(), &pack),
        _currentLoadingLevelPacks.end());
}

void PackLoaderOnlineService::OnProgress(const platform::net::FileDownloadClient::ProgressChanged& progress) {
    _currentProgress = static_cast<float>(progress.ProgressPercentage);
    // Decimal megabytes: a file at the limit of 512 * 1024 * 1024 bytes shows as about 536.87.
    _currentProgressInMegabytes = static_cast<float>(progress.BytesReceived) / 1000000.0f;
    _totalMegabytesToDownload = static_cast<float>(progress.TotalBytesToReceive) / 1000000.0f;
}

void PackLoaderOnlineService::OnCompleted(LevelPack& pack, bool settingsFile, bool& completeMark,
                                          const platform::net::FileDownloadClient::Completed& completed) {
    using Kind = platform::net::FileDownloadClient::ErrorKind;
    if (completed.Success) {
        completeMark = true;
        return;
    }
    _lastLoadError = completed.Message;
    const char* kind = completed.Kind == Kind::Network ? "NetworkError" : completed.Kind == Kind::Storage ? "IOError" : "Error";
    _logSystem.LogError("Error type: ", kind);
    _logSystem.LogError(settingsFile ? "Error downloading settings data: " : "Error downloading bundle data: ",
                        completed.Message);
    // Failures of another kind are logged and passed to the pack, but no signal is fired for them.
    if (completed.Kind == Kind::Storage) _signalBus.Fire(SpaceErrorSignal{});
    if (completed.Kind == Kind::Network) _signalBus.Fire(NetworkErrorSignal{});
    // The pack hears of each failed try, although the routine goes on to fetch the file again.
    if (settingsFile) {
        pack.FailedSettings();
    } else {
        pack.FailedBundle();
    }
}

void PackLoaderOnlineService::StartDownload(LevelPack& pack, bool settingsFile, const std::string& url,
                                            const std::string& file, bool& completeMark) {
    _lastLoadURL = url;
    // Cleared per try, so the error text belongs to the latest attempt and not to an earlier one.
    _lastLoadError.clear();
    _webClient = std::make_unique<platform::net::FileDownloadClient>(_asyncManager.gameObject().host().Dispatcher(),
                                                                     kMaxPackBytes);
    _currentProgress = 0;
    _currentProgressInMegabytes = 0;
    _totalMegabytesToDownload = 0;
    _webClient->DownloadProgressChanged = [this](const auto& progress) { OnProgress(progress); };
    // The callback outlives this call, so it keeps plain pointers. The mark points into the
    // routine's frame and the target at a queued pack; both must still exist while the client can
    // report.
    LevelPack* target = &pack;
    bool* mark = &completeMark;
    _webClient->DownloadFileCompleted = [this, target, settingsFile, mark](const auto& completed) {
        OnCompleted(*target, settingsFile, *mark, completed);
    };
    _webClient->DownloadFileAsync(url, file);
}

platform::routines::Routine PackLoaderOnlineService::LoadingRoutine() {
    using platform::routines::WaitForSeconds;
    using platform::routines::WaitUntil;
    using platform::routines::WaitWhile;
    auto ready = [this] { return _networkManager.IsNetworkAviability() && _freeSpaceManager.IsAviabilityFreeSpace(); };
    // Evaluating the wait condition is also what drives the progress callbacks, through
    // PollProgress. A missing client counts as idle, so the wait ends.
    auto busy = [this] {
        if (_webClient == nullptr) return false;
        _webClient->PollProgress();
        return _webClient->IsBusy();
    };
    while (!_currentLoadingLevelPacks.empty()) {
        LevelPack& pack = *_currentLoadingLevelPacks.front();
        const int number = pack.Setting.Number;
        _isLoading = true;
        _logSystem.LogTrace("Start load LevelPack ", number);
        _signalBus.Fire(StartedLoadingLevelPackSignal{number});
        // No slash is put after _url, so the configured server address has to end with one. With
        // version 1.2 and number 7 the path goes on as 1.2/, the platform folder and levelpack7.
        const std::string address =
            _url + _version.Version + "/" + PackManager::PlatformPath() + "/levelpack" + std::to_string(number);
        const std::filesystem::path folder = platform::engine::Application::persistentDataPath() / PackManager::PlatformPath();
        // The error code keeps create_directories from throwing; its value is not looked at.
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        const std::string packFile = (folder / ("levelpack" + std::to_string(number))).string();

        // The pack bundle, then the settings bundle; a failure retries only the file that failed.
        for (int part = 0; part < 2; ++part) {
            const bool settingsFile = part == 1;
            const std::string url = settingsFile ? address + "_settings" : address;
            const std::string file = settingsFile ? packFile + "_settings" : packFile;
            bool complete = false;
            // Counted per file, so the settings bundle starts again with a wait of 1 s however
            // often the pack bundle failed.
            int failures = 0;
            while (true) {
                co_await WaitUntil(ready);
                StartDownload(pack, settingsFile, url, file, complete);
                co_await WaitWhile(busy);
                if (complete) {
                    auto request = platform::assets::AssetBundle::LoadFromFileAsync(file);
                    auto loaded = [request] { return request->isDone; };
                    co_await WaitUntil(loaded);
                    // A finished download is not enough: a file that yields no bundle takes the
                    // same waiting path as a failed transfer, with the loader's error kept as the
                    // last one.
                    if (request->assetBundle) {
                        if (settingsFile) {
                            pack.LoadedSettings(request->assetBundle);
                        } else {
                            pack.LoadedBundle(request->assetBundle);
                        }
                        break;
                    }
                    _lastLoadError = request->error;
                }
                co_await WaitForSeconds(RetrySeconds(++failures));
            }
        }
        // Fired while the pack is still at the front, so a Load made by a handler finds the queue
        // filled and starts no second routine.
        _signalBus.Fire(LoadedLevelPackSignal{number, 0, EPackSource::Network, ui::LevelPackType::LineLevels});
        _webClient.reset();
        _currentLoadingLevelPacks.pop_front();
    }
    _isLoading = false;
    // The handle is finished now; without this a later StopRoutine would be called on it.
    _hasRoutine = false;
}

}  // namespace online
