#pragma once
// What the level reports ask of the live events: whether an event of a kind
// is among the current ones (whatever its state), and the event a
// five-streak or seasonal level is played for.

#include "meta/rewards/IEventManager.h"

#include <memory>
#include <vector>

namespace analytics {

template <class Kind>
bool HasCurrentEventOf(const meta::IEventManager& eventManager) {
    const auto events = eventManager.GetCurrentEvents();
    if (events == nullptr) return false;
    for (const auto& event : *events) {
        if (event != nullptr && dynamic_cast<const Kind*>(event.get()) != nullptr) return true;
    }
    return false;
}

// The first current event that is an active five-streak or an active
// seasonal event, whatever kind of level is played; nullptr when none.
inline std::shared_ptr<meta::IEvent> FindActiveLevelEvent(const meta::IEventManager& eventManager) {
    const auto events = eventManager.GetCurrentEvents();
    if (events == nullptr) return nullptr;
    for (const auto& event : *events) {
        if (event == nullptr || event->GetEventState() != meta::EEventState::Active) continue;
        const auto type = event->GetEventType();
        if (type == meta::EEventType::StrikeFive || type == meta::EEventType::Halloween) return event;
    }
    return nullptr;
}

}  // namespace analytics
