/*
 * Takes named and typed events through the filter and then through LogEventInternal, which stamps
 * and marks them before the platform wrapper gets them. User properties and revenue skip both
 * steps and go straight to the wrapper. The flag and the selector functions are copied from the
 * settings at construction, but the selectors are called anew for events.
 */
#include "analytics/publisher/AmplitudeWrapper.h"

#include <utility>

#include "analytics/publisher/AmplitudeSettings.h"
#include "analytics/publisher/DesktopAmplitudePlatformWrapper.h"
#include "analytics/publisher/MobileAmplitudePlatformWrapper.h"

namespace Orvex::Analytics {

std::unique_ptr<IAmplitudePlatformWrapper> AmplitudePlatformWrapperFactory::Create(const AmplitudeSettings& settings) {
    // Asked once, at creation: a later change of the answer does not swap the wrapper. A missing
    // function selects the desktop wrapper.
    if (settings.IsMobilePlatform && settings.IsMobilePlatform()) {
        return std::make_unique<MobileAmplitudePlatformWrapper>(settings);
    }
    return std::make_unique<DesktopAmplitudePlatformWrapper>(settings);
}

AmplitudeWrapper::AmplitudeWrapper(const AmplitudeSettings& settings)
    : AmplitudeWrapper(settings, AmplitudePlatformWrapperFactory::Create(settings)) {}

AmplitudeWrapper::AmplitudeWrapper(const AmplitudeSettings& settings,
                                   std::unique_ptr<IAmplitudePlatformWrapper> platform)
    : _amplitude(std::move(platform)),
      _amplitudeFilter(settings.IsAvailableInCurrentCountry),
      _useCustomPropertyForNonFirstTier(settings.UseCustomPropertyForNonFirstTier),
      _isFirstTierSelector(settings.IsFirstTier) {
    // The platform wrapper must not be null, as it is used at once. Logging goes off before Init
    // so that the setting already holds while Init runs.
    _amplitude->SetLogging(false);
    _amplitude->Init(settings.ApiKey);
}

void AmplitudeWrapper::SetUserProperty(std::string_view name, std::int32_t value) {
    // The explicit view selects the text overload; the temporary string behind it lives until the
    // call returns.
    SetUserProperty(name, std::string_view(std::to_string(value)));
}

void AmplitudeWrapper::SetUserProperty(std::string_view name, std::string_view value) {
    _amplitude->SetUserProperty(name, value);
}

void AmplitudeWrapper::SetUserProperty(std::string_view name, const std::optional<analytics::AnalyticsValue>& value) {
    // The invariant text form: booleans as the words True and False.
    std::string text;
    // No value leaves the text empty, and the property is still sent with that empty text rather
    // than skipped.
    if (value) {
        if (const bool* flag = std::get_if<bool>(&*value)) text = *flag ? "True" : "False";
        else text = analytics::ToText(*value);
    }
    SetUserProperty(name, std::string_view(text));
}

void AmplitudeWrapper::LogEvent(std::string_view name, std::optional<EventParameters> parameters,
                                std::string_view correlationId) {
    if (!_amplitudeFilter.CanLogEvent(name)) return;
    LogEventInternal(name, parameters ? std::move(*parameters) : EventParameters{}, correlationId);
}

void AmplitudeWrapper::LogEvent(const IAnalyticsEvent& event, std::string_view correlationId) {
    // Filtering comes first, so a refused event never has its properties built or the tier
    // function asked.
    if (!_amplitudeFilter.CanLogEvent(event)) return;
    std::optional<EventParameters> properties = event.EventProperties();
    LogEventInternal(event.EventName(), properties ? std::move(*properties) : EventParameters{}, correlationId);
}

void AmplitudeWrapper::LogEventInternal(std::string_view name, EventParameters parameters,
                                        std::string_view correlationId) {
    // Stamped ahead of the marking branches, so the event carries the id whichever way it leaves.
    if (!correlationId.empty()) parameters.Set(CorrelationIdPropertyName, std::string(correlationId));
    // A missing tier function counts as not first tier, so such events are marked.
    const bool firstTier = _isFirstTierSelector && _isFirstTierSelector();
    if (_useCustomPropertyForNonFirstTier) {
        // A caller's own "non-target" = false stays false, because only the key's presence is
        // tested.
        if (!firstTier && !parameters.Contains(NonTargetPropertyName)) parameters.Set(NonTargetPropertyName, true);
        _amplitude->LogEvent(name, parameters);
        return;
    }
    // Outside the first tier "level_up" goes out as "NT_level_up", while a name that is already
    // "NT_level_up" falls through unchanged.
    if (!firstTier && name.find("NT_") == std::string_view::npos) {
        _amplitude->LogEvent("NT_" + std::string(name), parameters);
        return;
    }
    _amplitude->LogEvent(name, parameters);
}

void AmplitudeWrapper::LogRevenue(std::string_view productId, std::int32_t quantity, float price,
                                  std::string_view receipt, std::string_view signature, bool verified,
                                  const std::optional<std::string>& resource) {
    _amplitude->LogRevenue(productId, quantity, price, receipt, signature, verified, resource);
}

void AmplitudeWrapper::LogRevenue(std::string_view productId, std::int32_t quantity, float price,
                                  std::string_view receipt, std::string_view signature, std::string_view revenueType,
                                  const EventParameters& eventProperties, bool verified,
                                  const std::optional<std::string>& resource) {
    _amplitude->LogRevenue(productId, quantity, price, receipt, signature, revenueType, eventProperties, verified,
                           resource);
}

}  // namespace Orvex::Analytics
