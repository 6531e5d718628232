#pragma once
// The desktop client's request records; their field names are the JSON keys
// of the service's HTTP API, version 2.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analytics/publisher/IAnalyticsEvent.h"
#include "platform/json/JsonFwd.h"

namespace Orvex::Analytics {

struct AmplitudeEvent {
    std::string user_id;
    std::string event_type;
    std::map<std::string, std::string> user_properties;
    EventParameters event_properties;
    std::string device_id;
    std::string ip;
    std::string platform;
    std::string app_version;
    std::string language;
    std::string os_name;
    std::int64_t session_id = 0;
};

struct AmplitudeRevenueEvent : AmplitudeEvent {
    double price = 0;
    std::int32_t quantity = 0;
    double revenue = 0;
    std::string revenueType;
    std::string productId;
    // No value: null.
    std::optional<std::string> resource;
};

template <class TEvent>
struct AmplitudeEventHolder {
    std::string api_key;
    std::vector<TEvent> events;
};

// The field-by-field JSON forms.
nlohmann::ordered_json ToJson(const AmplitudeEvent& event);
nlohmann::ordered_json ToJson(const AmplitudeRevenueEvent& event);
nlohmann::ordered_json ToJson(const EventParameters& parameters);

template <class TEvent>
nlohmann::ordered_json ToJson(const AmplitudeEventHolder<TEvent>& holder);

}  // namespace Orvex::Analytics
