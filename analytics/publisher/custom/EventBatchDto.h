#pragma once
// The event receiver's request and answer records as they go on the wire.
// Writing keeps the member order below; reading an answer matches member
// names without regard to case and ignores members it does not know.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/publisher/custom/AnalyticsEventState.h"

namespace Orvex::Analytics::Custom::DTO {

struct RawEventRequest {
    std::string Id;
    std::string EventName;
    std::int32_t Version = 1;
    std::string SessionId;
    std::optional<std::string> UserId;
    bool IsUserIdDirty = false;
    std::int32_t UserIdRevision = 0;
    core::DateTime ClientEventTime{};
    core::DateTime ClientUploadTime{};
    PropertyMap EventProperties;
    PropertyMap UserProperties;
};

struct RawEventBatchRequest {
    std::string AppId;
    std::string ApiKey;
    std::vector<RawEventRequest> Events;
};

struct ValidationFailure {
    std::string PropertyName;
    std::string ErrorMessage;
    std::string ErrorCode;
};

struct RawEventResponse {
    bool Success = false;
    std::optional<std::string> ExceptionMessage;
    std::optional<std::vector<ValidationFailure>> ValidationErrors;
};

struct RawEventBatchResponse {
    std::optional<std::string> ExceptionMessage;
    // Keyed by session identifier (36-character form).
    std::optional<std::map<std::string, std::string>> UserIds;
    // Keyed by the text the server gave.
    std::optional<std::vector<std::pair<std::string, RawEventResponse>>> Results;
};

// Compact JSON; `hideApiKey` writes "(hidden)" in place of the key (log lines).
std::string Serialize(const RawEventBatchRequest& request, bool hideApiKey = false);
// No value for an empty body or JSON null. Throws std::exception for text
// that is no such answer (a UserIds key that is not an identifier too).
std::optional<RawEventBatchResponse> ParseResponse(std::string_view body);

EventStatusState DetectEventStatus(const RawEventResponse& response);

}  // namespace Orvex::Analytics::Custom::DTO
