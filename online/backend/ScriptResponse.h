#pragma once
// The cloud-script reply envelope as records: {"status", "data": {"success",
// "response"}}. The server-time reader reads the "service_time" reply as a
// ScriptResponse of ServiceTimeDataResponse.

#include "core/web/NtpTime.h"

#include <cstdint>

namespace online {

template <class T>
struct ScriptResponseData {
    T response{};
    bool success = false;
};

template <class T>
struct ScriptResponse {
    T data{};
    std::int32_t status = 0;
};

using ServiceTimeDataResponse = ScriptResponseData<core::ServiceTimeData>;

}  // namespace online
