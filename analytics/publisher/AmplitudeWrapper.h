#pragma once
// The product-analytics client the facade drives: filters events, stamps
// each with its correlation id, marks players outside the first country
// tier and hands everything to the platform wrapper chosen at construction
// (mobile when the settings say so, desktop otherwise). Construction
// switches the wrapper's logging off and initialises it with the API key.
//
// Marking: in property mode a non-tier-1 event gains "non-target" = true
// unless the caller's map holds that key already; in name mode its name
// gets the "NT_" prefix unless it holds "NT_" anywhere. The tier function is
// asked once per event.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/publisher/AmplitudeFilter.h"
#include "analytics/publisher/IAmplitudePlatformWrapper.h"

namespace Orvex::Analytics {

class AmplitudeSettings;

class AmplitudePlatformWrapperFactory {
public:
    static std::unique_ptr<IAmplitudePlatformWrapper> Create(const AmplitudeSettings& settings);
};

class AmplitudeWrapper final {
public:
    static constexpr std::string_view NonTargetPropertyName = "non-target";
    static constexpr std::string_view CorrelationIdPropertyName = "custom_correlation_id";

    explicit AmplitudeWrapper(const AmplitudeSettings& settings);
    // With a wrapper of the caller's (tests, the mobile double).
    AmplitudeWrapper(const AmplitudeSettings& settings, std::unique_ptr<IAmplitudePlatformWrapper> platform);

    void SetUserProperty(std::string_view name, std::int32_t value);
    void SetUserProperty(std::string_view name, std::string_view value);
    void SetUserProperty(std::string_view name, const std::optional<analytics::AnalyticsValue>& value);

    // `correlationId` empty: no id is stamped.
    void LogEvent(std::string_view name, std::optional<EventParameters> parameters, std::string_view correlationId);
    void LogEvent(const IAnalyticsEvent& event, std::string_view correlationId);
    void LogEventImmediately(const IAnalyticsEvent& event, std::string_view correlationId) {
        LogEvent(event, correlationId);
    }

    void LogRevenue(std::string_view productId, std::int32_t quantity, float price, std::string_view receipt,
                    std::string_view signature, bool verified, const std::optional<std::string>& resource);
    void LogRevenue(std::string_view productId, std::int32_t quantity, float price, std::string_view receipt,
                    std::string_view signature, std::string_view revenueType, const EventParameters& eventProperties,
                    bool verified, const std::optional<std::string>& resource);

    IAmplitudePlatformWrapper& Platform() { return *_amplitude; }

private:
    void LogEventInternal(std::string_view name, EventParameters parameters, std::string_view correlationId);

    std::unique_ptr<IAmplitudePlatformWrapper> _amplitude;
    AmplitudeFilter _amplitudeFilter;
    bool _useCustomPropertyForNonFirstTier;
    std::function<bool()> _isFirstTierSelector;
};

}  // namespace Orvex::Analytics
