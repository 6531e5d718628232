/*
 * Shows the number of the level being played and slides the label's panel in and out. Construct
 * works the number out once from the save storage and, for event levels, from the running events.
 * Initialize hands the panel's position to the slide helper and has to come before the first
 * SetVisibility, which needs the recorded positions.
 */
#include "ui/hud/panels/ServicePanel.h"

#include "ui/hud/panels/HudEase.h"

#include "meta/rewards/IEventManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

#include <algorithm>
#include <string>

namespace ui {

void ServicePanel::Construct(save::ISaveManager* saveManager, meta::IEventManager* eventManager) {
    _saveManager = saveManager;
    _eventManager = eventManager;
    const int number = GetCurrentLevelNumber();
    if (platform::ui::Text* text = _levelText.Get()) {
        text->SetText(std::to_string(number));
        text->gameObject().SetActive(number > 0);
    }
}

void ServicePanel::Initialize() { _slide.Record(gameObject(), HudSlideDirection::Down); }

// Without a storage this falls back to level 0 of type Current and so gives 1. With a stored level
// of 7, Current gives 8 and Previous gives 7; with 0 stored, Previous is raised to 1.
int ServicePanel::GetCurrentLevelNumber() const {
    save::ISaveStorage* storage = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    const int current = storage != nullptr ? storage->GetCurrentLevel() : 0;
    const save::ELevelType type = storage != nullptr ? storage->GetTypeLevel() : save::ELevelType::Current;
    switch (type) {
        case save::ELevelType::Current: return current + 1;
        // The replay plays the level before the current one, whose number is
        // the current level (zero-based + 1 - 1).
        case save::ELevelType::Previous: return std::max(1, current);
        // Not above 0, which makes Construct hide the text.
        case save::ELevelType::Random: return -1;
        case save::ELevelType::Strike5: return EventLevelNumber(meta::EEventType::StrikeFive);
        case save::ELevelType::Halloween: return EventLevelNumber(meta::EEventType::Halloween);
    }
    return 1;
}

int ServicePanel::EventLevelNumber(meta::EEventType type) const {
    const auto events = _eventManager != nullptr ? _eventManager->GetCurrentEvents() : nullptr;
    if (events == nullptr) return 2;
    // Null entries and events that are not active are skipped, and the first match wins. The index
    // is zero-based, so index 3 shows as 4.
    for (const auto& event : *events) {
        if (event != nullptr && event->GetEventType() == type && event->GetEventState() == meta::EEventState::Active) {
            return event->GetCurrentLevelIndex() + 1;
        }
    }
    return 2;
}

void ServicePanel::SetVisibility(bool visible, bool animated) {
    _slide.SetVisibility(visible, animated, _visibilityChangeDuration, _visibilityChangeEase);
}

void ServicePanel::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_levelText", _levelText);
    fields.Field("_visibilityChangeDuration", _visibilityChangeDuration);
    // Reading the ease by name relies on the member list in HudEase.h, which is why that header is
    // included here.
    fields.Field("_visibilityChangeEase", _visibilityChangeEase);
}

}  // namespace ui
