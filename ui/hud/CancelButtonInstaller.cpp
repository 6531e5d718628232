/*
 * Binds the cancel button manager and the pool of button objects into one container, so both
 * resolve from the same place.
 */
#include "ui/hud/CancelButtonInstaller.h"

#include "analytics/core/AnalyticsGlobalContext.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "level/tasks/manager/TaskManager.h"
#include "save/ISaveManager.h"
#include "ui/hud/CancelButtonManager.h"
#include "ui/hud/bars/BarPoolBinding.h"
#include "ui/windows/WindowManager.h"

namespace ui {

void CancelButtonInstaller::InstallBindings() {
    auto& c = Container();
    // NonLazy asks the container to create the manager even if nothing requests it.
    c.BindInterfacesAndSelfTo<CancelButtonManager>().AsSingle().NonLazy();
    BindBarPool<CancelButton::Pool>(c, kAsset, Settings().CancelButtonPrefab, 3, "CancelButton", "CancelButton");
}

}  // namespace ui
