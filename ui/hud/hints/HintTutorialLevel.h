#pragma once
// Whether the level being played runs the hint tutorial: the active
// profile's flag, set as the level loads. No save manager or profile: no.

#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

namespace ui {

inline bool IsHintTutorialLevel(save::ISaveManager* saveManager) {
    save::ISaveStorage* profile = saveManager != nullptr ? saveManager->GetActiveStorage() : nullptr;
    return profile != nullptr && profile->GetIsCurrentLevelWithHintTutorial();
}

}  // namespace ui
