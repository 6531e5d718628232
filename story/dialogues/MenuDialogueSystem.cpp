/*
 * Answers which menu dialogue belongs to a level by picking the list of the level group and
 * scanning it for the first entry whose level, condition and type all match.
 */
#include "story/dialogues/MenuDialogueSystem.h"

namespace story {

// A group beyond the lists uses the first.
const std::vector<MenuDialogue>& MenuDialogueSystem::ListOf(core::GameLevelGroup levelGroup) const {
    switch (levelGroup) {
        case core::GameLevelGroup::B: return _dialoguesB;
        case core::GameLevelGroup::C: return _dialoguesC;
        case core::GameLevelGroup::D: return _dialoguesD;
        case core::GameLevelGroup::E: return _dialoguesE;
        default: return _dialoguesA;
    }
}

bool MenuDialogueSystem::TryGetDialogue(int level, MenuDialogueCondition condition, core::GameLevelGroup levelGroup,
                                        std::string& id, save::ELevelType levelType) const {
    // Save types are folded into the two kinds that designers use, so a Current level 7 matches
    // only Linear entries for 7.
    const EEventLevelType wanted =
        levelType == save::ELevelType::Halloween ? EEventLevelType::Halloween : EEventLevelType::Linear;
    for (const MenuDialogue& dialogue : ListOf(levelGroup)) {
        if (dialogue.Level == level && dialogue.Condition == condition && dialogue.LevelType == wanted) {
            // The output is written only on a match; otherwise the caller's string keeps its
            // value.
            id = dialogue.Id;
            return true;
        }
    }
    return false;
}

}  // namespace story
