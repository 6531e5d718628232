#pragma once
// What the level, its windows and the packs ask of the live events: the
// current events, the running event of a kind, the five-streak's won level;
// the event A/B test resets them; a paid event chest closes its event. meta::EventManager (meta/events) answers it.

#include "meta/events/IEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace meta {

class IEventManager {
public:
    virtual ~IEventManager() = default;
    // The current events (running, ended, and the planned ones offered now).
    // Each actualisation makes a new list, so a list held stays as it was.
    virtual std::shared_ptr<const std::vector<std::shared_ptr<IEvent>>> GetCurrentEvents() const = 0;
    // The running or ended event of the type that starts first; nullptr when none.
    virtual std::shared_ptr<IEvent> GetEventForType(EEventType type) const = 0;
    // The five-streak event records a won level; nothing without the event.
    virtual void Strike5LevelDone() = 0;
    // Drops every live event; they are loaded again from their configurations.
    virtual void Reset() = 0;
    // The event of that id is over for good (saved at once); nothing when
    // there is none or it is already closed.
    virtual void CloseEvent(const std::string& id) = 0;
};

}  // namespace meta
