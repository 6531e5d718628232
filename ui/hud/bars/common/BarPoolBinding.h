#pragma once
// How every bar installer binds its pool: the given initial size, each bar a
// new instance of the template named `barName`, under the game canvas child
// `parentPath` (resolved when the pool makes its bars; a canvas without that
// child fails with an error naming the installer and the path). For the
// installers' sources only.

#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "ui/framework/canvases/UIGameCanvas.h"

#include <string>

namespace ui {

inline platform::engine::SceneObject& BarCanvasChild(platform::di::DiContainer& container, const char* installer,
                                                     const char* path) {
    platform::engine::SceneObject* child = container.Resolve<UIGameCanvas>().GetChildTransform(path);
    if (child == nullptr) {
        throw platform::di::DiException(std::string(installer) + ": the HUD canvas has no child \"" + path + "\"");
    }
    return *child;
}

template <class TPool>
void BindBarPool(platform::di::DiContainer& container, const char* installer, const std::string& prefab,
                 int initialSize, const char* barName, const char* parentPath) {
    container.BindMemoryPool<TPool>()
        .WithInitialSize(initialSize)
        .FromComponentInNewPrefab(platform::engine::Template::Load(prefab))
        .WithGameObjectName(barName)
        .UnderTransform([installer, parentPath](platform::di::DiContainer& c) {
            return &BarCanvasChild(c, installer, parentPath);
        })
        .NonLazy();
}

}  // namespace ui
