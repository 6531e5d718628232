/*
 * Keeps the injected help manager and resets its help request on a press; without a manager the
 * press does nothing.
 */
#include "ui/menu/buttons/dev/UIDevResetHelpTimeButton.h"

#include "online/community/HelpManager.h"

namespace ui {

void UIDevResetHelpTimeButton::Construct(save::ISaveManager*, online::HelpManager* helpManager) {
    _helpManager = helpManager;
}

void UIDevResetHelpTimeButton::OnButtonClick() {
    if (_helpManager != nullptr) _helpManager->ResetHelpRequest();
}

}  // namespace ui
