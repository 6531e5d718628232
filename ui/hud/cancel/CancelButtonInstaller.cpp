/*
 * Binds the manager of the cancel buttons and the pool of three buttons it draws from, with the
 * prefab taken from the settings.
 */
#include "ui/hud/cancel/CancelButtonInstaller.h"

#include "analytics/AnalyticsGlobalContext.h"
#include "analytics/IGameAnalyticsGroup.h"
#include "level/tasks/manager/TaskManager.h"
#include "save/ISaveManager.h"
#include "ui/hud/bars/common/BarPoolBinding.h"
#include "ui/hud/cancel/CancelButtonManager.h"
#include "ui/windows/managers/WindowManager.h"

namespace ui {

void CancelButtonInstaller::InstallBindings() {
    auto& c = Container();
    // NonLazy gets the manager listening for removed tasks even before anyone asks for a button.
    c.BindInterfacesAndSelfTo<CancelButtonManager>().AsSingle().NonLazy();
    BindBarPool<CancelButton::Pool>(c, kAsset, Settings().CancelButtonPrefab, 3, "CancelButton", "CancelButton");
}

}  // namespace ui
