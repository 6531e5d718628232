/*
 * Remembers the names of the latest logged events and keeps a failure in doing so from reaching
 * the caller. LogEvent does its work inside Guarded, which hands a caught exception to Report;
 * that passes it to the callback from the settings or, when none is set, to the debug log.
 */
#include "analytics/orvex/AnalyticsFacade.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/log/Debug.h"

namespace Orvex::Analytics {

AnalyticsFacade::AnalyticsFacade(AmplitudeSettings amplitudeSettings, Custom::CustomAnalyticsSettings customSettings)
    : _amplitudeSettings(std::move(amplitudeSettings)), _customSettings(std::move(customSettings)) {}

namespace {

void Report(const Init::LogExceptionCallback& callback, const std::exception& error) noexcept {
    // The callback is outside code and may throw; an exception leaving a noexcept function would
    // end the program.
    try {
        if (callback) callback(error);
        else platform::log::Debug::LogException(error, "AnalyticsFacade");
    } catch (...) {
        // The exception log itself failed; there is nowhere left to report to.
    }
}

}  // namespace

template <class F>
void AnalyticsFacade::Guarded(F&& call) noexcept {
    try {
        call();
    } catch (const std::exception& error) {
        Report(_customSettings.LogExceptionCallback, error);
    } catch (...) {
        Report(_customSettings.LogExceptionCallback, std::runtime_error("AnalyticsFacade: unknown exception"));
    }
}

void AnalyticsFacade::SetUserProperty(std::string_view, std::int32_t) {}
void AnalyticsFacade::SetUserProperty(std::string_view, std::string_view) {}
void AnalyticsFacade::SetUserProperty(std::string_view, const std::any&) {}

void AnalyticsFacade::LogEvent(std::string_view eventName, EventParameters) {
    Guarded([&] {
        _recentEvents.emplace_back(eventName);
        // Trims after adding, so at most RecentEventLimit names remain and the oldest goes first.
        if (_recentEvents.size() > RecentEventLimit) _recentEvents.pop_front();
    });
}

void AnalyticsFacade::LogRevenue(std::string_view, std::int32_t, float, std::string_view, std::string_view, bool) {}

void AnalyticsFacade::LogRevenue(std::string_view, std::int32_t, float, std::string_view, std::string_view,
                                 std::string_view, EventParameters, bool, std::optional<std::string>) {}

}  // namespace Orvex::Analytics
