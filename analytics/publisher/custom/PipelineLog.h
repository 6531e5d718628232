#pragma once
// Log lines and caught exceptions of the pipeline, through the settings'
// callbacks ("{0}" placeholders are filled here). A missing callback drops
// the line; nothing here throws.

#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>

#include "analytics/publisher/CustomAnalyticsSettings.h"

namespace Orvex::Analytics::Custom {

std::string FormatLine(std::string_view format, std::initializer_list<std::string_view> args);
void LogLine(const CustomAnalyticsSettings& settings, platform::log::LogType type, std::string_view format,
             std::initializer_list<std::string_view> args = {});
void LogException(const CustomAnalyticsSettings& settings, const std::exception& exception) noexcept;

}  // namespace Orvex::Analytics::Custom
