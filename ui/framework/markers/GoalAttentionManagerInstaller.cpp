/*
 * Registers the goal attention icon pool and GoalAttentionManager with the container. The pool's
 * icons come from the template named in the settings and hang under a child of the HUD canvas,
 * which a callback looks up. The canvas must therefore be resolvable by the time that callback
 * runs.
 */
#include "ui/framework/markers/GoalAttentionManagerInstaller.h"

#include "level/tasks/goals/GoalManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/framework/markers/GoalAttentionIcon.h"
#include "ui/framework/markers/GoalAttentionManager.h"

#include <string>

namespace ui {

void GoalAttentionManagerInstaller::InstallBindings() {
    platform::di::DiContainer& c = Container();
    c.BindMemoryPool<GoalAttentionIcon::Pool>()
        .WithInitialSize(kInitialPoolSize)
        .FromComponentInNewPrefab(platform::engine::Template::Load(Settings().GoalAttentionIconPrefab))
        .WithGameObjectName(kIconName)
        .UnderTransform([](platform::di::DiContainer& container) {
            platform::engine::SceneObject* parent =
                container.Resolve<UIGameCanvas>().GetChildTransform(kIconParentPath);
            // Stops with an error that names the path, so a renamed or missing canvas child is not
            // passed on to the pool as a null parent.
            if (parent == nullptr) {
                throw platform::di::DiException(std::string("GoalAttentionManagerInstaller: the HUD canvas has no child \"") +
                                                kIconParentPath + "\"");
            }
            return parent;
        })
        .NonLazy();
    c.BindInterfacesAndSelfTo<GoalAttentionManager>().AsSingle().NonLazy();
}

}  // namespace ui
