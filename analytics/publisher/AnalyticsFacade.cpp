/*
 * Passes properties, events and revenue to two receivers, the product-analytics client and the
 * custom pipeline, either of which may be absent. Each receiver is called under its own guard, so
 * a failure in one is reported and the other still gets the call. An event gets one correlation id
 * here, shared by both receivers. LogSession is the exception: it feeds the client alone.
 */
#include "analytics/publisher/AnalyticsFacade.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "analytics/publisher/custom/CustomAnalytics.h"
#include "platform/log/Debug.h"
#include "platform/os/Guid.h"

namespace Orvex::Analytics {

namespace {

// Runs inside Guarded's catch handlers, which are themselves in a noexcept function, so an
// exception leaving here would end the process. An error thrown by the callback is therefore
// swallowed.
void ReportFacadeError(const Init::LogExceptionCallback& callback, const std::exception& error) noexcept {
    try {
        if (callback) callback(error);
        else platform::log::Debug::LogException(error, "AnalyticsFacade");
    } catch (...) {
        // The exception log itself failed; there is nowhere left to report to.
    }
}

}  // namespace

AnalyticsFacade::AnalyticsFacade(AmplitudeSettings amplitudeSettings, Custom::CustomAnalyticsSettings customSettings)
    : _amplitudeSettings(std::move(amplitudeSettings)), _customSettings(std::move(customSettings)) {
    // Built from the member because the parameter has already been moved from. If construction
    // throws, _amplitude stays null and later calls skip the client while the pipeline still
    // works.
    Guarded([&] { _amplitude = std::make_unique<AmplitudeWrapper>(_amplitudeSettings); });
}

AnalyticsFacade::AnalyticsFacade(AmplitudeSettings amplitudeSettings, Custom::CustomAnalyticsSettings customSettings,
                                 std::unique_ptr<IAmplitudePlatformWrapper> platform)
    : _amplitudeSettings(std::move(amplitudeSettings)), _customSettings(std::move(customSettings)) {
    Guarded([&] { _amplitude = std::make_unique<AmplitudeWrapper>(_amplitudeSettings, std::move(platform)); });
}

template <class F>
void AnalyticsFacade::Guarded(F&& call) noexcept {
    try {
        call();
    } catch (const std::exception& error) {
        ReportFacadeError(_customSettings.LogExceptionCallback, error);
    } catch (...) {
        ReportFacadeError(_customSettings.LogExceptionCallback, std::runtime_error("AnalyticsFacade: unknown exception"));
    }
}

void AnalyticsFacade::PropertyToPipeline(std::string_view name,
                                         const std::optional<analytics::AnalyticsValue>& value) {
    // A missing value reaches the pipeline as no value, whereas the client's wrapper turns it into
    // empty text.
    Guarded([&] { if (_customAnalytics) _customAnalytics->SetUserProperty(name, value); });
}

void AnalyticsFacade::ToPipeline(std::string_view eventName, const EventParameters* parameters,
                                 const std::string& correlationId) {
    Guarded([&] {
        if (!_customAnalytics) return;
        // These two names drive the pipeline's session handling and return before the ordinary
        // LogEvent below, so they are not passed on as plain events as well.
        if (eventName == "start_session" || eventName == "end_session") {
            // The "time" parameter counts only when it holds a DateTime. With an integer there, or
            // with no parameters, the state manager's current UTC time is used.
            const analytics::AnalyticsValue* time = parameters ? parameters->Find("time") : nullptr;
            const core::DateTime at = time != nullptr && std::holds_alternative<core::DateTime>(*time)
                                          ? std::get<core::DateTime>(*time)
                                          : _customAnalytics->StateManager().UtcNow();
            if (eventName == "end_session") {
                _customAnalytics->EndPreviousSession(at, correlationId);
            } else {
                _customAnalytics->StartNewSession(at, correlationId);
                // Follows StartNewSession, so the version check runs after the new session has
                // been started.
                _customAnalytics->TryLogUpdateVersion();
            }
            return;
        }
        _customAnalytics->LogEvent(eventName, parameters, {}, correlationId);
    });
}

void AnalyticsFacade::SetUserProperty(std::string_view name, std::int32_t value) {
    Guarded([&] { if (_amplitude) _amplitude->SetUserProperty(name, value); });
    PropertyToPipeline(name, analytics::AnalyticsValue(value));
}

void AnalyticsFacade::SetUserProperty(std::string_view name, std::string_view value) {
    Guarded([&] { if (_amplitude) _amplitude->SetUserProperty(name, value); });
    PropertyToPipeline(name, analytics::AnalyticsValue(std::string(value)));
}

void AnalyticsFacade::SetUserProperty(std::string_view name, const std::optional<analytics::AnalyticsValue>& value) {
    Guarded([&] { if (_amplitude) _amplitude->SetUserProperty(name, value); });
    PropertyToPipeline(name, value);
}

void AnalyticsFacade::LogEvent(std::string_view eventName, const EventParameters* parameters) {
    // Created once, before either receiver is called, so that the client's event and the
    // pipeline's event can be matched by the same id.
    const std::string correlationId = platform::os::NewGuid();
    Guarded([&] {
        if (!_amplitude) return;
        // The client gets its own copy because it adds the correlation id and the non-target mark
        // to the map; the caller's map, which the pipeline reads next, stays unchanged. Null
        // parameters become no value.
        std::optional<EventParameters> copy;
        if (parameters) copy = *parameters;
        _amplitude->LogEvent(eventName, std::move(copy), correlationId);
    });
    ToPipeline(eventName, parameters, correlationId);
}

void AnalyticsFacade::LogEvent(const IAnalyticsEvent& event) {
    const std::string correlationId = platform::os::NewGuid();
    Guarded([&] { if (_amplitude) _amplitude->LogEvent(event, correlationId); });
    // ToPipeline guards itself, but this outer guard is needed for EventProperties, which runs
    // before it. The local properties object keeps the pointer valid during the call.
    Guarded([&] {
        if (!_customAnalytics) return;
        const std::optional<EventParameters> properties = event.EventProperties();
        ToPipeline(event.EventName(), properties ? &*properties : nullptr, correlationId);
    });
}

void AnalyticsFacade::LogRevenue(std::string_view productId, std::int32_t quantity, float price,
                                 std::string_view receipt, std::string_view signature, bool verified) {
    Guarded([&] {
        if (_amplitude) _amplitude->LogRevenue(productId, quantity, price, receipt, signature, verified, std::nullopt);
    });
    Guarded([&] {
        // This form has no revenue type or properties, so the pipeline gets an empty type and
        // null. Revenue carries no correlation id to either receiver.
        if (_customAnalytics) _customAnalytics->LogRevenue(productId, quantity, price, receipt, signature, "", nullptr, verified);
    });
}

void AnalyticsFacade::LogRevenue(std::string_view productId, std::int32_t quantity, float price,
                                 std::string_view receipt, std::string_view signature, std::string_view revenueType,
                                 const EventParameters& eventProperties, bool verified,
                                 const std::optional<std::string>& resource) {
    Guarded([&] {
        if (_amplitude) {
            _amplitude->LogRevenue(productId, quantity, price, receipt, signature, revenueType, eventProperties,
                                   verified, resource);
        }
    });
    Guarded([&] {
        if (_customAnalytics) {
            // The resource goes to the client alone; the pipeline call has no argument for it.
            _customAnalytics->LogRevenue(productId, quantity, price, receipt, signature, revenueType, &eventProperties,
                                         verified);
        }
    });
}

void AnalyticsFacade::LogSession(std::string_view name, std::int64_t time, std::int32_t sessionIndex) {
    Guarded([&] {
        if (!_amplitude) return;
        EventParameters parameters{{"session_time", time}, {"session_id", sessionIndex}};
        // The event still passes the client's filter and tier marking, so in name mode a player
        // outside the first tier sends "NT_start_session". The id is fresh because no pipeline
        // event has to match it.
        _amplitude->LogEvent(name, std::move(parameters), platform::os::NewGuid());
    });
}

void AnalyticsFacade::LogSessionStart(std::int64_t time, std::int32_t sessionIndex) {
    LogSession("start_session", time, sessionIndex);
}

void AnalyticsFacade::LogSessionEnd(std::int64_t time, std::int32_t sessionIndex) {
    LogSession("end_session", time, sessionIndex);
}

void AnalyticsFacade::UpdatePurchases(std::int32_t purchaseCount, double totalSpent) {
    // The explicit optional picks the overload that keeps the value's type. A plain bool or double
    // would convert to the int32 overload: true would be sent as 1 and 9.97 as 9. With 3 purchases
    // the client gets "True" here, with 0 it gets "False".
    SetUserProperty("paying", std::optional<analytics::AnalyticsValue>(purchaseCount > 0));
    SetUserProperty("purchases", purchaseCount);
    SetUserProperty("life_time_iap_revenue", std::optional<analytics::AnalyticsValue>(totalSpent));
}

void AnalyticsFacade::OnCustomUserIdChanged(std::string_view userId) {
    const std::string id(userId);
    if (_customSettings.LogCallback) {
        _customSettings.LogCallback(platform::log::LogType::Log,
                                    "Sorrelind.AnalyticsFacade.OnCustomUserIdChanged: user ID changed to " + id);
    }
    // The change above is logged whatever this flag says. Returning here keeps the id from both
    // receivers, since SetUserProperty below feeds the pipeline as well as the client.
    if (!_customSettings.SendCustomUserIdToAmplitude) {
        if (_customSettings.LogCallback) {
            _customSettings.LogCallback(platform::log::LogType::Log,
                                        "Sorrelind.AnalyticsFacade.OnCustomUserIdChanged: user ID is not saved to "
                                        "Amplitude user properties, feature flag is disabled");
        }
        return;
    }
    if (_customSettings.LogCallback) {
        _customSettings.LogCallback(
            platform::log::LogType::Log,
            "Sorrelind.AnalyticsFacade.OnCustomUserIdChanged: user ID saved in Amplitude user properties");
    }
    SetUserProperty("custom_analytics_user_id", std::string_view(id));
}

}  // namespace Orvex::Analytics
