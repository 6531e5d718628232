/*
 * Keeps copies of the events that reach it and of the latest user properties, for reading back
 * later. EventsNamed copies its matches, so its result outlives Clear and later events.
 */
#include "analytics/core/RecordingAnalyticsSystem.h"

namespace analytics {

void RecordingAnalyticsSystem::LogEventInternal(std::string_view eventName, const ParameterMap* parameters) {
    RecordedAnalyticsEvent event{std::string(eventName), std::nullopt};
    // A null map leaves Parameters unset, which keeps it distinct from an empty map.
    if (parameters != nullptr) event.Parameters = *parameters;
    // Makes room before adding: with 10000 events held, 10000 - 10000 + 1 = 1 goes.
    if (_events.size() >= MaxEvents) _events.erase(_events.begin(), _events.begin() + (_events.size() - MaxEvents + 1));
    _events.push_back(std::move(event));
}

void RecordingAnalyticsSystem::UpdateUserProperties(const ParameterMap& properties) {
    ++_propertyPushes;
    _lastProperties = properties;
}

std::vector<RecordedAnalyticsEvent> RecordingAnalyticsSystem::EventsNamed(std::string_view eventName) const {
    std::vector<RecordedAnalyticsEvent> named;
    for (const auto& event : _events) {
        if (event.Name == eventName) named.push_back(event);
    }
    return named;
}

}  // namespace analytics
