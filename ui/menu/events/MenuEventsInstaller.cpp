/*
 * Binds the chest widgets already placed in the scene's hierarchy under their own type and as
 * IInitializable, the interface through which Initialize is called.
 */
#include "ui/menu/events/MenuEventsInstaller.h"

#include "core/text/ILocalizationSystem.h"
#include "meta/rewards/IEventManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/packs/IPackCollector.h"
#include "platform/di/DiContainer.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/framework/canvases/CircleFadeUpperground.h"
#include "ui/menu/chests/UILevelChestOld.h"
#include "ui/menu/events/UIEventChest.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

namespace ui {

void MenuEventsInstaller::InstallBindings() {
    // NonLazy, because the widgets act by themselves and must not wait for another object to
    // request them.
    Container().Bind<UIEventChest, platform::di::IInitializable>().FromComponentsInHierarchy(true).NonLazy();
}

}  // namespace ui
