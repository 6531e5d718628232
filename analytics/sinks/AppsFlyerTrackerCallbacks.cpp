/*
 * Carries the attribution client's callbacks from its thread to the main thread and handles them
 * there. The client holds a Bridge, not the component itself; the Bridge copies each message,
 * queues it on the dispatcher and calls the component if it still exists. One Bridge serves both
 * listener interfaces and is made on first request. Its creation and the component's destruction
 * also set and clear the dispatcher used by GooglePlayInstallReferrer.
 */
#include "analytics/sinks/AppsFlyerTrackerCallbacks.h"

#include <atomic>
#include <mutex>

#include "analytics/sinks/GooglePlayInstallReferrer.h"
#include "core/logging/LogSystem.h"
#include "platform/attribution/AttributionSdk.h"
#include "platform/dispatch/MainThreadDispatcher.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/signals/SignalBus.h"

namespace analytics {

// Outlives the component while the client holds it: after the component is
// gone its calls are dropped on the main thread.
class AppsFlyerTrackerCallbacks::Bridge final : public platform::attribution::IConversionDataListener,
                                                public platform::attribution::IValidateReceiptListener {
public:
    // The dispatcher is held by reference and must outlive the Bridge, which the client may keep
    // longer than the component.
    Bridge(platform::dispatch::MainThreadDispatcher& dispatcher, AppsFlyerTrackerCallbacks* owner)
        : _dispatcher(dispatcher), _owner(owner) {}

    // Main thread.
    void Detach() { _owner = nullptr; }

    // The text is captured by value, here and in the callbacks below, because the queued call runs
    // after this one has returned and the reference may be gone.
    void onConversionDataSuccess(const std::string& data) override {
        Post([data](AppsFlyerTrackerCallbacks& c) { c.onConversionDataSuccess(data); });
    }
    void onConversionDataFail(const std::string& error) override {
        Post([error](AppsFlyerTrackerCallbacks& c) { c.onConversionDataFail(error); });
    }
    void onAppOpenAttribution(const std::string& data) override {
        Post([data](AppsFlyerTrackerCallbacks& c) { c.onAppOpenAttribution(data); });
    }
    void onAppOpenAttributionFailure(const std::string& error) override {
        Post([error](AppsFlyerTrackerCallbacks& c) { c.onAppOpenAttributionFailure(error); });
    }
    void didFinishValidateReceipt(const std::string& result) override {
        Post([result](AppsFlyerTrackerCallbacks& c) { c.didFinishValidateReceipt(result); });
    }
    void didFinishValidateReceiptWithError(const std::string& error) override {
        Post([error](AppsFlyerTrackerCallbacks& c) { c.didFinishValidateReceiptWithError(error); });
    }

    std::shared_ptr<Bridge> Self() { return _self.lock(); }
    // Weak, since a shared pointer to itself would keep the Bridge alive for good.
    // ConversionListener sets it right after creation; until then posted calls would find nothing
    // to lock and be dropped.
    std::weak_ptr<Bridge> _self;

private:
    template <class F>
    void Post(F&& call) {
        // Both checks run when the queued call does, on the main thread. Detach also runs there,
        // so _owner needs no lock, and a call queued before the component died is dropped.
        _dispatcher.Enqueue([self = _self, call = std::forward<F>(call)] {
            if (auto bridge = self.lock(); bridge && bridge->_owner != nullptr) call(*bridge->_owner);
        });
    }

    platform::dispatch::MainThreadDispatcher& _dispatcher;
    AppsFlyerTrackerCallbacks* _owner;
};

AppsFlyerTrackerCallbacks::AppsFlyerTrackerCallbacks() = default;

// Without a Bridge nothing was registered, so there is nothing to undo.
AppsFlyerTrackerCallbacks::~AppsFlyerTrackerCallbacks() {
    if (_bridge) {
        _bridge->Detach();
        GooglePlayInstallReferrer::UseMainThread(nullptr);
    }
}

void AppsFlyerTrackerCallbacks::Construct(platform::signals::SignalBus& signalBus) { _signalBus = &signalBus; }

// The Bridge is made here and not in the constructor because it needs the host's dispatcher,
// reached through the game object. Later calls return the same one.
std::shared_ptr<platform::attribution::IConversionDataListener> AppsFlyerTrackerCallbacks::ConversionListener() {
    if (!_bridge) {
        _bridge = std::make_shared<Bridge>(gameObject().host().Dispatcher(), this);
        _bridge->_self = _bridge;
        GooglePlayInstallReferrer::UseMainThread(&gameObject().host().Dispatcher());
    }
    return _bridge;
}

std::shared_ptr<platform::attribution::IValidateReceiptListener> AppsFlyerTrackerCallbacks::ValidationListener() {
    // Called for its effect: it makes sure the Bridge exists, whichever listener is asked for
    // first.
    ConversionListener();
    return _bridge;
}

void AppsFlyerTrackerCallbacks::onConversionDataSuccess(const std::string& conversionData) {
    // The length is checked before parsing, so oversized data costs no parse and its content isn't
    // logged.
    if (conversionData.size() > MaxConversionDataLength) {
        core::LogSystem::Error("AppsFlyerTrackerCallbacks:: conversion data of " + std::to_string(conversionData.size()) +
                               " bytes is over the bound and was not read");
        return;
    }
    const std::optional<platform::json::Json> parsed = platform::json::TryParse(conversionData);
    if (!parsed || !parsed->is_object()) {
        core::LogSystem::Error("AppsFlyerTrackerCallbacks:: conversion data is not a JSON object");
        return;
    }
    AppsFlyerConversionDataReceived signal;
    for (const auto& [name, value] : parsed->items()) {
        // Strings are stored without quotes and other values as JSON text:
        // {"a":"x","n":3,"b":null} gives x, 3 and null. Nested objects stay one entry holding
        // their JSON.
        signal.Properties[name] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    // The bus is null until Construct has run; data arriving earlier is logged but fires no
    // signal.
    if (_signalBus != nullptr) _signalBus->Fire(signal);
    core::LogSystem::Info("AppsFlyerTrackerCallbacks:: got conversion data = " + conversionData);
}

void AppsFlyerTrackerCallbacks::onConversionDataFail(const std::string&) {}
void AppsFlyerTrackerCallbacks::onAppOpenAttribution(const std::string&) {}
void AppsFlyerTrackerCallbacks::onAppOpenAttributionFailure(const std::string&) {}

void AppsFlyerTrackerCallbacks::didFinishValidateReceipt(const std::string& result) {
    core::LogSystem::Info("AppsFlyer validation result: " + result);
}

void AppsFlyerTrackerCallbacks::didFinishValidateReceiptWithError(const std::string& error) {
    core::LogSystem::Error("AppsFlyer validation error: " + error);
}

}  // namespace analytics
