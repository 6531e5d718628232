/*
 * Works through a queue of packs with a single routine, front pack first. Load adds a pack and
 * starts the routine if the queue was empty; the routine finds the files with SourceOf, opens them
 * with LoadBundle, hands both bundles to the pack and fires the loaded signal, or reports the
 * failure to the pack. The front pack stays in the queue while it is in work, which is how Remove
 * knows whether the routine has to be stopped.
 */
#include "online/packs/legacy/PackLoaderOfflineService.h"

#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "online/packs/LoadedLevelPackSignal.h"
#include "online/packs/PackManager.h"
#include "online/packs/legacy/LevelPack.h"
#include "online/packs/legacy/LevelPackVerificator.h"
#include "online/packs/legacy/PackLoaderOnlineService.h"
#include "platform/engine/host/Application.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <filesystem>

namespace online {

PackLoaderOfflineService::PackLoaderOfflineService(app::AsyncManager& asyncManager,
                                                   PackLoaderOnlineService& loaderOnlineService,
                                                   LevelPackVerificator& levelPackVerificator,
                                                   platform::signals::SignalBus& signalBus, bool allLevelpack,
                                                   core::LogSystem& logSystem)
    : _allLevelpack(allLevelpack),
      _logSystem(logSystem),
      _asyncManager(asyncManager),
      _loaderOnlineService(loaderOnlineService),
      _levelPackVerificator(levelPackVerificator),
      _signalBus(signalBus) {}

// The routine uses this object's members after each wait, so it must be stopped before they go.
PackLoaderOfflineService::~PackLoaderOfflineService() { Dispose(); }

void PackLoaderOfflineService::Dispose() { StopRoutine(); }

void PackLoaderOfflineService::StartRoutine() {
    _routine = _asyncManager.StartRoutine(LoadingRoutine());
    _hasRoutine = true;
}

// The flag tells whether the handle belongs to a routine that may still run, so a second stop does
// nothing. The full name is needed because this method hides the free function.
void PackLoaderOfflineService::StopRoutine() {
    if (_hasRoutine) platform::routines::StopRoutine(_routine);
    _hasRoutine = false;
}

// A size of 1 means the queue was empty and no routine is at work; otherwise the running loop
// reaches the pack by itself. Only a pointer is kept, so the pack must live until it is done or
// removed.
void PackLoaderOfflineService::Load(LevelPack& pack) {
    _currentLoadingLevelPacks.push_back(&pack);
    if (_currentLoadingLevelPacks.size() == 1) StartRoutine();
}

void PackLoaderOfflineService::Remove(LevelPack& pack) {
    // A pack handed on to the online loader leaves that queue too, so no
    // loader keeps a pack its owner is letting go.
    _loaderOnlineService.Remove(pack);
    auto it = std::find(_currentLoadingLevelPacks.begin(), _currentLoadingLevelPacks.end(), &pack);
    if (it == _currentLoadingLevelPacks.end()) return;
    // The front pack is the one in work, and the routine holds a reference to it across its waits.
    // So the routine is stopped before the pack leaves, and a new one starts for the rest. A pack
    // further back is simply taken out.
    if (it == _currentLoadingLevelPacks.begin()) {
        StopRoutine();
        _currentLoadingLevelPacks.pop_front();
        // A stopped routine does not reach its own last lines, so the flag is reset here.
        _isLoading = false;
        if (!_currentLoadingLevelPacks.empty()) StartRoutine();
        return;
    }
    _currentLoadingLevelPacks.erase(it);
}

// Covers the pack bundle only, not its settings bundle. The last request is kept, so after a load
// this still reports that one until the next begins.
float PackLoaderOfflineService::GetDownloadProgress() {
    return _assetBundleCreateRequest ? _assetBundleCreateRequest->progress : 0.0f;
}

// Example for pack 3 without the all-packs flag: file "levelpack3" in the platform's folder under
// the data path, with settings in "levelpack3_settings". Pack 1 on Windows or UWP uses the same
// layout under the app's own assets. On other platforms the packaged files have the platform as a
// name prefix instead of a folder.
PackLoaderOfflineService::Source PackLoaderOfflineService::SourceOf(int number) const {
    const std::string platform = PackManager::PlatformPath();
    const std::string n = std::to_string(number);
    const bool first = number == 1 || _allLevelpack;
    if (!first || PackManager::Platform() == PlatformSyffix::Windows || PackManager::Platform() == PlatformSyffix::UWP) {
        const auto folder = first ? platform::engine::Application::streamingAssetsPath()
                                  : platform::engine::Application::persistentDataPath();
        const std::string file = (folder / platform / ("levelpack" + n)).string();
        return {file, file + "_settings", LoadMethod::File};
    }
    // Packaged assets on Android are entries inside the app archive: the part before "!" names the
    // archive, the part after it the entry.
    if (PackManager::Platform() == PlatformSyffix::Android) {
        const std::string file = "jar:file://" + platform::engine::Application::streamingAssetsPath().string() +
                                 "!/assets/" + platform + "_levelpack" + n;
        return {file, file + "_settings", LoadMethod::File};
    }
    // The leading slash has to come off before this is joined to a folder: in std::filesystem,
    // joining a path that starts at the root discards the folder. LoadBundle and the existence
    // check both strip it.
    const std::string file = "/" + platform + "_levelpack" + n;
    return {file, file + "_settings", LoadMethod::AppPackage};
}

std::shared_ptr<platform::assets::AssetBundleCreateRequest> PackLoaderOfflineService::LoadBundle(
    const std::string& path, LoadMethod method) {
    if (method == LoadMethod::AppPackage) {
        // The app package's reader: paths below the read-only app data folder.
        return platform::assets::AssetBundle::LoadFromFileAsync(
            (platform::engine::Application::streamingAssetsPath() / path.substr(path.starts_with("/") ? 1 : 0)).string());
    }
    return platform::assets::AssetBundle::LoadFromFileAsync(path);
}

platform::routines::Routine PackLoaderOfflineService::LoadingRoutine() {
    using platform::routines::WaitUntil;
    while (!_currentLoadingLevelPacks.empty()) {
        LevelPack& pack = *_currentLoadingLevelPacks.front();
        const int number = pack.Setting.Number;
        _isLoading = true;
        _logSystem.LogTrace("Start load LevelPack ", number);
        const Source source = SourceOf(number);
        bool handled = false;
        if (source.Method == LoadMethod::AppPackage) {
            const auto root = platform::engine::Application::streamingAssetsPath();
            // With an error code, exists returns false on a file system error instead of throwing,
            // so an unreadable file counts as missing.
            std::error_code error;
            if (!std::filesystem::exists(root / source.PackFile.substr(1), error) ||
                !std::filesystem::exists(root / source.SettingsFile.substr(1), error)) {
                _logSystem.LogTrace("Skip loading pack: ", number);
                // A pack missing from the app package ends here: it is marked failed and not
                // passed to the online loader, unlike the failures below.
                pack.FailedBundle();
                handled = true;
            }
        }
        if (!handled) {
            _assetBundleCreateRequest = LoadBundle(source.PackFile, source.Method);
            // The member serves GetDownloadProgress; this local copy, also held by the wait
            // condition, keeps the request alive for the routine itself.
            auto packRequest = _assetBundleCreateRequest;
            auto packDone = [packRequest] { return packRequest->isDone; };
            co_await WaitUntil(packDone);
            if (!packRequest->isDone || !packRequest->assetBundle) {
                pack.FailedBundle();
                _logSystem.LogTrace("Redirect load pack # ", number, " to online");
                // From here the online loader has the pack, while this queue drops it below. That
                // is why Remove asks the online loader even for packs no longer queued here.
                _loaderOnlineService.Load(pack);
            } else {
                auto settingsRequest = LoadBundle(source.SettingsFile, source.Method);
                auto settingsDone = [settingsRequest] { return settingsRequest->isDone; };
                co_await WaitUntil(settingsDone);
                if (!settingsRequest->isDone || !settingsRequest->assetBundle) {
                    pack.FailedSettings();
                    _logSystem.LogTrace("Redirect load pack # ", number, " to online");
                    _loaderOnlineService.Load(pack);
                } else {
                    // Both bundles are handed over only once both have loaded, so a failed
                    // settings file never leaves the pack with just its first bundle.
                    pack.LoadedBundle(packRequest->assetBundle);
                    pack.LoadedSettings(settingsRequest->assetBundle);
                    // Pack 1 is not checked for its version. The mark is set before the signal, so
                    // listeners already see it, and LevelPacksCollector's CheckPack later decides
                    // on such a pack by its checksum.
                    if (number != 1 && !_levelPackVerificator.CheckLevelPackVersion(pack)) pack.Revalidated();
                    _signalBus.Fire(LoadedLevelPackSignal{number, 0, EPackSource::Local, ui::LevelPackType::LineLevels});
                }
            }
        }
        // Popped only after the signal: a handler that calls Load finds the queue not empty,
        // starts no second routine, and its pack is taken in the next turn of this loop.
        _currentLoadingLevelPacks.pop_front();
    }
    _isLoading = false;
    _hasRoutine = false;
}

}  // namespace online
