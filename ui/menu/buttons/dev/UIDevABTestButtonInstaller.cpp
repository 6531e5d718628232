/*
 * Joins the two-option button type to its list type through the shared binding helper. The call
 * and its includes both depend on the developer build flag, so without it installing binds
 * nothing.
 */
#include "ui/menu/buttons/dev/UIDevABTestButtonInstaller.h"

#if GAME_DEVELOPER_BUILD
#include "devtools/devmode/DevModeManager.h"
#include "online/remote/abtests/ABTestManager.h"
#include "save/ISaveManager.h"
#include "core/text/ILocalizationSystem.h"
#include "platform/signals/SignalBus.h"
#include "ui/menu/buttons/dev/DevTestButtonBindings.h"
#include "ui/menu/buttons/dev/UIDevABTestButtons.h"
#endif

namespace ui {

void UIDevABTestButtonInstaller::InstallBindings() {
#if GAME_DEVELOPER_BUILD
    BindDevTestButtons<UIDevABTestButton, UIDevABTestButtons>(Container(), Template);
#endif
}

}  // namespace ui
