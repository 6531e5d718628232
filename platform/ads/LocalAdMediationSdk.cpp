/*
 * Plays simulated ads by exchanging small JSON messages with a network over HTTP. Initialize leads
 * to StartNetwork, whose success starts a Load for each started type; Show spends a loaded ad,
 * asks for the next one and, once the network agrees, fills _playing. OnFrame counts down both the
 * retries and the playing ad, and End reports the close. Requests go out through Post, whose
 * replies are dropped once _alive is false. Callbacks should be set before Initialize, since an
 * unset one is skipped and not kept for later.
 */
#include "platform/ads/LocalAdMediationSdk.h"

#include "platform/ads/LocalAdScreen.h"
#include "platform/dispatch/MainThreadDispatcher.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/scene/Template.h"
#include "platform/json/Json.h"
#include "platform/log/Debug.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlPolicy.h"

#include <nlohmann/json.hpp>

namespace platform::ads {

namespace {

const char* TypeName(ShowStyle style) { return style == ShowStyle::Interstitial ? "interstitial" : "rewarded_video"; }

// A missing or non-text member gives an empty text instead of an exception, so an incomplete reply
// still produces a usable record.
std::string TextOf(const nlohmann::json& body, const char* name) {
    auto it = body.find(name);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// Trailing slashes are removed because the paths start with one: "host//" becomes "host", and then
// "host/ads/init".
LocalAdMediationSdk::LocalAdMediationSdk(engine::Host& host, LocalAdNetworkSettings settings)
    : _host(host), _dispatcher(host.Dispatcher()), _settings(std::move(settings)) {
    while (!_settings.NetworkUrl.empty() && _settings.NetworkUrl.back() == '/') _settings.NetworkUrl.pop_back();
    _usable = !_settings.NetworkUrl.empty() && net::IsSecureOrLoopback(_settings.NetworkUrl);
    // The client exists only for a usable address; Post tests _usable before it touches _http.
    if (_usable) _http = std::make_unique<net::HttpClient>(_dispatcher);
    // Unscaled time lets ads and retries run on while the game is paused through its time scale.
    _frame = _host.AddPhaseHandler(engine::FramePhase::Update,
                                   [this] { OnFrame(static_cast<double>(engine::Time::unscaledDeltaTime())); });
}

LocalAdMediationSdk::~LocalAdMediationSdk() {
    *_alive = false;
    // The flag must be false before the client goes. _alive is a member and outlives this body, so
    // a reply arriving during the reset could still lock it, and only the false value stops it
    // from using the SDK.
    _http.reset();
    _screen.reset();
}

// Needs _playing to be set. One failed build sets _screenFailed, so later ads play without a panel
// and the error is logged once.
void LocalAdMediationSdk::ShowScreen() {
    if (_settings.ScreenTemplate.empty() || _screenFailed) return;
    if (!_screen) {
        try {
            _screen = std::make_unique<LocalAdScreen>(engine::Template::Load(_settings.ScreenTemplate), [this] { Close(); });
        } catch (const std::exception& error) {
            // The ad still plays and ends; only its panel is missing.
            _screenFailed = true;
            log::Debug::LogError(std::string("ad screen: ") + error.what());
            return;
        }
    }
    _screen->Show(_playing->placement, _playing->remaining);
}

// Gives done false when the request did not succeed or the address is unusable. After the SDK's
// destruction done is not called at all, which is why the callers may capture this.
void LocalAdMediationSdk::Post(const std::string& path, std::string body,
                               std::function<void(bool ok, const std::string& body)> done) {
    if (!_usable) {
        // Queued, not called at once, so that an unusable address answers later like a real
        // request and no callback runs inside Initialize or Show.
        _dispatcher.Enqueue([alive = std::weak_ptr<bool>(_alive), done = std::move(done)] {
            if (auto live = alive.lock(); live && *live) done(false, std::string());
        });
        return;
    }
    auto request = net::HttpRequest::Post(_settings.NetworkUrl + path, std::move(body), "application/json");
    request.SetTimeoutSeconds(_settings.TimeoutSeconds);
    request.SetMaxBodyBytes(64 * 1024);
    _http->Send(std::move(request), [alive = std::weak_ptr<bool>(_alive), done = std::move(done)](
                                        const net::HttpResponse& response) {
        if (auto live = alive.lock(); !live || !*live) return;
        done(response.IsSuccess(), response.Body());
    });
}

void LocalAdMediationSdk::Initialize(const std::string& applicationKey, int adTypes) {
    // Stored before the start because each retry, load and show reads them again.
    _applicationKey = applicationKey;
    _adTypes = adTypes;
    StartNetwork();
}

void LocalAdMediationSdk::StartNetwork() {
    // Allows one start request at a time and none after a success.
    if (_starting || _initialized) return;
    _starting = true;
    nlohmann::json types = nlohmann::json::array();
    if (_adTypes & kInterstitial) types.push_back("interstitial");
    if (_adTypes & kRewardedVideo) types.push_back("rewarded_video");
    nlohmann::json body = {{"app_key", _applicationKey}, {"ad_types", types}};
    Post("/ads/init", body.dump(), [this](bool ok, const std::string& reply) {
        _starting = false;
        auto parsed = ok ? json::TryParse(reply) : std::nullopt;
        // The order matters: value() throws on anything that is not an object, so the shape is
        // tested first.
        if (!parsed || !parsed->is_object() || !parsed->value("initialized", false)) {
            // OnFrame counts this down and calls StartNetwork again, after 5 seconds by default.
            _startRetryIn = _settings.RetrySeconds;
            return;
        }
        // Set before the callback, so a Show made from inside it is not refused for lack of
        // initialisation. The loads have only been asked for by then, so IsLoaded may still be
        // false.
        _initialized = true;
        if (Started(ShowStyle::Interstitial)) Load(ShowStyle::Interstitial);
        if (Started(ShowStyle::RewardedVideo)) Load(ShowStyle::RewardedVideo);
        if (_callbacks.initializationFinished) _callbacks.initializationFinished();
    });
}

bool LocalAdMediationSdk::Started(ShowStyle style) const {
    return (_adTypes & (style == ShowStyle::Interstitial ? kInterstitial : kRewardedVideo)) != 0;
}

// A slot is either loaded, loading, waiting for a retry or idle. The early return makes repeated
// calls harmless, and clearing retryIn cancels a wait that this load replaces.
void LocalAdMediationSdk::Load(ShowStyle style) {
    Slot& slot = SlotOf(style);
    if (slot.loading || slot.adId) return;
    slot.loading = true;
    slot.retryIn = -1;
    nlohmann::json body = {{"app_key", _applicationKey}, {"type", TypeName(style)}};
    Post("/ads/load", body.dump(), [this, style](bool ok, const std::string& reply) {
        Slot& slot = SlotOf(style);
        slot.loading = false;
        auto parsed = ok ? json::TryParse(reply) : std::nullopt;
        // A fill without an ad_id counts as unfilled, because a set adId is what marks the slot as
        // loaded.
        if (parsed && parsed->is_object() && parsed->value("filled", false) && !TextOf(*parsed, "ad_id").empty()) {
            slot.adId = TextOf(*parsed, "ad_id");
        } else {
            slot.retryIn = _settings.RetrySeconds;
        }
    });
}

// Takes exactly one type; the combined flags, 1 | 2 = 3, match neither and give false.
bool LocalAdMediationSdk::IsLoaded(int adType) const {
    if (adType == kInterstitial) return SlotOf(ShowStyle::Interstitial).adId.has_value();
    if (adType == kRewardedVideo) return SlotOf(ShowStyle::RewardedVideo).adId.has_value();
    return false;
}

void LocalAdMediationSdk::FailedToShow(ShowStyle style) {
    if (style == ShowStyle::Interstitial) {
        if (_callbacks.interstitialFailedToShow) _callbacks.interstitialFailedToShow();
    } else if (_callbacks.rewardedVideoFailedToShow) {
        _callbacks.rewardedVideoFailedToShow();
    }
}

void LocalAdMediationSdk::Show(ShowStyle style, const std::string& placement) {
    Slot& slot = SlotOf(style);
    if (!_initialized || !slot.adId) {
        // Reported from the dispatcher so the caller's failure handler does not run before Show
        // has returned.
        _dispatcher.Enqueue([this, alive = std::weak_ptr<bool>(_alive), style] {
            if (auto live = alive.lock(); live && *live) FailedToShow(style);
        });
        return;
    }
    const std::string adId = *slot.adId;
    // The slot must be emptied before Load, which does nothing while an ad is held. The id is
    // copied out first, and the ad counts as spent even if the network then refuses to show it.
    slot.adId.reset();
    Load(style);
    nlohmann::json body = {{"app_key", _applicationKey}, {"ad_id", adId}, {"placement", placement}};
    Post("/ads/show", body.dump(), [this, style, adId, placement](bool ok, const std::string& reply) {
        auto parsed = ok ? json::TryParse(reply) : std::nullopt;
        if (!parsed || !parsed->is_object() || !parsed->value("shown", false)) {
            FailedToShow(style);
            return;
        }
        // Reached only once the network has accepted the new ad, so a refused show leaves the
        // current one playing.
        if (_playing) {
            // Replaced: the network hears it closed early; its caller has already moved on.
            nlohmann::json closed = {{"app_key", _applicationKey}, {"ad_id", _playing->adId}, {"finished", false}};
            Post("/ads/close", closed.dump(), [](bool, const std::string&) {});
            _playing.reset();
        }
        // A missing, non-numeric or negative length becomes 0; the next frame then takes remaining
        // to 0 or below and ends the ad as finished.
        double length = 0;
        if (auto it = parsed->find("length"); it != parsed->end() && it->is_number()) length = it->get<double>();
        _playing = Playing{style, adId, placement, length > 0 ? length : 0.0};
        ShowScreen();
        AdRevenueInfo revenue;
        revenue.adType = TextOf(*parsed, "ad_type");
        revenue.networkName = TextOf(*parsed, "network");
        revenue.adUnitName = TextOf(*parsed, "ad_unit");
        revenue.demandSource = TextOf(*parsed, "demand_source");
        revenue.placement = placement;
        if (auto it = parsed->find("revenue"); it != parsed->end() && it->is_number()) revenue.revenue = it->get<double>();
        revenue.revenuePrecision = TextOf(*parsed, "precision");
        if (_callbacks.adRevenueReceived) _callbacks.adRevenueReceived(revenue);
    });
}

void LocalAdMediationSdk::Close() {
    if (_playing) End(false);
}

// Needs an ad in _playing. The ad is copied and the state cleared before the callbacks, so a
// handler sees IsShowing false and may call Show again.
void LocalAdMediationSdk::End(bool finished) {
    const Playing ended = *_playing;
    _playing.reset();
    if (_screen) _screen->Hide();
    nlohmann::json body = {{"app_key", _applicationKey}, {"ad_id", ended.adId}, {"finished", finished}};
    Post("/ads/close", body.dump(), [](bool, const std::string&) {});
    if (ended.style == ShowStyle::Interstitial) {
        if (_callbacks.interstitialClosed) _callbacks.interstitialClosed();
    } else if (_callbacks.rewardedVideoClosed) {
        _callbacks.rewardedVideoClosed(finished);
    }
}

void LocalAdMediationSdk::OnFrame(double dt) {
    // Below zero means nothing is planned, so crossing zero both fires the retry and disarms it:
    // 0.01 left with a frame of 0.016 gives -0.006, one call, and the next frame skips it.
    if (_startRetryIn >= 0) {
        _startRetryIn -= dt;
        if (_startRetryIn < 0) StartNetwork();
    }
    for (ShowStyle style : {ShowStyle::Interstitial, ShowStyle::RewardedVideo}) {
        Slot& slot = SlotOf(style);
        if (slot.retryIn < 0) continue;
        slot.retryIn -= dt;
        if (slot.retryIn < 0) Load(style);
    }
    if (!_playing) return;
    _playing->remaining -= dt;
    if (_playing->remaining <= 0) {
        // Returning here matters, because End has emptied _playing and the Tick below would read
        // it.
        End(true);
        return;
    }
    if (_screen) _screen->Tick(_playing->remaining);
}

}  // namespace platform::ads
