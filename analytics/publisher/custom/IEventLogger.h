#pragma once
// Puts a batch of queued events on the way and reports each event's outcome
// to `handler`, on the main thread, possibly in a later frame; an event whose
// outcome never becomes known is not reported.

#include <functional>
#include <string>
#include <vector>

#include "analytics/publisher/custom/AnalyticsEventState.h"

namespace platform::engine {
class Behaviour;
}

namespace Orvex::Analytics::Custom {

class IEventLogger {
public:
    using EventHandler = std::function<void(const std::string& id, EventStatus status)>;
    virtual ~IEventLogger() = default;
    // `context` hosts the routines of the delivery.
    virtual void LogEvents(const std::vector<AnalyticsEventState>& events, platform::engine::Behaviour& context,
                           EventHandler handler) = 0;
};

// Stands in for the server inside the editor: every event succeeds at once.
class EmptyEventLogger final : public IEventLogger {
public:
    void LogEvents(const std::vector<AnalyticsEventState>& events, platform::engine::Behaviour&,
                   EventHandler handler) override {
        for (const AnalyticsEventState& event : events) {
            if (handler) handler(event.Id, EventStatus{EventStatusState::Success, -1});
        }
    }
};

}  // namespace Orvex::Analytics::Custom
