#pragma once
// A sink of the base that keeps every event its gate passed, name and map (no
// map for an event without parameters), in order: the wire as a sink would
// hand it to its service. Tests read what was sent from it; the game binds it
// only when a test asks (AnalyticsInstaller::RecordEvents). It keeps the last
// MaxEvents events, the oldest dropped, and counts the user-property pushes
// (bound after the three sinks, it hears each push they heard).

#include "analytics/core/GenericAnalyticsSystem.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace analytics {

struct RecordedAnalyticsEvent {
    std::string Name;
    std::optional<ParameterMap> Parameters;
};

class RecordingAnalyticsSystem : public GenericAnalyticsSystem {
public:
    static constexpr std::size_t MaxEvents = 10000;

    using GenericAnalyticsSystem::GenericAnalyticsSystem;

    void LogEventInternal(std::string_view eventName, const ParameterMap* parameters) override;

    const std::vector<RecordedAnalyticsEvent>& Events() const { return _events; }
    // The events of that name, in order.
    std::vector<RecordedAnalyticsEvent> EventsNamed(std::string_view eventName) const;
    void Clear() {
        _events.clear();
        _propertyPushes = 0;
    }

    void UpdateUserProperties(const ParameterMap& properties) override;
    int PropertyPushes() const { return _propertyPushes; }
    const ParameterMap& LastProperties() const { return _lastProperties; }

private:
    std::vector<RecordedAnalyticsEvent> _events;
    int _propertyPushes = 0;
    ParameterMap _lastProperties;
};

}  // namespace analytics
