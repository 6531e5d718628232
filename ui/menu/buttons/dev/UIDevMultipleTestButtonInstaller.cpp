/*
 * Hands this installer's container and template name to the shared binding helper. The headers sit
 * under the same build switch as the call, so without the switch neither is compiled.
 */
#include "ui/menu/buttons/dev/UIDevMultipleTestButtonInstaller.h"

#if GAME_DEVELOPER_BUILD
#include "devtools/devmode/DevModeManager.h"
#include "online/remote/abtests/ABTestManager.h"
#include "save/ISaveManager.h"
#include "core/text/ILocalizationSystem.h"
#include "platform/signals/SignalBus.h"
#include "ui/menu/buttons/dev/DevTestButtonBindings.h"
#include "ui/menu/buttons/dev/UIDevMultipleTestButtons.h"
#endif

namespace ui {

void UIDevMultipleTestButtonInstaller::InstallBindings() {
#if GAME_DEVELOPER_BUILD
    BindDevTestButtons<UIDevMultipleTestButton, UIDevMultipleTestButtons>(Container(), Template);
#endif
}

}  // namespace ui
