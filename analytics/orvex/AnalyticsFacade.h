#pragma once
// The publisher's analytics entry point, built once by the process context
// from the two settings records and kept for the whole run.
//
// Stand-in: it sends nothing until the analytics library is built. It keeps
// both records and the names of the last few events (oldest first, at most
// RecentEventLimit), so callers can be checked. Every operation is guarded:
// a failure goes to the custom settings' LogExceptionCallback, never to the
// caller.

#include <any>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/orvex/AmplitudeSettings.h"
#include "analytics/orvex/CustomAnalyticsSettings.h"

namespace Orvex::Analytics {

class AnalyticsFacade final {
public:
    // An event's parameters: text to any value.
    using EventParameters = std::map<std::string, std::any>;
    static constexpr std::size_t RecentEventLimit = 16;

    AnalyticsFacade(AmplitudeSettings amplitudeSettings, Custom::CustomAnalyticsSettings customSettings);

    const AmplitudeSettings& Settings() const { return _amplitudeSettings; }
    const Custom::CustomAnalyticsSettings& CustomSettings() const { return _customSettings; }
    const std::deque<std::string>& RecentEvents() const { return _recentEvents; }

    void SetUserProperty(std::string_view name, std::int32_t value);
    void SetUserProperty(std::string_view name, std::string_view value);
    void SetUserProperty(std::string_view name, const char* value) { SetUserProperty(name, std::string_view(value)); }
    // An empty value stands for none.
    void SetUserProperty(std::string_view name, const std::any& value);

    void SetBrainCloudId(std::string_view id) { SetUserProperty("braincloud_id", id); }
    void SetCrashlyticsId(std::string_view id) { SetUserProperty("crashlytics_id", id); }
    void SetFacebookId(std::string_view id) { SetUserProperty("facebook_id", id); }
    void SetAppleId(std::string_view id) { SetUserProperty("apple_id", id); }
    void SetGooglePlayId(std::string_view id) { SetUserProperty("google_play_id", id); }
    void SetAdvertisingId(std::string_view id) { SetUserProperty("advertising_id", id); }

    void LogEvent(std::string_view eventName, EventParameters parameters = {});
    void LogFirstInteraction() { LogEvent("first_interaction"); }

    void LogRevenue(std::string_view productId, std::int32_t quantity, float price, std::string_view receipt,
                    std::string_view signature, bool verified);
    void LogRevenue(std::string_view productId, std::int32_t quantity, float price, std::string_view receipt,
                    std::string_view signature, std::string_view revenueType, EventParameters eventProperties,
                    bool verified, std::optional<std::string> resource);

private:
    template <class F>
    void Guarded(F&& call) noexcept;

    AmplitudeSettings _amplitudeSettings;
    Custom::CustomAnalyticsSettings _customSettings;
    std::deque<std::string> _recentEvents;
};

}  // namespace Orvex::Analytics
