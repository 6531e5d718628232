/*
 * Without a star manager a press does nothing, not even a save; otherwise the stars are added
 * before Save is called, so the save can include them.
 */
#include "ui/menu/buttons/dev/UIDevStarsButton.h"

#include "meta/economy/wallet/StarManager.h"
#include "save/ISaveManager.h"

namespace ui {

void UIDevStarsButton::Construct(meta::StarManager* starManager, save::ISaveManager* saveManager) {
    _starManager = starManager;
    _saveManager = saveManager;
}

void UIDevStarsButton::OnButtonClick() {
    if (_starManager == nullptr) return;
    _starManager->Increase(kStars);
    if (_saveManager != nullptr) _saveManager->Save(false);
}

}  // namespace ui
