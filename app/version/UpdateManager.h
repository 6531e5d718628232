#pragma once
// The start-up update check: version change, update reward mail and the
// minimum supported version from the content server.
//
// Protocol: Initialize starts the routine Loading on AsyncManager, once per
// start. It (1) fires GameVersionChangedSignal when the profile's latest game
// version is set and differs from this build over four parts, and stores
// this build's version; (2) when the profile's need-update flag is set and
// IsNeedReward holds, waits for the menu with no window open and adds the
// update reward mail ("game_version_update"); (3) waits for the network and
// the list of server configurations, fetches "min_version.json" of this
// version (if listed), else the global copy (if listed), each GET with a
// time-out of kRequestTimeout seconds so a stalled server cannot hold the
// check for ever; (4) takes the entry of the running platform and, when this
// build is older than its min_version over three parts, sets the
// need-update flag (IsNeedToUpdate, and the profile's flag with a save at the
// end of the frame). Unreadable files count as empty: no update required.

#include "app/flow/IGameStateSource.h"
#include "core/runtime/GameVersion.h"
#include "online/community/InboxMessage.h"
#include "online/packs/UrlSettings.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/routines/Routine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}
namespace ui {
class WindowManager;
class MenuWindowManagerMirror;
}  // namespace ui
namespace core {
class ILocalizationSystem;
}
namespace online {
class INetworkManager;
class IAvailableConfigsManager;
class IMailManager;
class INetworkTimeManager;
}  // namespace online
namespace meta {
class IEconomicSystem;
}
namespace analytics {
class IGameAnalyticsGroup;
}

namespace app {

class AsyncManager;

// The app runs another version than at its last start.
struct GameVersionChangedSignal {};
// A play button asks for the update window; fired by the buttons.
struct UpdateRequiredSignal {};

struct MinVersionFileData {
    std::string min_version;
    std::int32_t min_level = 0;
    std::string platform;
};

struct MinVersionFiles {
    std::vector<MinVersionFileData> versions;
};

class UpdateManager : public platform::di::IInitializable {
public:
    struct Settings {
        std::int32_t RewardCount = 0;
    };
    enum class EPlatform : int { Android = 0, IOS = 1 };

    static constexpr int kRequestTimeout = 30;

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable>;
    using Inject = platform::di::Inject<const Settings&, const online::UrlSettings&, core::GameVersion,
                                        platform::signals::SignalBus&, AsyncManager&, online::INetworkManager&,
                                        online::IAvailableConfigsManager&, save::ISaveManager&, IGameStateSource&,
                                        ui::WindowManager&, ui::MenuWindowManagerMirror&, online::IMailManager&,
                                        core::ILocalizationSystem&, online::INetworkTimeManager&,
                                        meta::IEconomicSystem&, analytics::IGameAnalyticsGroup&>;
    UpdateManager(const Settings& settings, const online::UrlSettings& urlSettings, core::GameVersion version,
                  platform::signals::SignalBus& signalBus, AsyncManager& asyncManager,
                  online::INetworkManager& networkManager, online::IAvailableConfigsManager& availableConfigs,
                  save::ISaveManager& saveManager, IGameStateSource& gameManager, ui::WindowManager& windowManager,
                  ui::MenuWindowManagerMirror& menuWindowManager, online::IMailManager& mailManager,
                  core::ILocalizationSystem& localization, online::INetworkTimeManager& timeManager,
                  meta::IEconomicSystem& economicSystem, analytics::IGameAnalyticsGroup& analytics);

    void Initialize() override;

    bool IsNeedToUpdate() const { return _needUpdate; }
    const MinVersionFileData& GetMinVersionData() const { return _currentMinVersionData; }

    bool IsNeedReward();
    MinVersionFileData GetPlatformVersion(const std::vector<MinVersionFileData>& entries) const;
    static EPlatform GetPlatform(std::string_view text);
    void RewardWindowCallback();

    // The running platform (Android on this build).
    static constexpr EPlatform RunningPlatform() { return EPlatform::Android; }
    // The update reward's gifts for an update from `previous` to `current`.
    static std::vector<online::InboxMessageGift> RewardGifts(std::string_view previous, std::string_view current,
                                                             std::int32_t coinGift);
    // The entry a min_version.json text names for the running platform.
    MinVersionFileData ReadMinVersionFile(const std::string& text);

private:
    platform::routines::Routine Loading();
    bool IsMenuFree() const;
    void AddRewardMail(const std::string& previousVersion);

    std::string _url;
    std::string _s3CommonDirectory;
    std::string _version;
    std::string _configFileName = "min_version.json";
    Settings _settings;
    std::vector<MinVersionFileData> _minVersionDatas;
    MinVersionFileData _currentMinVersionData;
    bool _needUpdate = false;

    platform::signals::SignalBus& _signalBus;
    AsyncManager& _asyncManager;
    online::INetworkManager& _networkManager;
    online::IAvailableConfigsManager& _availableConfigs;
    save::ISaveManager& _saveManager;
    IGameStateSource& _gameManager;
    ui::WindowManager& _windowManager;
    ui::MenuWindowManagerMirror& _menuWindowManager;
    online::IMailManager& _mailManager;
    core::ILocalizationSystem& _localization;
    online::INetworkTimeManager& _timeManager;
    meta::IEconomicSystem& _economicSystem;
    analytics::IGameAnalyticsGroup& _analytics;
};

}  // namespace app
