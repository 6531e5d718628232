#pragma once
// The ad SDK over the local server's simulated ad network ("/ads/...",
// server/README.md). Initialize starts the app at the network and then keeps
// one ad of each started type loaded (a load that is not filled or fails is
// asked again RetrySeconds of frames later). Show takes the loaded ad of its
// style, asks the network to show it at the placement, and plays it for the
// length the network answers, on the host's unscaled frame time; the
// impression's revenue is reported when it starts, the closed callback when
// it has played (finished) or is closed early by Close (the window's close
// button, or a test). A show without a loaded ad, or that the network
// refuses or cannot be asked, reports failed-to-show. A show while another ad
// plays ends that one without a callback (a second show replaces the
// first). With a screen template the ad is drawn as LocalAdScreen, whose
// close button is Close; IsShowing and RemainingSeconds serve tests. An address that is neither https nor http to
// this machine reaches nothing: no ad ever loads. The key is never logged.

#include "platform/ads/AdMediationSdk.h"
#include "platform/engine/objects/CallbackList.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::dispatch {
class MainThreadDispatcher;
}
namespace platform::engine {
class Host;
}
namespace platform::net {
class HttpClient;
}

namespace platform::ads {

class LocalAdScreen;

struct LocalAdNetworkSettings {
    // "http://127.0.0.1:<port>"; the calls go to <NetworkUrl>/ads/...
    std::string NetworkUrl;
    int TimeoutSeconds = 10;
    double RetrySeconds = 5;
    // The template of the ad's panel (LocalAdScreen); empty: nothing is drawn.
    std::string ScreenTemplate;
};

class LocalAdMediationSdk final : public IAdMediationSdk {
public:
    LocalAdMediationSdk(engine::Host& host, LocalAdNetworkSettings settings);
    ~LocalAdMediationSdk() override;
    LocalAdMediationSdk(const LocalAdMediationSdk&) = delete;
    LocalAdMediationSdk& operator=(const LocalAdMediationSdk&) = delete;

    void SetCallbacks(AdCallbacks callbacks) override { _callbacks = std::move(callbacks); }
    void Initialize(const std::string& applicationKey, int adTypes) override;
    bool IsLoaded(int adType) const override;
    void Show(ShowStyle style, const std::string& placement) override;

    bool IsInitialized() const { return _initialized; }
    bool IsShowing() const { return _playing.has_value(); }
    double RemainingSeconds() const { return _playing ? _playing->remaining : 0.0; }
    std::string ShowingPlacement() const { return _playing ? _playing->placement : std::string(); }
    // Closes the ad on screen before its end; nothing when none plays.
    void Close();
    // The panel of the ad, made at the first ad shown with a screen template.
    LocalAdScreen* Screen() const { return _screen.get(); }

private:
    struct Slot {
        std::optional<std::string> adId;
        bool loading = false;
        double retryIn = -1;  // seconds until the next load; < 0: none planned
    };
    struct Playing {
        ShowStyle style;
        std::string adId;
        std::string placement;
        double remaining = 0;
    };

    void Post(const std::string& path, std::string body, std::function<void(bool ok, const std::string& body)> done);
    void StartNetwork();
    void Load(ShowStyle style);
    void OnFrame(double dt);
    void End(bool finished);
    void FailedToShow(ShowStyle style);
    Slot& SlotOf(ShowStyle style) { return style == ShowStyle::Interstitial ? _interstitial : _rewarded; }
    const Slot& SlotOf(ShowStyle style) const { return style == ShowStyle::Interstitial ? _interstitial : _rewarded; }
    bool Started(ShowStyle style) const;
    void ShowScreen();

    engine::Host& _host;
    dispatch::MainThreadDispatcher& _dispatcher;
    LocalAdNetworkSettings _settings;
    std::unique_ptr<net::HttpClient> _http;
    bool _usable = false;
    AdCallbacks _callbacks;
    std::string _applicationKey;
    int _adTypes = 0;
    bool _initialized = false;
    bool _starting = false;
    double _startRetryIn = -1;
    Slot _interstitial;
    Slot _rewarded;
    std::optional<Playing> _playing;
    std::unique_ptr<LocalAdScreen> _screen;
    bool _screenFailed = false;
    engine::CallbackToken _frame;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace platform::ads
