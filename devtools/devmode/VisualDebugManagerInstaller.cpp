/*
 * Reads the developer-mode flag and, when it is set, binds the two marker pools and then the
 * manager whose constructor takes them.
 */
#include "devtools/devmode/VisualDebugManagerInstaller.h"

#include "devtools/devmode/DevModeManager.h"
#include "devtools/devmode/DebugPoint.h"
#include "devtools/devmode/DebugTextItem.h"
#include "devtools/devmode/VisualDebugManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/scene/Template.h"

namespace devtools {

void VisualDebugManagerInstaller::InstallBindings() {
    auto& c = Container();
    const auto* devMode = c.TryResolve<DevModeManager>();
    // The flag is read only here, at install time, so it must be set before this runs; a later
    // change does not add or remove these bindings.
    if (devMode == nullptr || !devMode->DevModeFlag) return;
    c.BindMemoryPool<DebugTextItem::Pool>()
        .FromComponentInNewPrefab(platform::engine::Template::Load(Settings().DebugTextItem))
        .UnderTransformGroup(kGroup);
    c.BindMemoryPool<DebugPoint::Pool>()
        .FromComponentInNewPrefab(platform::engine::Template::Load(Settings().DebugPoint))
        .UnderTransformGroup(kGroup);
    c.BindInterfacesAndSelfTo<VisualDebugManager>().AsSingle();
}

}  // namespace devtools
