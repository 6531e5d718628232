#pragma once
// The dialogue the briefing may play before a level starts from the menu:
// the menu dialogues' look-up (MenuDialogueSystem, of a later subsystem)
// and the dialogue window of the common manager.

#include "core/enums/GameLevelGroup.h"
#include "save/enums/ELevelType.h"

#include <functional>
#include <string>

namespace ui {

class IBeforeLevelDialogue {
public:
    virtual ~IBeforeLevelDialogue() = default;
    // The id of the first before-level dialogue of the group's list for that
    // level and type; false without one.
    virtual bool TryGetDialogue(int level, core::GameLevelGroup levelGroup, save::ELevelType levelType,
                                std::string& id) const = 0;
    // The current game settings' maximum level: only a level below it plays one.
    virtual int MaxLevel() const = 0;
    // Opens the dialogue window; onEnd runs once it has hidden (read or skipped).
    virtual void ShowDialogue(const std::string& id, std::function<void()> onEnd) = 0;
};

}  // namespace ui
