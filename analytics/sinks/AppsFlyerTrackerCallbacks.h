#pragma once
// Receives the attribution client's callbacks on its own persistent object
// ("AppsFlyerTrackerCallbacks"). The client calls from its own thread: each
// callback is first handed to the main thread (the host's dispatcher), and
// only there logged or turned into a signal, so nothing of the game is
// touched off the main thread. Conversion data (a JSON object, at most
// MaxConversionDataLength bytes) fires AppsFlyerConversionDataReceived with
// one entry per top-level member; the validation answers are only logged.

#include <map>
#include <memory>
#include <string>

#include "analytics/core/AnalyticsSignals.h"
#include "platform/engine/objects/Behaviour.h"

namespace platform::signals {
class SignalBus;
}
namespace platform::attribution {
class IConversionDataListener;
class IValidateReceiptListener;
}  // namespace platform::attribution

namespace analytics {

class AppsFlyerTrackerCallbacks final : public platform::engine::Behaviour {
public:
    static constexpr std::size_t MaxConversionDataLength = 64 * 1024;

    AppsFlyerTrackerCallbacks();
    ~AppsFlyerTrackerCallbacks() override;

    // Logs through the game's static log (core::LogSystem).
    void Construct(platform::signals::SignalBus& signalBus);

    // The client's six callbacks, on the main thread.
    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);
    void didFinishValidateReceipt(const std::string& result);
    void didFinishValidateReceiptWithError(const std::string& error);

    // What the client is given: forwarders that carry each call to the main
    // thread, to this component while it lives.
    std::shared_ptr<platform::attribution::IConversionDataListener> ConversionListener();
    std::shared_ptr<platform::attribution::IValidateReceiptListener> ValidationListener();

private:
    class Bridge;
    platform::signals::SignalBus* _signalBus = nullptr;
    std::shared_ptr<Bridge> _bridge;
};

}  // namespace analytics
