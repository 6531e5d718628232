#pragma once
// What the exit and fail windows ask of the live events: whether leaving
// loses event progress worth a warning (items collected on this level, or a
// five-streak level), and the reset of the five-streak when its level is
// given up.

#include "meta/events/EventManager.h"
#include "meta/rewards/IEventLevelHandler.h"
#include "platform/di/Inject.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/windows/level/IFailEventProgress.h"

namespace meta {

class EventFailProgress final : public ui::IFailEventProgress {
public:
    using Inject = platform::di::Inject<EventManager&, IEventLevelHandler*, save::ISaveManager&>;
    EventFailProgress(EventManager& events, IEventLevelHandler* levelHandler, save::ISaveManager& saveManager)
        : _events(events), _levelHandler(levelHandler), _saveManager(saveManager) {}

    bool IsReadyToShow() const override {
        if (_levelHandler != nullptr && _levelHandler->isInitialized() && _levelHandler->collectCount() > 0) return true;
        const save::ISaveStorage* profile = _saveManager.GetActiveStorage();
        return profile != nullptr && profile->GetTypeLevel() == save::ELevelType::Strike5;
    }
    void ResetEventProgress() override { _events.ResetEventProgress(_events.GetEventForType(EEventType::StrikeFive)); }

private:
    EventManager& _events;
    IEventLevelHandler* _levelHandler;
    save::ISaveManager& _saveManager;
};

}  // namespace meta
