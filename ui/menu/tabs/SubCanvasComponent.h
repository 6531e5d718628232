#pragma once
// The component T on a fixed child of the menu's sub-canvas, for the
// installers of the menu widgets that are single instances (the background,
// the star and super ad chests). A missing child or component is an error
// naming the installer and the path.

#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/engine/objects/SceneObject.h"
#include "ui/framework/canvases/UISubCanvas.h"

#include <string>

namespace ui {

template <class T>
T& SubCanvasComponent(platform::di::DiContainer& container, const std::string& path, const std::string& installer) {
    UISubCanvas& canvas = container.Resolve<UISubCanvas>();
    platform::engine::SceneObject* child = canvas.gameObject().Find(path);
    T* component = child != nullptr ? child->GetComponent<T>() : nullptr;
    if (component == nullptr) {
        throw platform::di::DiException(installer + ": UISubCanvas has no \"" + path + "\" with " +
                                        std::string(T::ClassName));
    }
    return *component;
}

// Binds that component with its interfaces as the one instance, made at once.
template <class T>
void BindSubCanvasComponent(platform::di::DiContainer& container, std::string path, std::string installer) {
    container.BindInterfacesAndSelfTo<T>()
        .FromMethod([path = std::move(path), installer = std::move(installer)](
                        platform::di::DiContainer& c) -> T& { return SubCanvasComponent<T>(c, path, installer); })
        .AsSingle()
        .NonLazy();
}

}  // namespace ui
