/*
 * Turns a format text and its arguments into a log line and hands it, or a caught exception, to
 * the callbacks in the settings.
 */
#include "analytics/publisher/custom/PipelineLog.h"

#include <vector>

namespace Orvex::Analytics::Custom {

// A placeholder is one digit between braces. One without a matching argument stays as written:
// "{0}/{1}" with the single argument "a" gives "a/{1}". Inserted text is not scanned again, so
// braces inside an argument are kept.
std::string FormatLine(std::string_view format, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(format.size() + 32);
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' && format[i + 1] >= '0' &&
            format[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(format[i + 1] - '0');
            if (index < args.size()) {
                out += *(args.begin() + index);
                i += 2;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

void LogLine(const CustomAnalyticsSettings& settings, platform::log::LogType type, std::string_view format,
             std::initializer_list<std::string_view> args) {
    try {
        // The callback for finished lines wins; the other gets the unfilled format with the
        // arguments copied into strings.
        if (settings.LogCallback) {
            settings.LogCallback(type, FormatLine(format, args));
        } else if (settings.LogFormatCallback) {
            std::vector<std::string> values(args.begin(), args.end());
            settings.LogFormatCallback(type, format, values);
        }
    } catch (...) {
        // A failing log line must not stop the pipeline.
    }
}

void LogException(const CustomAnalyticsSettings& settings, const std::exception& exception) noexcept {
    try {
        if (settings.LogExceptionCallback) settings.LogExceptionCallback(exception);
    } catch (...) {
    }
}

}  // namespace Orvex::Analytics::Custom
