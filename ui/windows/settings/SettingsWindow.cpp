/*
 * Runs the settings window from wiring to account reset. Construct stores the services and must
 * come before Initialize, which matches each log-in toggle with its system and connects the
 * buttons to their handlers. Log-in, log-out, purchase restore and account deletion finish later
 * through callbacks, so each of these holds a weak life token and checks it before it touches the
 * window. The social flows close the window first, then report through the result window and end
 * in EndSocialFlow. Toasts, dialogs and the busy window go through _windowManager, the menu's own
 * windows through _menu.
 */
#include "ui/windows/settings/SettingsWindow.h"

#include "app/context/ProcessContextConfigs.h"
#include "core/logging/LogSystem.h"
#include "core/runtime/Exceptions.h"
#include "core/text/EnumInfo.h"
#include "devtools/DevModeChangedSignal.h"
#include "devtools/devmode/DeveloperBuild.h"
#include "fx/audio/AudioSettings.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "meta/economy/lives/EnergyManager.h"
#include "meta/economy/lives/EnergyManagerJson.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/community/ProfileSignals.h"
#include "online/community/SocialSignals.h"
#include "online/community/support/IHelpshiftSystem.h"
#include "online/community/social/GenericSocialSystem.h"
#include "online/community/social/ISocialSystem.h"
#include "online/packs/UrlSettings.h"
#include "platform/engine/host/Application.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/links/IClipboard.h"
#include "platform/ui/links/IUrlOpener.h"
#include "save/ISaveManager.h"
#include "save/SaveSignals.h"
#include "ui/framework/controls/UICheckbox.h"
#include "ui/framework/controls/UIToggle.h"
#include "ui/windows/social/FacebookLoginWindow.h"
#include "ui/windows/social/LoginResultWindow.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/tabs/WindowTabsController.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/dialogs/OkDialog.h"
#include "ui/windows/dialogs/InfinityLoadingWindow.h"
#include "ui/windows/settings/LanguageChangeWindow.h"
#include "ui/windows/base/RefActive.h"

#include <exception>

namespace ui {

namespace {

using online::AuthenticationType;

// An exception_ptr can only be read by rethrowing it. A null pointer, or a thrown object that is
// not a std::exception, falls through to the fixed text, so the callers below can join the result
// to a log line without a check.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown error";
}

}  // namespace

// SocialSystem is left out on purpose of the described data: it is a run-time pointer that
// Initialize looks up from AuthType.
void DescribeFields(platform::engine::FieldVisitor& fields, SettingsWindow::ToggleButtonSettings& settings) {
    fields.Field("AuthType", settings.AuthType);
    fields.Field("ToggleButton", settings.ToggleButton);
}

bool SettingsWindow::ToggleButtonSettings::IsValid() const { return ToggleButton.Get() != nullptr; }

// The first matching platform decides, and an unknown platform id offers nothing. For example,
// GooglePlay on "Android" with only isAmazon set passes the Google test, reaches the Amazon line
// and gives false, while Facebook there gives true.
bool SettingsWindow::IsToggleOffered(AuthenticationType type, std::string_view platform, bool isEditor,
                                     bool isAppStore, bool isGoogle, bool isAmazon) {
    if (isEditor) return true;
    if (platform == "OSXPlayer") return isAppStore && type == AuthenticationType::Apple;
    if (platform == "IPhonePlayer") {
        return type == AuthenticationType::Facebook || type == AuthenticationType::GameCenter ||
               type == AuthenticationType::Apple;
    }
    // The desktop game has both log-ins, over the services' local stand-ins.
    if (platform == "LinuxPlayer") return type == AuthenticationType::Facebook || type == AuthenticationType::GooglePlay;
    if (platform == "Android") {
        // The Google test comes first, so with both store flags set the Google pair of log-ins is
        // offered.
        if (isGoogle) return type == AuthenticationType::Facebook || type == AuthenticationType::GooglePlay;
        if (isAmazon) return type == AuthenticationType::Facebook;
        return false;
    }
    return false;
}

void SettingsWindow::Construct(MenuWindowManager& menuWindowManager, fx::AudioSettings* audioSettings,
                               const online::UrlSettings* urlSettings, platform::ui::IClipboard* clipboard,
                               platform::ui::IUrlOpener* urlOpener, online::IHelpshiftSystem* helpshiftSystem,
                               std::vector<online::ISocialSystem*> socialSystems,
                               analytics::AnalyticsPropertiesHandler* propertiesHandler,
                               online::BackendManager* backendManager, online::INetworkTimeManager* networkTimeManager,
                               meta::IPurchaseManager* purchaseManager, online::IPackCollector* packCollector,
                               online::IABTestManager* abTestManager, meta::IEnergyManager* energyManager,
                               meta::EnergyStorageManager* energyStorageManager, meta::BoosterManager* boosterManager,
                               meta::BonusManager* bonusManager, level::LevelCompletedManager* levelCompletedManager) {
    _menu = &menuWindowManager;
    _audioSettings = audioSettings;
    _urlSettings = urlSettings;
    _clipboard = clipboard;
    _urlOpener = urlOpener;
    _helpshift = helpshiftSystem;
    _socialSystems = std::move(socialSystems);
    // Aggregate initialisation goes by position, so this list must keep the member order of
    // AccountServices. Most neighbours differ in type and a swap would not compile, but a new
    // member still has to be added at the same place in both.
    _account = AccountServices{propertiesHandler, backendManager, networkTimeManager, purchaseManager,
                               packCollector,     abTestManager,  energyManager,      energyStorageManager,
                               boosterManager,    bonusManager,   levelCompletedManager};
    if (auto* version = _gameVersionText.Get(); version != nullptr && _account.PropertiesHandler != nullptr) {
        version->SetText(_account.PropertiesHandler->GetFullAppVersion());
    }
    menuWindowManager.RegisterWindow(*this);
    // The tab strip is the one scene reference whose absence stops the set-up with an exception. A
    // missing version label or a missing service only skips its own step.
    if (_windowTabsController.Get() == nullptr) {
        throw core::InvalidOperationException("[SettingsWindow] WindowTabsController missing!");
    }
    // Visibility is settled once here and not looked at again on show. The restore button follows
    // the editor flag alone, the delete button also appears in App Store builds.
    const bool editor = platform::engine::Application::isEditor();
    SetActive(_restorePurchasesButton, editor);
    SetActive(_deleteAccountButton, editor || app::Configs::IsAppStore);
}

void SettingsWindow::Initialize() {
    BaseWindow::Initialize();
    // Each row pairs the address of a button reference with the member function its click runs. A
    // new plain button needs only a row here, plus its field and its line in DescribeFields.
    const std::pair<platform::engine::ObjectRef<UIButton2022>*, void (SettingsWindow::*)()> handlers[] = {
        {&_languageButton, &SettingsWindow::OnLanguageClick},
        {&_supportButton, &SettingsWindow::OnSupportClick},
        {&_musicButton, &SettingsWindow::OnMusicClick},
        {&_soundButton, &SettingsWindow::OnSoundClick},
        {&_gameVersionButton, &SettingsWindow::OnGameVersionClick},
        {&_restorePurchasesButton, &SettingsWindow::OnRestorePurchasesClick},
        {&_deleteAccountButton, &SettingsWindow::OnDeleteAccountClick},
        {&_userIdButton, &SettingsWindow::OnUserIdClick},
    };
    for (const auto& [button, handler] : handlers) {
        if (UIButton2022* target = button->Get()) {
            // The init-capture gives the lambda its own copy of the handler, because C++17 does
            // not let a structured binding be captured by name. The token goes into _clicks, which
            // Dispose empties.
            _clicks.push_back(target->onClick().Add([this, handler = handler] { (this->*handler)(); }));
        }
    }
    // The links are pointers to members of UrlSettings, not strings, so the address is read at the
    // moment of the click and a null _urlSettings matters only then.
    const std::pair<platform::engine::ObjectRef<UIButton2022>*, std::string online::UrlSettings::*> links[] = {
        {&_facebookSocialNetworkButton, &online::UrlSettings::FacebookSocialUrl},
        {&_instagramSocialNetworkButton, &online::UrlSettings::InstagramSocialUrl},
        {&_twitterSocialNetworkButton, &online::UrlSettings::TwitterSocialUrl},
        {&_privacyPolicyButton, &online::UrlSettings::UrlPrivacy},
    };
    for (const auto& [button, url] : links) {
        if (UIButton2022* target = button->Get()) {
            _clicks.push_back(target->onClick().Add([this, url = url] {
                // Comparing the member pointer tells the privacy row from the social ones, so only
                // that button is reported to analytics. The report is sent even when there is no
                // link to open.
                if (url == &online::UrlSettings::UrlPrivacy && _gameAnalyticsGroup != nullptr) {
                    _gameAnalyticsGroup->PrivacyButtonClick();
                }
                if (_urlSettings != nullptr) OpenLink(_urlSettings->*url);
            }));
        }
    }

    const bool editor = platform::engine::Application::isEditor();
    const std::string& platformId = platform::engine::Application::platform();
    for (std::size_t i = 0; i < _toggleButtonSettings.size(); ++i) {
        ToggleButtonSettings& record = _toggleButtonSettings[i];
        UIToggle* toggle = record.ToggleButton.Get();
        if (toggle == nullptr) continue;
        const bool offered = IsToggleOffered(record.AuthType, platformId, editor, app::Configs::IsAppStore,
                                             app::Configs::IsGoogle, app::Configs::IsAmazon);
        // The toggle's parent is switched, which takes whatever else sits under it along. A toggle
        // that is not offered then gets no system and no click handler.
        if (auto* parent = toggle->gameObject().parent()) parent->SetActive(offered);
        if (!offered) continue;
        // Cleared first, so a second run cannot keep an old system when no match is found. The
        // first system with the same type wins, and later duplicates are ignored.
        record.SocialSystem = nullptr;
        for (online::ISocialSystem* system : _socialSystems) {
            if (system != nullptr && system->GetApiType() == record.AuthType) {
                record.SocialSystem = system;
                break;
            }
        }
        if (record.SocialSystem == nullptr) {
            // In the editor every toggle is offered whatever the platform, so a type without a
            // system is expected there and is not logged as an error.
            if (!editor) {
                core::LogSystem::Error("[SettingsWindow] Social system for toggle button " +
                                       core::EnumToString(record.AuthType) + " not found");
            }
            toggle->SetIsEnabled(false);
        }
        // A record without a system still answers its click: the flow reports the error.
        _clicks.push_back(toggle->onClick().Add([this, i] { OnSocialToggleClick(i); }));
    }
    if (WindowTabsController* tabs = _windowTabsController.Get()) {
        // The strip is initialised before the handler is added, so OnTabChanged does not run for
        // anything the strip raises while it sets itself up.
        tabs->Initialize();
        _clicks.push_back(tabs->onTabClick().Add([this] { OnTabChanged(); }));
    }
    ShowSwitchFaces();
}

void SettingsWindow::Dispose() {
    // The base class is disposed first, and the click tokens are released after it.
    BaseWindow::Dispose();
    _clicks.clear();
}

void SettingsWindow::OnShowBegin(const std::vector<std::any>& args) {
    BaseWindow::OnShowBegin(args);
    if (!args.empty()) {
        // The pointer form of any_cast gives null for another type instead of throwing, so a
        // foreign first argument is ignored and the current tab stays.
        if (const auto* params = std::any_cast<WindowParams>(&args.front())) {
            if (WindowTabsController* tabs = _windowTabsController.Get()) tabs->SetCurrentTab(params->TabIndex);
        }
    }
    if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->ScreenVisit(analytics::EScreenType::Settings);
    if (platform::ui::Text* idText = _userIdText.Get()) {
        std::string id;
        // The id of the signed-in backend user comes first. When it is empty, or nobody is
        // authenticated, the server id stored in the active profile is used. With neither, the
        // label is cleared, so an id from an earlier show does not linger.
        if (_account.Backend != nullptr && _account.Backend->IsAuthenticated) {
            id = _account.Backend->AuthDescription.userDescription.id;
        }
        if (id.empty() && _saveManager != nullptr) {
            if (save::ISaveStorage* profile = _saveManager->GetActiveStorage()) id = profile->GetMyServerId();
        }
        idText->SetText(id);
    }
    // Log-in states may have changed while the window was hidden, so the toggles are read again on
    // each show. The warnings are left to the visit of tab 2.
    ShowTogglesState(false);
}

void SettingsWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    if (_gameAnalyticsGroup != nullptr) {
        // Pairs with the ScreenVisit sent in OnShowBegin.
        _gameAnalyticsGroup->ScreenSpentTime(analytics::EScreenType::Settings, ScreenSpentSeconds());
    }
    if (WindowTabsController* tabs = _windowTabsController.Get()) tabs->SetDefaultTab();
}

void SettingsWindow::OnTabChanged() {
    WindowTabsController* tabs = _windowTabsController.Get();
    if (tabs == nullptr) return;
    // The cases are positions in the tab strip, so reordering the tabs means changing these
    // numbers and the 2 passed to Reopen. Entering tab 0 also unchecks both internet checkboxes,
    // whatever they showed before.
    switch (tabs->CurrentTabIndex()) {
        case 0:
            ShowSwitchFaces();
            if (UICheckbox* mobile = _mobileInternetCheckbox.Get()) mobile->SetIsChecked(false);
            if (UICheckbox* wifi = _wifiInternetCheckbox.Get()) wifi->SetIsChecked(false);
            break;
        case 2:
            ShowTogglesState(true);
            break;
        default:
            break;
    }
}

// Each switch is a pair of objects of which one is active: with music on and sound off, _musicOn
// and _soundOff are shown. Without audio settings the objects keep the state they had.
void SettingsWindow::ShowSwitchFaces() {
    if (_audioSettings == nullptr) return;
    const bool music = _audioSettings->GetMusicEnabled();
    const bool sound = _audioSettings->GetSoundEnabled();
    SetActive(_musicOn, music);
    SetActive(_musicOff, !music);
    SetActive(_soundOn, sound);
    SetActive(_soundOff, !sound);
}

// Sets each toggle from what its system reports now, not from the last click. A record without a
// system shows as off, and warnWithoutSystem adds a log line for it in editor runs.
void SettingsWindow::ShowTogglesState(bool warnWithoutSystem) {
    for (const ToggleButtonSettings& record : _toggleButtonSettings) {
        UIToggle* toggle = record.ToggleButton.Get();
        if (toggle == nullptr) continue;
        if (record.SocialSystem != nullptr) {
            toggle->SetIsEnabled(record.SocialSystem->IsLogged());
        } else {
            if (warnWithoutSystem && platform::engine::Application::isEditor()) {
                core::LogSystem::Warning("[SettingsWindow] For toggle button " + core::EnumToString(record.AuthType) +
                                         " social system is null");
            }
            toggle->SetIsEnabled(false);
        }
    }
}

void SettingsWindow::OnLanguageClick() {
    if (_menu == nullptr) return;
    _menu->Show<LanguageChangeWindow>({});
    _menu->Hide(*this);
}

void SettingsWindow::OnSupportClick() {
    // The log report is sent on each support click, before the FAQ opens and even when there is no
    // support system.
    core::LogSystem::SendReport();
    if (_gameAnalyticsGroup != nullptr) {
        // With no save manager or no active profile, level 0 is reported.
        save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
        _gameAnalyticsGroup->SupportButtonClick(profile != nullptr ? profile->GetCurrentLevel() : 0);
    }
    if (_helpshift != nullptr) _helpshift->ShowFAQs();
}

void SettingsWindow::OnMusicClick() {
    if (_audioSettings == nullptr) return;
    // The new value is the opposite of what the settings hold, not of what is drawn, and the faces
    // are then redrawn from the same settings, so the two cannot drift apart.
    _audioSettings->SetMusicEnabled(!_audioSettings->GetMusicEnabled());
    ShowSwitchFaces();
}

void SettingsWindow::OnSoundClick() {
    if (_audioSettings == nullptr) return;
    _audioSettings->SetSoundEnabled(!_audioSettings->GetSoundEnabled());
    ShowSwitchFaces();
}

void SettingsWindow::OnGameVersionClick() {
    ++_gameVersionClickCounter;
    // Developer mode only in developer builds; a player's build only copies.
    if (_gameVersionClickCounter > kDevModeClicks && devtools::IsDeveloperBuild() && _signalBus != nullptr) {
        _signalBus->TryFire(devtools::DevModeChangedSignal{true});
    }
    if (const platform::ui::Text* version = _gameVersionText.Get()) CopyToClipboard(version->text());
}

void SettingsWindow::OnUserIdClick() {
    if (const platform::ui::Text* id = _userIdText.Get()) CopyToClipboard(id->text());
}

void SettingsWindow::CopyToClipboard(const std::string& text) {
    if (_clipboard != nullptr) _clipboard->SetText(text);
    if (_windowManager != nullptr) _windowManager->Show<FastMessageWindow>({std::string("ui.common.copied")});
}

void SettingsWindow::OpenLink(const std::string& url) {
    // An empty address is skipped, so a link left blank in the settings makes its button do
    // nothing.
    if (_urlOpener != nullptr && !url.empty()) _urlOpener->OpenURL(url);
}

void SettingsWindow::ShowOkDialog(const std::string& header, const std::string& text) {
    // The ui:: prefix is needed: without it the name would find this member function, which hides
    // the free one and takes other arguments.
    if (_windowManager != nullptr) ui::ShowOkDialog(*_windowManager, header, text);
}

void SettingsWindow::OnRestorePurchasesClick() {
    if (_account.Purchases == nullptr) return;
    // The answer can come after the window is gone. The lambdas hold a bare this, so the token
    // must be tested before any member is used.
    std::weak_ptr<const void> life = Life();
    _account.Purchases->RestorePurchases(
        [this, life] {
            if (!life.expired()) ShowOkDialog("ui.window.settings.restore_purchases", "ui.window.settings.purchases_restored");
        },
        [this, life] {
            if (!life.expired()) ShowOkDialog("ui.common.error", "ui.common.error.unknown");
        });
}

// ---- social log-in ----

void SettingsWindow::OnSocialToggleClick(std::size_t recordIndex) {
    if (recordIndex >= _toggleButtonSettings.size()) return;
    ToggleButtonSettings& record = _toggleButtonSettings[recordIndex];
    // The window closes before the busy window is shown, and the flow goes on without it on
    // screen. The result window's OK callback can bring it back.
    BaseWindow::OnCloseClick();
    if (_windowManager != nullptr) _windowManager->Show<InfinityLoadingWindow>({});
    // No request starts here, so no Finally will run. EndSocialFlow has to be called by hand, or
    // the busy window would stay up.
    if (record.SocialSystem == nullptr) {
        ShowLoginResult(true, false, record.AuthType, true);
        EndSocialFlow(record);
        return;
    }
    if (record.SocialSystem->IsLogged()) {
        Logout(record);
    } else {
        Login(record);
    }
}

// Needs a record with a system, which OnSocialToggleClick has checked. The system and type are
// copied to locals because the callbacks run after this reference has gone out of scope.
void SettingsWindow::Login(ToggleButtonSettings& record) {
    online::ISocialSystem* system = record.SocialSystem;
    const AuthenticationType type = record.AuthType;
    std::weak_ptr<const void> life = Life();
    system->Login()
        .Then([this, life, system, type] {
            if (life.expired()) return;
            // A finished request is not enough: the system must be both logged in and attached. If
            // either is false the player sees the error result, and no analytics, connection time
            // or signals follow.
            if (!system->IsLogged() || !system->IsAttached()) {
                ShowLoginResult(true, false, type, true);
                return;
            }
            if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->SaveConnection(core::EnumToString(type));
            // The connection time is written only when there is a network clock to take it from
            // and an active profile to hold it.
            if (_saveManager != nullptr && _account.NetworkTime != nullptr) {
                if (save::ISaveStorage* profile = _saveManager->GetActiveStorage()) {
                    profile->SetLastSaveConnected(
                        FacebookLoginWindow::ConnectionTimeText(_account.NetworkTime->GetUTCDateTimeWithTimeZone()));
                }
            }
            ShowLoginResult(true, true, type, false);
            AnnounceLoginChange();
        })
        .Catch([this, life, system, type](const std::exception_ptr& error) {
            core::LogSystem::Error("[SettingsWindow] " + MessageOf(error));
            // Refused because a log-in already runs (the start-up one): a
            // log-out now would end that log-in midway.
            const auto* generic = dynamic_cast<const online::GenericSocialSystem*>(system);
            // The cast gives null for a system of another class, which has no such state to ask
            // about and is logged out at once. A failure of this log-out is swallowed, since the
            // player is already being told of the log-in error. It runs before the life check, so
            // it happens even when the window is gone.
            if (generic == nullptr || !generic->IsLoginProcess()) system->Logout().Catch([](const std::exception_ptr&) {});
            if (!life.expired()) ShowLoginResult(true, false, type, true);
        })
        .Finally([this, life, index = static_cast<std::size_t>(&record - _toggleButtonSettings.data())] {
            if (!life.expired() && index < _toggleButtonSettings.size()) EndSocialFlow(_toggleButtonSettings[index]);
        });
}

void SettingsWindow::Logout(ToggleButtonSettings& record) {
    online::ISocialSystem* system = record.SocialSystem;
    const AuthenticationType type = record.AuthType;
    std::weak_ptr<const void> life = Life();
    // Same shape as Login, but neither outcome asks for a reopen on OK, and a failure is logged as
    // information, not as an error.
    system->Logout()
        .Then([this, life, type] {
            if (life.expired()) return;
            if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->SaveDisconnection(core::EnumToString(type));
            ShowLoginResult(false, true, type, false);
            AnnounceLoginChange();
        })
        .Catch([this, life, type](const std::exception_ptr& error) {
            core::LogSystem::Info("[SettingsWindow] " + MessageOf(error));
            if (!life.expired()) ShowLoginResult(false, false, type, false);
        })
        .Finally([this, life, index = static_cast<std::size_t>(&record - _toggleButtonSettings.data())] {
            if (!life.expired() && index < _toggleButtonSettings.size()) EndSocialFlow(_toggleButtonSettings[index]);
        });
}

void SettingsWindow::ShowLoginResult(bool isLogin, bool success, AuthenticationType type, bool reopenOnOk) {
    if (_menu == nullptr) return;
    LoginResultWindow::WindowParams params;
    params.IsLogin = isLogin;
    params.LoginResult = success ? LoginResultWindow::ELoginResult::Success : LoginResultWindow::ELoginResult::Error;
    params.AuthType = type;
    if (reopenOnOk) {
        // Set only when the caller asks for it, so otherwise the result window gets no callback
        // from here. Tab 2 is where the log-in toggles are, which lets the player try again. The
        // life token covers a press that comes after this window is destroyed.
        params.OkCallback = [this, life = Life()] {
            if (!life.expired()) Reopen(2);
        };
    }
    _menu->Show<LoginResultWindow>({params});
}

void SettingsWindow::AnnounceLoginChange() {
    if (_signalBus == nullptr) return;
    _signalBus->TryFire(online::SocialSystemLoginChangedSignal{});
    _signalBus->TryFire(online::LeaderboardUpdatedSignal{});
    _signalBus->TryFire(online::ProfileChangedSignal{});
}

// Last step of both flows, after success or failure. The toggle takes the system's real state, so
// a refused log-in puts it back to off and a failed log-out leaves it on if the system is still
// logged in.
void SettingsWindow::EndSocialFlow(ToggleButtonSettings& record) {
    if (UIToggle* toggle = record.ToggleButton.Get()) {
        toggle->SetIsEnabled(record.SocialSystem != nullptr && record.SocialSystem->IsLogged());
    }
    if (_windowManager != nullptr) _windowManager->Hide<InfinityLoadingWindow>();
}

void SettingsWindow::Reopen(int tabIndex) {
    // The parameters travel as the first argument, where OnShowBegin looks for a WindowParams.
    if (_menu != nullptr) _menu->Show<SettingsWindow>({WindowParams{tabIndex}});
}

// ---- account deletion ----

void SettingsWindow::OnDeleteAccountClick() {
    BaseWindow::OnCloseClick();
    if (_windowManager == nullptr) return;
    std::weak_ptr<const void> life = Life();
    GenericDialogWindow::WindowParams params;
    params.HeaderText = "ui.window.settings.delete_account.header";
    params.DescriptionText = "ui.window.settings.delete_account.description";
    // The header, description and button texts are localisation keys, not ready text.
    params.LocalizeText = true;
    // Without a close button the player has to answer through one of the two buttons below.
    params.AllowCloseButton = false;
    params.Buttons.push_back(DialogButton("ui.common.no", GenericDialogWindow::ButtonState::Green, [this, life] {
        // Shown without arguments, so OnShowBegin picks no tab.
        if (!life.expired() && _menu != nullptr) _menu->Show<SettingsWindow>({});
    }));
    GenericDialogWindow::ButtonParams yes = DialogButton("ui.common.yes", GenericDialogWindow::ButtonState::Red, [this, life] {
        if (!life.expired()) DeleteAccount();
    });
    yes.Timer = kDeleteConfirmTimer;
    // The confirmation follows whatever the ticket's outcome.
    yes.OnHideComplete = [this, life] {
        if (!life.expired()) {
            ShowOkDialog("ui.window.settings.delete_account.header",
                         "ui.window.settings.delete_account_confirm.description");
        }
    };
    // The button is moved into the list, so its timer and callbacks must all be set before this
    // line.
    params.Buttons.push_back(std::move(yes));
    _windowManager->Show<GenericDialogWindow>({params});
}

void SettingsWindow::DeleteAccount() {
    if (_helpshift == nullptr) {
        core::LogSystem::Error("[SettingsWindow] Can't create HelpShift issue");
        return;
    }
    std::weak_ptr<const void> life = Life();
    // A refused ticket and a failed request both end in a log line and leave the account as it
    // was. Those log calls use no member, so only the reset needs the life check.
    _helpshift->CreateIssue("Delete Account", " ")
        .Then([this, life](bool created) {
            if (!created) {
                core::LogSystem::Error("[SettingsWindow] Can't create HelpShift issue");
                return;
            }
            if (!life.expired()) ResetAccount();
        })
        .Catch([](const std::exception_ptr& error) {
            core::LogSystem::Error("[SettingsWindow] Can't create HelpShift issue, " + MessageOf(error));
        });
}

// The order matters: old log-ins, identity and packs go first, then a new profile becomes active
// and is filled, then the managers reset, and only after that come the save and the signals. Each
// service is optional and its step is skipped when it is missing.
void SettingsWindow::ResetAccount() {
    for (online::ISocialSystem* system : _socialSystems) {
        if (system == nullptr || !system->IsLogged()) continue;
        // The log-out is started but not waited for, and the reset goes on at once. The error
        // handler captures only the type, so it may run after the window is gone.
        system->Logout().Catch([type = system->GetApiType()](const std::exception_ptr& error) {
            core::LogSystem::Error("[SettingsWindow] Unable to logout " + core::EnumToString(type) +
                                   " on Account delete: " + MessageOf(error));
        });
    }
    if (online::BackendClient* client = online::BrainCloudInitializer::Wrapper.Get()) {
        client->ForgetAnonymousIdentity(true);
    }
    if (_account.PackCollector != nullptr) _account.PackCollector->RemoveAllPack();
    if (_saveManager != nullptr) {
        if (const save::SaveStorageReference* active = _saveManager->GetActiveStorageReference()) {
            // The name is copied out first because the reference points at the save manager's own
            // record of the storage that the next call removes.
            const std::string fileName = active->FileName;
            _saveManager->RemoveStorage(fileName);
        }
        const std::string fileName = _saveManager->CreateStorage("Profile").FileName;
        _saveManager->SetActiveStorage(fileName);
        // Fetched after the switch, so the values below go into the new profile and not the
        // removed one.
        if (save::ISaveStorage* profile = _saveManager->GetActiveStorage()) {
            // The same time stamps the last play and the last life restore, and is 0 without a
            // network clock. Lives start full: a maximum of 5 gives a count of 5.
            const double seconds = _account.NetworkTime != nullptr ? _account.NetworkTime->GetTotalSeconds() : 0.0;
            profile->SetCurrentLevel(0);
            profile->SetLastPlayingTime(seconds);
            profile->SetLastGameState(save::GameState::Menu);
            if (_account.Energy != nullptr) {
                meta::EnergyManager::GameSettings lives;
                lives.CurrentCount = _account.Energy->GetMaximumEnergy();
                lives.LastRestoreTime = seconds;
                profile->SetEnergyManagerSettings(lives);
            }
        }
    }
    if (_account.ABTests != nullptr) _account.ABTests->Run();
    if (_account.Bonuses != nullptr) _account.Bonuses->Reset();
    if (_account.Boosters != nullptr) _account.Boosters->Reset();
    if (_account.LevelCompleted != nullptr) _account.LevelCompleted->Reset();
    if (_account.EnergyStorage != nullptr) _account.EnergyStorage->Reset();
    // Saving after the resets lets anything they write to the active profile be part of this save.
    if (_saveManager != nullptr) _saveManager->Save(true);
    // The signals come last, so a listener that reads the profile or the managers finds them
    // already reset.
    if (_signalBus != nullptr) {
        _signalBus->TryFire(level::LevelSettingsUpdatedSignal{0});
        _signalBus->TryFire(save::ResetProgressSignal{});
        _signalBus->TryFire(save::SaveReloadSignal{});
    }
}

int SettingsWindow::NotificationsCount() const { return _helpshift != nullptr ? _helpshift->GetNotificationCount() : 0; }

// An empty list counts as invalid, and one record without a toggle fails the whole list.
// Initialize does not depend on this check, as it skips such records one by one.
bool SettingsWindow::IsToggleButtonSettingsValid() const {
    if (_toggleButtonSettings.empty()) return false;
    for (const ToggleButtonSettings& record : _toggleButtonSettings) {
        if (!record.IsValid()) return false;
    }
    return true;
}

// Lists the designer fields after those of the base class. Services, click tokens and the click
// counter are left out, since they belong to the running window.
void SettingsWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_windowTabsController", _windowTabsController);
    fields.Field("_languageButton", _languageButton);
    fields.Field("_supportButton", _supportButton);
    fields.Field("_musicButton", _musicButton);
    fields.Field("_soundButton", _soundButton);
    fields.Field("_gameVersionButton", _gameVersionButton);
    fields.Field("_facebookSocialNetworkButton", _facebookSocialNetworkButton);
    fields.Field("_instagramSocialNetworkButton", _instagramSocialNetworkButton);
    fields.Field("_twitterSocialNetworkButton", _twitterSocialNetworkButton);
    fields.Field("_privacyPolicyButton", _privacyPolicyButton);
    fields.Field("_restorePurchasesButton", _restorePurchasesButton);
    fields.Field("_deleteAccountButton", _deleteAccountButton);
    fields.Field("_userIdButton", _userIdButton);
    fields.Field("_musicOn", _musicOn);
    fields.Field("_musicOff", _musicOff);
    fields.Field("_soundOn", _soundOn);
    fields.Field("_soundOff", _soundOff);
    fields.Field("_mobileInternetCheckbox", _mobileInternetCheckbox);
    fields.Field("_wifiInternetCheckbox", _wifiInternetCheckbox);
    fields.Field("_packLoadingProgressbarFg", _packLoadingProgressbarFg);
    fields.Field("_gameVersionText", _gameVersionText);
    fields.Field("_userIdText", _userIdText);
    fields.Field("_toggleButtonSettings", _toggleButtonSettings);
}

}  // namespace ui
