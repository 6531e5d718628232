/*
 * Registers the resources chest window and its shown signal, with the window's parent looked up by
 * a callback on the container, so that UIGameCanvas is resolved when the parent is asked for and
 * not while the bindings are being written.
 */
#include "ui/windows/level/ResourcesChestWindowInstaller.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "app/cameras/InterfaceCamera.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioManager.h"
#include "fx/effects/chestitems/FXChestItemManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/rewards/chests/IChestManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/windows/level/ResourcesChestWindow.h"
#include "ui/windows/level/ResourcesChestWindowShownSignal.h"
#include "ui/windows/managers/GameWindowManager.h"

namespace ui {

void ResourcesChestWindowInstaller::InstallBindings() {
    platform::di::DiContainer& c = Container();
    if (!c.Bus().IsDeclared<ResourcesChestWindowShownSignal>()) c.DeclareSignal<ResourcesChestWindowShownSignal>();
    c.Bind<ResourcesChestWindow, platform::di::IInitializable>()
        .FromComponentInNewPrefab(_template)
        .UnderTransform([](platform::di::DiContainer& container) -> platform::engine::SceneObject* {
            platform::engine::SceneObject* parent = container.Resolve<UIGameCanvas>().GetChildTransform("ResourcesChest");
            // A canvas without this child ends in a DiException that names it, so a renamed or
            // missing object in the canvas shows up when the window is made, not as a null parent
            // later on.
            if (parent == nullptr) {
                throw platform::di::DiException("ResourcesChestWindowInstaller: UIGameCanvas has no \"ResourcesChest\"");
            }
            return parent;
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace ui
