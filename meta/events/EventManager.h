#pragma once
// The single owner of the player's live events: every known event in one
// ordered list (saved under "running_events"), the current events derived
// from it on the trusted player's clock, the merge of each downloaded event
// file, activation and closing, progress, the full reset and two cheats.
//
// Protocol (main thread; project-wide single made when its container is
// built, EventManagerInstaller):
// - Initialize reads the list back from the profile (Reload), starts the
//   start-up actualisation and the file loading pass (which waits for the
//   list of available configurations), and listens to the menu entry, the
//   background switch and a replaced profile. Dispose stops both routines
//   and the listeners.
// - Every change of the lists fires EventUpdatedSignal synchronously, after
//   the save where the change is saved.
// - Reset (the event A/B test's toggle, the "reset_event" cheat) wipes the
//   events and downloads both files whole again.
// - The ended ids are saved with the list, so a closed event never returns.

#include "core/runtime/GameVersion.h"
#include "meta/events/EventConfig.h"
#include "meta/events/EventKinds.h"
#include "meta/rewards/IEventManager.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/di/Lazy.h"
#include "platform/json/JsonFwd.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {
class AsyncManager;
struct GameStateChangedSignal;
}  // namespace app
namespace core {
struct ApplicationPauseSignal;
}
namespace devtools {
class ICheatSystem;
}
namespace online {
class CacheableDownloadHandler;
class IAvailableConfigsManager;
class IMailManager;
class INetworkManager;
class INetworkTimeManager;
class IPackCollector;
struct UrlSettings;
}  // namespace online
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}

namespace meta {

class IEconomicSystem;

// The live events changed (actualised, activated, closed, progress, reset).
struct EventUpdatedSignal {};

class EventParseException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class EventActivateException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class EventCloseException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The designer values of the installer, given to the manager only.
struct EventManagerSettings {
    std::vector<EventConfig> EventStockConfigs;
    std::vector<EventSkin> EventSkins;
    bool UseProjectConfig = false;
};

class EventManager final : public IEventManager, public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Events = std::vector<std::shared_ptr<IEvent>>;

    // What one event file may hold; a file beyond these is rejected whole.
    static constexpr std::size_t kMaxEventsPerFile = 200;
    static constexpr std::size_t kMaxEntriesPerList = 200;
    static constexpr std::size_t kMaxLevelsPerEvent = 100;
    static constexpr double kMaxDurationHours = 24.0 * 366.0;
    static constexpr int kMaxPlayerLevel = 100000;
    static constexpr float kStartClockWaitSeconds = 3.0f;
    static constexpr float kDownloadRetrySeconds = 10.0f;
    static constexpr std::string_view kProjectConfigFolder = "Game/DefaultData/Configs/events";

    using Interfaces = platform::di::Interfaces<IEventManager, platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<save::ISaveManager&, app::AsyncManager&, const online::UrlSettings&,
                                        platform::signals::SignalBus&, online::INetworkTimeManager&, core::GameVersion,
                                        online::IMailManager*, online::CacheableDownloadHandler&,
                                        online::IAvailableConfigsManager&, online::INetworkManager&, IEconomicSystem&,
                                        devtools::ICheatSystem*, platform::di::Lazy<online::IPackCollector>,
                                        const EventManagerSettings&>;
    // The container's form: the pack collector (which reads the events) is
    // resolved at the first preload.
    EventManager(save::ISaveManager& saveManager, app::AsyncManager& asyncManager, const online::UrlSettings& urlSettings,
                 platform::signals::SignalBus& signalBus, online::INetworkTimeManager& networkTimeManager,
                 core::GameVersion gameVersion, online::IMailManager* mailManager,
                 online::CacheableDownloadHandler& cacheableDownloadHandler,
                 online::IAvailableConfigsManager& availableConfigsManager, online::INetworkManager& networkManager,
                 IEconomicSystem& economicSystem, devtools::ICheatSystem* cheatSystem,
                 platform::di::Lazy<online::IPackCollector> packCollector, const EventManagerSettings& settings);
    EventManager(save::ISaveManager& saveManager, app::AsyncManager& asyncManager, const online::UrlSettings& urlSettings,
                 platform::signals::SignalBus& signalBus, online::INetworkTimeManager& networkTimeManager,
                 core::GameVersion gameVersion, online::IMailManager* mailManager,
                 online::CacheableDownloadHandler& cacheableDownloadHandler,
                 online::IAvailableConfigsManager& availableConfigsManager, online::INetworkManager& networkManager,
                 IEconomicSystem& economicSystem, devtools::ICheatSystem* cheatSystem, online::IPackCollector* packCollector,
                 const EventManagerSettings& settings);
    ~EventManager() override;
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    void Initialize() override;
    void Dispose() override;

    // ---- the lists ----
    std::shared_ptr<const Events> GetCurrentEvents() const override { return _currentEvents; }
    const Events& GetAllEvents() const { return _events; }
    const std::vector<std::string>& GetEndedEventsIds() const { return _endedEventsIds; }
    Events GetAllActualEvent() const;
    std::shared_ptr<IEvent> GetEventForType(EEventType type) const override;
    const std::string& GetCurrentConfigVersion() const { return _currentConfigVersion; }
    void ActivateEvent(const std::string& id);
    void CloseEvent(const std::string& id) override;
    void ActualizeEvent(bool atStart);
    Events MergeEvents(const Events& saved, Events downloaded) const;
    Events FilterExpiredEvents(const Events& events, core::DateTime time);
    Events FilterBlackListEvents(const Events& events) const;
    static Events UniteEvents(const Events& first, const Events& second);
    void Reload();
    platform::routines::Routine ActualizeEventOnStart();
    void SaveAllEvents();
    void SaveEvents();
    void OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal);
    void OnApplicationPause(const core::ApplicationPauseSignal& signal);
    static void LogEvent(const IEvent& event);

    // ---- the event files ----
    void DownloadConfig();
    platform::routines::Routine DownloadEventsOnInitialize(std::shared_ptr<bool> alive);
    void LoadConfigFromProject();
    void OnConfigurationLoaded(const std::string& text, EEventType kind);
    Events FromJSON(const platform::json::Json& root, EEventType kind);
    static std::string ParseVersion(const platform::json::Json& root);
    Events ParseCollectItemOnLevel(const platform::json::Json& root);
    Events ParseStrikeFive(const platform::json::Json& root);
    [[noreturn]] static void ParseHalloweenEvent(const platform::json::Json& root);
    static void CommonGenericParse(const platform::json::Json& common, GenericEvent& event);
    static void ParseGenericEvent(const platform::json::Json& element, GenericEvent& event,
                                  const platform::json::Json* rewardList);
    void LoadSkinAndSetupManagers(GenericEvent& event) const;
    static void CheckEventTimeSpan(Events& accepted, std::shared_ptr<GenericEvent> event);
    platform::routines::Routine DownloadEventData(std::shared_ptr<bool> alive);
    std::string ConfigAddress(EEventType kind) const;
    static const std::vector<std::pair<EEventType, std::string>>& ConfigFiles();
    bool IsDownloadingData() const { return _isDownloadData; }

    // ---- progress, reset, cheats ----
    void CollectItems(const std::string& id, int count);
    void Strike5LevelDone() override;
    void HalloweenLevelDone();
    void ResetEventProgress(const std::shared_ptr<IEvent>& event);
    void EventToEndOfList(const std::shared_ptr<IEvent>& event);
    void Reset() override;
    void RegisterCheats();
    void UnRegisterCheats();

private:
    core::DateTime TrustedNow() const;
    int PlayerLevel() const;
    void Fire();
    const platform::json::Json* RewardList(const platform::json::Json& root, const char* errorLine) const;
    template <class Kind>
    Events ParseKind(const platform::json::Json& root, const char* listKey, const char* nameKey, const char* errorLine);
    void ResetDownload(EEventType kind, std::string address);
    template <class Kind>
    void ActiveLevelDone(EEventType type);
    online::IPackCollector* PackCollector();

    save::ISaveManager& _saveManager;
    app::AsyncManager& _asyncManager;
    platform::signals::SignalBus& _signalBus;
    online::INetworkTimeManager& _networkTimeManager;
    core::GameVersion _gameVersion;
    online::IMailManager* _mailManager;
    online::CacheableDownloadHandler& _cacheableDownloadHandler;
    online::IAvailableConfigsManager& _availableConfigsManager;
    online::INetworkManager& _networkManager;
    IEconomicSystem& _economicSystem;
    devtools::ICheatSystem* _cheatSystem;
    online::IPackCollector* _packCollector;
    platform::di::Lazy<online::IPackCollector> _lazyPackCollector;

    Events _events;
    std::shared_ptr<const Events> _currentEvents = std::make_shared<const Events>();
    std::vector<std::string> _endedEventsIds;
    std::string _currentConfigVersion;
    std::vector<EventConfig> _eventStockConfigs;
    std::vector<EventSkin> _eventSkins;
    bool _useProjectConfig = false;
    bool _isDownloadData = false;
    std::string _cdnUrl;
    std::string _s3CommonDirectory;
    platform::routines::RoutineHandle _loading;
    platform::routines::RoutineHandle _startUp;
    platform::routines::RoutineHandle _preload;
    bool _subscribed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace meta
