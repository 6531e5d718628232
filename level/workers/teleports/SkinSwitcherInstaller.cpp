/*
 * Binds the SkinSwitcherEntity on the installer's own object as one shared instance, reachable by
 * its class, its base and its interfaces.
 */
#include "level/workers/teleports/SkinSwitcherInstaller.h"

#include "level/workers/teleports/SkinSwitcherEntity.h"
#include "platform/di/DiContainer.h"

namespace level {

void SkinSwitcherInstaller::InstallBindings() {
    Container()
        .Bind<SkinSwitcherEntity, MapEntity, IPathController, ITeleport, IBoosterProvider, platform::di::IInitializable>()
        .FromComponentOn(gameObject())
        .AsSingle();
}

}  // namespace level
