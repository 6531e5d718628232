#pragma once
// What the product-analytics client needs of the platform: the desktop form
// posts each event to the service's HTTP API, the mobile form calls the
// service's client library. Called on the main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/publisher/IAnalyticsEvent.h"

namespace Orvex::Analytics {

class IAmplitudePlatformWrapper {
public:
    virtual ~IAmplitudePlatformWrapper() = default;

    virtual bool Logging() const = 0;
    virtual void SetLogging(bool logging) = 0;
    virtual void Init(std::string_view apiKey) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserProperty(std::string_view name, std::int32_t value) = 0;
    virtual void LogRevenue(std::string_view productId, std::int32_t quantity, float price, std::string_view receipt,
                            std::string_view signature, bool verified, const std::optional<std::string>& resource) = 0;
    virtual void LogRevenue(std::string_view productId, std::int32_t quantity, float price, std::string_view receipt,
                            std::string_view signature, std::string_view revenueType,
                            const EventParameters& eventProperties, bool verified,
                            const std::optional<std::string>& resource) = 0;
    virtual void LogEvent(std::string_view name, const EventParameters& properties) = 0;
};

}  // namespace Orvex::Analytics
