#pragma once
// The publisher's analytics entry point, built once by the process context
// from the two settings records and kept for the whole run. It drives one
// product-analytics client (AmplitudeWrapper) and keeps the event pipeline's
// settings for their log callbacks and the user-id switch. The pipeline
// itself is owned by the process context, which hands it over with
// SetCustomAnalytics: from then on every event, user property and revenue
// report the facade sends goes to the pipeline too, under the same
// correlation id; "start_session" starts the pipeline's session (and checks
// the version), "end_session" ends the previous one.
//
// Every call into the client is guarded: a failure goes to the custom
// settings' LogExceptionCallback, never to the caller. Each event gets a new
// correlation id. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/publisher/AmplitudeSettings.h"
#include "analytics/publisher/AmplitudeWrapper.h"
#include "analytics/publisher/CustomAnalyticsSettings.h"
#include "analytics/publisher/IAnalyticsEvent.h"

namespace Orvex::Analytics {

namespace Custom {
class CustomAnalytics;
}

class AnalyticsFacade final {
public:
    AnalyticsFacade(AmplitudeSettings amplitudeSettings, Custom::CustomAnalyticsSettings customSettings);
    // With a platform wrapper of the caller's (tests).
    AnalyticsFacade(AmplitudeSettings amplitudeSettings, Custom::CustomAnalyticsSettings customSettings,
                    std::unique_ptr<IAmplitudePlatformWrapper> platform);
    AnalyticsFacade(const AnalyticsFacade&) = delete;
    AnalyticsFacade& operator=(const AnalyticsFacade&) = delete;

    const AmplitudeSettings& Settings() const { return _amplitudeSettings; }
    const Custom::CustomAnalyticsSettings& CustomSettings() const { return _customSettings; }
    AmplitudeWrapper& Amplitude() { return *_amplitude; }
    // Not owned; nullptr stops the hand-over.
    void SetCustomAnalytics(Custom::CustomAnalytics* pipeline) { _customAnalytics = pipeline; }
    Custom::CustomAnalytics* CustomAnalytics() const { return _customAnalytics; }

    void SetUserProperty(std::string_view name, std::int32_t value);
    void SetUserProperty(std::string_view name, std::string_view value);
    void SetUserProperty(std::string_view name, const char* value) { SetUserProperty(name, std::string_view(value)); }
    // No value: the empty text; any other its invariant text.
    void SetUserProperty(std::string_view name, const std::optional<analytics::AnalyticsValue>& value);

    void SetBrainCloudId(std::string_view id) { SetUserProperty("braincloud_id", id); }
    void SetCrashlyticsId(std::string_view id) { SetUserProperty("crashlytics_id", id); }
    void SetFacebookId(std::string_view id) { SetUserProperty("facebook_id", id); }
    void SetAppleId(std::string_view id) { SetUserProperty("apple_id", id); }
    void SetGooglePlayId(std::string_view id) { SetUserProperty("google_play_id", id); }
    void SetAdvertisingId(std::string_view id) { SetUserProperty("advertising_id", id); }
    // The system language's name ("English").
    void SetLanguage(std::string_view systemLanguage) { SetUserProperty("language", systemLanguage); }

    void LogEvent(std::string_view eventName, const EventParameters* parameters = nullptr);
    void LogEvent(const IAnalyticsEvent& event);
    void LogEventImmediately(const IAnalyticsEvent& event) { LogEvent(event); }

    void LogRevenue(std::string_view productId, std::int32_t quantity, float price, std::string_view receipt,
                    std::string_view signature, bool verified);
    void LogRevenue(std::string_view productId, std::int32_t quantity, float price, std::string_view receipt,
                    std::string_view signature, std::string_view revenueType, const EventParameters& eventProperties,
                    bool verified, const std::optional<std::string>& resource);

    void LogFirstInteraction() { LogEvent("first_interaction"); }
    void LogSessionStart(std::int64_t time, std::int32_t sessionIndex);
    void LogSessionEnd(std::int64_t time, std::int32_t sessionIndex);
    void UpdatePurchases(std::int32_t purchaseCount, double totalSpent);
    void TryLogUpdateVersion() {}
    void OnIpDetected(std::string_view) {}
    // The event pipeline's server-assigned user id (36-character text).
    void OnCustomUserIdChanged(std::string_view userId);

private:
    template <class F>
    void Guarded(F&& call) noexcept;
    void LogSession(std::string_view name, std::int64_t time, std::int32_t sessionIndex);
    void ToPipeline(std::string_view eventName, const EventParameters* parameters, const std::string& correlationId);
    void PropertyToPipeline(std::string_view name, const std::optional<analytics::AnalyticsValue>& value);

    AmplitudeSettings _amplitudeSettings;
    Custom::CustomAnalyticsSettings _customSettings;
    std::unique_ptr<AmplitudeWrapper> _amplitude;
    Custom::CustomAnalytics* _customAnalytics = nullptr;
};

}  // namespace Orvex::Analytics
