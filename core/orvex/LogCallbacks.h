#pragma once
// The callables through which the publisher's libraries log; the game makes
// them at start so their lines go through its own log.

#include <exception>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/log/Debug.h"

namespace Orvex::Init {

using LogCallback = std::function<void(platform::log::LogType logType, std::string_view message)>;
using LogFormatCallback =
    std::function<void(platform::log::LogType logType, std::string_view message, std::span<const std::string> args)>;
using LogExceptionCallback = std::function<void(const std::exception& exception)>;

}  // namespace Orvex::Init
