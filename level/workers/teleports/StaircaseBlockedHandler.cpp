/*
 * Turns a tap into a FastMessageWindow given one text key; without a window manager the tap does
 * nothing.
 */
#include "level/workers/teleports/StaircaseBlockedHandler.h"

#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/managers/WindowManager.h"

#include <any>
#include <string>

namespace level {

void StaircaseBlockedHandler::OnTap() {
    if (_windowManager != nullptr) _windowManager->Show<ui::FastMessageWindow>({std::any(std::string("game.error.goalnoncompleted"))});
}

}  // namespace level
