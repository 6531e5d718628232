/*
 * Clicks continue on the win window at most once per step, and does nothing while the game window
 * manager is absent or that window isn't showing.
 */
#include "devtools/bot/VictoryBotBehaviour.h"

#include "ui/windows/level/WinWindow.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/GameWindowManagerMirror.h"

namespace devtools {

void VictoryBotBehaviour::Step() {
    ui::GameWindowManager* windows = _gameWindows.GetManager();
    if (windows != nullptr && windows->IsShowingWindow<ui::WinWindow>()) windows->GetWindow<ui::WinWindow>().OnContinueClick();
}

}  // namespace devtools
