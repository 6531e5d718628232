/*
 * Downloads the survey list, picks one survey for the player and offers it in the menu. Initialize
 * reads the profile and starts or awaits the download; the loaded text goes through
 * OnConfigurationLoaded to ChooseSurvey, which leaves the manager in Sleep or Offline. Entering
 * the menu turns Sleep into Online and raises a flag, and Tick then runs RefreshSurveys, which may
 * show the dialog. The answer completes the survey, ends the offers or, after a first network
 * failure, arms one more try in EmergencyMode. A shared alive flag keeps a suspended download from
 * touching a manager that is gone.
 */
#include "online/remote/surveys/SurveyManager.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "app/text/LocalizationChangedSignal.h"
#include "app/text/LocalizationSystem.h"
#include "core/logging/LogSystem.h"
#include "core/math/ChancedRandom.h"
#include "core/text/EnumExtensions.h"
#include "online/backend/BackendManager.h"
#include "online/backend/INetworkManager.h"
#include "online/backend/records/LocationDescriptionJson.h"
#include "online/network/CacheableDownloadHandler.h"
#include "online/remote/IAvailableConfigsManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/links/IUrlOpener.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"

#include <algorithm>
#include <exception>

namespace online {

namespace {

void SurveyDebug(const std::string& line) { core::LogSystem::Debug(line); }

std::string SurveyFlag(bool value) { return value ? "True" : "False"; }

ui::GenericDialogWindow::ButtonParams SurveyButton(std::string text, ui::GenericDialogWindow::ButtonState state,
                                                   std::function<void()> action, bool localize) {
    ui::GenericDialogWindow::ButtonParams button;
    button.ClickAction = std::move(action);
    button.Text = std::move(text);
    button.LocalizeText = localize;
    button.State = state;
    return button;
}

}  // namespace

// The survey address is built once, here. No slash is put between the server text and the game
// version, so the server text has to bring its own. The analytics group may be null and is tested
// before each use.
SurveyManager::SurveyManager(const Settings& settings, const UrlSettings& urlSettings, core::GameVersion gameVersion,
                             platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager,
                             app::AsyncManager& asyncManager, IAvailableConfigsManager& availableConfigsManager,
                             BackendManager& backendManager, CacheableDownloadHandler& cacheableDownloadHandler,
                             analytics::IGameAnalyticsGroup* gameAnalytics, app::IGameStateSource& gameManager,
                             app::LocalizationSystem& localizationSystem,
                             ui::MenuWindowManagerMirror& menuWindowManagerMirror, INetworkManager& networkManager,
                             ui::WindowManager& windowManager, platform::ui::IUrlOpener& urlOpener)
    : _surveyUrl(urlSettings.UrlGcdnPackServer + gameVersion.Version + "/" + urlSettings.S3CommonDirectory + "/" +
                 kConfigFileName),
      _surveyLinkHosts(settings.LinkHosts),
      _signalBus(signalBus),
      _saveManager(saveManager),
      _asyncManager(asyncManager),
      _availableConfigsManager(availableConfigsManager),
      _backendManager(backendManager),
      _cacheableDownloadHandler(cacheableDownloadHandler),
      _gameAnalytics(gameAnalytics),
      _gameManager(gameManager),
      _localizationSystem(localizationSystem),
      _menuWindowManagerMirror(menuWindowManagerMirror),
      _networkManager(networkManager),
      _windowManager(windowManager),
      _urlOpener(urlOpener) {}

// The download routine holds its own share of this flag, so it can still read it after the manager
// is destroyed and return without using a member.
SurveyManager::~SurveyManager() { *_alive = false; }

void SurveyManager::Initialize() {
    // The completed list, location and language are read before any download starts, because
    // ChooseSurvey filters by all three. Without an active profile the first two keep their
    // present values.
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    if (profile != nullptr) {
        _completedSurveys = profile->GetCompletedSurveys();
        _playerLocation = profile->GetLocationInfo<LocationDescription>();
    }
    _surveyManagerState = SurveyManagerState::Offline;
    _playerLanguage = LanguageCode();
    SurveyDebug("[SurveyManager] Initialize. Location: " + _playerLocation.country + ", language: " + _playerLanguage);
    if (_availableConfigsManager.IsLoaded()) {
        DownloadConfig();
    } else if (_signalBus.IsDeclared<AvailableConfigsUpdatedSignal>()) {
        _configsUpdated = _signalBus.Subscribe<AvailableConfigsUpdatedSignal>([this] {
            // The routine handle stays set after the download has ended and is cleared only in
            // Dispose, so further list updates do not start a second download.
            if (!_downloadConfigRoutine) DownloadConfig();
        });
    }
    if (_signalBus.IsDeclared<app::GameStateChangedSignalPtr>()) {
        _gameStateChanged = _signalBus.Subscribe<app::GameStateChangedSignalPtr>(
            [this](const app::GameStateChangedSignalPtr& signal) {
                if (signal) OnGameStateChanged(*signal);
            });
    }
    if (_signalBus.IsDeclared<app::LocalizationChangedSignal>()) {
        _localizationChanged = _signalBus.Subscribe<app::LocalizationChangedSignal>([this] { OnLocalizationChanged(); });
    }
}

void SurveyManager::Dispose() {
    // Subscriptions go first, so that no signal can start a new download while the running one is
    // being stopped.
    _configsUpdated = {};
    _gameStateChanged = {};
    _localizationChanged = {};
    if (_downloadConfigRoutine) _asyncManager.StopRoutine(*_downloadConfigRoutine);
    _downloadConfigRoutine.reset();
    *_alive = false;
}

void SurveyManager::Tick() {
    // The request waits over as many ticks as needed until the menu has a window manager to show
    // the dialog. The flag is cleared before the check, so one menu entry leads to one
    // RefreshSurveys.
    if (!_waitForRefreshSurveys || _menuWindowManagerMirror.GetManager() == nullptr) return;
    _waitForRefreshSurveys = false;
    RefreshSurveys();
}

std::string SurveyManager::LanguageCode() const {
    try {
        return std::string(core::EnumExtensions::ToPelcorString(_localizationSystem.CurrentLocalization()));
    } catch (const std::exception&) {
        // A failed lookup gives an empty code. Suits finds that in every language list that is
        // present, so the language then rules out no survey.
        return {};
    }
}

// ---- the file ----

void SurveyManager::DownloadConfig() {
    if (_downloadConfigRoutine) _asyncManager.StopRoutine(*_downloadConfigRoutine);
    *_alive = false;
    // The old flag is set to false before it is replaced. A routine from an earlier call keeps
    // that old flag and stays cancelled, while the new routine gets a fresh one.
    _alive = std::make_shared<bool>(true);
    _downloadConfigRoutine = _asyncManager.StartRoutine(Downloading(_alive));
}

platform::routines::Routine SurveyManager::Downloading(std::shared_ptr<bool> alive) {
    // The predicates capture the flag and a plain pointer, not the manager, and test the flag
    // first, so the other object is not read once the flag is false. A false flag also ends both
    // waits, which is why it is checked again after them.
    auto signedOut = [alive, backend = &_backendManager] { return *alive && !backend->IsAuthenticated; };
    co_await platform::routines::WaitWhile(signedOut);
    auto listPending = [alive, configs = &_availableConfigsManager] { return *alive && !configs->IsLoaded(); };
    co_await platform::routines::WaitWhile(listPending);
    if (!*alive) co_return;
    // The list of available files is asked first, which saves a request for a file the server does
    // not have. The state stays Offline in that case.
    if (!_availableConfigsManager.IsConfigAvailableOnServer(kConfigFileName)) {
        SurveyDebug("[SurveyManager] Surveys not found in available configs list.");
        co_return;
    }
    auto download = _cacheableDownloadHandler.GetData(_surveyUrl);
    try {
        std::string text = co_await download;
        // The manager may have been disposed of or destroyed while the download was suspended, so
        // the flag is read again before any member is used. The handler below does the same.
        if (!*alive) co_return;
        OnConfigurationLoaded(text);
    } catch (...) {
        if (!*alive) co_return;
        SurveyDebug("[SurveyManager] No surveys on remote found. URL: " + _surveyUrl + ".");
    }
}

void SurveyManager::OnConfigurationLoaded(const std::string& text) {
    _configurationLoaded = true;
    SurveyDebug("[SurveyManager] Surveys loaded successfully.");
    // If parsing throws, the assignment does not happen: the earlier list stays and ChooseSurvey
    // is not run.
    _surveyConfigs = ReadSurveyConfigs(text);
    ChooseSurvey();
}

bool SurveyManager::HasAllowedPage(const SurveyConfig& survey) const {
    if (survey.IsHttpsPageOf(_surveyLinkHosts)) return true;
    core::LogSystem::Warning("[SurveyManager] Survey " + survey.id + ": the page " + survey.survey_url +
                             " is no https page of an allowed host; the survey is invalid");
    return false;
}

void SurveyManager::ChooseSurvey() {
    if (!_configurationLoaded || _surveyConfigs.empty()) {
        SurveyDebug("[SurveyManager] No surveys found, can't choose survey. Manager is offline");
        _surveyConfig.reset();
        _surveyManagerState = SurveyManagerState::Offline;
        return;
    }
    // The first entry in file order that passes every filter wins, so the order in the file is the
    // priority. Levels play no part here; RefreshSurveys compares them when it is about to offer.
    _surveyConfig.reset();
    for (const SurveyConfig& survey : _surveyConfigs) {
        if (!survey.IsValid()) continue;
        if (std::find(_completedSurveys.begin(), _completedSurveys.end(), survey.id) != _completedSurveys.end()) continue;
        if (!survey.Suits(_playerLocation.country, _playerLanguage)) continue;
        // Tested last because it logs a warning; surveys already ruled out by validity,
        // completion, country or language do not reach it.
        if (!HasAllowedPage(survey)) continue;
        _surveyConfig = survey;
        break;
    }
    if (_surveyConfig) {
        SurveyDebug("[SurveyManager] Manager ready. New survey id: " + _surveyConfig->id);
        // Whatever the state was before, a found survey starts in Sleep and needs the next menu
        // entry to become Online.
        _surveyManagerState = SurveyManagerState::Sleep;
    } else {
        SurveyDebug("[SurveyManager] No valid surveys found. Manager is offline");
        _surveyManagerState = SurveyManagerState::Offline;
    }
}

// ---- offers ----

void SurveyManager::OnGameStateChanged(const app::GameStateChangedSignal& signal) {
    // Leaving the menu withdraws a request that Tick has not served yet.
    if (signal.NewGameState != save::GameState::Menu) {
        _waitForRefreshSurveys = false;
        return;
    }
    // Only Sleep is raised to Online. Offline stays as it is, so a denied survey does not return
    // with the next menu entry, and EmergencyMode is kept because RefreshSurveys accepts it too.
    if (_surveyManagerState == SurveyManagerState::Sleep) {
        _surveyManagerState = SurveyManagerState::Online;
        SurveyDebug("[SurveyManager] GameState changed (Menu). Manager now online.");
    }
    _waitForRefreshSurveys = true;
}

void SurveyManager::RefreshSurveys() {
    // Ticks may pass between the signal and this call, so the current game state is asked again.
    if (_gameManager.GetCurrentState() != save::GameState::Menu) return;
    if (_surveyManagerState != SurveyManagerState::Online && _surveyManagerState != SurveyManagerState::EmergencyMode) {
        return;
    }
    // Only the chosen survey is offered: it is the one the answers complete.
    if (!_surveyConfig || !_surveyConfig->active) return;
    const SurveyConfig& survey = *_surveyConfig;
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    const std::int32_t current = profile != nullptr ? profile->GetCurrentLevel() : 0;
    SurveyDebug("[SurveyManager] Start check. Current level: " + std::to_string(current));
    // Both level bounds are inclusive: with a start of 10 and an end of 50, levels 10 and 50 pass
    // while 9 and 51 do not. Neither return changes the state, so the check is repeated on the
    // next menu entry.
    if (survey.level_end < current) {
        SurveyDebug("[SurveyManager] Manager force skip survey: " + survey.id + ", [" + std::to_string(current) + ">" +
              std::to_string(survey.level_end) + "]");
        return;
    }
    if (current < survey.level_start) {
        SurveyDebug("[SurveyManager] Manager skip survey id: " + survey.id + ". Choose new...");
        return;
    }
    SurveyDebug("[SurveyManager] Try show: " + survey.id);
    const bool emergency = _surveyManagerState == SurveyManagerState::EmergencyMode;
    // With the last offer at level 20 and a level_delta of 5, the next is allowed from level 25.
    // In EmergencyMode the fixed kEmergencyLevelDelta takes the place of the survey's own
    // distance.
    const std::int32_t threshold = _lastShowingLevel + (emergency ? kEmergencyLevelDelta : survey.level_delta);
    // Drawn before the level test so that the debug line can report both results. A lost draw
    // leaves the state alone, so the next menu entry draws again.
    const bool chance = core::ChancedRandom::Chance(survey.coverage);
    SurveyDebug("[SurveyManager] Try show. Allowed by level: " + SurveyFlag(current >= threshold) + ", chance: " + SurveyFlag(chance));
    if (current < threshold) {
        SurveyDebug("[SurveyManager] Show condition false. Level: " + std::to_string(current) + ", last show: " +
              std::to_string(_lastShowingLevel) + ", " + std::to_string(current) + " < " +
              std::to_string(_lastShowingLevel + survey.level_delta));
        return;
    }
    if (!chance) return;
    // If the dialog ends without either button, the state stays Sleep and the next menu entry
    // wakes it. The level stored below then keeps the dialog away until enough levels have passed.
    _surveyManagerState = SurveyManagerState::Sleep;
    // Kept in a field because the state was just overwritten; SurveyAccepted needs it to tell a
    // first network failure from a second.
    _offerInEmergency = emergency;
    _lastShowingLevel = current;
    SurveyDebug("[SurveyManager] Show survey: " + survey.id + ", at level: " + std::to_string(current) +
          ", next: " + std::to_string(current + survey.level_delta));
    using State = ui::GenericDialogWindow::ButtonState;
    ui::GenericDialogWindow::WindowParams params;
    params.HeaderText = "ui.window.survey.header";
    params.DescriptionText = "ui.window.survey.description";
    params.LocalizeText = true;
    params.AllowCloseButton = true;
    params.Buttons.push_back(SurveyButton("ui.common.no", State::Red, [this] { SurveyDenied(); }, true));
    params.Buttons.push_back(SurveyButton("ui.common.yes", State::Green, [this] { SurveyAccepted(); }, true));
    _windowManager.Show<ui::GenericDialogBigWindow>({params});
}

void SurveyManager::SurveyAccepted() {
    if (_gameAnalytics != nullptr) _gameAnalytics->SurveyWindowOpened(true);
    const std::string id = _surveyConfig ? _surveyConfig->id : std::string();
    SurveyDebug("[SurveyManager] Survey accepted. ID: " + id);
    using State = ui::GenericDialogWindow::ButtonState;
    ui::GenericDialogWindow::WindowParams params;
    params.AllowCloseButton = false;
    // Online, the page is opened and the survey counts as completed at once; nothing here waits
    // for the player to finish it. Offline, the survey stays uncompleted.
    if (_networkManager.IsNetworkAviability()) {
        if (_surveyConfig) _urlOpener.OpenURL(_surveyConfig->survey_url);
        // These texts are translated here, so the button passes false for localizing. The error
        // dialog further down passes keys and asks for them to be localized.
        params.HeaderText = _localizationSystem._("ui.popup.survey.header");
        params.DescriptionText = _localizationSystem._("ui.popup.survey.message");
        params.Buttons.push_back(SurveyButton(_localizationSystem._("ui.common.ok"), State::Green, {}, false));
        _windowManager.Show<ui::GenericDialogWindow>({params});
        // Finished is brief: CompleteSurvey goes on to ChooseSurvey, which sets Sleep for a
        // further survey or Offline when none is left.
        _surveyManagerState = SurveyManagerState::Finished;
        CompleteSurvey();
        return;
    }
    SurveyDebug("[SurveyManager] Network error. ID: " + id);
    // A failure during the first offer leads to EmergencyMode and one more offer. A failure during
    // that second offer ends in Offline through Deny, which also reports a refusal to analytics.
    if (_offerInEmergency) {
        Deny(true);
    } else {
        SurveyNetworkError();
    }
    params.HeaderText = "ui.common.error";
    params.DescriptionText = "ui.common.error.network";
    params.LocalizeText = true;
    params.Buttons.push_back(SurveyButton("ui.common.ok", State::Green, {}, true));
    _windowManager.Show<ui::GenericDialogWindow>({params});
}

void SurveyManager::SurveyDenied() { Deny(false); }

void SurveyManager::Deny(bool secondNetworkError) {
    if (_gameAnalytics != nullptr) _gameAnalytics->SurveyWindowOpened(false);
    if (secondNetworkError) {
        SurveyDebug("[SurveyManager] Second network error. Manager now offline.");
    } else {
        SurveyDebug("[SurveyManager] Survey denied. Manager now offline. ID: " + (_surveyConfig ? _surveyConfig->id : ""));
    }
    // The survey is not added to the completed ones, so a later ChooseSurvey, for example after a
    // language change, can pick it again.
    _surveyManagerState = SurveyManagerState::Offline;
}

void SurveyManager::SurveyNetworkError() {
    SurveyDebug("[SurveyManager] First network error. Manager now at emergency mode.");
    _surveyManagerState = SurveyManagerState::EmergencyMode;
}

// Completes the chosen survey without opening its page or showing a window.
void SurveyManager::SurveyFinished() {
    _surveyManagerState = SurveyManagerState::Finished;
    CompleteSurvey();
}

void SurveyManager::CompleteSurvey() {
    // With no chosen survey nothing is recorded, and the state set by the caller stays.
    if (!_surveyConfig) return;
    SurveyDebug("[SurveyManager] Survey complete. ID: " + _surveyConfig->id);
    // The id has to be in the list before ChooseSurvey runs, or the same survey would be chosen
    // again. Without an active profile it is remembered in memory only and not saved.
    _completedSurveys.push_back(_surveyConfig->id);
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) {
        profile->SetCompletedSurveys(_completedSurveys);
        _saveManager.Save(false);
    }
    ChooseSurvey();
}

void SurveyManager::OnLocalizationChanged() {
    _playerLanguage = LanguageCode();
    SurveyDebug("[SurveyManager] Localization changed, new language: " + _playerLanguage + ". Refreshing active survey");
    // The whole list is filtered again for the new language. This replaces the current choice and
    // state, including EmergencyMode, and gives Offline if no list has been loaded yet.
    ChooseSurvey();
}

}  // namespace online
