/*
 * Passes purchases to the service's client library, choosing between its revenue call and a custom
 * event. Both public LogRevenue forms end in LogRevenueInternal, where the store, the resource and
 * the verified flag decide the route.
 */
#include "analytics/publisher/MobileAmplitudePlatformWrapper.h"

#include <stdexcept>

#include "analytics/publisher/AmplitudeSettings.h"

namespace Orvex::Analytics {

// Holds two references: the client is the library's shared instance, and the settings must outlive
// this wrapper.
MobileAmplitudePlatformWrapper::MobileAmplitudePlatformWrapper(const AmplitudeSettings& settings)
    : _instance(ProductAnalyticsClient::Instance()), _settings(settings) {}

// The null properties select the library's shorter revenue call; in a custom event the revenue
// type is sent as empty text.
void MobileAmplitudePlatformWrapper::LogRevenue(std::string_view productId, std::int32_t quantity, float price,
                                                std::string_view receipt, std::string_view signature, bool verified,
                                                const std::optional<std::string>& resource) {
    LogRevenueInternal(productId, quantity, price, receipt, signature, "", nullptr, verified, resource);
}

void MobileAmplitudePlatformWrapper::LogRevenue(std::string_view productId, std::int32_t quantity, float price,
                                                std::string_view receipt, std::string_view signature,
                                                std::string_view revenueType, const EventParameters& eventProperties,
                                                bool verified, const std::optional<std::string>& resource) {
    LogRevenueInternal(productId, quantity, price, receipt, signature, revenueType, &eventProperties, verified,
                       resource);
}

void MobileAmplitudePlatformWrapper::LogRevenueInternal(std::string_view productId, std::int32_t quantity, float price,
                                                        std::string_view receipt, std::string_view signature,
                                                        std::string_view revenueType,
                                                        const EventParameters* eventProperties, bool verified,
                                                        const std::optional<std::string>& resource) {
    // A store check that is not set counts as false, so with neither set every purchase becomes a
    // custom event.
    const bool knownStore = (_settings.IsGooglePlay && _settings.IsGooglePlay()) ||
                            (_settings.IsAppleAppStore && _settings.IsAppleAppStore());
    // An empty resource text counts as no resource.
    const bool hasResource = resource && !resource->empty();
    if (!knownStore || hasResource) {
        EventParameters properties;
        // The price is sent as text, while the quantity and the revenue stay numbers: 2 items at
        // 1.5 give "1.5", 2 and 3.
        properties.Set("$price", analytics::ToText(analytics::AnalyticsValue(price)));
        properties.Set("$productId", std::string(productId));
        properties.Set("$quantity", quantity);
        properties.Set("$revenue", price * static_cast<float>(quantity));
        properties.Set("$receipt", std::string(receipt));
        properties.Set("$signature", std::string(signature));
        properties.Set("$revenueType", std::string(revenueType));
        if (hasResource) properties.Set("$resource", *resource);
        if (eventProperties) {
            for (const auto& [key, value] : *eventProperties) {
                // Throws before LogEvent is reached, so a clash such as a caller's "$price" sends
                // nothing. "$resource" clashes only when the purchase has a resource.
                if (properties.Contains(key)) {
                    throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
                }
                properties.Set(key, value);
            }
        }
        _instance.LogEvent(verified ? RevenueSuccessEvent : RevenueFailedEvent, properties);
        return;
    }
    // Must come after the custom-event branch, which still reports unverified purchases under
    // their own event name. Here an unverified store purchase ends silently.
    if (!verified) return;
    // No resource is passed on, since a purchase with one has already returned above.
    if (eventProperties) {
        _instance.LogRevenue(productId, quantity, price, receipt, signature, revenueType, *eventProperties);
    } else {
        _instance.LogRevenue(productId, quantity, price, receipt, signature);
    }
}

}  // namespace Orvex::Analytics
