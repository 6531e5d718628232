#pragma once
// The live events running now. Stand-in until live events are built: the
// list is whatever its owner puts there; none at all until then.

#include "meta/rewards/IEvent.h"
#include "meta/rewards/IEventManager.h"

#include <memory>
#include <optional>
#include <vector>

namespace meta {

class EventManager : public IEventManager {
public:
    // List order stands for the order by type and end time (the stand-in
    // knows no end times).
    std::shared_ptr<IEvent> GetEventForType(EEventType type) const override {
        if (!_currentEvents) return nullptr;
        for (const auto& event : *_currentEvents) {
            if (event == nullptr || event->GetEventType() != type) continue;
            const EEventState state = event->GetEventState();
            if (state == EEventState::Active || state == EEventState::Ended) return event;
        }
        return nullptr;
    }
    void Strike5LevelDone() override {
        const auto event = GetEventForType(EEventType::StrikeFive);
        if (auto* streak = dynamic_cast<IEventStrikeFive*>(event.get())) streak->LevelDone();
    }

    // The stand-in has no configurations to load again: the list empties.
    void Reset() override {
        if (_currentEvents) _currentEvents->clear();
    }

    // nullptr when the manager has no event list (not loaded).
    const std::vector<std::shared_ptr<IEvent>>* GetCurrentEvents() const {
        return _currentEvents ? &*_currentEvents : nullptr;
    }
    void SetCurrentEvents(std::vector<std::shared_ptr<IEvent>> events) { _currentEvents = std::move(events); }

private:
    std::optional<std::vector<std::shared_ptr<IEvent>>> _currentEvents;
};

}  // namespace meta
