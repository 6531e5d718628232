#pragma once
// The list of configuration files the content server has for this game
// version and platform ("available_configs.json" under
// <UrlGcdnPackServer><version>/<S3CommonDirectory>/<platform>/).
//
// Protocol: project-wide, created at once; the container calls Initialize
// (starts the download routine on AsyncManager) and Dispose (nothing). The
// routine waits frame by frame for the network, downloads the list through
// the cached download and, when it arrives, keeps its names, sets IsLoaded
// and fires AvailableConfigsUpdatedSignal once. A failed download is tried
// again after a wait of real time that starts at 1 s and doubles up to
// 60 s, each time once the network is there. A list that cannot be read
// clears the download cache, keeps the previous (empty) names and still
// counts as loaded. Before that every name is unavailable.
//
// The file: a JSON object whose first member, whatever its name, is an
// array of file names. Each name is kept as its JSON text with every ".json"
// and every double quote removed ("survey.json" -> survey,
// "challenge_settings.txt" -> challenge_settings.txt). A query loses every
// ".json" and then every ".txt" and is compared exactly, letter case
// included. Main thread only.

#include "app/async/AsyncManager.h"
#include "core/runtime/GameVersion.h"
#include "online/backend/INetworkManager.h"
#include "online/packs/UrlSettings.h"
#include "online/remote/IAvailableConfigsManager.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "save/ISaveManager.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class LogSystem;
}
namespace platform::signals {
class SignalBus;
}

namespace online {

class CacheableDownloadHandler;

class AvailableConfigsManager final : public IAvailableConfigsManager,
                                      public platform::di::IInitializable,
                                      public platform::di::IDisposable {
public:
    static constexpr std::string_view ConfigFileName = "available_configs.json";
    static constexpr float kFirstRetrySeconds = 1.0f;
    static constexpr float kMaxRetrySeconds = 60.0f;

    using Interfaces =
        platform::di::Interfaces<IAvailableConfigsManager, platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<const UrlSettings&, INetworkManager&, save::ISaveManager*, app::AsyncManager&,
                                        platform::signals::SignalBus&, core::GameVersion, core::LogSystem*,
                                        CacheableDownloadHandler&>;
    AvailableConfigsManager(const UrlSettings& urlSettings, INetworkManager& networkManager,
                            save::ISaveManager* saveManager, app::AsyncManager& asyncManager,
                            platform::signals::SignalBus& signalBus, core::GameVersion version,
                            core::LogSystem* logSystem, CacheableDownloadHandler& cacheableDownloadHandler);
    ~AvailableConfigsManager() override;

    void Initialize() override;
    void Dispose() override {}

    bool IsLoaded() const override { return _isLoaded; }
    bool IsConfigAvailableOnServer(std::string_view configName) const override;

    // The names as kept; nothing when the text cannot be read (logged, and
    // the download cache cleared).
    std::optional<std::vector<std::string>> ParseAvailableConfigs(std::string_view json);
    const std::vector<std::string>& AvailableConfigs() const { return _availableConfigs; }
    // The list's address on the content server.
    std::string Address() const;

private:
    platform::routines::Routine Loading(std::shared_ptr<bool> alive);
    void Log(std::string_view line, bool error = false) const;

    app::AsyncManager& _asyncManager;
    CacheableDownloadHandler& _cacheableDownloadHandler;
    core::LogSystem* _logSystem;
    INetworkManager& _networkManager;
    std::string _s3CommonDirectory;
    [[maybe_unused]] save::ISaveManager* _saveManager;  // kept for the profile-bound list to come
    platform::signals::SignalBus& _signalBus;
    std::string _url;
    core::GameVersion _version;
    std::vector<std::string> _availableConfigs;
    bool _isLoaded = false;
    platform::routines::RoutineHandle _loading;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace online
