/*
 * Binds the achievement window, the pool of its rows and the canvas for the menu context. The two
 * prefabs find their parents through callbacks that run when the objects are made, not while
 * InstallBindings runs. The pool's callback resolves the window to find its content node, so the
 * rows depend on the window binding, and the window depends on UISubCanvas for its place.
 */
#include "ui/windows/rewards/AchievementWindowInstaller.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "devtools/ICheatSystem.h"
#include "meta/rewards/achievements/IAchievementSystem.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "analytics/core/IGameAnalyticsGroup.h"

#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "ui/framework/canvases/ICanvas.h"
#include "ui/framework/canvases/UISubCanvas.h"
#include "ui/windows/rewards/AchievementListItem.h"
#include "ui/windows/rewards/AchievementWindow.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "save/ISaveManager.h"
#include "meta/rewards/achievements/IAchievementSystem.h"
#include "devtools/ICheatSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "analytics/core/IGameAnalyticsGroup.h"

namespace ui {

void AchievementWindowInstaller::InstallBindings() {
    platform::di::DiContainer& c = Container();
    c.Bind<AchievementWindow, platform::di::IInitializable, platform::di::IDisposable>()
        .FromComponentInNewPrefab(platform::engine::Template::Load(Settings().WindowPrefab))
        .UnderTransform([](platform::di::DiContainer& container) -> platform::engine::SceneObject* {
            UISubCanvas* canvas = container.TryResolve<UISubCanvas>();
            // Having no canvas is accepted and gives no parent, but a canvas without the windows
            // node is a broken layout and throws, so that the window does not end up in the wrong
            // place unnoticed.
            if (canvas == nullptr) return nullptr;
            platform::engine::SceneObject* parent = canvas->gameObject().Find(kWindowsPath);
            if (parent == nullptr) {
                throw platform::di::DiException(std::string("AchievementWindowInstaller: UISubCanvas has no \"") +
                                                kWindowsPath + "\"");
            }
            return parent;
        })
        .AsSingle()
        .NonLazy();
    c.BindMemoryPool<AchievementListItem::Pool>()
        .FromComponentInNewPrefab(platform::engine::Template::Load(Settings().ListItemPrefab))
        .UnderTransform([](platform::di::DiContainer& container) -> platform::engine::SceneObject* {
            // Resolve hands back the single window bound above, so the rows land in the same
            // instance that asks the pool for them.
            platform::engine::SceneObject* content = container.Resolve<AchievementWindow>().gameObject().Find(kContentPath);
            if (content == nullptr) {
                throw platform::di::DiException(std::string("AchievementWindowInstaller: the window has no \"") +
                                                kContentPath + "\"");
            }
            return content;
        });
    // An ICanvas binding made earlier in this container is removed first, so that resolving
    // ICanvas finds one binding, the sub canvas.
    c.Unbind<ICanvas>();
    c.Bind<ICanvas>().FromMethod([](platform::di::DiContainer& container) -> ICanvas& {
        return container.Resolve<UISubCanvas>();
    }).AsSingle();
}

}  // namespace ui
