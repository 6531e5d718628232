/*
 * Binds the button factory and its list in developer builds; otherwise InstallBindings has an
 * empty body and the headers it needs are left out, so new dependencies belong inside the same
 * guards.
 */
#include "ui/menu/buttons/dev/UIDevABCTestButtonInstaller.h"

#if GAME_DEVELOPER_BUILD
#include "devtools/devmode/DevModeManager.h"
#include "online/remote/abtests/ABTestManager.h"
#include "save/ISaveManager.h"
#include "core/text/ILocalizationSystem.h"
#include "platform/signals/SignalBus.h"
#include "ui/menu/buttons/dev/DevTestButtonBindings.h"
#include "ui/menu/buttons/dev/UIDevABCTestButtons.h"
#endif

namespace ui {

void UIDevABCTestButtonInstaller::InstallBindings() {
#if GAME_DEVELOPER_BUILD
    BindDevTestButtons<UIDevABCTestButton, UIDevABCTestButtons>(Container(), Template);
#endif
}

}  // namespace ui
