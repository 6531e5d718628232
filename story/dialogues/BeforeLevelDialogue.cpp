/*
 * Finds the dialogue due before a level and shows it, leaving the choice to the menu dialogue
 * system and the display to DialogueWindow.
 */
#include "story/dialogues/BeforeLevelDialogue.h"

#include "app/flow/GameManager.h"
#include "story/dialogues/DialogueWindow.h"
#include "story/dialogues/MenuDialogueSystem.h"
#include "ui/windows/managers/WindowManager.h"

#include <any>
#include <limits>

namespace story {

bool BeforeLevelDialogue::TryGetDialogue(int level, core::GameLevelGroup levelGroup, save::ELevelType levelType,
                                         std::string& id) const {
    return _menuDialogueSystem.TryGetDialogue(level, MenuDialogueCondition::BeforeLevel, levelGroup, id, levelType);
}

int BeforeLevelDialogue::MaxLevel() const {
    // Without a game manager the limit is the largest int, so no level number exceeds it.
    return _gameManager != nullptr ? _gameManager->GetGameSettings().MaxLevel : std::numeric_limits<int>::max();
}

void BeforeLevelDialogue::ShowDialogue(const std::string& id, std::function<void()> onEnd) {
    DialogueWindow::WindowParams params;
    params.Id = id;
    params.Callback = std::move(onEnd);
    // The end callback travels inside the parameters, so it is the window's to call.
    _windowManager.Show<DialogueWindow>({std::any(std::move(params))});
}

}  // namespace story
