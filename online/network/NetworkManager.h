#pragma once
// Whether the game is online, by probing the content server (a download of
// "<UrlGcdnPackServer>global/check.txt", 10 s time-out, body unread) rather
// than trusting the device's reachability.
//
// Protocol: bound once, project-wide, created at once; the container ticks
// and late-ticks it every frame and disposes it. Tick: when the device's
// reachability differs from the one stored, it is stored, a probe starts and
// NetworkStatusChangedSignal is fired. LateTick: in Error the retry timer
// runs on the frame time (at once the first time, then 30 s after each
// probe) and starts a probe; in ForceCheck a probe starts. A probe sets
// Checking, then Aviability or Error, re-arms the timer and fires the
// signal. Probes may overlap; only the one started last sets the state, so
// a slow older probe never overrides a newer result. NetworkErrorSignal sets
// Error and fires the signal, and in the menu also shows the error dialog;
// NetworkForceCheckSignal sets ForceCheck unless a probe runs. A probe
// address that is neither https nor http to this machine is refused: the
// probe fails. Main thread only.

#include "app/async/AsyncManager.h"
#include "app/flow/GameManager.h"
#include "core/time/Timer.h"
#include "online/backend/INetworkManager.h"
#include "online/packs/UrlSettings.h"
#include "platform/di/IDisposable.h"
#include "platform/di/ILateTickable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/net/IDeviceReachability.h"
#include "platform/routines/Routine.h"
#include "ui/windows/managers/WindowManager.h"

#include <memory>
#include <string>

namespace platform::net {
class HttpResponse;
}
namespace platform::signals {
class SignalBus;
}

namespace online {

struct NetworkErrorSignal;
struct NetworkForceCheckSignal;

class NetworkManager final : public INetworkManager,
                             public platform::di::ITickable,
                             public platform::di::ILateTickable,
                             public platform::di::IDisposable {
public:
    enum class ENetworkState : int { Aviability = 0, Checking = 1, ForceCheck = 2, Error = 3 };
    enum class ENetworkStatus : int { None = 0, WiFi = 1, Mobile = 2 };

    static constexpr int kProbeTimeoutSeconds = 10;
    static constexpr float kRetrySeconds = 30.0f;

    using Interfaces = platform::di::Interfaces<INetworkManager, platform::di::ITickable, platform::di::ILateTickable,
                                                platform::di::IDisposable>;
    // The device reachability defaults to the operating system's.
    using Inject = platform::di::Inject<app::AsyncManager&, app::GameManager*, ui::WindowManager*,
                                        platform::signals::SignalBus&, const UrlSettings&,
                                        platform::net::IDeviceReachability*>;
    NetworkManager(app::AsyncManager& asyncManager, app::GameManager* gameManager, ui::WindowManager* windowManager,
                   platform::signals::SignalBus& signalBus, const UrlSettings& urlSettings,
                   platform::net::IDeviceReachability* reachability = nullptr);
    ~NetworkManager() override;

    void Tick() override;
    void LateTick() override;
    void Dispose() override;

    ENetworkState GetNetworkState() const { return _state; }
    bool IsNetworkAviability() const override { return _state == ENetworkState::Aviability; }
    platform::net::NetworkReachability GetNetworkReachability() const;
    ENetworkStatus GetNetworkStatus() const;
    void ForceCheck();
    void StartNetworkChecking();
    // An HTTP response whose status is from 200 to 298.
    static bool CheckHtmlResponse(const platform::net::HttpResponse& response);

private:
    void OnNetworkError(const NetworkErrorSignal& signal);
    void OnNetworkForceCheck(const NetworkForceCheckSignal& signal);
    platform::routines::Routine NetworkChecking(std::shared_ptr<bool> alive, unsigned serial);
    bool InMenu() const;

    app::AsyncManager& _asyncManager;
    app::GameManager* _gameManager;
    platform::signals::SignalBus& _signalBus;
    std::string _url;
    core::Timer _timer{0.0f, 1};
    ui::WindowManager* _windowManager;
    platform::net::NetworkReachability _networkReachability = platform::net::NetworkReachability::NotReachable;
    ENetworkState _state = ENetworkState::Error;
    std::unique_ptr<platform::net::IDeviceReachability> _ownReachability;
    platform::net::IDeviceReachability* _reachability;
    unsigned _probeSerial = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _subscribed = false;
};

}  // namespace online

#include "core/text/EnumInfo.h"
CORE_ENUM_MEMBERS(online::NetworkManager::ENetworkState, Aviability, Checking, ForceCheck, Error)
CORE_ENUM_MEMBERS(online::NetworkManager::ENetworkStatus, None, WiFi, Mobile)
