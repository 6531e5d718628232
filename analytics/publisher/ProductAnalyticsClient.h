#pragma once
// The product-analytics service's mobile client library, as the mobile
// wrapper calls it. No phone runs here: the shared instance is a recording
// double that keeps every call in order (tests read it), so the mobile
// revenue rules can be exercised on this machine.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/publisher/IAnalyticsEvent.h"

namespace Orvex::Analytics {

class ProductAnalyticsClient {
public:
    struct Call {
        // "init", "user_property", "event", "revenue".
        std::string Kind;
        std::string Name;
        std::string Text;
        std::optional<std::int32_t> Number;
        EventParameters Properties;
        std::int32_t Quantity = 0;
        float Price = 0;
        std::string RevenueType;
        bool HasRevenueType = false;
    };

    static ProductAnalyticsClient& Instance() {
        static ProductAnalyticsClient instance;
        return instance;
    }

    bool Logging = false;

    void Init(std::string_view apiKey) { _calls.push_back(Call{"init", {}, std::string(apiKey).empty() ? "" : "key"}); }
    void SetUserProperty(std::string_view name, std::string_view value) {
        _calls.push_back(Call{"user_property", std::string(name), std::string(value)});
    }
    void SetUserProperty(std::string_view name, std::int32_t value) {
        Call call{"user_property", std::string(name)};
        call.Number = value;
        _calls.push_back(std::move(call));
    }
    void LogEvent(std::string_view name, const EventParameters& properties) {
        Call call{"event", std::string(name)};
        call.Properties = properties;
        _calls.push_back(std::move(call));
    }
    // Receipt and signature go to the service, never into the record.
    void LogRevenue(std::string_view productId, std::int32_t quantity, float price, std::string_view,
                    std::string_view) {
        Call call{"revenue", std::string(productId)};
        call.Quantity = quantity;
        call.Price = price;
        _calls.push_back(std::move(call));
    }
    void LogRevenue(std::string_view productId, std::int32_t quantity, float price, std::string_view,
                    std::string_view, std::string_view revenueType, const EventParameters& eventProperties) {
        Call call{"revenue", std::string(productId)};
        call.Quantity = quantity;
        call.Price = price;
        call.RevenueType = std::string(revenueType);
        call.HasRevenueType = true;
        call.Properties = eventProperties;
        _calls.push_back(std::move(call));
    }

    const std::vector<Call>& Calls() const { return _calls; }
    void Clear() { _calls.clear(); }

private:
    std::vector<Call> _calls;
};

}  // namespace Orvex::Analytics
