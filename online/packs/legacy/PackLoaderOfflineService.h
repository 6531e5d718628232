#pragma once
// Loads each queued older pack from files already there: pack 1 (every
// pack with the all-packs flag) from the app package, the others from the
// data folder. A pack whose bundle or settings bundle does not load is
// handed to the online loader; a pack made for another game version is
// marked Revalidated. Never retries. Remove takes the pack out of the
// online loader's queue as well. Main thread only.

#include "online/packs/legacy/IPackLoader.h"
#include "platform/assets/AssetBundle.h"
#include "platform/di/Inject.h"
#include "platform/routines/RoutineHandle.h"

#include <deque>
#include <memory>
#include <string>

namespace app {
class AsyncManager;
}
namespace core {
class LogSystem;
}
namespace platform::routines {
class Routine;
}
namespace platform::signals {
class SignalBus;
}

namespace online {

class LevelPackVerificator;
class PackLoaderOnlineService;

class PackLoaderOfflineService final : public IPackLoader {
public:
    enum class LoadMethod : int { File = 0, AppPackage = 1 };

    using Inject = platform::di::Inject<app::AsyncManager&, PackLoaderOnlineService&, LevelPackVerificator&,
                                        platform::signals::SignalBus&, platform::di::Id<"AllLevelPack", bool>,
                                        core::LogSystem&>;
    PackLoaderOfflineService(app::AsyncManager& asyncManager, PackLoaderOnlineService& loaderOnlineService,
                             LevelPackVerificator& levelPackVerificator, platform::signals::SignalBus& signalBus,
                             bool allLevelpack, core::LogSystem& logSystem);
    ~PackLoaderOfflineService() override;
    void Dispose();

    void Load(LevelPack& pack) override;
    void Remove(LevelPack& pack) override;
    // 0 before the first pack-bundle load has started.
    float GetDownloadProgress() override;
    bool IsLoading() override { return _isLoading; }

    struct Source {
        std::string PackFile;
        std::string SettingsFile;
        LoadMethod Method = LoadMethod::File;
    };
    // Where the files of a pack are read from on this platform.
    Source SourceOf(int number) const;

private:
    platform::routines::Routine LoadingRoutine();
    void StartRoutine();
    void StopRoutine();
    std::shared_ptr<platform::assets::AssetBundleCreateRequest> LoadBundle(const std::string& path, LoadMethod method);

    bool _allLevelpack;
    core::LogSystem& _logSystem;
    app::AsyncManager& _asyncManager;
    PackLoaderOnlineService& _loaderOnlineService;
    LevelPackVerificator& _levelPackVerificator;
    std::deque<LevelPack*> _currentLoadingLevelPacks;
    std::shared_ptr<platform::assets::AssetBundleCreateRequest> _assetBundleCreateRequest;
    bool _isLoading = false;
    platform::routines::RoutineHandle _routine;
    bool _hasRoutine = false;
    platform::signals::SignalBus& _signalBus;
};

}  // namespace online
