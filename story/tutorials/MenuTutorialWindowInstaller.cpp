/*
 * Registers the window by handing the container, the stored template and this installer's name as
 * text to the shared BindMenuWindow helper; nothing else is bound here, and the template must be
 * set through the constructor beforehand.
 */
#include "story/tutorials/MenuTutorialWindowInstaller.h"

#include "analytics/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "story/tutorials/MenuTutorialWindow.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/settings/MenuWindowBinding.h"

namespace story {

void MenuTutorialWindowInstaller::InstallBindings() {
    ui::BindMenuWindow<MenuTutorialWindow>(Container(), _template, "MenuTutorialWindowInstaller");
}

}  // namespace story
