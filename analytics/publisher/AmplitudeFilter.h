#pragma once
// Decides whether an event may be sent at all: never without a name,
// otherwise as the availability function answers (asked at every event).

#include <functional>
#include <string_view>
#include <utility>

#include "analytics/publisher/IAnalyticsEvent.h"

namespace Orvex::Analytics {

class AmplitudeFilter {
public:
    using FlagSelector = std::function<bool()>;

    explicit AmplitudeFilter(FlagSelector isAvailableForCurrentCountry)
        : _isAvailableForCurrentCountry(std::move(isAvailableForCurrentCountry)) {}

    bool CanLogEvent(std::string_view name) const {
        if (name.empty()) return false;
        return !_isAvailableForCurrentCountry || _isAvailableForCurrentCountry();
    }
    bool CanLogEvent(const IAnalyticsEvent& event) const { return CanLogEvent(event.EventName()); }

    FlagSelector _isAvailableForCurrentCountry;
};

}  // namespace Orvex::Analytics
