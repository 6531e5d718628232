#pragma once
// Sale times are the server clock as local wall-clock time, in milliseconds.

#include "core/time/DateTime.h"

#include <chrono>

namespace meta {

// 0001-01-01 00:00: a date-time that was never set.
inline constexpr core::DateTime kMinDateTime{
    std::chrono::sys_days{std::chrono::year{1} / std::chrono::January / 1}.time_since_epoch()};

}  // namespace meta
