/*
 * Decides whether one typed character may enter a name and notifies the player when it may not.
 */
#include "ui/windows/social/NameCharacterFilter.h"

#include "online/community/ClansManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/dialogs/FastMessageWindow.h"

#include <string>

namespace ui {

char32_t FilterNameCharacter(const online::ClansManager& clans, WindowManager* toasts, char32_t addedChar) {
    if (addedChar == 0) return addedChar;
    // The range test must come first: the cast keeps 16 bits, so U+1F600 would be checked as
    // 0xF600.
    if (addedChar <= 0xFFFF && clans.IsMatchChar(static_cast<char16_t>(addedChar))) return addedChar;
    if (toasts != nullptr) toasts->Show<FastMessageWindow>({std::string("ui.common.error.locked_char")});
    return 0;
}

}  // namespace ui
