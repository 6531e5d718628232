/*
 * Binds the entry component of each template inside that template's own context, so that every
 * entry resolves the TeamItem or UserItem on its own root.
 */
#include "ui/menu/clanstab/ClansTabItemInstallers.h"

#include "core/text/ILocalizationSystem.h"
#include "online/community/ClansManager.h"
#include "online/community/ProfileManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IDisposable.h"
#include "platform/signals/SignalBus.h"
#include "ui/menu/clanstab/TeamItem.h"
#include "ui/menu/clanstab/UserItem.h"
#include "ui/menu/tabs/TabsManager.h"
#include "ui/windows/managers/MenuWindowManager.h"

namespace ui {

// Uses the component already on the root object instead of creating one; AsSingle makes the class
// and its interfaces resolve to that same instance.
void TeamItemInstaller::InstallBindings() {
    Container().BindInterfacesAndSelfTo<TeamItem>().FromComponentOnRoot().AsSingle();
}

void UserItemInstaller::InstallBindings() {
    Container().BindInterfacesAndSelfTo<UserItem>().FromComponentOnRoot().AsSingle();
}

}  // namespace ui
