#pragma once
// What the menu windows' own installers bind: the window, made at once from
// its template under the menu canvas's child "Windows", and the menu canvas
// as the context's ICanvas (replacing an earlier one of the context, so two
// such installers leave one; the menu canvas's own installer binds it as
// itself only, which this leaves alone).

#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "ui/framework/canvases/ICanvas.h"
#include "ui/framework/canvases/UISubCanvas.h"

#include <string>

namespace ui {

template <class TWindow>
void BindMenuWindow(platform::di::DiContainer& c, const platform::engine::Template& windowTemplate,
                    const std::string& installer) {
    c.Bind<TWindow, platform::di::IInitializable, platform::di::IDisposable>()
        .FromComponentInNewPrefab(windowTemplate)
        .UnderTransform([installer](platform::di::DiContainer& container) -> platform::engine::SceneObject* {
            platform::engine::SceneObject* parent = container.Resolve<UISubCanvas>().gameObject().Find("Windows");
            if (parent == nullptr) throw platform::di::DiException(installer + ": UISubCanvas has no \"Windows\"");
            return parent;
        })
        .AsSingle()
        .NonLazy();
    c.Unbind<ICanvas>();
    c.Bind<ICanvas>().FromMethod([](platform::di::DiContainer& container) -> ICanvas& {
        return container.Resolve<UISubCanvas>();
    }).AsSingle();
}

}  // namespace ui
