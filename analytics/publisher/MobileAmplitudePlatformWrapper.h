#pragma once
// The product-analytics client on phones: the service's own client library
// (ProductAnalyticsClient) does the sending. Revenue of the two stores goes
// through the library's revenue call when verified and is not reported when
// not; any other store, or a purchase of a resource, becomes the custom
// event "Revenue (Verified)" / "Revenue (Unverified)" whose "$..."
// properties a caller's key may not repeat (the call fails and sends
// nothing).

#include "analytics/publisher/IAmplitudePlatformWrapper.h"
#include "analytics/publisher/ProductAnalyticsClient.h"

namespace Orvex::Analytics {

class AmplitudeSettings;

class MobileAmplitudePlatformWrapper final : public IAmplitudePlatformWrapper {
public:
    static constexpr std::string_view RevenueSuccessEvent = "Revenue (Verified)";
    static constexpr std::string_view RevenueFailedEvent = "Revenue (Unverified)";

    explicit MobileAmplitudePlatformWrapper(const AmplitudeSettings& settings);

    bool Logging() const override { return _instance.Logging; }
    void SetLogging(bool logging) override { _instance.Logging = logging; }
    void Init(std::string_view apiKey) override { _instance.Init(apiKey); }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        _instance.SetUserProperty(name, value);
    }
    void SetUserProperty(std::string_view name, std::int32_t value) override { _instance.SetUserProperty(name, value); }
    void LogRevenue(std::string_view productId, std::int32_t quantity, float price, std::string_view receipt,
                    std::string_view signature, bool verified, const std::optional<std::string>& resource) override;
    void LogRevenue(std::string_view productId, std::int32_t quantity, float price, std::string_view receipt,
                    std::string_view signature, std::string_view revenueType, const EventParameters& eventProperties,
                    bool verified, const std::optional<std::string>& resource) override;
    void LogEvent(std::string_view name, const EventParameters& properties) override {
        _instance.LogEvent(name, properties);
    }

private:
    void LogRevenueInternal(std::string_view productId, std::int32_t quantity, float price, std::string_view receipt,
                            std::string_view signature, std::string_view revenueType,
                            const EventParameters* eventProperties, bool verified,
                            const std::optional<std::string>& resource);

    ProductAnalyticsClient& _instance;
    const AmplitudeSettings& _settings;
};

}  // namespace Orvex::Analytics
