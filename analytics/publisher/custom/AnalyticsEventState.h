#pragma once
// One accepted event of the publisher's pipeline as it waits on the device,
// and the outcome a logger reports for it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/time/DateTime.h"

namespace Orvex::Analytics::Custom {

using PropertyMap = std::map<std::string, std::string>;

struct AnalyticsEventState {
    std::string Id;  // 36-character lower-case identifier
    std::string EventName;
    std::string SessionId;
    std::optional<std::string> UserId;
    core::DateTime EventTime{};
    PropertyMap UserProperties;
    PropertyMap EventProperties;
    // Failed attempts over the event's whole life.
    std::int32_t RetryCount = 0;
    core::DateTime LastRequestTime{};
};

enum class EventStatusState : int {
    None = 0,
    Success = 1,
    ValidationFailed = 2,
    ServerFailed = 3,
    ConnectionFailed = 4,
    UnknownFailed = 5,
};

const char* ToString(EventStatusState state);

struct EventStatus {
    EventStatusState State = EventStatusState::None;
    // The HTTP status code; -1 when there was none.
    std::int64_t ResponseCode = -1;
};

}  // namespace Orvex::Analytics::Custom
