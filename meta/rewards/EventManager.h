#pragma once
// The live events running now. Stand-in until live events are built: the
// list is whatever its owner puts there; none at all until then.

#include "meta/rewards/IEvent.h"

#include <memory>
#include <optional>
#include <vector>

namespace meta {

class EventManager {
public:
    // nullptr when the manager has no event list (not loaded).
    const std::vector<std::shared_ptr<IEvent>>* GetCurrentEvents() const {
        return _currentEvents ? &*_currentEvents : nullptr;
    }
    void SetCurrentEvents(std::vector<std::shared_ptr<IEvent>> events) { _currentEvents = std::move(events); }

private:
    std::optional<std::vector<std::shared_ptr<IEvent>>> _currentEvents;
};

}  // namespace meta
