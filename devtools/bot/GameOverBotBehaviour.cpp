/*
 * Clicks the briefing's close button on a step that finds it showing; other steps do nothing.
 */
#include "devtools/bot/GameOverBotBehaviour.h"

#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/managers/WindowManager.h"

namespace devtools {

void GameOverBotBehaviour::Step() {
    if (_windowManager.IsShowingWindow<ui::BriefingWindow>()) _windowManager.GetWindow<ui::BriefingWindow>().OnCloseClick();
}

}  // namespace devtools
