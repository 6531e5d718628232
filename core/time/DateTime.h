#pragma once
// A UTC date and time with millisecond precision.

#include <chrono>

namespace core {

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

}  // namespace core
