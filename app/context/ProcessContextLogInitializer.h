#pragma once
// The log callbacks the publisher's libraries are given. Each is made once
// and the same object is returned on every request (the tag is ignored).
// Error, Warning and Log lines go to the host's log of that type with
// "[Trace] " before them, Log lines through the game's log at its Trace level
// (so a Prod build's limit drops them); Assert and Exception lines are dropped. The format
// callback replaces "{0}", "{1}", ... by its arguments.

#include "core/orvex/LogCallbacks.h"

#include <string_view>

namespace app {

class LogInitializer {
public:
    static const Orvex::Init::LogCallback& LogCallback(std::string_view tag = {});
    static const Orvex::Init::LogFormatCallback& LogFormatCallback(std::string_view tag = {});
    static const Orvex::Init::LogExceptionCallback& LogExceptionCallback();
};

}  // namespace app
