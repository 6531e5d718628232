#pragma once
// The form of an event record of the publisher's analytics library: a name
// and, when set, its properties. Records are small value types.

#include <optional>
#include <string>

#include "analytics/core/ParameterMap.h"

namespace Orvex::Analytics {

// An event's properties: text keys to typed values, in the order added.
using EventParameters = analytics::ParameterMap;

class IAnalyticsEvent {
public:
    virtual ~IAnalyticsEvent() = default;
    virtual std::string EventName() const = 0;
    virtual std::optional<EventParameters> EventProperties() const = 0;
};

// The library's version.
struct Version {
    static constexpr const char* LibraryVersion = "2.4.0";
};

}  // namespace Orvex::Analytics
