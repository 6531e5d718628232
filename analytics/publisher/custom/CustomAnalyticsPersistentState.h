#pragma once
// What the pipeline keeps between runs ("Analytics/state.json") and what
// lives for one run only.

#include <cstdint>
#include <optional>
#include <string>

#include "analytics/publisher/custom/AnalyticsEventState.h"
#include "core/time/DateTime.h"

namespace Orvex::Analytics::Custom {

struct CustomAnalyticsPersistentState {
    core::DateTime FirstSeen{};
    std::optional<std::string> UserId;
    // Last seen value of each external user-id property.
    PropertyMap PermanentUserProperties;
    bool IsUserIdDirty = false;
    std::optional<std::string> LastTrackedVersion;
    std::optional<std::string> StartVersion;
    // The session started and not yet ended; empty when none.
    std::string LastSessionId;
    std::int32_t LastSessionIndex = 0;
    // "invalid", "connection", "server <code>", "unknown"; empty after a success.
    std::optional<std::string> LastUploadError;
};

struct CustomAnalyticsRuntimeState {
    core::DateTime LastFlushTime{};
    PropertyMap UserProperties;
    std::int32_t UserIdRevision = 0;
    std::string SessionId;
};

}  // namespace Orvex::Analytics::Custom
