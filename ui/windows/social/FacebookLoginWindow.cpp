/*
 * Runs at most one log-in attempt at a time as a promise chain and keeps the window in step with
 * it. OnConnectClick raises _flowRunning, disables the button and shows the busy window; the Then
 * or Catch step reports the outcome through ShowResult, and the Finally step calls EndFlow to undo
 * that state. The steps can run after the window is gone, so they test a weak token before
 * touching members. Screen time is tracked apart from this, between OnShowBegin and
 * OnHideComplete.
 */
#include "ui/windows/social/FacebookLoginWindow.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "core/logging/LogSystem.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/community/ProfileSignals.h"
#include "online/community/SocialSignals.h"
#include "online/community/social/FacebookSDK.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/transform/Transform.h"
#include "platform/promise/ErrorText.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/dialogs/InfinityLoadingWindow.h"
#include "ui/windows/social/LoginResultWindow.h"

#include <cmath>
#include <ctime>

namespace ui {

void FacebookLoginWindow::Construct(MenuWindowManager& menuWindowManager, online::FacebookSDK* facebookSdk,
                                    online::INetworkTimeManager* networkTimeManager) {
    _menu = &menuWindowManager;
    _facebookSdk = facebookSdk;
    _networkTimeManager = networkTimeManager;
    menuWindowManager.RegisterWindow(*this);
}

void FacebookLoginWindow::Initialize() {
    BaseWindow::Initialize();
    if (UIButton2022* connect = _connectButton.Get()) _connectClick = connect->onClick().Add([this] { OnConnectClick(); });
}

void FacebookLoginWindow::Dispose() {
    BaseWindow::Dispose();
    _connectClick = {};
}

void FacebookLoginWindow::OnShowBegin(const std::vector<std::any>& args) {
    BaseWindow::OnShowBegin(args);
    // Holds the start time of this show, not a duration; OnHideComplete subtracts it from the
    // clock to get the seconds spent.
    _spentTime = platform::engine::Time::realtimeSinceStartup();
    if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->ScreenVisit(analytics::EScreenType::FacebookLogin);
    transform().SetAsLastSibling();
}

void FacebookLoginWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    if (_gameAnalyticsGroup != nullptr) {
        const float seconds = platform::engine::Time::realtimeSinceStartup() - _spentTime;
        // Rounds to the nearest whole second where a bare cast would cut off the fraction: 12.7 is
        // reported as 13, not 12.
        _gameAnalyticsGroup->ScreenSpentTime(analytics::EScreenType::FacebookLogin,
                                             static_cast<int>(std::nearbyint(seconds)));
    }
}

// Formats in UTC, whatever the device's time zone: 1000000000 seconds after the epoch gives
// "09/09/2001 01:46:40". gmtime_r fills the local parts, so no shared static buffer is involved. A
// four-digit year needs 19 characters and the terminator, well within the 32 bytes.
std::string FacebookLoginWindow::ConnectionTimeText(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof(text), "%m/%d/%Y %H:%M:%S", &parts);
    return text;
}

void FacebookLoginWindow::OnConnectClick() {
    // The flag guards direct calls as well as presses, since this method is public and disabling
    // the button stops only the latter.
    if (_flowRunning) return;
    _flowRunning = true;
    if (UIButton2022* connect = _connectButton.Get()) connect->SetInteractable(false);
    // Shown through _windowManager and not _menu, so EndFlow has to hide it through the same
    // manager.
    if (_windowManager != nullptr) _windowManager->Show<InfinityLoadingWindow>({});
    // With no SDK there is no promise whose Finally could end the flow, so this branch calls
    // EndFlow itself. Otherwise _flowRunning would stay true and every later press would be
    // ignored.
    if (_facebookSdk == nullptr) {
        ShowResult(false);
        EndFlow();
        return;
    }
    // The steps below capture a raw this, which does not keep the window alive; this weak pointer
    // tells them whether it still exists.
    std::weak_ptr<const void> life = Life();
    online::FacebookSDK* facebook = _facebookSdk;
    facebook->Login()
        .Then([this, life, facebook] {
            if (life.expired()) return;
            // A finished log-in is not enough: logged in but not attached also counts as an error.
            // The return leaves only this step, and Finally still ends the flow.
            if (!facebook->IsLogged() || !facebook->IsAttached()) {
                ShowResult(false);
                return;
            }
            if (_gameAnalyticsGroup != nullptr) {
                _gameAnalyticsGroup->FBConnection(analytics::EFBConnectionResult::Success, facebook->GetGiftCount());
                _gameAnalyticsGroup->SaveConnection("facebook");
            }
            // Without a save manager, a time source or an active profile only the timestamp is
            // skipped; the log-in is still reported as a success.
            if (_saveManager != nullptr && _networkTimeManager != nullptr) {
                if (save::ISaveStorage* profile = _saveManager->GetActiveStorage()) {
                    profile->SetLastSaveConnected(ConnectionTimeText(_networkTimeManager->GetUTCDateTimeWithTimeZone()));
                }
            }
            ShowResult(true);
            if (_signalBus != nullptr) {
                _signalBus->TryFire(online::FacebookLoginChangedSignal{});
                _signalBus->TryFire(online::LeaderboardUpdatedSignal{});
                _signalBus->TryFire(online::ProfileChangedSignal{});
            }
        })
        .Catch([this, life, facebook](const std::exception_ptr& error) {
            const std::string message = platform::promise::ErrorText(error);
            core::LogSystem::Info("[FacebookLoginWindow] " + message);
            // A refusal because a log-in already runs (the start-up one) leaves
            // that log-in alone: a log-out here would end it midway.
            if (!facebook->IsLoginProcess()) facebook->Logout().Catch([](const std::exception_ptr&) {});
            // The lines above use only the error and the captured SDK pointer, so they run even
            // when the window is gone. From here on members are used.
            if (life.expired()) return;
            ShowResult(false);
            if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->FBConnection(analytics::EFBConnectionResult::Fail, 0);
        })
        .Finally([this, life] {
            // Runs after either outcome, so the result window has been requested before this one
            // hides.
            if (!life.expired()) EndFlow();
        });
}

// OkCallback is left empty, so the OK button of the result window does nothing but hide it.
void FacebookLoginWindow::ShowResult(bool success) {
    if (_menu == nullptr) return;
    LoginResultWindow::WindowParams params;
    params.IsLogin = true;
    params.LoginResult = success ? LoginResultWindow::ELoginResult::Success : LoginResultWindow::ELoginResult::Error;
    params.AuthType = online::AuthenticationType::Facebook;
    _menu->Show<LoginResultWindow>({params});
}

void FacebookLoginWindow::EndFlow() {
    if (_menu != nullptr) _menu->Hide(*this);
    if (_windowManager != nullptr) _windowManager->Hide<InfinityLoadingWindow>();
    _flowRunning = false;
    if (UIButton2022* connect = _connectButton.Get()) connect->SetInteractable(true);
}

void FacebookLoginWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_connectButton", _connectButton);
}

}  // namespace ui
