#pragma once
// What the level and its windows ask of the live events: the running event
// of a kind, and the five-streak's won level; the event A/B test resets them.
// EventManager answers it.

#include "meta/rewards/IEvent.h"

#include <memory>

namespace meta {

class IEventManager {
public:
    virtual ~IEventManager() = default;
    // The first event of the type whose state is Active or Ended; nullptr when none.
    virtual std::shared_ptr<IEvent> GetEventForType(EEventType type) const = 0;
    // The five-streak event records a won level; nothing without the event.
    virtual void Strike5LevelDone() = 0;
    // Drops every live event; they are loaded again from their configurations.
    virtual void Reset() = 0;
};

}  // namespace meta
