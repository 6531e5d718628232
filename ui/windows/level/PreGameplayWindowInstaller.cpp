#include "ui/windows/level/PreGameplayWindowInstaller.h"

#include "core/text/ILocalizationSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "ui/framework/ICanvas.h"
#include "ui/framework/IUIIconLocator.h"
#include "ui/framework/UIGameCanvas.h"
#include "ui/windows/GameWindowManager.h"
#include "ui/windows/level/PreGameplayWindow.h"

namespace ui {

void PreGameplayWindowInstaller::InstallBindings() {
    platform::di::DiContainer& c = Container();
    c.Bind<PreGameplayWindow>()
        .FromComponentInNewPrefab(_template)
        .UnderTransform([](platform::di::DiContainer& container) -> platform::engine::SceneObject* {
            platform::engine::SceneObject* parent = container.Resolve<UIGameCanvas>().GetChildTransform("UI2022/Windows");
            if (parent == nullptr) {
                throw platform::di::DiException("PreGameplayWindowInstaller: UIGameCanvas has no \"UI2022/Windows\"");
            }
            return parent;
        })
        .AsSingle()
        .NonLazy();
    c.Bind<ICanvas>().FromMethod([](platform::di::DiContainer& container) -> ICanvas& {
        return container.Resolve<UIGameCanvas>();
    }).AsSingle();
}

}  // namespace ui
