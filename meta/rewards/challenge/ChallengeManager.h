#pragma once
// The challenge time script: downloaded from the content server's common
// folder ("challenge_settings.txt", or "challenge_settings_<option>.txt" for
// the ChallengeTime test's option) through the cached downloader, and
// evaluated on demand in a fresh sandboxed Lua state per call.
//
// Protocol (main thread; one project-wide instance made at once):
// - Initialize downloads at once when the list of available configurations
//   names "challenge_settings"; otherwise every arrival of the list
//   downloads (whether or not it names the script). Dispose unsubscribes and
//   drops a pending download.
// - A download replaces the script text; a failed one is logged at
//   information level and keeps the text held.
// - GetChallengeTime runs the text as the chunk "chunk" and calls its global
//   getchallengetime(default time, level number). A failure to compile or
//   run, a missing function, a loop past the instruction budget, a state past
//   the memory cap, or a result that is not a finite number above 0 is
//   logged at error level and clears the whole download cache; the text
//   stays, so later calls fail alike until a new download replaces it.

#include "core/runtime/GameVersion.h"
#include "meta/rewards/challenge/IChallengeManager.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/lua/LuaSandbox.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/signals/SubscriptionToken.h"

#include <memory>
#include <optional>
#include <string>

namespace app {
class AsyncManager;
}
namespace online {
class CacheableDownloadHandler;
class IABTestManager;
class IAvailableConfigsManager;
struct UrlSettings;
}  // namespace online
namespace platform::signals {
class SignalBus;
}

namespace meta {

class ChallengeManager final : public IChallengeManager,
                               public platform::di::IInitializable,
                               public platform::di::IDisposable {
public:
    static constexpr const char* kConfigName = "challenge_settings";
    static constexpr const char* kFunctionName = "getchallengetime";

    using Interfaces =
        platform::di::Interfaces<IChallengeManager, platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<core::GameVersion, online::CacheableDownloadHandler&, const online::UrlSettings&,
                                        app::AsyncManager&, platform::signals::SignalBus&,
                                        online::IAvailableConfigsManager&, online::IABTestManager*>;
    ChallengeManager(core::GameVersion gameVersion, online::CacheableDownloadHandler& downloader,
                     const online::UrlSettings& urlSettings, app::AsyncManager& asyncManager,
                     platform::signals::SignalBus& signalBus, online::IAvailableConfigsManager& availableConfigs,
                     online::IABTestManager* abTestManager);
    ~ChallengeManager() override;
    ChallengeManager(const ChallengeManager&) = delete;
    ChallengeManager& operator=(const ChallengeManager&) = delete;

    void Initialize() override;
    void Dispose() override;

    void DownloadConfiguration();
    ChallengeTimeResult GetChallengeTime(float defaultTime, int levelNumber) override;

    // The script's address for the player's ChallengeTime option.
    std::string ConfigurationUrl() const;
    const std::string& ScriptText() const { return _script; }

    // Budget of one evaluation (tests lower it).
    platform::lua::SandboxLimits Limits;

private:
    platform::routines::Routine Downloading(std::string url, std::shared_ptr<bool> alive);

    core::GameVersion _gameVersion;
    online::CacheableDownloadHandler& _downloader;
    std::string _contentServer;
    std::string _commonDirectory;
    app::AsyncManager& _asyncManager;
    platform::signals::SignalBus& _signalBus;
    online::IAvailableConfigsManager& _availableConfigs;
    online::IABTestManager* _abTestManager;
    std::string _script;
    platform::signals::SubscriptionToken _configsUpdated;
    std::optional<platform::routines::RoutineHandle> _download;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace meta
