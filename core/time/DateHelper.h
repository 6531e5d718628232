#pragma once
// Backend timestamps (milliseconds since 1970-01-01 UTC) as UTC dates.

#include <chrono>
#include <cstdint>

#include "core/time/DateTime.h"

namespace core {

class DateHelper {
public:
    static constexpr DateTime FromBackendTime(std::int64_t unixTime) {
        return DateTime(std::chrono::milliseconds(unixTime));
    }
};

}  // namespace core
