/*
 * Runs a small state machine that starts probes of the content server and turns their results into
 * the game's online state. Tick reacts to a change of the device's connection, LateTick to the
 * Error and ForceCheck states, and both go through StartNetworkChecking, which gives the
 * NetworkChecking coroutine a copy of the life flag and a new serial number. The coroutine waits
 * for its download, then sets _state and re-arms the timer. The two signal handlers start no probe
 * themselves; they set _state and leave the rest to LateTick.
 */
#include "online/network/NetworkManager.h"

#include "app/async/AsyncManager.h"
#include "app/flow/GameManager.h"
#include "core/logging/LogSystem.h"
#include "core/web/AsyncWebRequest.h"
#include "online/network/NetworkSignals.h"
#include "platform/net/DeviceReachability.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/UrlPolicy.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/managers/WindowManager.h"

#include <any>

namespace online {

using Log = core::LogSystem;

NetworkManager::NetworkManager(app::AsyncManager& asyncManager, app::GameManager* gameManager,
                               ui::WindowManager* windowManager, platform::signals::SignalBus& signalBus,
                               const UrlSettings& urlSettings, platform::net::IDeviceReachability* reachability)
    : _asyncManager(asyncManager),
      _gameManager(gameManager),
      _signalBus(signalBus),
      _url(urlSettings.UrlGcdnPackServer),
      _windowManager(windowManager),
      _reachability(reachability) {
    if (_reachability == nullptr) {
        _ownReachability = std::make_unique<platform::net::DeviceReachability>();
        _reachability = _ownReachability.get();
    }
    _signalBus.Subscribe<NetworkErrorSignal>(this, &NetworkManager::OnNetworkError);
    _signalBus.Subscribe<NetworkForceCheckSignal>(this, &NetworkManager::OnNetworkForceCheck);
    _subscribed = true;
}

// A waiting probe holds its own copy of the flag, so it can still read it after the object is
// gone.
NetworkManager::~NetworkManager() { *_alive = false; }

void NetworkManager::Dispose() {
    *_alive = false;
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<NetworkErrorSignal>(this, &NetworkManager::OnNetworkError);
    _signalBus.TryUnsubscribe<NetworkForceCheckSignal>(this, &NetworkManager::OnNetworkForceCheck);
}

platform::net::NetworkReachability NetworkManager::GetNetworkReachability() const { return _reachability->Current(); }

// Uses the value Tick stored last, while GetNetworkReachability asks the device, so the two can
// differ until the next Tick.
NetworkManager::ENetworkStatus NetworkManager::GetNetworkStatus() const {
    switch (_networkReachability) {
        case platform::net::NetworkReachability::ReachableViaCarrierDataNetwork: return ENetworkStatus::Mobile;
        case platform::net::NetworkReachability::ReachableViaLocalAreaNetwork: return ENetworkStatus::WiFi;
        default: return ENetworkStatus::None;
    }
}

void NetworkManager::Tick() {
    const auto now = _reachability->Current();
    if (now == _networkReachability) return;
    _networkReachability = now;
    StartNetworkChecking();
    _signalBus.Fire(NetworkStatusChangedSignal{});
}

// _state starts as Error and the timer at zero, so the first probe comes from here even when the
// device reports no connection and Tick sees no change.
void NetworkManager::LateTick() {
    if (_state == ENetworkState::Error) {
        if (_timer.Tick()) StartNetworkChecking();
    } else if (_state == ENetworkState::ForceCheck) {
        StartNetworkChecking();
    }
}

void NetworkManager::ForceCheck() {
    if (_state != ENetworkState::Checking) StartNetworkChecking();
}

void NetworkManager::StartNetworkChecking() { _asyncManager.StartRoutine(NetworkChecking(_alive, ++_probeSerial)); }

bool NetworkManager::CheckHtmlResponse(const platform::net::HttpResponse& response) {
    if (response.Outcome() == platform::net::HttpOutcome::ConnectionFailure) return false;
    const long status = response.StatusCode();
    return status >= 200 && status <= 298;
}

bool NetworkManager::InMenu() const {
    return _gameManager != nullptr && _gameManager->GetCurrentState() == save::GameState::Menu;
}

// The timer runs only in Error and is not re-armed here: if the last probe succeeded five minutes
// ago, its 30 s are still unspent and the retry comes 30 s after this signal. A probe already
// under way keeps its serial and can still replace this Error with its result.
void NetworkManager::OnNetworkError(const NetworkErrorSignal&) {
    _state = ENetworkState::Error;
    _signalBus.Fire(NetworkStatusChangedSignal{});
    if (!InMenu() || _windowManager == nullptr) return;
    ui::GenericDialogWindow::WindowParams params;
    params.HeaderText = "ui.common.error";
    params.DescriptionText = "ui.common.error.network";
    params.LocalizeText = true;
    params.AllowCloseButton = false;
    ui::GenericDialogWindow::ButtonParams ok;
    ok.Text = "ui.common.ok";
    ok.LocalizeText = true;
    ok.State = ui::GenericDialogWindow::ButtonState::Green;
    params.Buttons.push_back(std::move(ok));
    _windowManager->Show<ui::GenericDialogWindow>({std::any(std::move(params))});
}

// Only marks the request, so several signals before the next LateTick lead to one probe.
void NetworkManager::OnNetworkForceCheck(const NetworkForceCheckSignal&) {
    if (_state != ENetworkState::Checking) _state = ENetworkState::ForceCheck;
}

platform::routines::Routine NetworkManager::NetworkChecking(std::shared_ptr<bool> alive, unsigned serial) {
    struct Probe {
        bool finished = false;
        bool success = false;
    };
    const std::string url = _url + "global/check.txt";
    Log::Trace("Start check network on url: " + url);
    _state = ENetworkState::Checking;
    // Shared by the coroutine and both callbacks, so whichever ends last still finds it valid.
    auto probe = std::make_shared<Probe>();
    if (platform::net::IsSecureOrLoopback(url)) {
        core::AsyncWebRequest::Download(_asyncManager, url, kProbeTimeoutSeconds)
            .Then([probe](const std::string&) {
                probe->finished = true;
                probe->success = true;
            })
            .Catch([probe](std::exception_ptr) { probe->finished = true; });
    } else {
        Log::Warning("[NetworkManager] The content server address is refused: plain http is allowed only to this "
                     "machine, use https");
        // Ends the wait below with success still false, so a refused address reaches Error and the
        // retry timer the same way as a failed download.
        probe->finished = true;
    }
    auto finished = [probe] { return probe->finished; };
    // The object may be destroyed during this wait, so the flag has to be tested before the member
    // _probeSerial is read. With probes 4 and 5 running, 4 leaves without changing the state,
    // because _probeSerial is 5.
    co_await platform::routines::WaitUntil(finished);
    // A newer probe decides; this one only had its say if it is the latest.
    if (!*alive || serial != _probeSerial) co_return;
    Log::Trace(std::string("Current network aviability status: ") + (probe->success ? "True" : "False"));
    _state = probe->success ? ENetworkState::Aviability : ENetworkState::Error;
    _timer.Restart(kRetrySeconds);
    _signalBus.Fire(NetworkStatusChangedSignal{});
}

}  // namespace online
