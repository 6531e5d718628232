#pragma once
// Invites the player to an external survey from the home screen.
//
// Protocol (main thread; one project-wide instance made at once by
// SurveyManagerInstaller; the container initialises, ticks and disposes it):
// Initialize loads the completed surveys ("completed_surveys_v2"), reads the
// language and the saved country, and downloads "survey.json" of this
// version's common folder once the backend sign-in has succeeded and the
// list of available configurations names it. The chosen survey is the first
// valid, not completed one for the player's country and language whose page
// is an https page of one of Settings.LinkHosts (another page is logged and
// never chosen). Entering the menu wakes a chosen survey; once the menu's
// window manager is there (Tick), the chosen survey is offered when the
// player's level lies in its window, enough levels have passed since the
// last offer of this run (10 after a network failure) and a draw of its
// coverage succeeds. Yes opens the page and completes the survey (the next
// suitable one is chosen); no ends invitations for the run; a missing
// network first waits 10 levels, then ends them. A language change chooses
// again. Only the completed list is saved.

#include "core/runtime/GameVersion.h"
#include "online/backend/records/LocationDescription.h"
#include "online/packs/UrlSettings.h"
#include "online/remote/surveys/SurveyConfig.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/signals/SubscriptionToken.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace analytics {
class IGameAnalyticsGroup;
}
namespace app {
class AsyncManager;
class IGameStateSource;
class LocalizationSystem;
struct GameStateChangedSignal;
}  // namespace app
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class IUrlOpener;
}
namespace save {
class ISaveManager;
}
namespace ui {
class MenuWindowManagerMirror;
class WindowManager;
}  // namespace ui

namespace online {

class BackendManager;
class CacheableDownloadHandler;
class IAvailableConfigsManager;
class INetworkManager;

enum class SurveyManagerState : std::int32_t { Online = 0, Sleep = 1, Offline = 2, EmergencyMode = 3, Finished = 4 };

class SurveyManager final : public platform::di::IInitializable,
                            public platform::di::ITickable,
                            public platform::di::IDisposable {
public:
    static constexpr const char* kConfigFileName = "survey.json";
    // Levels past the last offer before the next one after a network failure.
    static constexpr int kEmergencyLevelDelta = 10;

    // The installer asset's record (content/settings/SurveyManagerInstaller.json).
    struct Settings {
        // The hosts whose https pages a survey may open.
        std::vector<std::string> LinkHosts;
    };

    using Interfaces =
        platform::di::Interfaces<platform::di::IInitializable, platform::di::ITickable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<const Settings&, const UrlSettings&, core::GameVersion, platform::signals::SignalBus&,
                                        save::ISaveManager&, app::AsyncManager&, IAvailableConfigsManager&,
                                        BackendManager&, CacheableDownloadHandler&, analytics::IGameAnalyticsGroup*,
                                        app::IGameStateSource&, app::LocalizationSystem&, ui::MenuWindowManagerMirror&,
                                        INetworkManager&, ui::WindowManager&, platform::ui::IUrlOpener&>;
    SurveyManager(const Settings& settings, const UrlSettings& urlSettings, core::GameVersion gameVersion, platform::signals::SignalBus& signalBus,
                  save::ISaveManager& saveManager, app::AsyncManager& asyncManager,
                  IAvailableConfigsManager& availableConfigsManager, BackendManager& backendManager,
                  CacheableDownloadHandler& cacheableDownloadHandler, analytics::IGameAnalyticsGroup* gameAnalytics,
                  app::IGameStateSource& gameManager, app::LocalizationSystem& localizationSystem,
                  ui::MenuWindowManagerMirror& menuWindowManagerMirror, INetworkManager& networkManager,
                  ui::WindowManager& windowManager, platform::ui::IUrlOpener& urlOpener);
    ~SurveyManager() override;
    SurveyManager(const SurveyManager&) = delete;
    SurveyManager& operator=(const SurveyManager&) = delete;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    // Stops a running download and starts it again.
    void DownloadConfig();
    void OnConfigurationLoaded(const std::string& text);
    void ChooseSurvey();
    void RefreshSurveys();
    // The dialog's answers.
    void SurveyAccepted();
    void SurveyDenied();
    // Accepted elsewhere: completes the chosen survey.
    void SurveyFinished();

    SurveyManagerState State() const { return _surveyManagerState; }
    const SurveyConfig* ChosenSurvey() const { return _surveyConfig ? &*_surveyConfig : nullptr; }
    const std::string& SurveyUrl() const { return _surveyUrl; }

private:
    platform::routines::Routine Downloading(std::shared_ptr<bool> alive);
    void OnGameStateChanged(const app::GameStateChangedSignal& signal);
    void OnLocalizationChanged();
    void Deny(bool secondNetworkError);
    void SurveyNetworkError();
    void CompleteSurvey();
    bool HasAllowedPage(const SurveyConfig& survey) const;
    std::string LanguageCode() const;

    std::string _surveyUrl;
    std::vector<std::string> _surveyLinkHosts;
    platform::signals::SignalBus& _signalBus;
    save::ISaveManager& _saveManager;
    app::AsyncManager& _asyncManager;
    IAvailableConfigsManager& _availableConfigsManager;
    BackendManager& _backendManager;
    CacheableDownloadHandler& _cacheableDownloadHandler;
    analytics::IGameAnalyticsGroup* _gameAnalytics;
    app::IGameStateSource& _gameManager;
    app::LocalizationSystem& _localizationSystem;
    ui::MenuWindowManagerMirror& _menuWindowManagerMirror;
    INetworkManager& _networkManager;
    ui::WindowManager& _windowManager;
    platform::ui::IUrlOpener& _urlOpener;

    std::vector<std::string> _completedSurveys;
    bool _configurationLoaded = false;
    std::optional<platform::routines::RoutineHandle> _downloadConfigRoutine;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::int32_t _lastShowingLevel = 0;
    std::string _playerLanguage;
    LocationDescription _playerLocation;
    std::optional<SurveyConfig> _surveyConfig;
    std::vector<SurveyConfig> _surveyConfigs;
    SurveyManagerState _surveyManagerState = SurveyManagerState::Offline;
    bool _waitForRefreshSurveys = false;
    // The offer being answered was made after a network failure.
    bool _offerInEmergency = false;
    platform::signals::SubscriptionToken _configsUpdated;
    platform::signals::SubscriptionToken _gameStateChanged;
    platform::signals::SubscriptionToken _localizationChanged;
};

}  // namespace online
