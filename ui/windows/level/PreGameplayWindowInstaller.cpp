/*
 * Registers the window as a single instance that the container creates eagerly from the stored
 * prefab template. The parent is looked up only when the instance is made, so UIGameCanvas must be
 * resolvable by then.
 */
#include "ui/windows/level/PreGameplayWindowInstaller.h"

#include "core/text/ILocalizationSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/windows/level/PreGameplayWindow.h"
#include "ui/windows/managers/GameWindowManager.h"

namespace ui {

void PreGameplayWindowInstaller::InstallBindings() {
    platform::di::DiContainer& c = Container();
    c.Bind<PreGameplayWindow>()
        .FromComponentInNewPrefab(_template)
        .UnderTransform([](platform::di::DiContainer& container) -> platform::engine::SceneObject* {
            platform::engine::SceneObject* parent = container.Resolve<UIGameCanvas>().GetChildTransform("UI2022/Windows");
            // A missing holder stops the setup with a named error instead of handing a null parent
            // on to the container.
            if (parent == nullptr) {
                throw platform::di::DiException("PreGameplayWindowInstaller: UIGameCanvas has no \"UI2022/Windows\"");
            }
            return parent;
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace ui
