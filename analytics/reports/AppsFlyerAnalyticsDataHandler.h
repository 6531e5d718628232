#pragma once
// Keeps the install-attribution values of the conversion data in the
// profile's record ("apps_flyer"), from where the user properties copy them
// at every refresh.
//
// Protocol: project-wide; subscribes to AppsFlyerConversionDataReceived in
// its constructor, Dispose unsubscribes. For each pair of the data, the key
// is prefixed with "af_" unless it already is; only the three accepted keys
// with a value of at most 256 characters are kept, stored under the prefixed
// key (added when the record lacks it). The record is rewritten with only
// accepted keys, each once, so it never holds more than three. Nothing is
// saved at once and nothing is reported.

#include "analytics/core/AnalyticsSignals.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"

namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}

namespace analytics {

struct AppsFlyerData;

class AppsFlyerAnalyticsDataHandler : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, save::ISaveManager&>;
    AppsFlyerAnalyticsDataHandler(platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager);
    ~AppsFlyerAnalyticsDataHandler() override;

    void Dispose() override;

    // Only the accepted keys of `record`, each once with an accepted value, in order.
    static AppsFlyerData Accepted(const AppsFlyerData& record);

private:
    void OnConversionDataReceived(const AppsFlyerConversionDataReceived& signal);

    platform::signals::SignalBus& _signalBus;
    save::ISaveManager& _saveManager;
    bool _disposed = false;
};

}  // namespace analytics
