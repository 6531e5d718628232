#pragma once
// Downloads the pack bundle and then the settings bundle of each queued
// older pack from the content server ("<server><version>/<platform>/
// levelpack<n>" and "..._settings") into "<data>/<platform>/", hands each
// to the pack and announces the pack (LoadedLevelPackSignal, source
// Network). It waits for the network and free space before each download;
// a failed download or a file that is no bundle is fetched again after a
// wait of 1 s that doubles up to 60 s, for as long as the pack stays
// queued. A download lands under its name only when complete and at most
// kMaxPackBytes long. Failures are kept (GetLastLoadError), logged and,
// when the network or the storage failed, announced (NetworkErrorSignal,
// SpaceErrorSignal). Main thread only; the routine runs on the AsyncManager.

#include "online/packs/legacy/IPackLoader.h"
#include "platform/di/Inject.h"
#include "platform/net/FileDownloadClient.h"
#include "platform/routines/RoutineHandle.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace app {
class AsyncManager;
}
namespace core {
class LogSystem;
struct GameVersion;
}  // namespace core
namespace platform::routines {
class Routine;
}
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}

namespace online {

class FreeSpaceManager;
class INetworkManager;
struct UrlSettings;

class PackLoaderOnlineService final : public IPackLoader {
public:
    static constexpr std::int64_t kMaxPackBytes = 512LL * 1024 * 1024;
    static constexpr float kFirstRetrySeconds = 1.0f;
    static constexpr float kLongestRetrySeconds = 60.0f;

    using Inject = platform::di::Inject<app::AsyncManager&, INetworkManager&, platform::signals::SignalBus&,
                                        FreeSpaceManager&, const UrlSettings&, const core::GameVersion&,
                                        core::LogSystem&, save::ISaveManager*>;
    PackLoaderOnlineService(app::AsyncManager& asyncManager, INetworkManager& networkManager,
                            platform::signals::SignalBus& signalBus, FreeSpaceManager& freeSpaceManager,
                            const UrlSettings& urlSettings, const core::GameVersion& version,
                            core::LogSystem& logSystem, save::ISaveManager* saveManager);
    ~PackLoaderOnlineService() override;
    void Dispose();

    void Load(LevelPack& pack) override;
    void Remove(LevelPack& pack) override;
    float GetDownloadProgress() override { return _currentProgress / 100.0f; }
    bool IsLoading() override { return _isLoading; }

    float GetDownloadProgressInMegabytes() const { return _currentProgressInMegabytes; }
    float GetDownloadTotalInMegabytes() const { return _totalMegabytesToDownload; }
    const std::string& GetLastLoadURL() const { return _lastLoadURL; }
    const std::string& GetLastLoadError() const { return _lastLoadError; }
    bool IsQueued(const LevelPack& pack) const;
    // The wait before the next try after `failures` failed ones in a row.
    static float RetrySeconds(int failures);

    // A download client's events, as the routine's client reports them.
    void OnProgress(const platform::net::FileDownloadClient::ProgressChanged& progress);
    void OnCompleted(LevelPack& pack, bool settingsFile, bool& completeMark,
                     const platform::net::FileDownloadClient::Completed& completed);

private:
    platform::routines::Routine LoadingRoutine();
    void StartRoutine();
    void StopRoutine();
    void StartDownload(LevelPack& pack, bool settingsFile, const std::string& url, const std::string& file,
                       bool& completeMark);

    app::AsyncManager& _asyncManager;
    INetworkManager& _networkManager;
    FreeSpaceManager& _freeSpaceManager;
    platform::signals::SignalBus& _signalBus;
    save::ISaveManager* _saveManager;
    std::string _url;
    const core::GameVersion& _version;
    core::LogSystem& _logSystem;
    std::deque<LevelPack*> _currentLoadingLevelPacks;
    platform::routines::RoutineHandle _routine;
    bool _hasRoutine = false;
    bool _isLoading = false;
    std::unique_ptr<platform::net::FileDownloadClient> _webClient;
    float _currentProgress = 0.0f;
    float _currentProgressInMegabytes = 0.0f;
    float _totalMegabytesToDownload = 0.0f;
    std::string _lastLoadURL;
    std::string _lastLoadError;
};

}  // namespace online
