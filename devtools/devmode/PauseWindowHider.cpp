/*
 * Goes from the mirror to its manager to the pause window, and stops quietly at the first that is
 * null or not showing.
 */
#include "devtools/devmode/PauseWindowHider.h"

#include "ui/windows/level/PauseWindow.h"
#include "ui/windows/managers/GameWindowManagerMirror.h"

namespace devtools {

void HidePauseWindow(const ui::GameWindowManagerMirror* mirror) {
    ui::GameWindowManager* manager = mirror != nullptr ? mirror->GetManager() : nullptr;
    if (manager != nullptr && manager->IsShowingWindow<ui::PauseWindow>()) manager->Hide<ui::PauseWindow>();
}

}  // namespace devtools
